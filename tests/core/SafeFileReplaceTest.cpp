/*
 * Checks how a save through CSafeFile or WriteFileSafely treats what already stands at the target:
 * its mode, owner, links and old bytes, and which targets are refused and why. Each test builds
 * its files in a temporary folder, saves, then inspects the names with lstat and lists the folder,
 * so a leftover staged copy shows as an extra entry. WriteFileSafely returns an empty string on
 * success; the class is driven through Open, Write and Commit in that order, with the reason in
 * ErrorString. The last test kills the save at successive points and checks what can still be
 * found.
 */
#include "core/CSafeFile.h"

#include "AsUser.h"
#include "KillAtSyscall.h"
#include "SmallFileSystem.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Looks at the name itself and not at a link's target, so S_ISLNK can be tested on the result. If
// lstat fails the struct stays zeroed, and a missing file shows as mode 0 with no type bits.
struct stat Lstat(const QString& strPath) {
    struct stat st {};
    ::lstat(QFile::encodeName(strPath).constData(), &st);
    return st;
}

// The result converts to const char* where a system call takes it; as a temporary it lives until
// that whole expression ends.
QByteArray Path(const QString& strPath) {
    return QFile::encodeName(strPath);
}

// System is needed to list FIFOs, sockets, devices and links without a target, and Hidden to list
// names that begin with a dot. QDir sorts by name by default, so callers can compare with a list
// in a fixed order.
QStringList Entries(const QString& strFolder) {
    return QDir(strFolder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                     QDir::NoDotAndDotDot);
}

bool IsRoot() {
    return ::geteuid() == 0;
}

class SafeFileReplaceTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString File(const char* pszName) const { return m_dir.filePath(pszName); }
    QTemporaryDir m_dir;
};

TEST_F(SafeFileReplaceTest, TheReplacementKeepsPermissionsAndOwner) {
    // Each mode lets the owner write, so the next round can fill the same file again without root.
    // 02770 adds the set-group-ID bit, which a copy of the plain rwx bits would lose.
    for (const mode_t nMode : {0600, 0640, 0664, 0755, 02770}) {
        SCOPED_TRACE(nMode);
        const QString strPath = File("keep");
        WriteAll(strPath, "old");
        // Set after the write, because the mode of a newly created file depends on the umask.
        ASSERT_EQ(::chmod(Path(strPath), nMode), 0);
        ASSERT_EQ(WriteFileSafely(strPath, "new"), QString());
        EXPECT_EQ(ReadAll(strPath), "new");
        // The mask drops the file type but keeps the set-ID and sticky bits: 0102770 & 07777 gives
        // 02770.
        EXPECT_EQ(Lstat(strPath).st_mode & 07777, nMode);
    }
    if (!IsRoot()) {
        GTEST_SKIP() << "handing a file to another user needs root";
    }
    // Root saving another user's file must not take it from them.
    const QString strPath = File("theirs");
    WriteAll(strPath, "old");
    ASSERT_EQ(::chown(Path(strPath), CAsUser::OTHER_UID, CAsUser::OTHER_UID), 0);
    ASSERT_EQ(::chmod(Path(strPath), 0640), 0);
    ASSERT_EQ(WriteFileSafely(strPath, "new"), QString());
    const struct stat st = Lstat(strPath);
    EXPECT_EQ(st.st_uid, CAsUser::OTHER_UID);
    EXPECT_EQ(st.st_gid, CAsUser::OTHER_UID);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadAll(strPath), "new");
}

TEST_F(SafeFileReplaceTest, NewFilesTakeTheirOwnPermissionsExistingOnesKeepTheirs) {
    const QString strNew = File("journal");
    CSafeFile file(strNew);
    // This applies only when Open finds no file of that name; the second half makes the same call
    // on an existing 0644 file and expects it to have no effect.
    file.SetNewFilePermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(file.Open() && file.Write("j", 1) && file.Commit())
        << file.ErrorString().toStdString();
    EXPECT_EQ(Lstat(strNew).st_mode & 07777, 0600u);

    const QString strOld = File("shared");
    WriteAll(strOld, "old");
    ASSERT_EQ(::chmod(Path(strOld), 0644), 0);
    CSafeFile again(strOld);
    again.SetNewFilePermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(again.Open() && again.Write("n", 1) && again.Commit());
    EXPECT_EQ(Lstat(strOld).st_mode & 07777, 0644u);
}

TEST_F(SafeFileReplaceTest, SymbolicLinksStayAndTheirTargetsAreWritten) {
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("real"));
    // The relative link below is resolved from the folder that holds it, not from the working
    // directory of the test.
    WriteAll(File("real/file"), "old");
    // A relative link, and a link to that link.
    ASSERT_EQ(::symlink("real/file", Path(File("link"))), 0);
    ASSERT_EQ(::symlink(Path(File("link")), Path(File("link2"))), 0);
    ASSERT_EQ(WriteFileSafely(File("link2"), "new"), QString());
    EXPECT_TRUE(S_ISLNK(Lstat(File("link")).st_mode));
    EXPECT_TRUE(S_ISLNK(Lstat(File("link2")).st_mode));
    EXPECT_EQ(ReadAll(File("real/file")), "new");
    // A staged copy left beside the real file would appear here as a second name.
    EXPECT_EQ(Entries(File("real")), QStringList{"file"});

    // A link to a file not made yet makes it.
    ASSERT_EQ(::symlink("real/later", Path(File("dangling"))), 0);
    ASSERT_EQ(WriteFileSafely(File("dangling"), "later"), QString());
    EXPECT_TRUE(S_ISLNK(Lstat(File("dangling")).st_mode));
    EXPECT_EQ(ReadAll(File("real/later")), "later");

    // A loop says so and makes nothing.
    ASSERT_EQ(::symlink("loop2", Path(File("loop1"))), 0);
    ASSERT_EQ(::symlink("loop1", Path(File("loop2"))), 0);
    EXPECT_FALSE(WriteFileSafely(File("loop1"), "x").isEmpty());
    // The six are real, link, link2, dangling, loop1 and loop2; a seventh would be a file made by
    // the refused save.
    EXPECT_EQ(Entries(m_dir.path()).size(), 6);
}

TEST_F(SafeFileReplaceTest, ReadOnlyFilesAreRefusedEvenForRoot) {
    const QString strPath = File("readonly");
    WriteAll(strPath, "old");
    ASSERT_EQ(::chmod(Path(strPath), 0444), 0);
    // The kernel lets root write whatever the mode bits say, so for root this refusal has to come
    // from a check of the mode in CSafeFile.
    CSafeFile file(strPath);
    EXPECT_FALSE(file.Open());
    EXPECT_TRUE(file.ErrorString().contains(QString::fromUtf8("読み取り専用")))
        << file.ErrorString().toStdString();
    EXPECT_TRUE(file.AnotherPlaceHelps());
    EXPECT_EQ(ReadAll(strPath), "old");
    EXPECT_EQ(Lstat(strPath).st_mode & 07777, 0444u);
    // Checked while the CSafeFile still exists, so a refused Open must not even have begun a
    // staged copy.
    EXPECT_EQ(Entries(m_dir.path()), QStringList{"readonly"});
}

// Targets that are not files are refused without being opened: a FIFO would block, and a
// device or socket must not become a regular file.
TEST_F(SafeFileReplaceTest, TargetsThatAreNotFilesAreRefusedAsTheyAre) {
    ASSERT_EQ(::mkfifo(Path(File("fifo")), 0644), 0);
    ASSERT_EQ(::symlink("fifo", Path(File("to-fifo"))), 0);
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder"));
    const int nSocket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray socketPath = Path(File("socket"));
    // Strictly less leaves at least one byte of the zeroed sun_path after the copied name, which
    // ends the string; memcpy copies no terminator.
    ASSERT_LT(socketPath.size(), static_cast<qsizetype>(sizeof addr.sun_path));
    std::memcpy(addr.sun_path, socketPath.constData(), socketPath.size());
    ASSERT_EQ(::bind(nSocket, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    QStringList targets = {"fifo", "to-fifo", "folder", "socket"};
    // A character device of its own, where the system lets root make one.
    if (IsRoot() && ::mknod(Path(File("full")), S_IFCHR | 0666, makedev(1, 7)) == 0) {
        targets << "full";
    }
    // Taken after the optional device is made, so that the final comparison includes it.
    const QStringList before = Entries(m_dir.path());
    for (const QString& strName : targets) {
        SCOPED_TRACE(strName.toStdString());
        // For to-fifo this is the type of the link itself, so the check also fails if the link is
        // replaced by a file.
        const mode_t nType = Lstat(m_dir.filePath(strName)).st_mode & S_IFMT;
        EXPECT_FALSE(WriteFileSafely(m_dir.filePath(strName), "data").isEmpty());
        EXPECT_EQ(Lstat(m_dir.filePath(strName)).st_mode & S_IFMT, nType);
    }
    EXPECT_EQ(Entries(m_dir.path()), before);
    ::close(nSocket);
}

TEST_F(SafeFileReplaceTest, HardLinkedFilesAreRewrittenForEveryName) {
    const QString strPath = File("a");
    WriteAll(strPath, "the old contents");
    ASSERT_EQ(::link(Path(strPath), Path(File("b"))), 0);
    // A rename over one name would give it a new inode and leave the other name with the old
    // bytes. The same inode and a link count of 2 show that the file was written in place.
    const ino_t nInode = Lstat(strPath).st_ino;
    // Each round starts from the last one's contents: 16 bytes shrink to 5, grow to 100000, then
    // drop to 0. Without a truncation the old tail would remain after a shorter save.
    for (const QByteArray& data : {QByteArray("short"), QByteArray(100000, 'L'), QByteArray()}) {
        SCOPED_TRACE(data.size());
        ASSERT_EQ(WriteFileSafely(strPath, data), QString());
        EXPECT_EQ(ReadAll(strPath), data);
        EXPECT_EQ(ReadAll(File("b")), data);
        EXPECT_EQ(Lstat(strPath).st_ino, nInode);
        EXPECT_EQ(Lstat(strPath).st_nlink, 2u);
        EXPECT_EQ(Entries(m_dir.path()), (QStringList{"a", "b"}));
    }
}

TEST_F(SafeFileReplaceTest, HardLinkedFilesKeepTheirBytesOnAFullDisk) {
    CSmallFileSystem fs(m_dir.filePath("small"));
    if (!fs.IsMounted()) {
        GTEST_SKIP() << "mounting a small tmpfs is not allowed here";
    }
    const QString strPath = fs.FilePath("a");
    const QByteArray old("the old contents\r\n");
    WriteAll(strPath, old);
    ASSERT_EQ(::link(Path(strPath), Path(fs.FilePath("b"))), 0);
    fs.Fill();
    for (const int nSize : {5, 4096, 16384, 65536}) {
        SCOPED_TRACE(nSize);
        EXPECT_FALSE(WriteFileSafely(strPath, QByteArray(nSize, 'x')).isEmpty());
        EXPECT_EQ(ReadAll(strPath), old);
        EXPECT_EQ(ReadAll(fs.FilePath("b")), old);
        EXPECT_EQ(fs.Files(), (QStringList{"a", "b"}));
    }
    // Room for the staged copy but not for the file to grow: the copy fails half way and the
    // old bytes go back.
    fs.Release(96 * 1024);
    // Of the 96 KB released, the staged copy takes 64 KB and leaves about 32 KB, while the 18-byte
    // original has to grow to 64 KB. The failure therefore comes after writing over the original
    // may have started.
    EXPECT_FALSE(WriteFileSafely(strPath, QByteArray(64 * 1024, 'y')).isEmpty());
    EXPECT_EQ(ReadAll(strPath), old);
    EXPECT_EQ(fs.Files(), (QStringList{"a", "b"}));
}

TEST_F(SafeFileReplaceTest, AFolderThatCannotBeWrittenIsNamedAsTheReason) {
    if (!IsRoot()) {
        GTEST_SKIP() << "playing another user needs root";
    }
    // Root's folders, open to look into: the other user can read but not replace.
    ASSERT_EQ(::chmod(Path(m_dir.path()), 0755), 0);
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("locked"));
    const QString strLocked = File("locked/diagram.cdg");
    WriteAll(strLocked, "old");
    // The file itself is open to everyone, so only its folder can be the reason for the refusal.
    ASSERT_EQ(::chmod(Path(strLocked), 0666), 0);
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("open"));
    ASSERT_EQ(::chmod(Path(File("open")), 0777), 0);
    const QString strTheirs = File("open/theirs.cdg");
    WriteAll(strTheirs, "root's");
    ASSERT_EQ(::chmod(Path(strTheirs), 0644), 0);
    {
        CAsUser user;
        ASSERT_TRUE(user.IsActive());
        // One name exists and the other does not; both must blame the folder.
        for (const QString& strPath : {strLocked, File("locked/new.cdg")}) {
            CSafeFile file(strPath);
            EXPECT_FALSE(file.Open());
            EXPECT_TRUE(file.ErrorString().contains(QString::fromUtf8("フォルダー")))
                << file.ErrorString().toStdString();
            EXPECT_TRUE(file.AnotherPlaceHelps());
        }
        // The folder would let the rename through, but the file is not theirs to change.
        CSafeFile file(strTheirs);
        EXPECT_FALSE(file.Open());
        EXPECT_TRUE(file.ErrorString().contains(QString::fromUtf8("権限がありません")))
            << file.ErrorString().toStdString();
    }
    EXPECT_EQ(ReadAll(strLocked), "old");
    EXPECT_EQ(ReadAll(strTheirs), "root's");
    // A replacement made by the other user would belong to that user, so owner 0 shows the
    // original was kept.
    EXPECT_EQ(Lstat(strTheirs).st_uid, 0u);
    EXPECT_EQ(Entries(File("locked")), QStringList{"diagram.cdg"});
    EXPECT_EQ(Entries(File("open")), QStringList{"theirs.cdg"});
}

TEST_F(SafeFileReplaceTest, AReadOnlyFileSystemIsNamedAsTheReason) {
    CSmallFileSystem fs(m_dir.filePath("small"));
    if (!fs.IsMounted()) {
        GTEST_SKIP() << "mounting a small tmpfs is not allowed here";
    }
    WriteAll(fs.FilePath("diagram.cdg"), "old");
    // The file has to be written before this point. A remount ignores the source and type, so both
    // may be null.
    ASSERT_EQ(::mount(nullptr, Path(m_dir.filePath("small")).constData(), nullptr,
                      MS_REMOUNT | MS_RDONLY, nullptr),
              0);
    for (const char* pszName : {"diagram.cdg", "new.cdg"}) {
        CSafeFile file(fs.FilePath(pszName));
        EXPECT_FALSE(file.Open());
        EXPECT_TRUE(file.ErrorString().contains(QString::fromUtf8("読み取り専用")))
            << file.ErrorString().toStdString();
        EXPECT_TRUE(file.AnotherPlaceHelps());
    }
    EXPECT_EQ(ReadAll(fs.FilePath("diagram.cdg")), "old");
}

} // namespace

// Notes the staged copy in a file of its own, as the recovery journal would.
class CFileStagedLog : public IStagedSaveLog {
public:
    explicit CFileStagedLog(QString strLog) : m_strLog(std::move(strLog)) {}
    // The log exists only between this call and StagingEnded. flush moves the name out of Qt's
    // buffer first, since fsync sees only what the kernel already has. The name is stored as
    // encoded bytes, so the test can compare it with Path directly.
    void StagingBegins(const QString&, const QString& strStaged) override {
        QFile file(m_strLog);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(QFile::encodeName(strStaged));
            file.flush();
            ::fsync(file.handle());
        }
    }
    void StagingEnded(const QString&) override { QFile::remove(m_strLog); }

private:
    QString m_strLog;
};

// Killed before each call that changes a file, a save over a hard-linked file leaves both
// names with the old or the new bytes, or the new ones whole in the staged copy the log
// names; a part-written staged copy is the only other thing it may leave.
TEST_F(SafeFileReplaceTest, AKillAtAnyPointOfAnInPlaceSaveLeavesOldOrNewFindable) {
    const QString strPath = File("a");
    const QString strLog = File("log");
    // Several pieces of the in-place copy, old and new of different lengths.
    QByteArray old(3 << 20, 'o');
    // With its ending the old text is 3145735 bytes and the new one 2109504, so the save must also
    // shorten the file. The different letters and endings make a mixed or cut result unequal to
    // both.
    old.append("old end");
    QByteArray data((2 << 20) + 12345, 'n');
    data.append("new end");
    int nKillAt = 1;
    for (;; ++nKillAt) {
        SCOPED_TRACE(nKillAt);
        // Clears everything the killed round left, the log and staged copies included, so that
        // each round starts alike.
        for (const QString& strName : Entries(m_dir.path())) {
            QFile::remove(m_dir.filePath(strName));
        }
        WriteAll(strPath, old);
        ASSERT_EQ(::link(Path(strPath), Path(File("b"))), 0);
        // The save runs in a child process, so a kill runs no destructors and only the files
        // remain to be examined. The log is declared before the CSafeFile that is given its
        // address, and so outlives it.
        const EKillResult result = RunKilledAt(nKillAt, [&] {
            CFileStagedLog log(strLog);
            CSafeFile file(strPath);
            file.SetStagedSaveLog(&log);
            return file.Open() && file.Write(data) && file.Commit();
        });
        if (result == EKillResult::unsupported) {
            GTEST_SKIP() << "tracing a child process is not allowed here";
        }
        ASSERT_NE(result, EKillResult::failed);
        const QByteArray a = ReadAll(strPath);
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print megabytes on a mismatch.
        EXPECT_TRUE(a == ReadAll(File("b")));
        const QStringList staged = CSafeFile::FindStagedSaves(strPath);
        ASSERT_LE(staged.size(), 1);
        // The kill point now lies beyond the last call, so the save ran to its end: no log or
        // staged copy may remain, and the loop stops.
        if (result == EKillResult::finished) {
            EXPECT_TRUE(a == data);
            EXPECT_EQ(Entries(m_dir.path()), (QStringList{"a", "b"}));
            break;
        }
        const bool bNoted = QFile::exists(strLog);
        // With a whole staged copy present the target may be a mixture, so its bytes are not
        // checked; the copy must be complete and the log must name it.
        if (!staged.isEmpty()) {
            EXPECT_TRUE(ReadAll(staged.front()) == data);
            EXPECT_EQ(ReadAll(strLog), Path(staged.front()));
        } else {
            // Without a staged copy nothing could repair the target, so it must be wholly old or
            // wholly new.
            EXPECT_TRUE(a == old || a == data) << a.size();
        }
        for (const QString& strName : Entries(m_dir.path())) {
            if (strName.endsWith(".part")) {
                // Only while the log still names it, so the next start can clear it away.
                EXPECT_TRUE(bNoted);
                // The log holds the final staged name and the unfinished copy adds ".part" to it.
                EXPECT_EQ(ReadAll(strLog) + ".part", Path(File(strName.toUtf8().constData())));
            }
        }
    }
    // nKillAt is the round that finished, so 11 would mean ten killed rounds. A tracer that saw no
    // calls would finish in round 1 and prove nothing.
    EXPECT_GT(nKillAt, 10); // the staging, the pieces in place, the syncs and the clearing up
}
