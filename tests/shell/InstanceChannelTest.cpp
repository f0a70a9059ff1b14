/*
 * Tests the local socket through which a second start hands its file paths to the editor already
 * running, from the raw bytes of a request up to windows opening in the shell. The listener works
 * from the test thread's event loop, so each client call runs on a helper thread while that loop
 * turns. Accepted requests are collected in a list by a callback on the test thread, which needs
 * no lock for that reason. After refused input the tests send one good request to show that the
 * listener still works.
 */
#include "ShellTestSupport.h"

#include "shell/CInstanceChannel.h"

#include "core/FileName.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

// The client blocks until the listener answers, and the listener answers from this thread's
// event loop: the client runs on a thread of its own meanwhile.
template <class F> void RunAside(F f) {
    // The callers' lambdas capture by reference, which holds because this function does not return
    // before the thread has ended.
    QThread* pThread = QThread::create(std::move(f));
    QEventLoop loop;
    QObject::connect(pThread, &QThread::finished, &loop, &QEventLoop::quit);
    pThread->start();
    // The finished signal comes from the other thread and is queued for this one. Even a client
    // that ends before exec starts is therefore noticed, and the loop does not hang.
    loop.exec();
    // The signal is sent shortly before the thread has really ended, and a QThread must not be
    // deleted while it runs.
    pThread->wait();
    delete pThread;
    // The opens are queued before the answer goes out.
    QCoreApplication::sendPostedEvents();
}

bool ForwardAside(const QString& strFolder, const QStringList& paths) {
    bool bForwarded = false;
    RunAside([&] { bForwarded = CInstanceChannel::Forward(strFolder, paths); });
    return bForwarded;
}

sockaddr_un Address(const QString& strPath) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    QByteArray path = QFile::encodeName(strPath);
    // The address starts out zeroed and at most one byte less than the field is copied, so the
    // path always keeps its closing NUL.
    std::memcpy(addr.sun_path, path.constData(),
                std::min(sizeof(addr.sun_path) - 1, static_cast<std::size_t>(path.size())));
    return addr;
}

// Sends these bytes as they stand, ends the sending side and returns the whole answer.
QByteArray RawExchange(const QString& strSocket, const QByteArray& request) {
    QByteArray answer;
    RunAside([&] {
        int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Only so that a broken listener fails the test instead of hanging it.
        timeval tv{10, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
        sockaddr_un addr = Address(strSocket);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
            ::close(fd);
            // Differs from the empty answer of a dropped request, so an unreachable listener is
            // not mistaken for a refusal.
            answer = "no connection";
            return;
        }
        // The listener may hang up halfway through an oversized request.
        qsizetype nSent = 0;
        // A stream socket may take only part of the data, so sending goes on from what was
        // accepted. MSG_NOSIGNAL turns a hang-up by the listener into an error return, where a
        // signal would end the test program.
        while (nSent < request.size()) {
            ssize_t n = ::send(fd, request.constData() + nSent,
                               static_cast<std::size_t>(request.size() - nSent), MSG_NOSIGNAL);
            if (n <= 0) {
                break;
            }
            nSent += n;
        }
        ::shutdown(fd, SHUT_WR);
        // The size of the buffer does not limit the answer: pieces are appended until the listener
        // closes or the receive fails.
        char buffer[64];
        ssize_t n;
        while ((n = ::recv(fd, buffer, sizeof(buffer), 0)) > 0) {
            answer.append(buffer, n);
        }
        ::close(fd);
    });
    return answer;
}

// A socket file that nobody listens on, as an editor that crashed leaves it.
void MakeStaleSocket(const QString& strPath) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr = Address(strPath);
    // Binding creates the socket file, and closing the descriptor does not remove it. Without a
    // call to listen, a connection to it is refused.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    ::close(fd);
}

const QByteArray MAGIC("TESSERA-OPEN 1\n");

// Builds a well-formed request: the magic line, one line for each path and an empty line as the
// end mark. For /a.cdg that gives "TESSERA-OPEN 1", "/a.cdg" and an empty line, each closed by a
// line feed.
QByteArray RequestOf(const QList<QByteArray>& lines) {
    QByteArray request = MAGIC;
    for (const QByteArray& line : lines) {
        request += line + '\n';
    }
    return request + '\n';
}

QList<QByteArray> NumberedPaths(int nCount) {
    QList<QByteArray> lines;
    for (int i = 0; i < nCount; ++i) {
        lines << "/d/" + QByteArray::number(i) + ".cdg";
    }
    return lines;
}

// Goes through UTF-8, so it suits only names that are valid text. The others use
// FileNameFromBytes.
QStringList ToStrings(const QList<QByteArray>& lines) {
    QStringList strings;
    for (const QByteArray& line : lines) {
        strings << QString::fromUtf8(line);
    }
    return strings;
}

// Gives each test a folder, and so a socket, of its own. The channel is created but does not
// listen until the test calls Listen, which leaves room to prepare the folder first.
class InstanceChannelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_pChannel = std::make_unique<CInstanceChannel>(Folder());
    }

    QString Folder() const { return m_dir.path(); }
    QString Socket() const { return CInstanceChannel::SocketPath(Folder()); }
    bool Listen() {
        return m_pChannel->Listen(
            [this](const QStringList& paths) { m_requests.push_back(paths); });
    }
    bool Forward(const QStringList& paths) { return ForwardAside(Folder(), paths); }
    // Asks for one file and checks that it arrived alone.
    void ExpectWorking() {
        m_requests.clear();
        EXPECT_TRUE(Forward({QStringLiteral("/still/working.cdg")}));
        EXPECT_EQ(m_requests, std::vector<QStringList>{{QStringLiteral("/still/working.cdg")}});
        m_requests.clear();
    }

    // Declared first and so destroyed last: the channel is gone before its folder is removed.
    QTemporaryDir m_dir;
    std::unique_ptr<CInstanceChannel> m_pChannel;
    std::vector<QStringList> m_requests;
};

} // namespace

TEST_F(InstanceChannelTest, PathsArriveInOrderMadeAbsolute) {
    ASSERT_TRUE(Listen());
    QString strJapanese = QString::fromUtf8("/図面/クラス図 1.cdg");
    // Shift_JIS from an old archive: its bytes arrive as they were.
    QString strOld = FileNameFromBytes("/\x90\x7d/\x82.cdg");
    ASSERT_TRUE(Forward(
        {QStringLiteral("/b/second.cdg"), QStringLiteral("rel/first.cdg"), strJapanese, strOld}));
    // All four paths travel in one request. The relative one is completed with the client's
    // current folder, since the listener may run in another.
    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_EQ(m_requests[0],
              (QStringList{QStringLiteral("/b/second.cdg"),
                           QDir::current().absoluteFilePath(QStringLiteral("rel/first.cdg")),
                           strJapanese, strOld}));

    // Without files the request only asks for the window.
    m_requests.clear();
    ASSERT_TRUE(Forward({}));
    // The callback still runs once, with an empty list, so an empty request differs from none.
    EXPECT_EQ(m_requests, std::vector<QStringList>{QStringList{}});
}

TEST_F(InstanceChannelTest, LongListsTravelInSeveralRequestsWithinTheLimits) {
    ASSERT_TRUE(Listen());
    QStringList many = ToStrings(NumberedPaths(100));
    ASSERT_TRUE(Forward(many));
    // With at most 64 paths to a request, 100 paths travel as 64 and 36, in their order.
    ASSERT_EQ(m_requests.size(), 2u);
    EXPECT_EQ(m_requests[0].size(), CInstanceChannel::CHANNEL_MAX_PATHS);
    EXPECT_EQ(m_requests[0] + m_requests[1], many);

    // Names of 40000 bytes go one to a request of 64 KiB.
    m_requests.clear();
    QStringList longNames;
    for (char c : {'x', 'y', 'z'}) {
        longNames << QStringLiteral("/") + QString(39999, QLatin1Char(c));
    }
    ASSERT_TRUE(Forward(longNames));
    // Two such names would need over 80000 bytes, more than the 65536 a request may hold, so each
    // travels alone.
    ASSERT_EQ(m_requests.size(), 3u);
    EXPECT_EQ(m_requests[0] + m_requests[1] + m_requests[2], longNames);
}

TEST_F(InstanceChannelTest, PathsThatCannotTravelAreNotSentAtAll) {
    ASSERT_TRUE(Listen());
    // A line feed ends a path in the protocol, so a name containing one cannot be expressed, and
    // 70000 bytes exceed a whole request. The good path in front shows that nothing is sent before
    // the entire list has been checked.
    const QStringList cases[] = {
        {QStringLiteral("/fine.cdg"), QStringLiteral("/line\nbreak.cdg")},
        {QStringLiteral("/fine.cdg"), QStringLiteral("/") + QString(70000, QLatin1Char('a'))},
    };
    for (const QStringList& paths : cases) {
        EXPECT_FALSE(Forward(paths));
        EXPECT_TRUE(m_requests.empty());
    }
    ExpectWorking();
}

TEST_F(InstanceChannelTest, RequestsAreCheckedAndMalformedOnesDropped) {
    ASSERT_TRUE(Listen());
    QList<QByteArray> sixtyFive = NumberedPaths(65);
    // Exactly 64 KiB: the magic, one long name and the empty line.
    QByteArray fullName =
        "/" +
        QByteArray(CInstanceChannel::CHANNEL_MAX_BYTES - static_cast<int>(MAGIC.size()) - 3, 'f');
    struct Case {
        const char* pszName;
        QByteArray request;
        QStringList accepted; // empty: dropped
    };
    // The limits are tried on both sides. The longest name has 65536 - 15 - 3 letters and a slash,
    // 65519 bytes; with 15 for the magic line and two line feeds the request reaches exactly
    // 65536. The case with a NUL gives its length of 8, because the constructor would otherwise
    // stop at that byte.
    const Case cases[] = {
        {"valid", RequestOf({"/a.cdg", "/b.cdg"}), {"/a.cdg", "/b.cdg"}},
        {"64 paths", RequestOf(NumberedPaths(64)), ToStrings(NumberedPaths(64))},
        {"64 KiB", RequestOf({fullName}), {QString::fromUtf8(fullName)}},
        {"no magic", "/a.cdg\n\n", {}},
        {"other version", "TESSERA-OPEN 2\n/a.cdg\n\n", {}},
        {"nothing", "", {}},
        {"cut short", MAGIC + "/a.cdg\n", {}},
        {"65 paths", RequestOf(sixtyFive), {}},
        {"oversize", RequestOf({"/" + QByteArray(70000, 'o')}), {}},
        {"relative path", RequestOf({"/a.cdg", "b.cdg"}), {}},
        {"a name that is no UTF-8", RequestOf({"/a\xff.cdg"}), {FileNameFromBytes("/a\xff.cdg")}},
        {"NUL in a path", RequestOf({QByteArray("/a\0b.cdg", 8)}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_requests.clear();
        QByteArray answer = RawExchange(Socket(), c.request);
        // An empty list means that the request is dropped: the connection ends without an answer
        // and the callback is not called. A valid request without paths can therefore not be
        // listed in this table.
        if (c.accepted.isEmpty()) {
            EXPECT_EQ(answer, QByteArray());
            EXPECT_TRUE(m_requests.empty());
        } else {
            EXPECT_EQ(answer, QByteArray("OK\n"));
            EXPECT_EQ(m_requests, std::vector<QStringList>{c.accepted});
        }
        // Run after each case, so a request that upset the listener is found under its own name.
        ExpectWorking();
    }
}

TEST_F(InstanceChannelTest, OnlyOurOwnUidIsHeard) {
    ASSERT_TRUE(Listen());
    // Expecting a foreign uid makes our own connection the foreign one, which spares the test a
    // second user.
    m_pChannel->SetTrustedUid(::geteuid() + 1);
    EXPECT_FALSE(Forward({QStringLiteral("/a.cdg")}));
    EXPECT_TRUE(m_requests.empty());
    m_pChannel->SetTrustedUid(::geteuid());
    ExpectWorking();
}

TEST_F(InstanceChannelTest, IdleConnectionsFillingEverySlotDoNotLockARealRequestOut) {
    ASSERT_TRUE(Listen());
    // Twice the slots, some silent, some stalled halfway through the magic line.
    std::vector<int> idle;
    for (int i = 0; i < 16; ++i) {
        int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un addr = Address(Socket());
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
        // Every second connection sends the first 5 of the magic line's 15 bytes, so it has begun
        // a request but cannot complete it.
        if (i % 2 == 1) {
            ASSERT_EQ(::send(fd, MAGIC.constData(), 5, MSG_NOSIGNAL), 5);
        }
        idle.push_back(fd);
        // Lets the listener accept each connection as it comes, so that the slots really fill up.
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    ExpectWorking();
    // Several real starts at once still all get through.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(RawExchange(Socket(), RequestOf({"/a.cdg"})), QByteArray("OK\n"));
    }
    // ExpectWorking emptied the list, so these 3 are the requests sent in the loop above.
    EXPECT_EQ(m_requests.size(), 3u);
    for (int fd : idle) {
        ::close(fd);
    }
}

TEST_F(InstanceChannelTest, WithoutListenerTheClientFailsAndAStaleSocketIsReplaced) {
    // First there is no socket file at all, then one without a listener. The client must report
    // failure for both, since its caller has to know that nobody took the files.
    EXPECT_FALSE(Forward({QStringLiteral("/a.cdg")}));
    MakeStaleSocket(Socket());
    EXPECT_FALSE(Forward({QStringLiteral("/a.cdg")}));
    ASSERT_TRUE(Listen());
    ExpectWorking();
    struct stat st {};
    // lstat describes the entry itself and would not follow a link. Only the owner may read and
    // write the socket.
    ASSERT_EQ(::lstat(QFile::encodeName(Socket()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(InstanceChannelTest, ASecondListenerDefersAndTakesOverOnceTheFirstIsGone) {
    ASSERT_TRUE(Listen());
    CInstanceChannel second(Folder());
    std::vector<QStringList> secondRequests;
    auto onSecond = [&](const QStringList& paths) { secondRequests.push_back(paths); };
    // The first listener is alive, so the second gives way. The check that follows shows that the
    // attempt did not take the socket from the first.
    EXPECT_FALSE(second.Listen(onSecond));
    ExpectWorking();

    // The first one takes its socket away; the next start listens in its place.
    m_pChannel.reset();
    EXPECT_FALSE(QFileInfo::exists(Socket()));
    EXPECT_FALSE(Forward({QStringLiteral("/a.cdg")}));
    // The same object that was turned away may try again, so a failed Listen must leave it usable.
    ASSERT_TRUE(second.Listen(onSecond));
    EXPECT_TRUE(Forward({QStringLiteral("/a.cdg")}));
    EXPECT_EQ(secondRequests, std::vector<QStringList>{{QStringLiteral("/a.cdg")}});
}

TEST_F(InstanceChannelTest, PlacesOthersCouldHaveTamperedWithAreRefused) {
    // A socket of ours elsewhere, so that a link to it would work if it were followed.
    QTemporaryDir elsewhere;
    CInstanceChannel real(elsewhere.path());
    // This listener lives on the test thread and would be served by the loop in RunAside, so a
    // client that followed the link would reach it and fail the test.
    ASSERT_TRUE(real.Listen([](const QStringList&) { ADD_FAILURE() << "followed a link"; }));

    enum { REGULAR_FILE, LINK, FOLDER_OPEN_TO_ALL, FOREIGN_SOCKET };
    // Each case is tried from both sides: the client must not send to such a place and the
    // listener must not take it over.
    for (int nCase : {REGULAR_FILE, LINK, FOLDER_OPEN_TO_ALL, FOREIGN_SOCKET}) {
        SCOPED_TRACE(nCase);
        QTemporaryDir dir;
        const QString strSocket = CInstanceChannel::SocketPath(dir.path());
        const QByteArray socketPath = QFile::encodeName(strSocket);
        switch (nCase) {
        case REGULAR_FILE: {
            QFile file(strSocket);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("keep me");
            break;
        }
        case LINK:
            ASSERT_TRUE(QFile::link(CInstanceChannel::SocketPath(elsewhere.path()), strSocket));
            break;
        case FOLDER_OPEN_TO_ALL:
            // In a folder that everyone may write to, another user could replace the socket, so
            // its mode alone is reason to refuse.
            ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
            break;
        case FOREIGN_SOCKET:
            MakeStaleSocket(strSocket);
            // lchown changes the entry itself, and a group of -1 leaves the group as it is. When
            // the change is not permitted, the continue leaves this round of the loop and skips
            // the checks below.
            if (::lchown(socketPath.constData(), ::geteuid() + 1, static_cast<gid_t>(-1)) != 0) {
                continue; // only root can give a file away
            }
            break;
        }
        EXPECT_FALSE(ForwardAside(dir.path(), {QStringLiteral("/a.cdg")}));
        CInstanceChannel channel(dir.path());
        EXPECT_FALSE(channel.Listen([](const QStringList&) {}));
        // Refusing must not destroy either: the file that stood in the socket's place still has
        // its content.
        if (nCase == REGULAR_FILE) {
            QFile file(strSocket);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), QByteArray("keep me"));
        }
    }
}

// The flag counts only directly after the program name. It is then removed in place and argc drops
// by one, while in a later position it stays an ordinary argument.
TEST(InstanceChannelFlagTest, OnlyALeadingDesktopFlagIsTaken) {
    struct Case {
        std::vector<const char*> args;
        bool bTaken;
        std::vector<const char*> left;
    };
    const Case cases[] = {
        {{"tessera", "--desktop", "/a.cdg", "/b.cdg"}, true, {"tessera", "/a.cdg", "/b.cdg"}},
        {{"tessera", "--desktop"}, true, {"tessera"}},
        {{"tessera", "/a.cdg", "--desktop"}, false, {"tessera", "/a.cdg", "--desktop"}},
        {{"tessera"}, false, {"tessera"}},
    };
    for (const Case& c : cases) {
        std::vector<char*> argv;
        for (const char* psz : c.args) {
            argv.push_back(const_cast<char*>(psz));
        }
        // The array ends with a null pointer as the one given to main does, and argc does not
        // count it. After the removal the null must have moved up with the rest.
        argv.push_back(nullptr);
        int argc = static_cast<int>(c.args.size());
        EXPECT_EQ(CInstanceChannel::TakeDesktopFlag(argc, argv.data()), c.bTaken);
        // Has to hold before the loop, which uses argc as the bound for both arrays.
        ASSERT_EQ(argc, static_cast<int>(c.left.size()));
        for (int i = 0; i < argc; ++i) {
            EXPECT_STREQ(argv[static_cast<std::size_t>(i)], c.left[static_cast<std::size_t>(i)]);
        }
        EXPECT_EQ(argv[static_cast<std::size_t>(argc)], nullptr);
    }
}

// The editor itself: what the desktop hands over opens in it.
class ShellOpenTest : public ShellTest {
protected:
    // The folder is named before InitInstance, so the channel can be set up during the start. With
    // no arguments the editor begins with one new document.
    BOOL StartListening() {
        EXPECT_TRUE(m_runtime.isValid());
        m_pApp = std::make_unique<CTestApp>();
        m_pApp->SetArguments({});
        m_pApp->ListenForShellOpen(m_runtime.path());
        return m_pApp->InitInstance();
    }
    // Returns after the opens have been handled and pending deletions flushed, so the windows can
    // be counted at once.
    bool Forward(const QStringList& paths) {
        bool bForwarded = ForwardAside(m_runtime.path(), paths);
        FlushDeletes();
        return bForwarded;
    }
    QTemporaryDir m_runtime;
};

TEST_F(ShellOpenTest, HandedOverFilesOpenAndAnOpenOneComesForward) {
    ASSERT_TRUE(StartListening());
    ASSERT_NE(m_pApp->GetInstanceChannel(), nullptr);
    QString first = WriteDocFile(QStringLiteral("a.cdg"), 11);
    QString second = WriteDocFile(QStringLiteral("b.cdg"), 22);
    ASSERT_TRUE(Forward({first, second}));
    ASSERT_EQ(Main()->GetChildFrames().size(), 3u); // the new document and the two files
    // The files open in the order given, so the last one ends up active.
    EXPECT_EQ(ActiveDoc()->GetPathName(), second);
    EXPECT_EQ(ActiveDoc()->m_nValue, 22);

    // The file is already open, so its window comes to the front and the count stays at 3.
    ASSERT_TRUE(Forward({first}));
    EXPECT_EQ(Main()->GetChildFrames().size(), 3u);
    EXPECT_EQ(ActiveDoc()->GetPathName(), first);
}

TEST_F(ShellOpenTest, BrokenFileShowsTheUsualMessageAndTheEditorGoesOn) {
    ASSERT_TRUE(StartListening());
    QString broken = FilePath(QStringLiteral("broken.cdg"));
    {
        // The inner block closes the file, so its single byte is written before the path is handed
        // over.
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\x01");
    }
    CReportCapture reports;
    // The hand-over succeeds although the file is broken: the answer confirms the request, while
    // the opening happens afterwards and reports its own failure.
    EXPECT_TRUE(Forward({broken}));
    ASSERT_EQ(reports.m_reports.size(), 1);
    EXPECT_TRUE(
        reports.m_reports[0].startsWith(QString::fromUtf8("broken.cdg を開けませんでした。\n")))
        << reports.m_reports[0].toStdString();
    // Only the new document from the start is left, with no window for the broken file.
    EXPECT_EQ(Main()->GetChildFrames().size(), 1u);

    QString good = WriteDocFile(QStringLiteral("good.cdg"), 5);
    ASSERT_TRUE(Forward({good}));
    EXPECT_EQ(ActiveDoc()->m_nValue, 5);
}

TEST_F(ShellOpenTest, RequestWithoutFilesRestoresTheMinimizedWindow) {
    ASSERT_TRUE(StartListening());
    Main()->showMinimized();
    ASSERT_TRUE(Main()->isMinimized());
    // The empty request opens nothing but must bring back the window, so the number of child
    // frames stays at 1.
    ASSERT_TRUE(Forward({}));
    EXPECT_FALSE(Main()->isMinimized());
    EXPECT_TRUE(Main()->isVisible());
    EXPECT_EQ(Main()->GetChildFrames().size(), 1u);
}
