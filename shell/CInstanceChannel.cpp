#include "shell/CInstanceChannel.h"

#include "core/FileName.h"
#include "core/GuardedCall.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr char CHANNEL_MAGIC[] = "TESSERA-OPEN 1\n";
// The - 1 drops the literal's terminating NUL: 15 bytes go on the wire, not 16.
constexpr qsizetype CHANNEL_MAGIC_SIZE = sizeof(CHANNEL_MAGIC) - 1;
constexpr char CHANNEL_REPLY[] = "OK\n";
constexpr qsizetype CHANNEL_REPLY_SIZE = sizeof(CHANNEL_REPLY) - 1;
// Enough for a desktop that starts several editors at once; more only hold descriptors.
constexpr std::size_t CHANNEL_MAX_CONNECTIONS = 8;

// INCOMPLETE lets the reader go on; either other result ends the connection.
enum class Parse { INCOMPLETE, COMPLETE, MALFORMED };
// FOREIGN also covers a path that cannot be inspected, so Listen leaves it alone instead of taking
// it for a free name.
enum class SocketFile { NONE, OURS, FOREIGN };

// Closes the descriptor on every way out.
class CFd {
public:
    explicit CFd(int fd = -1) : m_fd(fd) {}
    CFd(const CFd&) = delete;
    CFd& operator=(const CFd&) = delete;
    ~CFd() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    int Get() const { return m_fd; }
    // Hands the descriptor to the caller; the destructor then finds -1 and closes nothing.
    int Release() {
        int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

QString UidText() {
    return QString::number(static_cast<qulonglong>(::geteuid()));
}

QString LockPath(const QString& strFolder) {
    return strFolder + QStringLiteral("/tessera-") + UidText() + QStringLiteral(".lock");
}

// Only a folder that nobody else can write keeps others from planting or swapping the socket.
bool FolderIsSafe(const QByteArray& folder) {
    // Owner and write bits are both checked: mode 0700 or 0755 passes, 0770 fails on S_IWGRP.
    struct stat st {};
    if (folder.isEmpty() || ::stat(folder.constData(), &st) != 0) {
        return false;
    }
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

SocketFile InspectSocketFile(const QByteArray& path, struct stat* pStat) {
    // lstat judges a symbolic link as itself, so a link is FOREIGN even when it points to a socket
    // of ours.
    if (::lstat(path.constData(), pStat) != 0) {
        return errno == ENOENT ? SocketFile::NONE : SocketFile::FOREIGN;
    }
    return S_ISSOCK(pStat->st_mode) && pStat->st_uid == ::geteuid() ? SocketFile::OURS
                                                                    : SocketFile::FOREIGN;
}

bool MakeAddress(const QByteArray& path, sockaddr_un* pAddr) {
    std::memset(pAddr, 0, sizeof(*pAddr));
    pAddr->sun_family = AF_UNIX;
    // The >= keeps one byte for the terminating NUL, which the memset has already put there. With
    // Linux's 108-byte sun_path the longest path is 107 bytes.
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof(pAddr->sun_path)) {
        return false;
    }
    std::memcpy(pAddr->sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

// A connected non-blocking socket, or -1 with errno set. A full backlog fails at once
// (EAGAIN) rather than waiting.
int ConnectTo(const sockaddr_un& addr) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return -1;
    }
    int nResult;
    do {
        nResult = ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr));
    } while (nResult != 0 && errno == EINTR);
    if (nResult != 0) {
        // close may overwrite errno, and Listen reads it afterwards to tell a stale socket from a
        // busy one.
        int nError = errno;
        ::close(fd);
        errno = nError;
        return -1;
    }
    return fd;
}

// Waits for fd to become ready; false once the deadline has passed.
bool WaitFor(int fd, short nEvents, const QDeadlineTimer& deadline) {
    for (;;) {
        // Taken afresh on each pass, so signals that interrupt poll do not stretch the deadline.
        qint64 nLeft = deadline.remainingTime();
        if (nLeft == 0) {
            return false;
        }
        pollfd pfd{fd, nEvents, 0};
        int nReady = ::poll(&pfd, 1, static_cast<int>(nLeft));
        // poll also reports errors and hang-ups as ready; the caller's next send or recv then
        // meets the actual error.
        if (nReady > 0) {
            return true;
        }
        if (nReady < 0 && errno != EINTR) {
            return false;
        }
    }
}

bool SendAll(int fd, const QByteArray& data, const QDeadlineTimer& deadline) {
    qsizetype nSent = 0;
    while (nSent < data.size()) {
        // The socket may take only part of the data, hence the offset. MSG_NOSIGNAL turns a
        // vanished peer into an EPIPE error instead of a SIGPIPE, whose default action ends the
        // process.
        ssize_t n = ::send(fd, data.constData() + nSent,
                           static_cast<std::size_t>(data.size() - nSent), MSG_NOSIGNAL);
        if (n > 0) {
            nSent += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!WaitFor(fd, POLLOUT, deadline)) {
                return false;
            }
        } else {
            return false;
        }
    }
    return true;
}

// True when the listener answered the request as accepted.
bool ReceiveReply(int fd, const QDeadlineTimer& deadline) {
    QByteArray reply;
    // Larger than the 3-byte reply, so a longer answer can come in whole and then fail the exact
    // comparison at the end.
    char buffer[8];
    while (reply.size() < CHANNEL_REPLY_SIZE) {
        ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
        if (n > 0) {
            reply.append(buffer, n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!WaitFor(fd, POLLIN, deadline)) {
                return false;
            }
        } else {
            // Covers n == 0 as well: the listener closed without answering, which is how it turns
            // a request down.
            return false;
        }
    }
    return reply == QByteArray(CHANNEL_REPLY);
}

// The requests that carry these paths within the limits; none when a path cannot be sent
// at all (a line break in it, or longer than a whole request).
std::optional<std::vector<QByteArray>> BuildRequests(const QStringList& paths) {
    std::vector<QByteArray> requests;
    QByteArray request(CHANNEL_MAGIC);
    int nInRequest = 0;
    for (const QString& path : paths) {
        QByteArray line = FileNameToBytes(path);
        if (line.isEmpty() || line.contains('\n') || line.contains('\0')) {
            return std::nullopt;
        }
        line.append('\n');
        if (CHANNEL_MAGIC_SIZE + line.size() + 1 > CInstanceChannel::CHANNEL_MAX_BYTES) {
            return std::nullopt;
        }
        if (nInRequest == CInstanceChannel::CHANNEL_MAX_PATHS ||
            request.size() + line.size() + 1 > CInstanceChannel::CHANNEL_MAX_BYTES) {
            requests.push_back(request + '\n');
            request = QByteArray(CHANNEL_MAGIC);
            nInRequest = 0;
        }
        request.append(line);
        ++nInRequest;
    }
    requests.push_back(request + '\n');
    return requests;
}

// Reads one request from the start of data; bytes after its empty line are ignored.
Parse ParseRequest(const QByteArray& data, QStringList* pPaths) {
    const QByteArray magic(CHANNEL_MAGIC);
    if (data.size() < CHANNEL_MAGIC_SIZE) {
        return magic.startsWith(data) ? Parse::INCOMPLETE : Parse::MALFORMED;
    }
    if (!data.startsWith(magic)) {
        return Parse::MALFORMED;
    }
    const qsizetype nLimit = std::min<qsizetype>(data.size(), CInstanceChannel::CHANNEL_MAX_BYTES);
    QStringList paths;
    qsizetype nPos = CHANNEL_MAGIC_SIZE;
    for (;;) {
        qsizetype nEnd = data.indexOf('\n', nPos);
        if (nEnd < 0 || nEnd >= nLimit) {
            return data.size() >= CInstanceChannel::CHANNEL_MAX_BYTES ? Parse::MALFORMED
                                                                      : Parse::INCOMPLETE;
        }
        if (nEnd == nPos) {
            *pPaths = paths;
            return Parse::COMPLETE;
        }
        if (paths.size() == CInstanceChannel::CHANNEL_MAX_PATHS) {
            return Parse::MALFORMED;
        }
        const QByteArray line = data.mid(nPos, nEnd - nPos);
        // A path is its name's bytes, UTF-8 or not; a NUL would cut the name short.
        const QString path = FileNameFromBytes(line);
        if (line.contains('\0') || !path.startsWith(QLatin1Char('/'))) {
            return Parse::MALFORMED;
        }
        paths.append(path);
        nPos = nEnd + 1;
    }
}

void Complain(const QString& strWhat) {
    std::fprintf(stderr, "tessera: not listening for documents: %s\n",
                 strWhat.toUtf8().constData());
}

} // namespace

// One accepted client and the bytes received from it so far. It has no destructor that closes fd,
// so it must be ended through DropConnection, which also retires the notifier and the timer.
struct CInstanceChannel::Connection {
    int fd = -1;
    QSocketNotifier* pNotifier = nullptr;
    QTimer* pTimer = nullptr;
    QByteArray data;
};

CInstanceChannel::CInstanceChannel(QString strFolder)
    : m_strFolder(std::move(strFolder)), m_uidTrusted(::geteuid()) {}

CInstanceChannel::~CInstanceChannel() {
    Close();
}

QString CInstanceChannel::DefaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString CInstanceChannel::SocketPath(const QString& strFolder) {
    return strFolder + QStringLiteral("/tessera-") + UidText() + QStringLiteral(".sock");
}

bool CInstanceChannel::TakeDesktopFlag(int& argc, char** argv) {
    // Only the first argument counts: {"tessera", "--desktop", "a"} with argc 3 becomes
    // {"tessera", "a"} with argc 2, while the flag in a later place stays an ordinary argument.
    if (argc < 2 || !argv[1] || std::strcmp(argv[1], "--desktop") != 0) {
        return false;
    }
    // argv[argc] is the terminating null and moves along.
    for (int i = 1; i < argc; ++i) {
        argv[i] = argv[i + 1];
    }
    --argc;
    return true;
}

bool CInstanceChannel::Forward(const QString& strFolder, const QStringList& paths) {
    QStringList absolute;
    for (const QString& path : paths) {
        absolute.append(AbsoluteFilePath(path));
    }
    std::optional<std::vector<QByteArray>> requests = BuildRequests(absolute);
    sockaddr_un addr;
    const QByteArray socketPath = QFile::encodeName(SocketPath(strFolder));
    struct stat st {};
    if (!requests || !FolderIsSafe(QFile::encodeName(strFolder)) ||
        !MakeAddress(socketPath, &addr) || InspectSocketFile(socketPath, &st) != SocketFile::OURS) {
        return false;
    }
    const QDeadlineTimer deadline(CHANNEL_TIMEOUT_MS);
    for (const QByteArray& request : *requests) {
        CFd fd(ConnectTo(addr));
        if (fd.Get() < 0 || !SendAll(fd.Get(), request, deadline) ||
            !ReceiveReply(fd.Get(), deadline)) {
            return false;
        }
    }
    return true;
}

bool CInstanceChannel::Listen(OpenHandler onOpen) {
    // A repeated call keeps the running listener and its first handler; the new onOpen is not
    // stored.
    if (IsListening()) {
        return true;
    }
    const QString strSocket = SocketPath(m_strFolder);
    const QByteArray folder = QFile::encodeName(m_strFolder);
    const QByteArray socketPath = QFile::encodeName(strSocket);
    sockaddr_un addr;
    if (!FolderIsSafe(folder)) {
        Complain(m_strFolder + QStringLiteral(" is not a folder only we can write"));
        return false;
    }
    if (!MakeAddress(socketPath, &addr)) {
        Complain(strSocket + QStringLiteral(" is too long"));
        return false;
    }

    // Two editors starting together must not both remove a stale socket: the second would
    // remove the first one's fresh socket and leave it listening on nothing.
    CFd lock(::open(QFile::encodeName(LockPath(m_strFolder)).constData(),
                    O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (lock.Get() < 0) {
        return false;
    }
    // Waits for another start to finish. The lock is released when its descriptor closes on
    // return; the file stays, since removing it could let two processes lock different files under
    // one name.
    while (::flock(lock.Get(), LOCK_EX) != 0) {
        if (errno != EINTR) {
            return false;
        }
    }

    // From this inspection to listen() the lock must be held: a socket that is bound but not yet
    // listening refuses connections and would look stale to another start.
    struct stat st {};
    switch (InspectSocketFile(socketPath, &st)) {
    case SocketFile::FOREIGN:
        Complain(strSocket + QStringLiteral(" is not our socket"));
        return false;
    case SocketFile::OURS: {
        CFd probe(ConnectTo(addr));
        if (probe.Get() >= 0) {
            return false; // another editor listens
        }
        // Still the errno of ConnectTo. ECONNREFUSED means that the socket file exists but nobody
        // listens on it.
        if (errno == ECONNREFUSED) {
            // Left behind by an editor that did not exit cleanly.
            if (::unlink(socketPath.constData()) != 0 && errno != ENOENT) {
                return false;
            }
        } else if (errno != ENOENT) {
            return false; // busy, or not ours to judge
        }
        // Reached when the stale file has been removed or, on ENOENT, went by itself: Close
        // unlinks its socket without taking the lock.
        break;
    }
    case SocketFile::NONE:
        break;
    }

    CFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (fd.Get() < 0) {
        return false;
    }
    // Masking 0177 leaves at most 0600, so the socket is closed to others from the moment bind
    // creates it. The mask belongs to the whole process and is put back at once.
    mode_t oldMask = ::umask(0177);
    int nBound = ::bind(fd.Get(), reinterpret_cast<const sockaddr*>(&addr), sizeof(addr));
    ::umask(oldMask);
    if (nBound != 0) {
        return false;
    }
    if (::chmod(socketPath.constData(), 0600) != 0 || ::listen(fd.Get(), 16) != 0 ||
        ::lstat(socketPath.constData(), &st) != 0) {
        ::unlink(socketPath.constData());
        return false;
    }
    // Device and inode identify this very file, so Close can tell it from a later editor's socket
    // at the same path.
    m_devSocket = st.st_dev;
    m_inoSocket = st.st_ino;
    // The descriptor changes owner only after the system calls that can fail; until here an early
    // return closes it through CFd. From here on IsListening is true.
    m_fdListen = fd.Release();
    m_onOpen = std::move(onOpen);
    m_pAcceptNotifier = new QSocketNotifier(m_fdListen, QSocketNotifier::Read, this);
    connect(m_pAcceptNotifier, &QSocketNotifier::activated, this, &CInstanceChannel::OnAcceptReady);
    return true;
}

void CInstanceChannel::OnAcceptReady() {
    for (;;) {
        int fd = ::accept4(m_fdListen, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            return; // EAGAIN: all taken; anything else: try again on the next wake-up
        }
        ucred cred{};
        socklen_t nLength = sizeof(cred);
        if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &nLength) != 0 ||
            nLength != sizeof(cred) || cred.uid != m_uidTrusted) {
            ::close(fd);
            continue;
        }
        // Every held connection is still waiting for its request (finished ones leave at
        // once). Idle or slow ones must not lock out a real start: the oldest gives way.
        if (m_connections.size() >= CHANNEL_MAX_CONNECTIONS) {
            DropConnection(m_connections.front().get());
        }
        auto pConnection = std::make_unique<Connection>();
        Connection* p = pConnection.get();
        p->fd = fd;
        p->pNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(p->pNotifier, &QSocketNotifier::activated, this,
                [this, p] { OnConnectionReadable(p); });
        // A client that stalls gives its place up.
        p->pTimer = new QTimer(this);
        p->pTimer->setSingleShot(true);
        connect(p->pTimer, &QTimer::timeout, this, [this, p] { DropConnection(p); });
        p->pTimer->start(CHANNEL_TIMEOUT_MS);
        m_connections.push_back(std::move(pConnection));
    }
}

void CInstanceChannel::OnConnectionReadable(Connection* pConnection) {
    QStringList paths;
    Parse result = Parse::INCOMPLETE;
    bool bEnd = false;
    char buffer[4096];
    while (result == Parse::INCOMPLETE && !bEnd) {
        ssize_t n = ::recv(pConnection->fd, buffer, sizeof(buffer), 0);
        if (n > 0) {
            pConnection->data.append(buffer, n);
            // Parses from the first byte each time; the size limit keeps data from growing much
            // past 64 KiB.
            result = ParseRequest(pConnection->data, &paths);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return; // more to come
        } else {
            // The client closed or the read failed before the request was complete: no reply, only
            // the drop below.
            bEnd = true;
        }
    }
    // Accepted only when the client is still there to hear it; one that gave up has started
    // an editor of its own, which opens the files itself.
    if (result == Parse::COMPLETE && ::send(pConnection->fd, CHANNEL_REPLY, CHANNEL_REPLY_SIZE,
                                            MSG_NOSIGNAL) == CHANNEL_REPLY_SIZE) {
        m_pending.push_back(paths);
        // Queued, so the reply is out and the connection gone before a document opens, and the
        // handler does not run inside the notifier's signal.
        QMetaObject::invokeMethod(this, &CInstanceChannel::Deliver, Qt::QueuedConnection);
    }
    DropConnection(pConnection);
}

// Does nothing for a connection that is no longer in the list.
void CInstanceChannel::DropConnection(Connection* pConnection) {
    for (auto it = m_connections.begin(); it != m_connections.end(); ++it) {
        if (it->get() != pConnection) {
            continue;
        }
        // Called from the notifier's and the timer's own signals: they go later.
        pConnection->pNotifier->setEnabled(false);
        pConnection->pNotifier->deleteLater();
        pConnection->pTimer->stop();
        pConnection->pTimer->deleteLater();
        ::close(pConnection->fd);
        // Frees the Connection, so callers must not touch their pointer after this call.
        m_connections.erase(it);
        return;
    }
}

void CInstanceChannel::Deliver() {
    // Opening may show a message box whose event loop takes further requests; they wait
    // for this loop rather than open in the middle of another document's opening.
    if (m_bDelivering) {
        return;
    }
    m_bDelivering = true;
    // Requests that arrive while the handler runs join the queue and are taken by this loop; their
    // own queued Deliver returns at once.
    while (!m_pending.empty()) {
        // Taken out before the handler runs, because a nested event loop may add to m_pending
        // meanwhile.
        QStringList paths = std::move(m_pending.front());
        m_pending.pop_front();
        if (m_onOpen) {
            GuardedCall([&] { m_onOpen(paths); });
        }
    }
    m_bDelivering = false;
}

void CInstanceChannel::Close() {
    // Ends because each call erases the entry it is given.
    while (!m_connections.empty()) {
        DropConnection(m_connections.back().get());
    }
    if (m_fdListen < 0) {
        return;
    }
    // Deleted before the descriptor is closed, so the notifier never watches a number that is
    // closed or already reused.
    delete m_pAcceptNotifier;
    m_pAcceptNotifier = nullptr;
    ::close(m_fdListen);
    m_fdListen = -1;
    // Only our own socket: a later editor may have replaced it.
    const QByteArray socketPath = QFile::encodeName(SocketPath(m_strFolder));
    struct stat st {};
    if (::lstat(socketPath.constData(), &st) == 0 && st.st_dev == m_devSocket &&
        st.st_ino == m_inoSocket) {
        ::unlink(socketPath.constData());
    }
}
