#include "core/FileName.h"

#include "KillAtSyscall.h"
#include "RawFileNames.h"
#include "SmallFileSystem.h"

#include "core/CSafeFile.h"
#include "core/FileIdentity.h"
#include "core/FileRead.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <climits>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(FileNameTest, EveryByteSurvivesTheTripAndValidTextIsQtsOwn) {
    const struct {
        const char* pszCase;
        QByteArray bytes;
        QString strShown; // what a message shows
    } cases[] = {
        {"Shift_JIS", "/d/\x90\x7d.cdg", QStringLiteral("/d/\\x90}.cdg")},
        {"no text at all", "\xff\xfe.png", QStringLiteral("\\xff\\xfe.png")},
        {"lone lead byte at the end", "zu\x82", QStringLiteral("zu\\x82")},
        {"cut short", "a\xe3\x81", QStringLiteral("a\\xe3\\x81")},
        {"overlong slash", "\xc0\xaf", QStringLiteral("\\xc0\\xaf")},
        {"encoded surrogate", "\xed\xa0\x80", QStringLiteral("\\xed\\xa0\\x80")},
        {"past U+10FFFF", "\xf4\x90\x80\x80", QStringLiteral("\\xf4\\x90\\x80\\x80")},
        {"UTF-8 Japanese", "\xe5\x9b\xb3\xe9\x9d\xa2.cdg", QString::fromUtf8("図面.cdg")},
        // Its low surrogate, U+DCA9, lies where raw bytes do.
        {"outside the BMP", "\xf0\x9f\x92\xa9", QString::fromUtf8("\xf0\x9f\x92\xa9")},
        {"backslash", "a\\x90", QStringLiteral("a\\x90")},
        // Qt's conversion drops a byte order mark at the start of what it converts.
        {"byte order mark first", "\xef\xbb\xbfx.cdg", QChar(0xFEFF) + QStringLiteral("x.cdg")},
        {"byte order mark after a byte", "\x90\xef\xbb\xbfx",
         QStringLiteral("\\x90") + QChar(0xFEFF) + QLatin1Char('x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        const QString strName = FileNameFromBytes(c.bytes);
        EXPECT_EQ(FileNameToBytes(strName), c.bytes);
        EXPECT_EQ(ShowableText(strName), c.strShown);
        const bool bValid = QByteArrayView(c.bytes).isValidUtf8();
        EXPECT_EQ(HasRawBytes(strName), !bValid);
        if (bValid && !c.bytes.startsWith("\xef\xbb\xbf")) {
            EXPECT_EQ(strName, QFile::decodeName(c.bytes));
        }
    }
}

// The reader and the safe writer open, replace and compare files by the names' own bytes, on
// a full disk too (sizes below and above Qt's write buffer), and leave nothing else behind.
TEST(FileNameTest, FilesAreReadAndWrittenUnderTheirOwnBytes) {
    CRawTemporaryDir dir;
    CSmallFileSystem fs(dir.filePath("small"));
    const QByteArray folder =
        QFile::encodeName(fs.IsMounted() ? dir.filePath("small") : dir.path());
    for (const CRawName& raw : RawNames()) {
        SCOPED_TRACE(raw.pszCase);
        const QByteArray path = folder + "/" + raw.name + ".cdg";
        const QString strPath = FileNameFromBytes(path);
        ASSERT_EQ(WriteFileSafely(strPath, "old"), QString());
        ASSERT_EQ(::chmod(path.constData(), 0640), 0);
        ASSERT_EQ(WriteFileSafely(strPath, "new"), QString());
        EXPECT_EQ(RawEntries(folder), QList<QByteArray>{raw.name + ".cdg"});
        EXPECT_EQ(ReadRaw(path), "new");
        struct stat st {};
        ASSERT_EQ(::stat(path.constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0640u);
        QByteArray data;
        EXPECT_EQ(ReadRegularFile(strPath, 100, data), QString());
        EXPECT_EQ(data, "new");
        EXPECT_TRUE(IsSameFile(strPath, FileNameFromBytes(path)));
        EXPECT_EQ(CanonicalFilePath(strPath), strPath);

        if (fs.IsMounted()) {
            fs.Fill();
            for (const int nSize : {1, 4096, 16384, 16385, 65536}) {
                EXPECT_FALSE(WriteFileSafely(strPath, QByteArray(nSize, 'x')).isEmpty()) << nSize;
                EXPECT_EQ(ReadRaw(path), "new") << nSize;
                EXPECT_EQ(RawEntries(folder), (QList<QByteArray>{".filler", raw.name + ".cdg"}))
                    << nSize;
            }
            fs.Free();
        }
        ASSERT_EQ(::unlink(path.constData()), 0);
    }
}

// Killed before each call that changes a file, a save under a name that is no text leaves
// the old or the new bytes whole under that name; a temporary beside it is all else it may
// leave.
TEST(FileNameTest, AKillAtAnyPointOfASaveUnderRawBytesLeavesOldOrNew) {
    CRawTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    const QByteArray path = folder + "/\x90\x7d.cdg";
    // Larger than the toolkit's buffers, old and new of different lengths.
    QByteArray old(300000, 'o');
    old.append("old end");
    QByteArray data(200000, 'n');
    data.append("new end");
    int nKillAt = 1;
    for (;; ++nKillAt) {
        SCOPED_TRACE(nKillAt);
        for (const QByteArray& name : RawEntries(folder)) {
            ASSERT_EQ(::unlink((folder + "/" + name).constData()), 0);
        }
        ASSERT_TRUE(WriteRaw(path, old));
        const EKillResult result = RunKilledAt(
            nKillAt, [&] { return WriteFileSafely(FileNameFromBytes(path), data).isEmpty(); });
        if (result == EKillResult::unsupported) {
            GTEST_SKIP() << "tracing a child process is not allowed here";
        }
        ASSERT_NE(result, EKillResult::failed);
        const QByteArray now = ReadRaw(path);
        if (result == EKillResult::finished) {
            EXPECT_TRUE(now == data);
            EXPECT_EQ(RawEntries(folder), QList<QByteArray>{"\x90\x7d.cdg"});
            break;
        }
        EXPECT_TRUE(now == old || now == data) << now.size();
        EXPECT_LE(RawEntries(folder).size(), 2);
    }
    EXPECT_GT(nKillAt, 3); // the temporary, its bytes, its sync, the rename
}

// A hard-linked file is rewritten in place, through a staged copy named after its bytes.
TEST(FileNameTest, HardLinkedFilesAreRewrittenUnderTheirOwnBytes) {
    CRawTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    const QByteArray path = folder + "/\x90\x7d.cdg";
    ASSERT_TRUE(WriteRaw(path, "old"));
    ASSERT_EQ(::link(path.constData(), (folder + "/other.cdg").constData()), 0);
    ASSERT_EQ(WriteFileSafely(FileNameFromBytes(path), "new"), QString());
    EXPECT_EQ(ReadRaw(path), "new");
    EXPECT_EQ(ReadRaw(folder + "/other.cdg"), "new");
    EXPECT_EQ(RawEntries(folder), (QList<QByteArray>{"other.cdg", "\x90\x7d.cdg"}));

    // A copy such a save left behind is found by its bytes too.
    const QByteArray staged = path + ".AbC123.new";
    ASSERT_TRUE(WriteRaw(staged, "new"));
    EXPECT_EQ(CSafeFile::FindStagedSaves(FileNameFromBytes(path)),
              QStringList{FileNameFromBytes(staged)});
}

// ".." after a link is the link target's parent, as the system opens it: cleaning the path as
// text would name another file.
TEST(FileNameTest, AbsolutePathsGoUpFromWhereALinkLeads) {
    CRawTemporaryDir dir;
    const QString strRoot = CanonicalFilePath(dir.path());
    const QByteArray root = FileNameToBytes(strRoot);
    ASSERT_TRUE(QDir(strRoot).mkpath(QStringLiteral("real/sub")));
    ASSERT_EQ(::symlink("real/sub", (root + "/lnk").constData()), 0);
    ASSERT_EQ(::symlink("real/sub", (root + "/l\x90").constData()), 0);
    const QString strWas = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(strRoot));
    const struct {
        QByteArray path;
        QString strAbsolute;
    } cases[] = {
        {"lnk/../x.cdg", strRoot + QStringLiteral("/real/x.cdg")},
        {root + "/lnk/../x.cdg", strRoot + QStringLiteral("/real/x.cdg")},
        {"./l\x90/./../../real//y.cdg", strRoot + QStringLiteral("/real/y.cdg")},
        {"lnk/x/../y.cdg", strRoot + QStringLiteral("/lnk/y.cdg")}, // no such folder to go up from
        {"real/sub/../z.cdg", strRoot + QStringLiteral("/real/z.cdg")},
        {"lnk/..", strRoot + QStringLiteral("/real")},
        {"a.cdg", strRoot + QStringLiteral("/a.cdg")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AbsoluteFilePath(FileNameFromBytes(c.path)), c.strAbsolute) << c.path.constData();
    }
    QDir::setCurrent(strWas);
}

// A name of the longest kind the system allows still takes a rewrite, plain and hard-linked:
// the files written beside it on the way must fit the limit too.
TEST(FileNameTest, LongestNamesAreRewritten) {
    QByteArray sjis(251, '\x90');
    QByteArray utf8;
    while (utf8.size() < 249) {
        utf8 += "\xe5\x9b\xb3"; // the staged copy's cut falls inside this character
    }
    const struct {
        const char* pszCase;
        QByteArray name;
    } cases[] = {{"no UTF-8", sjis + ".cdg"}, {"UTF-8", utf8 + "ab.cdg"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        ASSERT_EQ(c.name.size(), NAME_MAX);
        CRawTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path());
        const QByteArray path = folder + "/" + c.name;
        const QString strPath = FileNameFromBytes(path);
        ASSERT_EQ(WriteFileSafely(strPath, "old"), QString());
        ASSERT_EQ(WriteFileSafely(strPath, "new"), QString());
        EXPECT_EQ(ReadRaw(path), "new");
        EXPECT_EQ(RawEntries(folder), QList<QByteArray>{c.name});

        ASSERT_EQ(::link(path.constData(), (folder + "/other.cdg").constData()), 0);
        struct CLog : IStagedSaveLog {
            QString strStaged;
            void StagingBegins(const QString&, const QString& str) override { strStaged = str; }
            void StagingEnded(const QString&) override {}
        } log;
        CSafeFile file(strPath);
        file.SetStagedSaveLog(&log);
        ASSERT_TRUE(file.Open() && file.Write("linked") && file.Commit())
            << file.ErrorString().toStdString();
        EXPECT_EQ(ReadRaw(folder + "/other.cdg"), "linked");
        EXPECT_EQ(RawEntries(folder), (QList<QByteArray>{"other.cdg", c.name}));

        // A copy left behind belongs to this name only, not to another one of the same start.
        ASSERT_TRUE(WriteRaw(FileNameToBytes(log.strStaged), "linked"));
        EXPECT_EQ(CSafeFile::FindStagedSaves(strPath), QStringList{log.strStaged});
        QByteArray sibling = path;
        sibling[sibling.size() - 5] = 'x';
        EXPECT_FALSE(CSafeFile::IsStagedNameOf(log.strStaged, FileNameFromBytes(sibling)));
    }
}

} // namespace
