/*
 * Drives the link, link end and free line dialogs through their controls and checks what arrives
 * in their member variables. A test fills the members, opens the dialog, clicks or types, and
 * reads the members back after OK or after an explicit UpdateData(TRUE). A radio group is looked
 * up by the ID of its first button, and the checked position, counted from 0, is the value stored.
 * Kind 5, the qualifier, is the one that enables the text edit of its end.
 */
#include "DialogTestUtil.h"

#include "dialogs/CFreeLinePropDlg.h"
#include "dialogs/CLinkEndDlg.h"
#include "dialogs/CLinkPropDlg.h"

#include <QButtonGroup>
#include <QLineEdit>

namespace {

bool Enabled(const CDialog& dlg, int nID) {
    return dlg.GetDlgItem(nID)->isEnabled();
}

TEST(LinkDialog, QualifierEditsFollowTheirEndsKind) {
    CLinkPropDlg dlg;
    dlg.m_strNameA = U("顧客");
    dlg.m_strNameB = "Order";
    dlg.m_nLineStyle = 1;
    // End A starts as the qualifier and end B does not, although both have text. Edit 1079 must
    // therefore open enabled and 1086 disabled: the kind decides, not the text.
    dlg.m_nKindA = 5;
    dlg.m_strTextA = "id";
    dlg.m_nKindB = 2;
    dlg.m_strTextB = "old";
    Open(dlg);
    EXPECT_EQ(dlg.GetRadioGroup(1073)->checkedId(), 5);
    EXPECT_EQ(dlg.GetRadioGroup(1080)->checkedId(), 2);
    EXPECT_EQ(dlg.GetRadioGroup(1016)->checkedId(), 1);
    EXPECT_TRUE(Enabled(dlg, 1079));
    EXPECT_FALSE(Enabled(dlg, 1086));
    EXPECT_EQ(dlg.GetDlgItemText(1000), U("顧客"));
    EXPECT_TRUE(qobject_cast<QLineEdit*>(dlg.GetDlgItem(1000))->isReadOnly());
    EXPECT_TRUE(qobject_cast<QLineEdit*>(dlg.GetDlgItem(1002))->isReadOnly());

    // Away from the qualifier the edit is disabled but keeps its text, which is still stored.
    Click(dlg, 1075);
    EXPECT_FALSE(Enabled(dlg, 1079));
    EXPECT_EQ(dlg.GetDlgItemText(1079), CString("id"));
    // 1085 is 1080 + 5, the qualifier of end B, so 1086 becomes usable for the typing that
    // follows.
    Click(dlg, 1085);
    EXPECT_TRUE(Enabled(dlg, 1086));
    Type(dlg, 1086, "key");
    // The first button of the style pair, which takes the style from 1 back to 0.
    Click(dlg, 1016);
    Click(dlg, IDOK);
    EXPECT_EQ(dlg.result(), IDOK);
    EXPECT_EQ(dlg.m_nKindA, 2);
    EXPECT_EQ(dlg.m_strTextA, CString("id"));
    EXPECT_EQ(dlg.m_nKindB, 5);
    EXPECT_EQ(dlg.m_strTextB, CString("key"));
    EXPECT_EQ(dlg.m_nLineStyle, 0);
}

TEST(LinkDialog, EveryKindRadioMapsToItsCode) {
    CLinkPropDlg dlg;
    dlg.m_nKindA = 0;
    dlg.m_nKindB = 0;
    dlg.m_nLineStyle = 0;
    Open(dlg);
    // The ends run in opposite directions: nKind 1 clicks 1074 and 1084 and must store 1 and 4.
    // The two values add up to 5 and so are never equal, which means that swapped ends cannot pass
    // unnoticed.
    for (int nKind = 0; nKind < 6; ++nKind) {
        Click(dlg, 1073 + nKind);
        Click(dlg, 1085 - nKind);
        // Copies the controls into the members without closing the dialog, so the loop can go on
        // with the same one.
        ASSERT_TRUE(dlg.UpdateData(TRUE));
        EXPECT_EQ(dlg.m_nKindA, nKind);
        EXPECT_EQ(dlg.m_nKindB, 5 - nKind);
        EXPECT_EQ(Enabled(dlg, 1079), nKind == 5);
        EXPECT_EQ(Enabled(dlg, 1086), nKind == 0);
    }
}

// The qualifier button is 1071 and not 1044 + 5 = 1049, so its ID does not follow from the first
// button's. The group must still report it as position 5.
TEST(LinkEndDialog, QualifierButtonHasItsOwnIdAndEnablesTheEdit) {
    CLinkEndDlg dlg;
    dlg.m_strName = "B";
    dlg.m_nKind = 5;
    dlg.m_strText = "q";
    Open(dlg);
    EXPECT_EQ(dlg.GetRadioGroup(1044)->checkedId(), 5);
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(dlg.GetDlgItem(1071))->isChecked());
    EXPECT_TRUE(Enabled(dlg, 1072));
    Click(dlg, 1048);
    EXPECT_FALSE(Enabled(dlg, 1072));
    Click(dlg, 1071);
    EXPECT_TRUE(Enabled(dlg, 1072));
    // Stores kind 0 while the edit is disabled; its text "q" must be stored all the same.
    Click(dlg, 1044);
    Click(dlg, IDOK);
    EXPECT_EQ(dlg.m_nKind, 0);
    EXPECT_EQ(dlg.m_strText, CString("q"));
    EXPECT_EQ(dlg.m_strName, CString("B"));
}

// No member is set here, so the test depends on the kind the constructor leaves. QButtonGroup
// reports -1 when nothing is checked, and OK must store that same -1.
TEST(LinkEndDialog, NoKindSelectedReadsAsMinusOne) {
    CLinkEndDlg dlg;
    Open(dlg);
    EXPECT_EQ(dlg.GetRadioGroup(1044)->checkedId(), -1);
    EXPECT_FALSE(Enabled(dlg, 1072));
    Click(dlg, IDOK);
    EXPECT_EQ(dlg.m_nKind, -1);
}

// Any nonzero flag counts as set, but it comes back as exactly TRUE: 7 and -1 both return as 1.
// Code that compares the result with TRUE relies on this.
TEST(FreeLineDialog, FlagsComeBackAsZeroOrOne) {
    struct {
        BOOL bStart, bEnd;
        BOOL bStartAfter, bEndAfter;
    } cases[] = {{0, 0, FALSE, FALSE}, {1, 0, TRUE, FALSE}, {7, -1, TRUE, TRUE}};
    for (const auto& c : cases) {
        CFreeLinePropDlg dlg;
        dlg.m_nLineStyle = 0;
        dlg.m_bArrowStart = c.bStart;
        dlg.m_bArrowEnd = c.bEnd;
        Open(dlg);
        Click(dlg, IDOK);
        EXPECT_EQ(dlg.m_bArrowStart, c.bStartAfter) << c.bStart;
        EXPECT_EQ(dlg.m_bArrowEnd, c.bEndAfter) << c.bEnd;
    }
}

TEST(FreeLineDialog, StyleButtonsAreARadioGroup) {
    CFreeLinePropDlg dlg;
    dlg.m_nLineStyle = 0;
    dlg.m_bArrowStart = TRUE;
    Open(dlg);
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(dlg.GetDlgItem(1010))->isChecked());
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(dlg.GetDlgItem(1029))->isChecked());
    // Checking the second style button must release the first, and its position 1 is what gets
    // stored.
    Click(dlg, 1063);
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(dlg.GetDlgItem(1062))->isChecked());
    Click(dlg, IDOK);
    EXPECT_EQ(dlg.m_nLineStyle, 1);

    CFreeLinePropDlg dlg2;
    dlg2.m_nLineStyle = 1;
    // Must be registered before DoModal, which does not return until the dialog closes. The
    // callback picks style 0 and cancels, so the member has to keep its 1.
    WhenModal<CFreeLinePropDlg>([](CFreeLinePropDlg* p) {
        Click(*p, 1062);
        Click(*p, IDCANCEL);
    });
    EXPECT_EQ(dlg2.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg2.m_nLineStyle, 1);
}

} // namespace
