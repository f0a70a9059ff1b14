/*
 * Makes saving fail, once for lack of disk space and once for lack of rights, and checks that
 * nothing is lost. Each test first saves successfully, keeps the file's bytes, provokes the
 * failure and then expects the same bytes, a document still marked as modified and a message that
 * names the cause. The conditions are real ones, a small mounted file system and a switch to
 * another user, so a test skips itself where the machine does not allow them.
 */
#include "AsUser.h"
#include "DocumentTestSupport.h"
#include "SmallFileSystem.h"
#include "TesseraDocAccess.h"
#include "TestFiles.h"

#include "elements/CComment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace {

class DocumentSaveFailureTest : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running without a folder.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // A document whose file is about nBytes long: one comment holding the bulk.
    void Fill(int nBytes) {
        m_doc.DeleteContents();
        // 64 bytes are set aside for what surrounds the text, so 4096 gives a text of 4032
        // characters. At or below 64 the document stays empty.
        if (nBytes > 64) {
            Adopt(m_doc,
                  new CComment(CString(std::string(static_cast<std::size_t>(nBytes - 64), 'c')), 10,
                               10));
        }
    }

    // Saves through the File menu's Save, as the user would; the message goes to stderr.
    std::string Save(BOOL* pbSaved = nullptr) {
        testing::internal::CaptureStderr();
        const BOOL bSaved = m_doc.DoFileSave();
        if (pbSaved) {
            *pbSaved = bSaved;
        }
        // Also ends the capture, so each start is paired with exactly one such call.
        return testing::internal::GetCapturedStderr();
    }

    QTemporaryDir m_dir;
    CTestDoc m_doc{m_dir.filePath("tessera.ini")};
};

// Sizes below, at and above Qt's 16 KB write buffer: a few bytes, 4 KB, 16 KB, 64 KB.
TEST_F(DocumentSaveFailureTest, FullDiskKeepsTheOldFileAndTheDocumentModified) {
    CSmallFileSystem fs(m_dir.filePath("small"));
    if (!fs.IsMounted()) {
        GTEST_SKIP() << "mounting a small tmpfs is not allowed here";
    }
    const QString strPath = fs.FilePath("diagram.cdg");
    for (const int nSize : {8, 4096, 16384, 65536}) {
        SCOPED_TRACE(nSize);
        // Gives back the space that the previous round used up; the first save needs it.
        fs.Free();
        Fill(nSize);
        m_doc.SetPathName(strPath, FALSE);
        BOOL bSaved = FALSE;
        Save(&bSaved);
        ASSERT_TRUE(bSaved);
        const QByteArray old = ReadAll(strPath);
        // A lower bound only: 4032 for 4096, while for 8 it is negative and holds for any file.
        ASSERT_GE(old.size(), nSize - 64);

        fs.Fill();
        // Makes the document differ from the file, so a partial or complete overwrite would show
        // in the comparison.
        Adopt(m_doc, new CComment(CString("one more"), 50, 50));
        m_doc.SetModifiedFlag(TRUE);
        const std::string strMessage = Save(&bSaved);
        EXPECT_FALSE(bSaved);
        EXPECT_NE(strMessage.find("diagram.cdg を保存できませんでした"), std::string::npos)
            << strMessage;
        EXPECT_NE(strMessage.find("ディスクの空き領域が不足しています"), std::string::npos)
            << strMessage;
        EXPECT_EQ(ReadAll(strPath), old);
        // No temporary file may stay behind either.
        EXPECT_EQ(fs.Files(), QStringList{"diagram.cdg"});
        EXPECT_TRUE(m_doc.IsModified());

        // Close still asks; the answer here is Cancel, so the document stays whole.
        testing::internal::CaptureStderr();
        m_doc.OnFileClose();
        const std::string strPrompt = testing::internal::GetCapturedStderr();
        EXPECT_NE(strPrompt.find("diagram.cdg への変更を保存しますか"), std::string::npos)
            << strPrompt;
        // The bulk comment, present only above 64 bytes, and the one added before the failed save.
        EXPECT_EQ(m_doc.GetCommentList().GetCount(), nSize > 64 ? 2 : 1);
    }
}

TEST_F(DocumentSaveFailureTest, AFolderThatCannotBeWrittenSuggestsSaveAs) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "playing another user needs root";
    }
    // Lets other users enter the folder and read it but not create files there.
    ASSERT_EQ(::chmod(QFile::encodeName(m_dir.path()).constData(), 0755), 0);
    const QString strPath = m_dir.filePath("diagram.cdg");
    Fill(100);
    m_doc.SetPathName(strPath, FALSE);
    ASSERT_TRUE(m_doc.OnSaveDocument(strPath));
    // The file itself is writable for everyone, so the folder's rights are what stands in the way.
    ASSERT_EQ(::chmod(QFile::encodeName(strPath).constData(), 0666), 0);
    const QByteArray old = ReadAll(strPath);
    m_doc.SetModifiedFlag(TRUE);
    std::string strMessage;
    {
        // Limited to this block, so the checks after it run outside the user's scope.
        CAsUser user;
        ASSERT_TRUE(user.IsActive());
        strMessage = Save();
    }
    EXPECT_NE(strMessage.find("フォルダー"), std::string::npos) << strMessage;
    EXPECT_NE(strMessage.find("名前を付けて保存"), std::string::npos) << strMessage;
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(ReadAll(strPath), old);
}

} // namespace
