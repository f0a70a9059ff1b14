/*
 * Drives the class property dialog through its controls and checks what it shows, what it hands
 * back and how it lays itself out. The fixture owns an icon, a stereotype list and the dialog,
 * which gets pointers to the first two and a window rectangle before it opens. Tests that call
 * OpenAt work on an open dialog step by step, while those that call DoModal queue their actions
 * with WhenModal first, because the call returns when the dialog closes. Controls are addressed by
 * number, and results are read from the dialog's members, its GetColor, GetTextColor and GetKind,
 * and the prompts it has collected.
 */
#include "DialogTestUtil.h"

#include "dialogs/CClassPropDlg.h"
#include "elements/CClassIcon.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

class ClassDialog : public testing::Test {
protected:
    // The values are chosen so that a mix-up shows: the six colour parts all differ, the two
    // compartment flags are opposite, and the stereotype "entity" is missing from the list.
    ClassDialog() {
        m_icon.m_strStereotype = "entity";
        m_icon.m_strName = U("顧客");
        m_icon.m_strAttributes = "id\r\nname";
        m_icon.m_strOperations = "save()";
        m_icon.m_crColor = RGB(10, 20, 30);
        m_icon.m_crTextColor = RGB(200, 100, 0);
        m_icon.m_nKind = ICON_INTERFACE;
        m_icon.m_bShowAttributes = TRUE;
        m_icon.m_bShowOperations = FALSE;
        m_icon.m_strDocument = "C:\\docs\\plan.txt";
        m_stereotypes.AddTail(CString("boundary"));
        m_stereotypes.AddTail(CString("control"));
    }

    // cx and cy are the size of the client area, so 260 by 400 gives CRect(100, 100, 360, 500). A
    // test that needs another icon value must set it before calling this, since the controls are
    // filled on opening.
    void OpenAt(int cx, int cy) {
        m_dlg.m_pIcon = &m_icon;
        m_dlg.m_pStereotypes = &m_stereotypes;
        m_dlg.m_rcWindow = CRect(100, 100, 100 + cx, 100 + cy);
        Open(m_dlg);
    }

    void SelectTab(int nTab) {
        qobject_cast<QTabWidget*>(m_dlg.GetDlgItem(1018))->setCurrentIndex(nTab);
    }

    CClassIcon m_icon;
    CStringList m_stereotypes;
    // Declared last and so destroyed first: the icon and the list it points to outlive it.
    Quiet<CClassPropDlg> m_dlg;
};

TEST_F(ClassDialog, OpensOnTheBasicPageWithTheIconsValues) {
    OpenAt(300, 460);
    EXPECT_EQ(m_dlg.GetDlgItemText(1000), U("顧客"));
    EXPECT_EQ(m_dlg.GetDlgItemText(1002), CString("id\r\nname"));
    EXPECT_EQ(m_dlg.GetDlgItemText(1003), CString("save()"));
    EXPECT_EQ(m_dlg.GetDlgItemText(1036), CString("C:\\docs\\plan.txt"));
    // Red, green and blue of the fill colour come first, then the same three of the text colour.
    const int colourIds[] = {1019, 1020, 1021, 1022, 1023, 1024};
    const char* colours[] = {"10", "20", "30", "200", "100", "0"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(m_dlg.GetDlgItemText(colourIds[i]), CString(colours[i])) << colourIds[i];
    }
    // The group is looked up by its first radio, 1062, and the checked id counts from 0 within it,
    // so ICON_INTERFACE gives 1.
    EXPECT_EQ(m_dlg.GetRadioGroup(1062)->checkedId(), 1);
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(m_dlg.GetDlgItem(1010))->isChecked());
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(m_dlg.GetDlgItem(1029))->isChecked());

    // The stereotype is shown although the list does not hold it.
    auto* pCombo = qobject_cast<QComboBox*>(m_dlg.GetDlgItem(1001));
    EXPECT_EQ(pCombo->currentText(), QStringLiteral("entity"));
    ASSERT_EQ(pCombo->count(), 2);
    EXPECT_EQ(pCombo->itemText(0), QStringLiteral("boundary"));
    EXPECT_EQ(pCombo->itemText(1), QStringLiteral("control"));

    EXPECT_EQ(m_dlg.m_tab.GetItemCount(), 3);
    EXPECT_EQ(m_dlg.m_tab.GetItemText(2), U("ﾄﾞｷｭﾒﾝﾄ"));
    EXPECT_EQ(m_dlg.m_tab.GetCurSel(), 0);
    // Just the basic page may show at first. The second list takes samples from the display page
    // (1019 to 1010) and from the document page (1035 to 1037).
    for (int nID : {1001, 1000, 1002, 1003}) {
        EXPECT_TRUE(Shown(m_dlg, nID)) << nID;
    }
    for (int nID : {1019, 1030, 1033, 1062, 1010, 1035, 1036, 1037}) {
        EXPECT_FALSE(Shown(m_dlg, nID)) << nID;
    }
}

TEST_F(ClassDialog, OkHandsBackTheEditedValues) {
    m_dlg.m_pIcon = &m_icon;
    m_dlg.m_pStereotypes = &m_stereotypes;
    m_dlg.m_rcWindow = CRect(100, 100, 400, 560);
    // Must be queued before DoModal, which blocks until the OK click at the end of these steps.
    WhenModal<CClassPropDlg>([](CClassPropDlg* p) {
        Type(*p, 1000, "請求");
        // Index 1 is "control", the second entry of the list.
        qobject_cast<QComboBox*>(p->GetDlgItem(1001))->setCurrentIndex(1);
        Type(*p, 1019, "255");
        Type(*p, 1024, "7");
        // 1064 is the third radio of the group, so the kind becomes ICON_ACTOR. The click on 1029
        // then turns the operations flag from FALSE to TRUE.
        Click(*p, 1064);
        Click(*p, 1029);
        Click(*p, IDOK);
    });
    ASSERT_EQ(m_dlg.DoModal(), IDOK);
    EXPECT_EQ(m_dlg.m_strName, U("請求"));
    EXPECT_EQ(m_dlg.m_strStereotype, CString("control"));
    // Fields nobody touched must survive the trip through the controls, the CR LF line break
    // included.
    EXPECT_EQ(m_dlg.m_strAttributes, CString("id\r\nname"));
    EXPECT_EQ(m_dlg.GetColor(), RGB(255, 20, 30));
    EXPECT_EQ(m_dlg.GetTextColor(), RGB(200, 100, 7));
    EXPECT_EQ(m_dlg.GetKind(), ICON_ACTOR);
    EXPECT_EQ(m_dlg.m_bShowAttributes, TRUE);
    EXPECT_EQ(m_dlg.m_bShowOperations, TRUE);
    EXPECT_EQ(m_dlg.m_strDocument, CString("C:\\docs\\plan.txt"));
    EXPECT_TRUE(m_dlg.m_prompts.empty());
}

// Sends the key straight to the widget, so the effect is complete when this returns and no
// keyboard focus is needed.
void PressEnter(QWidget* pWidget) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(pWidget, &press);
}

TEST_F(ClassDialog, EnterBreaksLinesInCompartmentsAndPressesOkElsewhere) {
    OpenAt(300, 460);
    auto* pAttributes = qobject_cast<QPlainTextEdit*>(m_dlg.GetDlgItem(1002));
    // With the cursor at the end, the new line break lands after "name" and not in front of "id".
    pAttributes->moveCursor(QTextCursor::End);
    PressEnter(pAttributes);
    EXPECT_TRUE(m_dlg.isVisible());
    EXPECT_EQ(m_dlg.GetDlgItemText(1002), CString("id\r\nname\r\n"));

    // Typed text in the stereotype box is not added to the list.
    Type(m_dlg, 1001, "new");
    // The key goes to the line edit inside the combo box, the widget that takes typed text.
    PressEnter(qobject_cast<QComboBox*>(m_dlg.GetDlgItem(1001))->lineEdit());
    EXPECT_EQ(qobject_cast<QComboBox*>(m_dlg.GetDlgItem(1001))->count(), 2);
    EXPECT_FALSE(m_dlg.isVisible());
    EXPECT_EQ(m_dlg.result(), IDOK);
    EXPECT_EQ(m_dlg.m_strStereotype, CString("new"));
    EXPECT_EQ(m_dlg.m_strAttributes, CString("id\r\nname\r\n"));
}

// The icon's kind on opening, the radio id expected for it (-1 for none checked), and the kind the
// dialog returns after OK.
struct KindCase {
    IconKind nIconKind;
    int nRadio;
    IconKind nKind;
};

class ClassDialogKinds : public ClassDialog, public testing::WithParamInterface<KindCase> {};

TEST_P(ClassDialogKinds, RadioFollowsTheKindAndNoneCountsAsClass) {
    m_icon.m_nKind = GetParam().nIconKind;
    OpenAt(300, 460);
    EXPECT_EQ(m_dlg.GetRadioGroup(1062)->checkedId(), GetParam().nRadio);
    Click(m_dlg, IDOK);
    EXPECT_EQ(m_dlg.result(), IDOK);
    EXPECT_EQ(m_dlg.m_nKindRadio, GetParam().nRadio);
    EXPECT_EQ(m_dlg.GetKind(), GetParam().nKind);
}

// A package or a state has no radio here. The radio value stays -1 through OK and GetKind turns it
// into ICON_CLASS.
INSTANTIATE_TEST_SUITE_P(Kinds, ClassDialogKinds,
                         testing::Values(KindCase{ICON_CLASS, 0, ICON_CLASS},
                                         KindCase{ICON_INTERFACE, 1, ICON_INTERFACE},
                                         KindCase{ICON_ACTOR, 2, ICON_ACTOR},
                                         KindCase{ICON_PACKAGE, -1, ICON_CLASS},
                                         KindCase{ICON_STATE, -1, ICON_CLASS}));

TEST_F(ClassDialog, LayoutOfA260By400ClientArea) {
    OpenAt(260, 400);
    ASSERT_EQ(m_dlg.GetClientRect(), CRect(0, 0, 260, 400));
    // QRect takes x, y, width and height, unlike CRect with its right and bottom. The tab control
    // ends at 5 + 360 = 365 and the buttons start at 368. The two compartment edits share the
    // space from 80 to 360 evenly, 140 each.
    EXPECT_EQ(Geometry(m_dlg, 1018), QRect(5, 5, 250, 360));
    EXPECT_EQ(Geometry(m_dlg, IDOK), QRect(20, 368, 100, 24));
    EXPECT_EQ(Geometry(m_dlg, IDCANCEL), QRect(140, 368, 100, 24));
    EXPECT_EQ(Geometry(m_dlg, 1000), QRect(6, 55, 247, 25));
    EXPECT_EQ(Geometry(m_dlg, 1002), QRect(6, 80, 247, 140));
    EXPECT_EQ(Geometry(m_dlg, 1003), QRect(6, 220, 247, 140));
    // Position and width are checked for the stereotype box, not its height.
    EXPECT_EQ(Geometry(m_dlg, 1001).topLeft(), QPoint(6, 30));
    EXPECT_EQ(Geometry(m_dlg, 1001).width(), 247);
    EXPECT_EQ(Geometry(m_dlg, 1036), QRect(20, 70, 200, 25));
    EXPECT_EQ(Geometry(m_dlg, 1037), QRect(220, 70, 25, 25));
    EXPECT_EQ(Geometry(m_dlg, 1035).topLeft(), QPoint(20, 45));

    // An odd remainder: the operations edit starts one below the attributes edit's end and
    // reaches one into the button band.
    m_dlg.resize(260, 401);
    EXPECT_EQ(Geometry(m_dlg, 1002), QRect(6, 80, 247, 140));
    EXPECT_EQ(Geometry(m_dlg, 1003), QRect(6, 221, 247, 141));
}

// A client height and the groups of the display page that must still show at it: check boxes, kind
// radios, text colour row and fill colour row.
struct HeightCase {
    int cy;
    bool bChecks;
    bool bRadios;
    bool bTextRow;
    bool bFillRow;
};

class ClassDialogHeights : public ClassDialog, public testing::WithParamInterface<HeightCase> {};

TEST_P(ClassDialogHeights, DisplayPageDropsLowerGroupsFirst) {
    const HeightCase& c = GetParam();
    // Opens tall enough for all groups and shrinks afterwards, so the resize itself has to hide
    // them.
    OpenAt(260, 460);
    SelectTab(1);
    m_dlg.resize(260, c.cy);
    // A minimum size above the wanted height would clamp the resize and the row would then test
    // another height, so stop here in that case.
    ASSERT_EQ(m_dlg.GetClientRect().Height(), c.cy);
    EXPECT_EQ(Shown(m_dlg, 1010), c.bChecks);
    EXPECT_EQ(Shown(m_dlg, 1029), c.bChecks);
    EXPECT_EQ(Shown(m_dlg, 1033), c.bRadios);
    EXPECT_EQ(Shown(m_dlg, 1064), c.bRadios);
    EXPECT_EQ(Shown(m_dlg, 1034), c.bTextRow);
    EXPECT_EQ(Shown(m_dlg, 1031), c.bTextRow);
    EXPECT_EQ(Shown(m_dlg, 1032), c.bFillRow);
    EXPECT_EQ(Shown(m_dlg, 1019), c.bFillRow);
    // The other pages stay hidden whatever the height.
    EXPECT_FALSE(Shown(m_dlg, 1000));
    EXPECT_FALSE(Shown(m_dlg, 1036));
}

// The rows sit in pairs on both sides of each limit: the check boxes need 336, the radios 286, the
// text row 181 and the fill row 131. At 285, for example, both colour rows are left. 400 and 300
// lie away from the limits.
INSTANTIATE_TEST_SUITE_P(Heights, ClassDialogHeights,
                         testing::Values(HeightCase{400, true, true, true, true},
                                         HeightCase{336, true, true, true, true},
                                         HeightCase{335, false, true, true, true},
                                         HeightCase{300, false, true, true, true},
                                         HeightCase{286, false, true, true, true},
                                         HeightCase{285, false, false, true, true},
                                         HeightCase{181, false, false, true, true},
                                         HeightCase{180, false, false, false, true},
                                         HeightCase{131, false, false, false, true},
                                         HeightCase{130, false, false, false, false}));

TEST_F(ClassDialog, TabsSwitchPagesAndGrowingBackRestoresGroups) {
    OpenAt(260, 460);
    SelectTab(1);
    // 300 is below the 336 that the check boxes need, so they go and must come back at 460.
    m_dlg.resize(260, 300);
    EXPECT_FALSE(Shown(m_dlg, 1010));
    m_dlg.resize(260, 460);
    EXPECT_TRUE(Shown(m_dlg, 1010));

    SelectTab(2);
    for (int nID : {1035, 1036, 1037}) {
        EXPECT_TRUE(Shown(m_dlg, nID)) << nID;
    }
    for (int nID : {1000, 1019, 1010, 1062}) {
        EXPECT_FALSE(Shown(m_dlg, nID)) << nID;
    }
    SelectTab(0);
    m_dlg.resize(260, 460);
    EXPECT_TRUE(Shown(m_dlg, 1001));
    EXPECT_FALSE(Shown(m_dlg, 1010));
    EXPECT_FALSE(Shown(m_dlg, 1036));
}

TEST_F(ClassDialog, ColourOutOfRangeKeepsTheDialogOpenOnThatEdit) {
    OpenAt(260, 460);
    SelectTab(1);
    // 256 is one above the highest colour value; 255 is accepted below. The 9 typed into the next
    // edit shows whether reading went on past the error.
    Type(m_dlg, 1021, "256");
    Type(m_dlg, 1022, "9");
    Click(m_dlg, IDOK);
    EXPECT_TRUE(m_dlg.isVisible());
    EXPECT_EQ(m_dlg.m_prompts.size(), 1u);
    EXPECT_EQ(m_dlg.focusWidget(), m_dlg.GetDlgItem(1021));
    // Nothing after the failing edit has been read.
    EXPECT_EQ(m_dlg.m_nTextRed, 200);

    Type(m_dlg, 1021, "255");
    Click(m_dlg, IDOK);
    EXPECT_FALSE(m_dlg.isVisible());
    EXPECT_EQ(m_dlg.result(), IDOK);
    EXPECT_EQ(m_dlg.GetColor(), RGB(10, 20, 255));
    // The 9 was still in its edit and is taken by the second OK.
    EXPECT_EQ(m_dlg.GetTextColor(), RGB(9, 100, 0));
}

TEST_F(ClassDialog, CancelReturnsIdCancelAndRecordsTheWindow) {
    m_dlg.m_pIcon = &m_icon;
    m_dlg.m_pStereotypes = &m_stereotypes;
    m_dlg.m_rcWindow = CRect(200, 100, 500, 600);
    WhenModal<CClassPropDlg>([](CClassPropDlg* p) {
        EXPECT_EQ(p->GetWindowRect(), CRect(200, 100, 500, 600));
        Type(*p, 1000, "changed");
        // setGeometry takes a width and a height, and the recorded rectangle holds edges: 150 +
        // 280 = 430 and 120 + 420 = 540.
        p->setGeometry(150, 120, 280, 420);
        Click(*p, IDCANCEL);
    });
    EXPECT_EQ(m_dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(m_dlg.m_rcWindow, CRect(150, 120, 430, 540));
    // The typed "changed" stays in the control, and the member keeps the name it had on opening.
    EXPECT_EQ(m_dlg.m_strName, U("顧客"));
}

TEST_F(ClassDialog, FailedOkStillRecordsTheWindow) {
    OpenAt(260, 460);
    m_dlg.setGeometry(40, 50, 270, 470);
    // Not a number, so OK is refused, yet the rectangle must already hold the moved window: 40 +
    // 270 = 310 and 50 + 470 = 520.
    Type(m_dlg, 1019, "x");
    Click(m_dlg, IDOK);
    EXPECT_TRUE(m_dlg.isVisible());
    EXPECT_EQ(m_dlg.m_rcWindow, CRect(40, 50, 310, 520));
}

TEST_F(ClassDialog, ColourButtonsPresetTheirColourAndRewriteEveryControl) {
    OpenAt(260, 460);
    Type(m_dlg, 1000, "typed");
    // The preset is checked inside the callback, the moment when the colour dialog is open and not
    // yet changed.
    WhenModal<QColorDialog>([](QColorDialog* p) {
        EXPECT_EQ(p->currentColor(), QColor(10, 20, 30));
        p->setCurrentColor(QColor(1, 2, 3));
        p->accept();
    });
    Click(m_dlg, 1030);
    EXPECT_EQ(m_dlg.GetDlgItemText(1019), CString("1"));
    EXPECT_EQ(m_dlg.GetDlgItemText(1020), CString("2"));
    EXPECT_EQ(m_dlg.GetDlgItemText(1021), CString("3"));
    // Writing the members back resets the typed name to the one the dialog opened with.
    EXPECT_EQ(m_dlg.GetDlgItemText(1000), U("顧客"));

    WhenModal<QColorDialog>([](QColorDialog* p) {
        EXPECT_EQ(p->currentColor(), QColor(200, 100, 0));
        p->setCurrentColor(QColor(4, 5, 6));
        p->accept();
    });
    Click(m_dlg, 1031);
    // Each button changes its own colour: the fill picked before is still RGB(1, 2, 3).
    EXPECT_EQ(m_dlg.GetTextColor(), RGB(4, 5, 6));
    EXPECT_EQ(m_dlg.GetColor(), RGB(1, 2, 3));

    Type(m_dlg, 1000, "typed");
    WhenModal<QColorDialog>([](QColorDialog* p) {
        p->setCurrentColor(QColor(9, 9, 9));
        p->reject();
    });
    // Cancelling the colour dialog writes nothing back, so the colour stays and so does the typed
    // name, which an accepted colour would have reset.
    Click(m_dlg, 1030);
    EXPECT_EQ(m_dlg.GetColor(), RGB(1, 2, 3));
    EXPECT_EQ(m_dlg.GetDlgItemText(1000), CString("typed"));
}

TEST_F(ClassDialog, BrowseTakesTheFullPathAndLongPathsAreRefused) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("related.txt"));
    OpenAt(260, 460);
    SelectTab(2);
    WhenModal<QFileDialog>([path](QFileDialog* p) {
        p->selectFile(path);
        // QFileDialog declares accept as protected; the call is made through QDialog, where it is
        // public, and still reaches the override.
        static_cast<QDialog*>(p)->accept();
    });
    Click(m_dlg, 1037);
    // The member has the path straight after browsing, without an OK.
    EXPECT_EQ(m_dlg.m_strDocument.ToUnicode(), path);
    EXPECT_EQ(m_dlg.GetDlgItemText(1036).ToUnicode(), path);

    // A longer path from a file is shown whole but not accepted.
    m_dlg.m_strDocument = CString(std::string(256, 'a'));
    m_dlg.UpdateData(FALSE);
    EXPECT_EQ(m_dlg.GetDlgItemText(1036).GetLength(), 256);
    Click(m_dlg, IDOK);
    EXPECT_TRUE(m_dlg.isVisible());
    // The one prompt comes from the refused OK, so the browsing before it raised none.
    EXPECT_EQ(m_dlg.m_prompts.size(), 1u);
    EXPECT_EQ(m_dlg.focusWidget(), m_dlg.GetDlgItem(1036));
}

} // namespace
