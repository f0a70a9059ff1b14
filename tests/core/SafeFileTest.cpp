/*
 * Checks the all-or-nothing promise of CSafeFile: new contents appear under the target name when
 * Commit succeeds, and otherwise the earlier state stays. The failures come from a full disk, from
 * dropping a file object before Commit and from a missing folder. Each time the folder is
 * inspected too, so that staged data left behind is noticed.
 */
#include "core/CSafeFile.h"

#include "SmallFileSystem.h"
#include "TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Sizes below, at and above Qt's 16 KB write buffer: the small ones only fail at the final
// flush, which must still keep the old file.
TEST(SafeFileTest, FullDiskKeepsTheOldFileAtEverySize) {
    QTemporaryDir dir;
    CSmallFileSystem fs(dir.filePath("small"));
    if (!fs.IsMounted()) {
        GTEST_SKIP() << "mounting a small tmpfs is not allowed here";
    }
    const QString strPath = fs.FilePath("target");
    const QByteArray old("the old contents\r\n");
    // The old file has to be in place before the disk is filled, or there would be nothing to
    // keep.
    ASSERT_EQ(WriteFileSafely(strPath, old), QString());
    fs.Fill();
    for (const int nSize : {1, 5, 4096, 16383, 16384, 16385, 65536}) {
        const QString strReason = WriteFileSafely(strPath, QByteArray(nSize, 'x'));
        EXPECT_FALSE(strReason.isEmpty()) << nSize;
        EXPECT_EQ(ReadAll(strPath), old) << nSize;
        EXPECT_EQ(fs.Files(), QStringList{"target"}) << nSize;
    }
    fs.Free();
    // With space back, the same write succeeds, so the failures above came from the full disk and
    // left nothing that blocks a later save.
    EXPECT_EQ(WriteFileSafely(strPath, "new"), QString());
    EXPECT_EQ(ReadAll(strPath), "new");
}

TEST(SafeFileTest, StreamedWritesCommitOnlyWhenAllArrived) {
    QTemporaryDir dir;
    const QString strPath = dir.filePath("out");
    {
        CSafeFile file(strPath);
        ASSERT_TRUE(file.Open());
        ASSERT_TRUE(file.Write("abc", 3));
        // Dropped without Commit: nothing appears.
    }
    EXPECT_FALSE(QFile::exists(strPath));
    // Hidden files are included because staged data may carry a dotted name; it has to go with the
    // object.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    CSafeFile file(strPath);
    ASSERT_TRUE(file.Open());
    ASSERT_TRUE(file.Write("abc", 3));
    ASSERT_TRUE(file.Write(QByteArray("def")));
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(ReadAll(strPath), "abcdef");
}

TEST(SafeFileTest, MissingFolderSaysWhy) {
    QTemporaryDir dir;
    const QString strReason = WriteFileSafely(dir.filePath("no/such/folder/file"), "x");
    EXPECT_FALSE(strReason.isEmpty());
    // The missing folders must not be created in passing.
    EXPECT_FALSE(QFile::exists(dir.filePath("no")));
}

} // namespace
