#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <string>

// Whole files for tests. A file that cannot be read reads as empty.
inline QByteArray ReadAll(const QString& strPath) {
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the file; the test fails when it cannot be written whole.
inline void WriteAll(const QString& strPath, const QByteArray& data) {
    QFile file(strPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << strPath.toStdString();
    ASSERT_EQ(file.write(data), data.size()) << strPath.toStdString();
}

// The same as text, for tests that compare bytes with string literals; a file that cannot be
// read reads as "<missing>", so that it differs from an empty one.
inline std::string ReadBytes(const QString& strPath) {
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<missing>";
}

inline void WriteBytes(const QString& strPath, const std::string& bytes) {
    WriteAll(strPath, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}
