/*
 * Tests which names the text entry dialog accepts on OK. A refusal leaves it open with one
 * recorded prompt, and a corrected text then goes through in the same dialog.
 */
#include "DialogTestUtil.h"

#include "dialogs/CTextEntryDlg.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

namespace {

// A name copied from a text with its line end, pasted into the one-line field, which keeps
// the line break.
TEST(TextEntryDialog, PastedLineBreakIsRefusedWithAPrompt) {
    // Covers CR LF at the end, a lone LF in the middle and a lone CR at the start.
    for (const char* pszPasted : {"entity\r\n", "a\nb", "\rb"}) {
        SCOPED_TRACE(pszPasted);
        Quiet<CTextEntryDlg> dlg;
        dlg.m_bRequireText = TRUE;
        Open(dlg);
        auto* pEdit = qobject_cast<QLineEdit*>(dlg.GetDlgItem(1000));
        ASSERT_NE(pEdit, nullptr);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(pszPasted));
        pEdit->paste();
        // Makes sure the break survived the paste; without it the refusal below would prove
        // nothing.
        ASSERT_TRUE(pEdit->text().contains(QLatin1Char('\n')) ||
                    pEdit->text().contains(QLatin1Char('\r')));
        Click(dlg, IDOK);
        EXPECT_TRUE(dlg.isVisible());
        ASSERT_EQ(dlg.m_prompts.size(), 1u);
        EXPECT_EQ(dlg.m_prompts[0], U("名前に改行は使えません。"));
        // The same name without the break goes through.
        pEdit->setText(QStringLiteral("entity"));
        Click(dlg, IDOK);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.m_strText, CString("entity"));
    }
}

TEST(TextEntryDialog, EmptyTextIsAcceptedUnlessRequired) {
    for (BOOL bRequire : {FALSE, TRUE}) {
        Quiet<CTextEntryDlg> dlg;
        dlg.m_bRequireText = bRequire;
        Open(dlg);
        Click(dlg, IDOK);
        // When text is optional, this first OK closes the dialog, and the steps below act on the
        // hidden dialog. Both rounds must store " x " with its spaces untrimmed.
        EXPECT_EQ(dlg.isVisible(), bRequire == TRUE);
        EXPECT_EQ(dlg.m_prompts.size(), bRequire ? 1u : 0u);
        Type(dlg, 1000, " x ");
        Click(dlg, IDOK);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.m_strText, CString(" x "));
    }
}

} // namespace
