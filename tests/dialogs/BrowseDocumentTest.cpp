#include "DialogTestUtil.h"

#include "dialogs/PropertyPages.h"

#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>

namespace {

// The related document is stored in code page 932. A chosen path that it cannot hold must
// not be stored as the name of some other file.
TEST(BrowseDocument, TakesPathsTheDiagramCanHoldAndRefusesOthersUnchanged) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Quiet<CDialog> dlg(0);
    const QString strJapanese = dir.filePath(QString::fromUtf8("関連文書.txt"));
    const QString strForeign = dir.filePath(QString::fromUtf8("Müller.txt"));

    auto choose = [](const QString& strPath) {
        WhenModal<QFileDialog>([strPath](QFileDialog* p) {
            p->selectFile(strPath);
            static_cast<QDialog*>(p)->accept();
        });
    };
    CString strDocument("keep.txt");
    choose(strForeign);
    EXPECT_FALSE(BrowseDocument(&dlg, strDocument));
    EXPECT_EQ(strDocument, CString("keep.txt"));
    ASSERT_EQ(dlg.m_prompts.size(), 1u);
    EXPECT_TRUE(dlg.m_prompts[0].ToUnicode().contains(QString::fromUtf8("保存できない文字")));

    choose(strJapanese);
    EXPECT_TRUE(BrowseDocument(&dlg, strDocument));
    EXPECT_EQ(strDocument.ToUnicode(), QDir::toNativeSeparators(strJapanese));
    EXPECT_EQ(dlg.m_prompts.size(), 1u);
}

} // namespace
