#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

// A file written beside its target and put in its place only when every byte has reached the
// file system: a failed write, flush or sync at any size leaves the old file byte for byte and
// no temporary file behind. Qt's write buffer hides a failure of the last small write until the
// final flush, which QSaveFile::commit does not report, so Commit flushes and checks first.
class CSafeFile {
public:
    explicit CSafeFile(const QString& strPath);
    ~CSafeFile();
    CSafeFile(const CSafeFile&) = delete;
    CSafeFile& operator=(const CSafeFile&) = delete;

    bool Open();
    bool Write(const char* pData, qint64 nSize);
    bool Write(const QByteArray& data) { return Write(data.constData(), data.size()); }
    bool Commit();
    void Cancel();

    // Why the last call failed, in the user's language.
    const QString& ErrorString() const { return m_strError; }

private:
    bool Fail(int nErrno);

    QSaveFile m_file;
    QString m_strError;
    bool m_bFailed = false;
};

// Writes the whole of data through a CSafeFile. Returns an empty string on success, else why
// it failed.
QString WriteFileSafely(const QString& strPath, const QByteArray& data);
