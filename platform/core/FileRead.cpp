#include "core/FileRead.h"

#include "core/CCatalogue.h"
#include "core/FileName.h"
#include "core/SystemError.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reading in pieces keeps a file whose size changed since fstat from being trusted.
constexpr qint64 READ_PIECE = qint64(1) << 20;

class CDescriptor {
public:
    explicit CDescriptor(int fd) : m_fd(fd) {}
    ~CDescriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    CDescriptor(const CDescriptor&) = delete;
    CDescriptor& operator=(const CDescriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

QString DescribeNotRegular(mode_t mode) {
    if (S_ISDIR(mode)) {
        return DescribeSystemError(EISDIR);
    }
    if (S_ISFIFO(mode)) {
        return Tr("file.notRegularFifo");
    }
    if (S_ISSOCK(mode)) {
        return Tr("file.notRegularSocket");
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return Tr("file.notRegularDevice");
    }
    return Tr("file.notRegular");
}

// Empty when the file may be read.
QString Check(const struct stat& st, qint64 nMaxSize, const CFileReadRules& rules) {
    if (rules.bPrivate && S_ISLNK(st.st_mode)) {
        return Tr("file.symlink");
    }
    if (!S_ISREG(st.st_mode)) {
        return DescribeNotRegular(st.st_mode);
    }
    if (rules.bPrivate && st.st_uid != ::geteuid()) {
        return Tr("file.otherOwner");
    }
    if (rules.bPrivate && (st.st_mode & 077) != 0) {
        return Tr("file.notPrivate");
    }
    if (st.st_size > nMaxSize) {
        return DescribeFileTooLarge(nMaxSize);
    }
    return QString();
}

// What the name is, looked at without opening it (opening a FIFO waits for a writer, a device
// may act on it), checked against the rules; the reason when it may not be read.
QString StatAndCheck(const QByteArray& name, qint64 nMaxSize, const CFileReadRules& rules,
                     struct stat& st) {
    if ((rules.bPrivate ? ::lstat(name.constData(), &st) : ::stat(name.constData(), &st)) != 0) {
        return DescribeSystemError(errno);
    }
    return Check(st, nMaxSize, rules);
}

} // namespace

QString CheckFileForReading(const QString& strPath, qint64 nMaxSize, const CFileReadRules& rules) {
    struct stat st {};
    if (QString strReason = StatAndCheck(FileNameToBytes(strPath), nMaxSize, rules, st);
        !strReason.isEmpty()) {
        return strReason;
    }
    if (rules.pModified) {
        *rules.pModified = QDateTime::fromMSecsSinceEpoch(
            qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000, Qt::UTC);
    }
    return QString();
}

QString DescribeFileTooLarge(qint64 nMaxSize) {
    // Small limits (a journal's record) in the unit that shows them, never as "0 MB".
    if (nMaxSize < 1024) {
        return Tr("read.tooLargeBytes").arg(nMaxSize);
    }
    if (nMaxSize < (qint64(1) << 20)) {
        return Tr("read.tooLargeKilobytes").arg(nMaxSize / 1024);
    }
    return Tr("file.tooLargeLimit").arg(nMaxSize / (qint64(1) << 20));
}

QString ReadRegularFile(const QString& strPath, qint64 nMaxSize, QByteArray& data,
                        const CFileReadRules& rules) {
    data.clear();
    const QByteArray name = FileNameToBytes(strPath);
    struct stat st {};
    if (QString strReason = StatAndCheck(name, nMaxSize, rules, st); !strReason.isEmpty()) {
        return strReason;
    }
    // Something else may have taken the name since: O_NONBLOCK keeps that open from waiting,
    // and fstat checks what was opened.
    CDescriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC |
                                                (rules.bPrivate ? O_NOFOLLOW : 0)));
    if (fd.Get() < 0) {
        return errno == ELOOP && rules.bPrivate ? Tr("file.symlink") : DescribeSystemError(errno);
    }
    if (::fstat(fd.Get(), &st) != 0) {
        return DescribeSystemError(errno);
    }
    if (QString strReason = Check(st, nMaxSize, rules); !strReason.isEmpty()) {
        return strReason;
    }
    if (rules.pModified) {
        *rules.pModified = QDateTime::fromMSecsSinceEpoch(
            qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000, Qt::UTC);
    }
    const int nFlags = ::fcntl(fd.Get(), F_GETFL);
    if (nFlags >= 0) {
        ::fcntl(fd.Get(), F_SETFL, nFlags & ~O_NONBLOCK);
    }

    try {
        // Room for the probe at the end too, so the last read does not grow the buffer.
        data.reserve(static_cast<qsizetype>(st.st_size + 1));
        for (;;) {
            const qint64 nHave = data.size();
            // One byte past the limit is enough to tell that the file grew beyond it.
            const qint64 nRoom = nMaxSize + 1 - nHave;
            if (nRoom <= 0) {
                data = QByteArray();
                return DescribeFileTooLarge(nMaxSize);
            }
            const qint64 nPiece = std::min(READ_PIECE, nRoom);
            data.resize(static_cast<qsizetype>(nHave + nPiece));
            if (data.size() != nHave + nPiece) {
                throw std::bad_alloc();
            }
            const ssize_t nRead =
                ::read(fd.Get(), data.data() + nHave, static_cast<std::size_t>(nPiece));
            if (nRead < 0) {
                const int nErrno = errno;
                data.resize(static_cast<qsizetype>(nHave));
                if (nErrno == EINTR) {
                    continue;
                }
                data = QByteArray();
                return DescribeSystemError(nErrno);
            }
            data.resize(static_cast<qsizetype>(nHave + nRead));
            if (nRead == 0) {
                break;
            }
        }
    } catch (const std::bad_alloc&) {
        data = QByteArray();
        return DescribeSystemError(ENOMEM);
    }
    if (data.size() > nMaxSize) {
        data = QByteArray();
        return DescribeFileTooLarge(nMaxSize);
    }
    return QString();
}
