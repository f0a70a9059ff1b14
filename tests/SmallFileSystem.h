#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <sys/mount.h>

// A tmpfs of a few pages mounted for one test (root only), which can be filled to the last
// byte so that any further write fails with ENOSPC. A tmpfs folder takes no pages, so only a
// limit on inodes (nInodes, the root folder and the filler included) makes mkdir fail too.
class CSmallFileSystem {
public:
    explicit CSmallFileSystem(const QString& strPath, int nKiB = 256, int nInodes = 0)
        : m_strPath(strPath) {
        QDir().mkpath(strPath);
        QByteArray options = "size=" + QByteArray::number(nKiB) + "k";
        if (nInodes > 0) {
            options += ",nr_inodes=" + QByteArray::number(nInodes);
        }
        m_bMounted = ::mount("tmpfs", QFile::encodeName(strPath).constData(), "tmpfs", 0,
                             options.constData()) == 0;
    }
    ~CSmallFileSystem() {
        if (m_bMounted) {
            ::umount(QFile::encodeName(m_strPath).constData());
        }
    }
    CSmallFileSystem(const CSmallFileSystem&) = delete;
    CSmallFileSystem& operator=(const CSmallFileSystem&) = delete;

    bool IsMounted() const { return m_bMounted; }
    QString FilePath(const QString& strName) const { return m_strPath + "/" + strName; }

    // Takes every free byte with a filler file; writes of any size fail from then on.
    void Fill() {
        QFile filler(FilePath(".filler"));
        filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("f", 1) == 1) {
        }
    }
    void Free() { QFile::remove(FilePath(".filler")); }
    // Gives back about nBytes of a full file system (whole pages).
    void Release(qint64 nBytes) {
        QFile filler(FilePath(".filler"));
        filler.resize(std::max<qint64>(0, filler.size() - nBytes));
    }

    // Files other than the filler: a failed write must leave none behind.
    QStringList Files() const {
        QStringList files = QDir(m_strPath).entryList(QDir::Files | QDir::Hidden);
        files.removeAll(".filler");
        return files;
    }

private:
    QString m_strPath;
    bool m_bMounted = false;
};
