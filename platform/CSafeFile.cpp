#include "platform/CSafeFile.h"

#include "platform/SystemError.h"

#include <cerrno>
#include <unistd.h>

CSafeFile::CSafeFile(const QString& strPath) : m_file(strPath) {}

CSafeFile::~CSafeFile() {
    Cancel();
}

bool CSafeFile::Fail(int nErrno) {
    // Qt keeps errno for a failed open; a short write leaves it at the system's last word.
    m_strError = nErrno != 0                              ? DescribeSystemError(nErrno)
                 : m_file.error() != QFileDevice::NoError ? m_file.errorString()
                                                          : DescribeSystemError(0);
    m_bFailed = true;
    Cancel();
    return false;
}

bool CSafeFile::Open() {
    errno = 0;
    if (!m_file.open(QIODevice::WriteOnly)) {
        return Fail(errno);
    }
    return true;
}

bool CSafeFile::Write(const char* pData, qint64 nSize) {
    if (m_bFailed || !m_file.isOpen()) {
        return false;
    }
    errno = 0;
    if (m_file.write(pData, nSize) != nSize) {
        return Fail(errno);
    }
    return true;
}

bool CSafeFile::Commit() {
    if (m_bFailed || !m_file.isOpen()) {
        return false;
    }
    errno = 0;
    if (!m_file.flush()) {
        return Fail(errno != 0 ? errno : ENOSPC);
    }
    // A network or quota file system may only say no when the data is synced.
    if (::fsync(m_file.handle()) != 0 && errno != EINVAL && errno != ENOTSUP) {
        return Fail(errno);
    }
    errno = 0;
    if (!m_file.commit()) {
        return Fail(errno);
    }
    return true;
}

void CSafeFile::Cancel() {
    if (m_file.isOpen()) {
        // A cancelled QSaveFile refuses to commit and removes its temporary file.
        m_file.cancelWriting();
        m_file.commit();
    }
}

QString WriteFileSafely(const QString& strPath, const QByteArray& data) {
    CSafeFile file(strPath);
    if (file.Open() && file.Write(data) && file.Commit()) {
        return QString();
    }
    return file.ErrorString();
}
