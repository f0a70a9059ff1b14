/*
 * Exercises the property dialogs for icons and comments through their control IDs, without running
 * a modal loop. Icon tests build a CClassIcon with MakeIcon and open the dialog with
 * OpenIconDialog. They then check geometry, visibility or text, and after OK or Cancel read the
 * dialog's members. The dialogs hold a plain pointer to the icon or comment, so each test declares
 * that object before the dialog and it outlives it. Prompts land in the vector of the Quiet
 * wrapper, which lets validation failures be counted.
 */
#include "DialogTestUtil.h"
#include "IconKindPrint.h"

#include "dialogs/CCommentPropDlg.h"
#include "dialogs/CNotePropDlg.h"
#include "dialogs/CObjectPropDlg.h"
#include "dialogs/CPackagePropDlg.h"
#include "dialogs/CStatePropDlg.h"
#include "elements/CClassIcon.h"
#include "elements/CComment.h"

#include <QButtonGroup>
#include <QTabWidget>

namespace {

// Page indexes start at 0. The tab control must already exist, so call this after the dialog is
// opened.
void SelectTab(CDialog& dlg, int nTab) {
    qobject_cast<QTabWidget*>(dlg.GetDlgItem(1018))->setCurrentIndex(nTab);
}

// The colour channels run from 1 to 6 and the two show flags differ, so a dialog that swaps fields
// fails the comparisons. The name holds a CR LF to check that line breaks survive the exchange.
CClassIcon MakeIcon(IconKind nKind) {
    CClassIcon icon;
    icon.m_nKind = nKind;
    icon.m_strStereotype = "Order";
    icon.m_strName = U("名前\r\n二行目");
    icon.m_strAttributes = "entry / start";
    icon.m_strOperations = "op()";
    icon.m_crColor = RGB(1, 2, 3);
    icon.m_crTextColor = RGB(4, 5, 6);
    icon.m_bShowAttributes = FALSE;
    icon.m_bShowOperations = TRUE;
    icon.m_strDocument = "readme.txt";
    return icon;
}

// Opens an icon dialog for the icon at a client area of cx by cy.
template <class TDialog> void OpenIconDialog(TDialog& dlg, const CClassIcon& icon, int cx, int cy) {
    // The icon and rectangle must be set before Open, because creating the dialog fills the
    // controls from them.
    dlg.m_pIcon = &icon;
    dlg.m_rcWindow = CRect(50, 60, 50 + cx, 60 + cy);
    Open(dlg);
}

TEST(PackageDialog, FillsNameColoursAndDocumentAndSetsTheCaption) {
    CClassIcon icon = MakeIcon(ICON_PACKAGE);
    Quiet<CPackagePropDlg> dlg;
    dlg.m_strTitle = U("ﾊﾟｯｹｰｼﾞ");
    OpenIconDialog(dlg, icon, 300, 300);
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("ﾊﾟｯｹｰｼﾞ"));
    EXPECT_EQ(dlg.GetDlgItemText(1000), U("名前\r\n二行目"));
    // These are the blue channels: 3 from the fill RGB(1, 2, 3) and 6 from the text colour RGB(4,
    // 5, 6).
    EXPECT_EQ(dlg.GetDlgItemText(1021), CString("3"));
    EXPECT_EQ(dlg.GetDlgItemText(1024), CString("6"));
    EXPECT_EQ(dlg.GetDlgItemText(1036), CString("readme.txt"));
    // The edit is 13 narrower and 70 lower than the client area: 300 - 13 = 287 and 300 - 70 =
    // 230.
    EXPECT_EQ(Geometry(dlg, 1000), QRect(6, 30, 287, 230));
    Click(dlg, IDOK);
    EXPECT_EQ(dlg.result(), IDOK);
    EXPECT_EQ(dlg.m_strName, U("名前\r\n二行目"));
    EXPECT_EQ(dlg.GetColor(), RGB(1, 2, 3));
    EXPECT_EQ(dlg.GetTextColor(), RGB(4, 5, 6));
    EXPECT_EQ(dlg.m_strDocument, CString("readme.txt"));
}

TEST(PackageDialog, DocumentPageNeedsAClientHeightAbove120) {
    CClassIcon icon = MakeIcon(ICON_USECASE);
    Quiet<CPackagePropDlg> dlg;
    OpenIconDialog(dlg, icon, 300, 300);
    SelectTab(dlg, 2);
    // The heights sit on either side of the limit. Going from 120 to 121 also proves that hidden
    // controls come back when the same dialog grows.
    for (int cy : {120, 121}) {
        dlg.resize(300, cy);
        for (int nID : {1035, 1036, 1037}) {
            EXPECT_EQ(Shown(dlg, nID), cy == 121) << cy << " " << nID;
        }
    }
}

TEST(PackageDialog, TextColourOutOfRangeKeepsItOpen) {
    CClassIcon icon = MakeIcon(ICON_PACKAGE);
    Quiet<CPackagePropDlg> dlg;
    OpenIconDialog(dlg, icon, 300, 300);
    SelectTab(dlg, 1);
    // 300 is above the channel maximum of 255, so OK must prompt once, stay open and put the focus
    // on this edit.
    Type(dlg, 1024, "300");
    Click(dlg, IDOK);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.m_prompts.size(), 1u);
    EXPECT_EQ(dlg.focusWidget(), dlg.GetDlgItem(1024));
}

TEST(NoteDialog, ExchangesNameColoursAndDocumentAndRemembersTheWindow) {
    CClassIcon icon = MakeIcon(ICON_NOTE);
    Quiet<CNotePropDlg> dlg;
    OpenIconDialog(dlg, icon, 320, 280);
    EXPECT_EQ(Geometry(dlg, 1000), QRect(6, 30, 307, 210));
    SelectTab(dlg, 1);
    dlg.resize(320, 180);
    EXPECT_FALSE(Shown(dlg, 1022));
    EXPECT_TRUE(Shown(dlg, 1019));
    Type(dlg, 1000, "memo");
    Click(dlg, IDCANCEL);
    EXPECT_EQ(dlg.result(), IDCANCEL);
    // Cancel still records the window: 50 + 320 = 370 and 60 + 180 = 240. The typed "memo" is
    // dropped, so m_strName keeps the icon's name.
    EXPECT_EQ(dlg.m_rcWindow, CRect(50, 60, 370, 240));
    EXPECT_EQ(dlg.m_strName, U("名前\r\n二行目"));
}

TEST(ObjectDialog, LayoutAtWidth300AndTheClassNameAfterTheColon) {
    CClassIcon icon = MakeIcon(ICON_OBJECT);
    Quiet<CObjectPropDlg> dlg;
    OpenIconDialog(dlg, icon, 300, 400);
    EXPECT_EQ(Geometry(dlg, 1000), QRect(6, 30, 138, 25));
    EXPECT_EQ(Geometry(dlg, 1080), QRect(146, 32, 10, 20));
    EXPECT_EQ(Geometry(dlg, 1001), QRect(156, 30, 137, 25));
    // half = (400 - 40 - 55) / 2 = 152; the odd pixel goes to the operations edit.
    EXPECT_EQ(Geometry(dlg, 1002), QRect(6, 55, 287, 152));
    EXPECT_EQ(Geometry(dlg, 1003), QRect(6, 208, 287, 153));
    // For an object, the class name shown after the colon comes from the icon's m_strStereotype.
    EXPECT_EQ(dlg.GetDlgItemText(1001), CString("Order"));

    Type(dlg, 1001, "Invoice");
    // The icon starts with attributes hidden, so one click turns m_bShowAttributes to TRUE while
    // m_bShowOperations keeps its value.
    Click(dlg, 1010);
    Click(dlg, IDOK);
    EXPECT_EQ(dlg.result(), IDOK);
    EXPECT_EQ(dlg.m_strClassName, CString("Invoice"));
    EXPECT_EQ(dlg.m_strAttributes, CString("entry / start"));
    EXPECT_EQ(dlg.m_strOperations, CString("op()"));
    EXPECT_EQ(dlg.m_bShowAttributes, TRUE);
    EXPECT_EQ(dlg.m_bShowOperations, TRUE);
}

TEST(ObjectDialog, ChecksNeedAClientHeightAbove240) {
    CClassIcon icon = MakeIcon(ICON_OBJECT);
    Quiet<CObjectPropDlg> dlg;
    OpenIconDialog(dlg, icon, 300, 400);
    SelectTab(dlg, 1);
    for (int cy : {240, 241}) {
        dlg.resize(300, cy);
        EXPECT_EQ(Shown(dlg, 1010), cy == 241);
        EXPECT_EQ(Shown(dlg, 1029), cy == 241);
        EXPECT_TRUE(Shown(dlg, 1031));
    }
}

TEST(StateDialog, DecisionSelectsItsRadioAndHorizontalForkReports14) {
    CClassIcon icon = MakeIcon(ICON_DECISION);
    Quiet<CStatePropDlg> dlg;
    OpenIconDialog(dlg, icon, 440, 430);
    EXPECT_EQ(dlg.GetRadioGroup(1062)->checkedId(), 3);
    EXPECT_EQ(dlg.GetDlgItemText(1065), U("ﾃﾞｼｼﾞｮﾝ/ﾏｰｼﾞ"));
    // The name is in 1002 and the action text in 1003.
    EXPECT_EQ(dlg.GetDlgItemText(1002), U("名前\r\n二行目"));
    EXPECT_EQ(dlg.GetDlgItemText(1003), CString("entry / start"));
    // Radio IDs run upward from 1062, so 1069 is index 1069 - 1062 = 7, the horizontal fork.
    Click(dlg, 1069);
    Click(dlg, IDOK);
    EXPECT_EQ(dlg.result(), IDOK);
    EXPECT_EQ(dlg.GetKind(), ICON_FORK_H);
}

TEST(StateDialog, KindsOutsideTheStatesSelectNoRadioAndCountAsState) {
    const struct {
        IconKind nKind;
        // Index within the group that starts at 1062; -1 is what QButtonGroup reports when no
        // button is checked.
        int nRadio;
        IconKind nResult;
    } cases[] = {
        {ICON_INITIAL, 0, ICON_INITIAL},
        {ICON_FORK_H, 7, ICON_FORK_H},
        {ICON_CLASS, -1, ICON_STATE},
        {ICON_OBJECT, -1, ICON_STATE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nKind);
        CClassIcon icon = MakeIcon(c.nKind);
        Quiet<CStatePropDlg> dlg;
        OpenIconDialog(dlg, icon, 440, 430);
        EXPECT_EQ(dlg.GetRadioGroup(1062)->checkedId(), c.nRadio);
        Click(dlg, IDOK);
        EXPECT_EQ(dlg.GetKind(), c.nResult);
    }
}

TEST(StateDialog, DisplayPageThresholds) {
    CClassIcon icon = MakeIcon(ICON_STATE);
    Quiet<CStatePropDlg> dlg;
    OpenIconDialog(dlg, icon, 440, 430);
    SelectTab(dlg, 1);
    // The check needs a height above 410 and the radios one above 380, so each limit is tested at
    // the last hidden and first shown height.
    struct {
        int cy;
        bool bCheck, bRadios;
    } cases[] = {{411, true, true},
                 {410, false, true},
                 {400, false, true},
                 {381, false, true},
                 {380, false, false}};
    for (const auto& c : cases) {
        dlg.resize(440, c.cy);
        EXPECT_EQ(Shown(dlg, 1010), c.bCheck) << c.cy;
        EXPECT_EQ(Shown(dlg, 1033), c.bRadios) << c.cy;
        for (int nID = 1062; nID <= 1069; ++nID) {
            EXPECT_EQ(Shown(dlg, nID), c.bRadios) << c.cy << " " << nID;
        }
        EXPECT_TRUE(Shown(dlg, 1022));
    }
    // The document page has no threshold in this dialog.
    SelectTab(dlg, 2);
    dlg.resize(440, 100);
    EXPECT_TRUE(Shown(dlg, 1036));
}

TEST(StateDialog, GreenIsValidatedBeforeRed) {
    CClassIcon icon = MakeIcon(ICON_STATE);
    Quiet<CStatePropDlg> dlg;
    OpenIconDialog(dlg, icon, 440, 430);
    SelectTab(dlg, 1);
    // Both channels are out of range, so the focus after each OK shows which one was tested first.
    // Validation stops at the first failure, giving one prompt per click.
    Type(dlg, 1019, "400");
    Type(dlg, 1020, "500");
    Click(dlg, IDOK);
    EXPECT_EQ(dlg.focusWidget(), dlg.GetDlgItem(1020));
    Type(dlg, 1020, "50");
    Click(dlg, IDOK);
    EXPECT_EQ(dlg.focusWidget(), dlg.GetDlgItem(1019));
    // Green is already stored although red then fails and the dialog stays open.
    EXPECT_EQ(dlg.m_nGreen, 50);
    EXPECT_EQ(dlg.m_prompts.size(), 2u);
    EXPECT_TRUE(dlg.isVisible());
}

TEST(StateDialog, LayoutSplitsNameAndActionText) {
    CClassIcon icon = MakeIcon(ICON_STATE);
    Quiet<CStatePropDlg> dlg;
    OpenIconDialog(dlg, icon, 300, 401);
    // half = (401 - 70) / 2 = 165; the odd pixel goes to the action text.
    EXPECT_EQ(Geometry(dlg, 1002), QRect(6, 30, 287, 165));
    EXPECT_EQ(Geometry(dlg, 1003), QRect(6, 196, 287, 166));
}

TEST(CommentDialog, TwoPagesFixedSizeAndAnEmptyTextComesBack) {
    CComment comment(CString("note"), 10, 10);
    comment.m_crColor = RGB(11, 12, 13);
    comment.m_crTextColor = RGB(14, 15, 16);
    Quiet<CCommentPropDlg> dlg;
    dlg.m_pComment = &comment;
    Open(dlg);
    EXPECT_EQ(dlg.m_tab.GetItemCount(), 2);
    EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize());
    // The expected size is converted from dialog units at run time, so the test doesn't depend on
    // the font's pixel metrics.
    EXPECT_EQ(dlg.size(), QSize(dlg.MapDialogRect(CRect(0, 0, 164, 93)).Width(),
                                dlg.MapDialogRect(CRect(0, 0, 164, 93)).Height()));
    EXPECT_EQ(dlg.GetDlgItemText(1000), CString("note"));
    EXPECT_TRUE(Shown(dlg, 1000));
    EXPECT_FALSE(Shown(dlg, 1019));
    SelectTab(dlg, 1);
    EXPECT_FALSE(Shown(dlg, 1000));
    for (int nID : {1019, 1024, 1030, 1031, 1032, 1034}) {
        EXPECT_TRUE(Shown(dlg, nID)) << nID;
    }
    // The text edit is on the hidden first page here; OK must still read it and accept an empty
    // text.
    Type(dlg, 1000, "");
    Click(dlg, IDOK);
    EXPECT_EQ(dlg.result(), IDOK);
    EXPECT_TRUE(dlg.m_strText.IsEmpty());
    EXPECT_EQ(dlg.GetColor(), RGB(11, 12, 13));
    EXPECT_EQ(dlg.GetTextColor(), RGB(14, 15, 16));
}

} // namespace
