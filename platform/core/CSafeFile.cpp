#include "core/CSafeFile.h"

#include "core/CCatalogue.h"
#include "core/FileName.h"
#include "core/SystemError.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <new>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int MAX_LINKS = 40; // as the kernel's own limit
constexpr qint64 COPY_CHUNK = 1 << 20;

// Follows symbolic links as open() would, so a link stays a link and its target is written.
// On failure nErrno says why; ENOENT with strTarget set means the final target is new.
bool ResolveLinks(const QByteArray& path, QByteArray& target, struct stat& st, int& nErrno) {
    QByteArray current = path;
    for (int i = 0; i < MAX_LINKS; ++i) {
        target = current;
        if (::lstat(current.constData(), &st) != 0) {
            nErrno = errno;
            return false;
        }
        if (!S_ISLNK(st.st_mode)) {
            return true;
        }
        char buffer[PATH_MAX];
        const ssize_t n = ::readlink(current.constData(), buffer, sizeof buffer);
        if (n < 0 || n == static_cast<ssize_t>(sizeof buffer)) {
            nErrno = n < 0 ? errno : ENAMETOOLONG;
            return false;
        }
        QByteArray link(buffer, n);
        if (!link.startsWith('/')) {
            const qsizetype nSlash = current.lastIndexOf('/');
            link.prepend(nSlash >= 0 ? current.left(nSlash + 1) : QByteArray());
        }
        current = link;
    }
    nErrno = ELOOP;
    return false;
}

QByteArray FolderOf(const QByteArray& path) {
    const qsizetype nSlash = path.lastIndexOf('/');
    return nSlash < 0 ? QByteArray(".") : nSlash == 0 ? QByteArray("/") : path.left(nSlash);
}

mode_t ToMode(QFileDevice::Permissions p) {
    mode_t n = 0;
    const std::pair<QFileDevice::Permission, mode_t> bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR},  {QFileDevice::WriteOwner, S_IWUSR},
        {QFileDevice::ExeOwner, S_IXUSR},   {QFileDevice::ReadGroup, S_IRGRP},
        {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH},  {QFileDevice::WriteOther, S_IWOTH},
        {QFileDevice::ExeOther, S_IXOTH}};
    for (const auto& [perm, mode] : bits) {
        if (p & perm) {
            n |= mode;
        }
    }
    return n;
}

bool WriteAllAt(int fd, const char* pData, qint64 nSize, off_t nOffset) {
    while (nSize > 0) {
        const ssize_t n = ::pwrite(fd, pData, static_cast<size_t>(nSize), nOffset);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                errno = ENOSPC;
            }
            return false;
        }
        pData += n;
        nSize -= n;
        nOffset += n;
    }
    return true;
}

bool ReadAll(int fd, std::string& out, off_t nSize) {
    out.resize(static_cast<std::size_t>(nSize));
    off_t nDone = 0;
    while (nDone < nSize) {
        const ssize_t n =
            ::pread(fd, out.data() + nDone, static_cast<size_t>(nSize - nDone), nDone);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                out.resize(static_cast<std::size_t>(nDone)); // shrunk meanwhile
                return true;
            }
            return false;
        }
        nDone += n;
    }
    return true;
}

// What follows a staged copy's target name: ".XXXXXX.new", and ".part" while it is written.
constexpr qsizetype STAGED_TAIL_BYTES = 16;
// What follows the target name of a file written beside it and renamed: ".XXXXXX".
constexpr qsizetype BESIDE_TAIL_BYTES = 7;

// The start of a name beside target that leaves room for nTailBytes more. A name too long for
// that is cut and marked by a hash of the whole name, so the file still fits the system's limit
// and still belongs to its own target.
QByteArray BesidePrefix(const QByteArray& target, qsizetype nTailBytes) {
    const qsizetype nBase = target.size() - (target.lastIndexOf('/') + 1);
    if (nBase + nTailBytes <= NAME_MAX) {
        return target;
    }
    quint32 nHash = 2166136261u; // FNV-1a: the same in every process
    for (const char c : QByteArrayView(target).last(nBase)) {
        nHash = (nHash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    const QByteArray mark = '~' + QByteArray::number(nHash, 16).rightJustified(8, '0');
    return target.left(target.size() - nBase + (NAME_MAX - nTailBytes - mark.size())) + mark;
}

QString RandomTag() {
    static const char CHARS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString str;
    for (int i = 0; i < 6; ++i) {
        str += QLatin1Char(CHARS[QRandomGenerator::global()->bounded(62)]);
    }
    return str;
}

void SyncFolder(const QByteArray& folder) {
    // The rename itself must survive a power cut too; a folder that cannot be synced is no
    // reason to call the save failed.
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

CSafeFile::CSafeFile(const QString& strPath) : m_strPath(strPath) {}

CSafeFile::~CSafeFile() {
    Cancel();
}

void CSafeFile::SetNewFilePermissions(QFileDevice::Permissions permissions) {
    m_newPermissions = permissions;
    m_bNewPermissions = true;
}

QFileDevice& CSafeFile::Device() {
    if (m_pStage) {
        return *m_pStage;
    }
    if (m_pBeside) {
        return *m_pBeside;
    }
    return m_file;
}

bool CSafeFile::Fail(int nErrno) {
    // Qt keeps errno for a failed open; a short write leaves it at the system's last word.
    QFileDevice& device = Device();
    return FailWith(nErrno != 0                              ? DescribeSystemError(nErrno)
                    : device.error() != QFileDevice::NoError ? device.errorString()
                                                             : DescribeSystemError(0));
}

bool CSafeFile::FailWith(const QString& strReason, bool bAnotherPlaceHelps) {
    m_strError = strReason;
    m_bAnotherPlaceHelps = bAnotherPlaceHelps;
    m_bFailed = true;
    Cancel();
    return false;
}

// What is there decides how it may be replaced; nothing is opened, so a FIFO or a device
// never blocks and is never replaced by a regular file.
bool CSafeFile::CheckTarget() {
    const QByteArray path = FileNameToBytes(m_strPath);
    QByteArray target;
    struct stat st {};
    int nErrno = 0;
    m_bExists = ResolveLinks(path, target, st, nErrno);
    if (!m_bExists && nErrno != ENOENT) {
        return Fail(nErrno);
    }
    m_strTarget = FileNameFromBytes(target);
    if (m_bExists) {
        if (S_ISDIR(st.st_mode)) {
            return Fail(EISDIR);
        }
        if (!S_ISREG(st.st_mode)) {
            return FailWith(Tr("file.notRegularWrite"));
        }
        // No write bit at all is read-only even for the superuser, whom the system would let
        // replace it.
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
            return FailWith(Tr("file.readOnly"), true);
        }
        if (::euidaccess(target.constData(), W_OK) != 0) {
            if (errno == EACCES || errno == EPERM) {
                return FailWith(Tr("file.noWritePermission"), true);
            }
            return FailWith(DescribeSystemError(errno), errno == EROFS);
        }
        m_nMode = st.st_mode & 07777;
        m_nUid = st.st_uid;
        m_nGid = st.st_gid;
        m_nDevice = st.st_dev;
        m_nInode = st.st_ino;
        m_bInPlace = st.st_nlink > 1;
    }
    // The new file is made beside the target, so the folder must take it.
    const QByteArray folder = FolderOf(target);
    if (::euidaccess(folder.constData(), W_OK | X_OK) != 0) {
        const int nFolderErrno = errno;
        const QString strFolder = QDir::toNativeSeparators(FileNameFromBytes(folder));
        if (nFolderErrno == EACCES || nFolderErrno == EPERM) {
            return FailWith(Tr("file.folderNoPermission").arg(strFolder), true);
        }
        if (nFolderErrno == EROFS) {
            return FailWith(Tr("file.folderReadOnlyFs").arg(strFolder), true);
        }
        return Fail(nFolderErrno);
    }
    return true;
}

bool CSafeFile::ApplyOwnership(int nHandle) {
    if (!m_bExists) {
        if (m_bNewPermissions && ::fchmod(nHandle, ToMode(m_newPermissions)) != 0) {
            return Fail(errno);
        }
        return true;
    }
    // Owner before mode: changing the owner clears the set-id bits.
    struct stat st {};
    if (::geteuid() == 0) {
        if (::fchown(nHandle, m_nUid, m_nGid) != 0 &&
            (::fstat(nHandle, &st) != 0 || st.st_uid != m_nUid || st.st_gid != m_nGid)) {
            // A file system without owners shows one owner for all; that one is kept anyway.
            return Fail(errno);
        }
    } else if (::fstat(nHandle, &st) == 0 && st.st_gid != m_nGid) {
        // A user may hand the file to a group of their own; otherwise the group is theirs.
        (void)::fchown(nHandle, static_cast<uid_t>(-1), m_nGid);
    }
    if (::fchmod(nHandle, m_nMode) != 0 &&
        (::fstat(nHandle, &st) != 0 || (st.st_mode & 0777) != (m_nMode & 0777))) {
        return Fail(errno);
    }
    return true;
}

bool CSafeFile::Open() {
    m_nWritten = 0;
    m_nWriteBackFrom = 0;
    m_bFailed = false;
    m_bAnotherPlaceHelps = false;
    m_strError.clear();
    if (!CheckTarget()) {
        return false;
    }
    errno = 0;
    if (m_bInPlace) {
        return OpenStage();
    }
    // Qt's temporary name would be the target's plus ".XXXXXX", too long for the longest names.
    const QByteArray target = FileNameToBytes(m_strTarget);
    if (HasRawBytes(m_strTarget) || BesidePrefix(target, BESIDE_TAIL_BYTES) != target) {
        return OpenBeside();
    }
    m_file.setFileName(m_strTarget);
    if (!m_file.open(QIODevice::WriteOnly)) {
        return Fail(errno);
    }
    return ApplyOwnership(m_file.handle());
}

// Other names share the target: a rename would leave them the old contents. The data is
// staged beside it, so a full disk shows before the file itself is touched, and a named copy
// survives whatever happens while the target is rewritten.
bool CSafeFile::OpenStage() {
    for (int nTry = 0; nTry < 100; ++nTry) {
        const QString strStaged =
            FileNameFromBytes(BesidePrefix(FileNameToBytes(m_strTarget), STAGED_TAIL_BYTES)) +
            QLatin1Char('.') + RandomTag() + QStringLiteral(".new");
        // Noted first, so that a kill right after the file appears still leaves it findable.
        if (m_pStagedLog) {
            m_pStagedLog->StagingBegins(m_strTarget, strStaged);
        }
        const int fd = ::open(FileNameToBytes(PartNameOf(strStaged)).constData(),
                              O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            const int nErrno = errno;
            if (m_pStagedLog) {
                m_pStagedLog->StagingEnded(strStaged);
            }
            if (nErrno == EEXIST) {
                continue;
            }
            return Fail(nErrno);
        }
        m_strStaged = strStaged;
        m_bStagedWhole = false;
        m_pStage = std::make_unique<QFile>();
        if (!m_pStage->open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return Fail(EIO);
        }
        return true;
    }
    return Fail(EEXIST);
}

// As QSaveFile does, but by the name's own bytes.
bool CSafeFile::OpenBeside() {
    for (int nTry = 0; nTry < 100; ++nTry) {
        const QString strBeside =
            FileNameFromBytes(BesidePrefix(FileNameToBytes(m_strTarget), BESIDE_TAIL_BYTES)) +
            QLatin1Char('.') + RandomTag();
        const int fd = ::open(FileNameToBytes(strBeside).constData(),
                              O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) {
                continue;
            }
            return Fail(errno);
        }
        m_strBeside = strBeside;
        m_pBeside = std::make_unique<QFile>();
        if (!m_pBeside->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return Fail(EIO);
        }
        return ApplyOwnership(fd);
    }
    return Fail(EEXIST);
}

bool CSafeFile::Write(const char* pData, qint64 nSize) {
    if (m_bFailed || !Device().isOpen()) {
        return false;
    }
    errno = 0;
    if (Device().write(pData, nSize) != nSize) {
        return Fail(errno);
    }
    m_nWritten += nSize;
#ifdef __linux__
    // A large file is handed to the disk while the rest is still being made, so that the sync
    // before the rename has little left to wait for. Failures show at that sync.
    if (m_nWritten - m_nWriteBackFrom >= WRITE_BACK_BYTES) {
        (void)::sync_file_range(Device().handle(), m_nWriteBackFrom, m_nWritten - m_nWriteBackFrom,
                                SYNC_FILE_RANGE_WRITE);
        m_nWriteBackFrom = m_nWritten;
    }
#endif
    return true;
}

bool CSafeFile::Commit() {
    if (m_bFailed || !Device().isOpen()) {
        return false;
    }
    errno = 0;
    if (!Device().flush()) {
        return Fail(errno != 0 ? errno : ENOSPC);
    }
    // A network or quota file system may only say no when the data is synced.
    if (::fsync(Device().handle()) != 0 && errno != EINVAL && errno != ENOTSUP) {
        return Fail(errno);
    }
    if (m_bInPlace) {
        // Whole and synced: its final name says so, durably, before the target is touched.
        const QString strPart = PartNameOf(m_strStaged);
        if (::rename(FileNameToBytes(strPart).constData(),
                     FileNameToBytes(m_strStaged).constData()) != 0) {
            return Fail(errno);
        }
        m_bStagedWhole = true;
        SyncFolder(FolderOf(FileNameToBytes(m_strTarget)));
        return CommitInPlace();
    }
    if (m_pBeside) {
        if (::rename(FileNameToBytes(m_strBeside).constData(),
                     FileNameToBytes(m_strTarget).constData()) != 0) {
            return Fail(errno);
        }
        m_pBeside->close();
        m_pBeside.reset();
        m_strBeside.clear();
        SyncFolder(FolderOf(FileNameToBytes(m_strTarget)));
        return true;
    }
    errno = 0;
    if (!m_file.commit()) {
        return Fail(errno);
    }
    SyncFolder(FolderOf(FileNameToBytes(m_strTarget)));
    return true;
}

// Copies the staged data over the target's own bytes. The old bytes stay in memory until the
// new ones are synced, and go back if anything fails on the way; should even that fail, the
// staged copy stays for the user.
bool CSafeFile::CommitInPlace() {
    const QByteArray target = FileNameToBytes(m_strTarget);
    const int fd = ::open(target.constData(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return Fail(errno);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_dev != m_nDevice ||
        st.st_ino != m_nInode) {
        ::close(fd);
        return FailWith(Tr("file.replacedWhileSaving"));
    }
    std::string old;
    try {
        if (!ReadAll(fd, old, st.st_size)) {
            const int nErrno = errno;
            ::close(fd);
            return Fail(nErrno);
        }
    } catch (const std::bad_alloc&) {
        ::close(fd);
        return Fail(ENOMEM);
    }

    int nErrno = 0;
    QByteArray chunk;
    off_t nOffset = 0;
    if (!m_pStage->seek(0)) {
        nErrno = EIO;
    }
    while (nErrno == 0) {
        chunk = m_pStage->read(COPY_CHUNK);
        if (chunk.isEmpty()) {
            if (!m_pStage->atEnd()) {
                nErrno = EIO;
            }
            break;
        }
        if (!WriteAllAt(fd, chunk.constData(), chunk.size(), nOffset)) {
            nErrno = errno;
            break;
        }
        nOffset += chunk.size();
    }
    if (nErrno == 0 && (::ftruncate(fd, nOffset) != 0 || ::fsync(fd) != 0)) {
        nErrno = errno;
    }
    if (nErrno != 0) {
        // The old bytes fit in the blocks they came from, so this needs no new space.
        const bool bBack = WriteAllAt(fd, old.data(), static_cast<qint64>(old.size()), 0) &&
                           ::ftruncate(fd, static_cast<off_t>(old.size())) == 0 && ::fsync(fd) == 0;
        ::close(fd);
        if (bBack) {
            return Fail(nErrno);
        }
        // Neither old nor new in the target: the staged copy is all there is, so it stays.
        m_pStage->close();
        m_pStage.reset();
        const QString strKept = m_strStaged;
        m_strStaged.clear();
        return FailWith(DescribeSystemError(nErrno) + QLatin1Char('\n') +
                        Tr("save.stagedCopyKept").arg(QDir::toNativeSeparators(strKept)));
    }
    ::close(fd);
    DropStage();
    SyncFolder(FolderOf(target));
    return true;
}

void CSafeFile::Cancel() {
    if (m_file.isOpen()) {
        // A cancelled QSaveFile refuses to commit and removes its temporary file.
        m_file.cancelWriting();
        m_file.commit();
    }
    DropStage();
    DropBeside();
}

void CSafeFile::DropBeside() {
    if (!m_pBeside) {
        return;
    }
    m_pBeside->close();
    m_pBeside.reset();
    ::unlink(FileNameToBytes(m_strBeside).constData());
    m_strBeside.clear();
}

void CSafeFile::DropStage() {
    if (!m_pStage) {
        return;
    }
    m_pStage->close();
    m_pStage.reset();
    const QString strFile = m_bStagedWhole ? m_strStaged : PartNameOf(m_strStaged);
    ::unlink(FileNameToBytes(strFile).constData());
    if (m_pStagedLog) {
        m_pStagedLog->StagingEnded(m_strStaged);
    }
    m_strStaged.clear();
    m_bStagedWhole = false;
}

bool CSafeFile::IsStagedNameOf(const QString& strStaged, const QString& strTarget) {
    static const QRegularExpression tail(QStringLiteral("^\\.[A-Za-z0-9]{6}\\.new$"));
    // By bytes: a long name's cut may fall inside a character.
    const QByteArray staged = FileNameToBytes(strStaged);
    const QByteArray prefix = BesidePrefix(FileNameToBytes(strTarget), STAGED_TAIL_BYTES);
    return staged.startsWith(prefix) &&
           tail.match(QString::fromLatin1(staged.mid(prefix.size()))).hasMatch();
}

QStringList CSafeFile::FindStagedSaves(const QString& strPath) {
    QByteArray target;
    struct stat st {};
    int nErrno = 0;
    if (!ResolveLinks(FileNameToBytes(strPath), target, st, nErrno) && nErrno != ENOENT) {
        return {};
    }
    const QByteArray folder = FolderOf(target);
    const QString strFolder = FileNameFromBytes(folder);
    const qsizetype nSlash = target.lastIndexOf('/');
    const QString strTargetName = FileNameFromBytes(nSlash < 0 ? target : target.mid(nSlash + 1));
    // Read by the names' own bytes: a staged copy of a name that is no UTF-8 is no UTF-8 either.
    QStringList names;
    if (DIR* pDir = ::opendir(folder.constData())) {
        while (const dirent* pEntry = ::readdir(pDir)) {
            names << FileNameFromBytes(pEntry->d_name);
        }
        ::closedir(pDir);
    }
    std::sort(names.begin(), names.end());
    QStringList found;
    for (const QString& strName : names) {
        const QString strFile = strFolder + QLatin1Char('/') + strName;
        struct stat stFile {};
        if (IsStagedNameOf(strName, strTargetName) &&
            ::lstat(FileNameToBytes(strFile).constData(), &stFile) == 0 &&
            S_ISREG(stFile.st_mode)) {
            found << strFile;
        }
    }
    return found;
}

QString WriteFileSafely(const QString& strPath, const QByteArray& data) {
    CSafeFile file(strPath);
    if (file.Open() && file.Write(data) && file.Commit()) {
        return QString();
    }
    return file.ErrorString();
}
