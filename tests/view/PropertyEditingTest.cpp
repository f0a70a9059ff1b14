/*
 * Opens the property dialogs of icons, texts, links and free lines and checks what reaches the
 * document after OK or Cancel. The dialogs are modal, so a CModalScript set up beforehand looks at
 * the dialog, fills it in and closes it while the call that opens it is still running; the test
 * reads the element afterwards. Dialogs are opened by double-click or key where finding the
 * element matters, and through the view's Edit functions where only the dialog does. The tests
 * call Screen() after adding elements and before they read positions or click, and some compare
 * HistoryCount() before and after to see how many steps were recorded.
 */
#include "IconKindPrint.h"
#include "ViewTestSupport.h"

#include "core/CStringList.h"
#include "dialogs/CClassPropDlg.h"
#include "dialogs/CCommentPropDlg.h"
#include "dialogs/CFreeLinePropDlg.h"
#include "dialogs/CLinkEndDlg.h"
#include "dialogs/CLinkPropDlg.h"
#include "dialogs/CNotePropDlg.h"
#include "dialogs/CObjectPropDlg.h"
#include "dialogs/CPackagePropDlg.h"
#include "dialogs/CStatePropDlg.h"
#include "dialogs/DialogResources.h"
#include "document/Settings.h"
#include "resources/Resource.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <typeinfo>

namespace {

// A little way in from the corner, so that a click lands inside the shape and not on its edge. The
// rectangle has to be more than 3 units wide and high.
QPoint Inside(const CRect& rc) {
    return QPoint(rc.left + 3, rc.top + 3);
}

// Single- or multi-line edit control.
void SetEditText(QDialog* pDialog, int nID, const char* pszUtf8) {
    // pDialog has to be a CDialog as well, the class that finds controls by number. The text goes
    // into the control, not into the dialog's members, just as if it had been typed.
    QWidget* pControl = dynamic_cast<CDialog*>(pDialog)->GetDlgItem(nID);
    if (auto* pEdit = qobject_cast<QLineEdit*>(pControl)) {
        pEdit->setText(QString::fromUtf8(pszUtf8));
    } else if (auto* pMulti = qobject_cast<QPlainTextEdit*>(pControl)) {
        pMulti->setPlainText(QString::fromUtf8(pszUtf8));
    } else {
        // Also reached when no control has this number, since both casts then give null. The test
        // fails here instead of going on with an unchanged dialog.
        ADD_FAILURE() << "no edit control " << nID;
    }
}

} // namespace

class PropertyEditingTest : public ViewTest {};

TEST_F(PropertyEditingTest, DoubleClickOpensTheDialogOfTheIconsKind) {
    const struct {
        IconKind nKind;
        // A reference, because type_info objects cannot be copied.
        const std::type_info& dialog;
    } cases[] = {
        {ICON_CLASS, typeid(CClassPropDlg)},     {ICON_INTERFACE, typeid(CClassPropDlg)},
        {ICON_ACTOR, typeid(CClassPropDlg)},     {ICON_PACKAGE, typeid(CPackagePropDlg)},
        {ICON_USECASE, typeid(CPackagePropDlg)}, {ICON_NOTE, typeid(CNotePropDlg)},
        {ICON_OBJECT, typeid(CObjectPropDlg)},   {ICON_INITIAL, typeid(CStatePropDlg)},
        {ICON_FINAL, typeid(CStatePropDlg)},     {ICON_STATE, typeid(CStatePropDlg)},
        {ICON_DECISION, typeid(CStatePropDlg)},  {ICON_SEND, typeid(CStatePropDlg)},
        {ICON_RECEIVE, typeid(CStatePropDlg)},   {ICON_FORK_V, typeid(CStatePropDlg)},
        {ICON_FORK_H, typeid(CStatePropDlg)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nKind);
        // Leaves the new icon as the only element, so the double-click cannot find one from the
        // round before.
        m_pDoc->DeleteAllElements();
        CClassIcon* pIcon = m_pDoc->AddIcon(CString("x"), 300, 300, c.nKind, FALSE);
        Screen();
        const CClassIcon* pShown = nullptr;
        CModalScript script([&](QDialog* p) {
            // Compares the exact type of the open dialog; a dynamic_cast would accept a derived
            // dialog too.
            EXPECT_EQ(typeid(*p), c.dialog);
            // Each of these dialogs has an m_pIcon of its own, so the type has to be found before
            // it can be read. pShown stays null for a dialog of another type, and the last check
            // then fails.
            if (auto* pClass = dynamic_cast<CClassPropDlg*>(p)) {
                pShown = pClass->m_pIcon;
            } else if (auto* pState = dynamic_cast<CStatePropDlg*>(p)) {
                pShown = pState->m_pIcon;
            } else if (auto* pPackage = dynamic_cast<CPackagePropDlg*>(p)) {
                pShown = pPackage->m_pIcon;
            } else if (auto* pNote = dynamic_cast<CNotePropDlg*>(p)) {
                pShown = pNote->m_pIcon;
            } else if (auto* pObject = dynamic_cast<CObjectPropDlg*>(p)) {
                pShown = pObject->m_pIcon;
            }
        });
        DoubleClick(QPoint(pIcon->GetCenter().x, pIcon->GetCenter().y));
        EXPECT_EQ(script.m_nDialogs, 1);
        EXPECT_EQ(pShown, pIcon);
    }
}

TEST_F(PropertyEditingTest, DoubleClickPrefersTextsThenFreeLinesThenEndBoxesThenLinesThenIcons) {
    CClassIcon* pA = AddClass(100, 100, "A");
    CClassIcon* pB = AddClass(400, 100, "B");
    CLinkLine* pLink = AddLink(pA, pB, {});
    Screen();
    // The end points are read after Screen(), and the middle between them is a spot where nothing
    // but the link lies until the next elements are added.
    const CPoint a = pLink->m_pPath->m_points.GetHead();
    const CPoint b = pLink->m_pPath->m_points.GetTail();
    const QPoint onLink((a.x + b.x) / 2, (a.y + b.y) / 2);
    // A free line crossing the link at onLink, and a text over both further along.
    AddFreeLine({{onLink.x(), onLink.y() - 50}, {onLink.x(), onLink.y() + 50}});
    m_pDoc->AddComment(CString("t"), onLink.x() + 40, onLink.y() - 5);
    Screen();

    // Gives the type name of the dialog that a double-click opens, or "none". The name belongs to
    // the type and not to the dialog, so it stays valid after the dialog has gone.
    auto dialogAt = [&](QPoint pt) {
        const std::type_info* pType = nullptr;
        CModalScript script([&](QDialog* p) { pType = &typeid(*p); });
        DoubleClick(pt);
        return pType ? pType->name() : "none";
    };
    // The free line and the link cross at this very point, so the result shows which of the two is
    // tried first.
    EXPECT_STREQ(dialogAt(onLink), typeid(CFreeLinePropDlg).name());
    // The text starts 40 to the right of onLink and 5 above it, so 42 to the right is 2 units
    // inside the text and still on the link.
    EXPECT_STREQ(dialogAt(onLink + QPoint(42, 0)), typeid(CCommentPropDlg).name());
    // To the left of the crossing there is neither text nor free line, so the link is found.
    EXPECT_STREQ(dialogAt(onLink + QPoint(-40, 0)), typeid(CLinkPropDlg).name());
    // The box at B's end of the link; a click in it means that end and not the whole line.
    const CRect rcBox = pLink->m_endB.m_rcBox;
    EXPECT_STREQ(dialogAt(Inside(rcBox)), typeid(CLinkEndDlg).name());
    EXPECT_STREQ(dialogAt(Inside(pA->GetRect())), typeid(CClassPropDlg).name());
    // An empty spot: no dialog may open.
    EXPECT_STREQ(dialogAt(QPoint(700, 500)), "none");
}

TEST_F(PropertyEditingTest, ClassDialogAppliesItsValuesAsOneStepAndOkWithoutChangesStillRecords) {
    // Written before the dialog opens, which is expected to offer these two entries in this order.
    WriteStereotypes(m_pDoc->GetIniPath(), [] {
        CStringList list;
        list.AddTail(CString("entity"));
        list.AddTail(CString("control"));
        return list;
    }());
    CClassIcon* pIcon = AddClass(200, 200, "Old");
    // Given a value so that the check below can tell whether OK leaves it alone.
    pIcon->m_strDocument = CString("/tmp/doc.cdg");
    Screen();
    // A copy from before the change. The new name may alter the icon's size, so only the top left
    // corner is compared later.
    const CRect rc = pIcon->GetRect();
    int nSteps = HistoryCount();
    std::vector<CString> stereotypes;
    {
        CModalScript script([&](QDialog* p) {
            auto* pDlg = dynamic_cast<CClassPropDlg*>(p);
            ASSERT_TRUE(pDlg && pDlg->m_pStereotypes);
            // The entries are copied while the dialog is open; its list is not touched once the
            // script has ended.
            stereotypes = std::vector<CString>();
            // GetNext() returns the entry at pos and moves pos on; it becomes null after the last
            // one, which ends the loop.
            for (POSITION pos = pDlg->m_pStereotypes->GetHeadPosition(); pos;) {
                stereotypes.push_back(pDlg->m_pStereotypes->GetNext(pos));
            }
            SetEditText(p, IDC_NAME, "New");
            CModalScript::Ok(p);
        });
        DoubleClick(Inside(rc));
        EXPECT_EQ(script.m_nDialogs, 1);
    }
    EXPECT_EQ(stereotypes, (std::vector<CString>{CString("entity"), CString("control")}));
    EXPECT_EQ(pIcon->m_strName, CString("New"));
    EXPECT_EQ(pIcon->m_strDocument, CString("/tmp/doc.cdg"));
    EXPECT_EQ(pIcon->GetRect().TopLeft(), rc.TopLeft());
    // The whole OK counts as one step, so a single undo can take it back.
    EXPECT_EQ(HistoryCount(), nSteps + 1);

    nSteps = HistoryCount();
    {
        CModalScript script(CModalScript::Ok);
        // The rectangle is asked for again, as the rename may have changed it.
        DoubleClick(Inside(pIcon->GetRect()));
    }
    // OK records a step even when no value differs; the history does not compare old and new.
    EXPECT_EQ(HistoryCount(), nSteps + 1);
    EXPECT_EQ(pIcon->m_strName, CString("New"));

    nSteps = HistoryCount();
    {
        CModalScript script([](QDialog* p) {
            SetEditText(p, IDC_NAME, "Cancelled");
            CModalScript::Cancel(p);
        });
        DoubleClick(Inside(pIcon->GetRect()));
    }
    // Cancel neither records a step nor lets the typed name through.
    EXPECT_EQ(HistoryCount(), nSteps);
    EXPECT_EQ(pIcon->m_strName, CString("New"));
}

TEST_F(PropertyEditingTest, StateDialogEmptiesStereotypeAndOperationsAndCanChangeTheSymbol) {
    CClassIcon* pIcon = m_pDoc->AddIcon(CString("s"), 200, 200, ICON_STATE, FALSE);
    // Values left on the icon from outside the dialog. OK is expected to empty both texts and to
    // turn m_bShowOperations back to TRUE.
    pIcon->m_strStereotype = CString("st");
    pIcon->m_strOperations = CString("op");
    pIcon->m_bShowOperations = FALSE;
    Screen();
    {
        CModalScript script([](QDialog* p) {
            // The button with id 3 in the group is the one that gives ICON_DECISION, as checked
            // below. A change in the order of the symbols would show up here.
            dynamic_cast<CStatePropDlg*>(p)->GetRadioGroup(IDC_KIND_FIRST)->button(3)->click();
            CModalScript::Ok(p);
        });
        // Puts the icon into the selection directly and opens the dialog with the Return key,
        // which works on the selection and needs no click position.
        Sel().m_icons.AddTail(pIcon);
        Key(Qt::Key_Return);
        EXPECT_EQ(script.m_nDialogs, 1);
    }
    EXPECT_EQ(pIcon->m_nKind, ICON_DECISION);
    EXPECT_EQ(pIcon->m_strStereotype, CString());
    EXPECT_EQ(pIcon->m_strOperations, CString());
    EXPECT_EQ(pIcon->m_bShowOperations, TRUE);
    EXPECT_EQ(pIcon->m_strName, CString("s"));
}

TEST_F(PropertyEditingTest, PackageAndNoteDialogsKeepTheFieldsTheyDoNotShow) {
    // Unlike the state dialog, these have to leave stereotype, attributes and operations as they
    // were.
    for (IconKind nKind : {ICON_PACKAGE, ICON_USECASE, ICON_NOTE}) {
        SCOPED_TRACE(nKind);
        m_pDoc->DeleteAllElements();
        CClassIcon* pIcon = m_pDoc->AddIcon(CString("p"), 200, 200, nKind, FALSE);
        pIcon->m_strStereotype = CString("st");
        pIcon->m_strAttributes = CString("at");
        pIcon->m_strOperations = CString("op");
        // Neither 0 nor 1, so that a dialog which stored a plain TRUE or FALSE on OK would be
        // noticed.
        pIcon->m_bShowAttributes = 7;
        Screen();
        {
            CModalScript script([](QDialog* p) {
                SetEditText(p, IDC_NAME, "renamed");
                CModalScript::Ok(p);
            });
            // Calls the view directly, so the test does not depend on where the icon is drawn or
            // on what a click would find first.
            m_pView->EditIconProperties(pIcon);
        }
        EXPECT_EQ(pIcon->m_strName, CString("renamed"));
        EXPECT_EQ(pIcon->m_nKind, nKind);
        EXPECT_EQ(pIcon->m_strStereotype, CString("st"));
        EXPECT_EQ(pIcon->m_strAttributes, CString("at"));
        EXPECT_EQ(pIcon->m_strOperations, CString("op"));
        EXPECT_EQ(pIcon->m_bShowAttributes, 7);
    }
}

TEST_F(PropertyEditingTest, ObjectDialogKeepsItsKindAndTakesTheClassNameAsStereotype) {
    CClassIcon* pIcon = m_pDoc->AddIcon(CString("a"), 200, 200, ICON_OBJECT, FALSE);
    Screen();
    {
        CModalScript script([](QDialog* p) {
            ASSERT_TRUE(dynamic_cast<CObjectPropDlg*>(p));
            SetEditText(p, IDC_STEREOTYPE, "Order");
            SetEditText(p, IDC_ATTRIBUTES, "id = 7");
            CModalScript::Ok(p);
        });
        m_pView->EditIconProperties(pIcon);
    }
    EXPECT_EQ(pIcon->m_nKind, ICON_OBJECT);
    // The class name typed for an object is kept in m_strStereotype, while the object's own name
    // stays in m_strName.
    EXPECT_EQ(pIcon->m_strStereotype, CString("Order"));
    EXPECT_EQ(pIcon->m_strAttributes, CString("id = 7"));
    EXPECT_EQ(pIcon->m_strName, CString("a"));
}

TEST_F(PropertyEditingTest, IconDialogsRememberWhereTheyWereClosedPerKindGroup) {
    CClassIcon* pClass = AddClass(100, 100);
    CClassIcon* pState = m_pDoc->AddIcon(CString(), 300, 100, ICON_FINAL, FALSE);
    CClassIcon* pPackage = m_pDoc->AddIcon(CString("p"), 100, 300, ICON_PACKAGE, FALSE);
    CClassIcon* pUseCase = m_pDoc->AddIcon(CString("u"), 300, 300, ICON_USECASE, FALSE);
    Screen();
    const CRect rcMoved(40, 50, 400, 520);
    CRect rcOpened;
    // Notes where the dialog opened before moving it, then cancels: the place has to be remembered
    // even when the values are dropped.
    auto moveAndCancel = [&](QDialog* p) {
        auto* pDlg = dynamic_cast<CDialog*>(p);
        rcOpened = pDlg->GetWindowRect();
        pDlg->MoveWindow(rcMoved);
        CModalScript::Cancel(p);
    };
    // Opens the icon's dialog and returns where it appeared. The window is not moved, so closing
    // it stores the same place again.
    auto openedAt = [&](CClassIcon* pIcon) {
        CModalScript script([&](QDialog* p) {
            rcOpened = dynamic_cast<CDialog*>(p)->GetWindowRect();
            CModalScript::Cancel(p);
        });
        m_pView->EditIconProperties(pIcon);
        return rcOpened;
    };

    {
        CModalScript script(moveAndCancel);
        m_pView->EditIconProperties(pClass);
    }
    EXPECT_EQ(m_pDoc->GetDialogRect(ICON_PLACE_CLASS), rcMoved);
    // The state dialog shares the class dialog's place.
    EXPECT_EQ(openedAt(pState), rcMoved);

    // Package and use case use the same dialog class but remember separate places. The use case's
    // place is noted first, to show that moving the package's dialog leaves it alone.
    const CRect rcUseCaseBefore = m_pDoc->GetDialogRect(ICON_PLACE_USECASE);
    {
        CModalScript script(moveAndCancel);
        m_pView->EditIconProperties(pPackage);
    }
    EXPECT_EQ(m_pDoc->GetDialogRect(ICON_PLACE_PACKAGE), rcMoved);
    EXPECT_EQ(m_pDoc->GetDialogRect(ICON_PLACE_USECASE), rcUseCaseBefore);
    // The use case still opens at its own place, not where the package's dialog was left.
    EXPECT_NE(openedAt(pUseCase), rcMoved);
}

TEST_F(PropertyEditingTest, EveryKindOpensAndClosesAtTheRectangleOfItsDialogGroup) {
    // The order matters: cases[] refers to these by index, so 1 is object, 2 package, 3 use case
    // and 4 note.
    const IconDialogPlace places[] = {ICON_PLACE_CLASS, ICON_PLACE_OBJECT, ICON_PLACE_PACKAGE,
                                      ICON_PLACE_USECASE, ICON_PLACE_NOTE};
    const IconDialogPlace nClass = ICON_PLACE_CLASS;
    const struct {
        IconKind nKind;
        IconDialogPlace nPlace;
    } cases[] = {
        {ICON_CLASS, nClass},      {ICON_INTERFACE, nClass}, {ICON_ACTOR, nClass},
        {ICON_PACKAGE, places[2]}, {ICON_NOTE, places[4]},   {ICON_USECASE, places[3]},
        {ICON_OBJECT, places[1]},  {ICON_INITIAL, nClass},   {ICON_FINAL, nClass},
        {ICON_STATE, nClass},      {ICON_DECISION, nClass},  {ICON_SEND, nClass},
        {ICON_RECEIVE, nClass},    {ICON_FORK_V, nClass},    {ICON_FORK_H, nClass},
    };
    const CRect rcMoved(40, 50, 400, 520);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nKind);
        // Apart from each other, so that opening at the wrong one shows.
        for (int i = 0; i < 5; ++i) {
            // All five are set again in every round, because the round before moved one of them.
            // Place 2, for example, becomes (140, 80, 500, 550). Each is 360 x 470 like rcMoved,
            // so position alone tells them apart.
            m_pDoc->SetDialogRect(places[i],
                                  CRect(100 + 20 * i, 60 + 10 * i, 460 + 20 * i, 530 + 10 * i));
        }
        // Read before the dialog opens, as closing it overwrites this entry.
        const CRect rcExpected = m_pDoc->GetDialogRect(c.nPlace);
        m_pDoc->DeleteAllElements();
        CClassIcon* pIcon = m_pDoc->AddIcon(CString("x"), 300, 300, c.nKind, FALSE);
        Screen();
        CRect rcOpened;
        {
            CModalScript script([&](QDialog* p) {
                auto* pDlg = dynamic_cast<CDialog*>(p);
                rcOpened = pDlg->GetWindowRect();
                pDlg->MoveWindow(rcMoved);
                CModalScript::Cancel(p);
            });
            m_pView->EditIconProperties(pIcon);
        }
        EXPECT_EQ(rcOpened, rcExpected);
        for (int i = 0; i < 5; ++i) {
            // Only the place of the icon's own group may change. For ICON_NOTE, place 4 becomes
            // rcMoved while 0 to 3 keep the rectangles set at the start of the round.
            EXPECT_EQ(m_pDoc->GetDialogRect(places[i]),
                      places[i] == c.nPlace
                          ? rcMoved
                          : CRect(100 + 20 * i, 60 + 10 * i, 460 + 20 * i, 530 + 10 * i))
                << "place " << i;
        }
    }
}

TEST_F(PropertyEditingTest, EmptiedTextIsDeletedAndNoViewKeepsItSelected) {
    CTesseraView* pOther = AddView();
    CComment* pText = m_pDoc->AddComment(CString("hello"), 200, 200);
    Screen();
    // The text is selected in the second view, while the dialog is opened from the first, so the
    // deletion has to reach a view that took no part in it.
    Sel(pOther).m_comments.AddTail(pText);
    // Counts the pixels of pure red, which the selected text shows in this view; any other shade
    // is left out.
    auto redPixels = [&](CTesseraView* pView) {
        const QImage& screen = Screen(pView);
        int n = 0;
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x) {
                n += QColor(screen.pixel(x, y)) == QColor(255, 0, 0) ? 1 : 0;
            }
        }
        return n;
    };
    // There has to be red beforehand, or the zero at the end would prove nothing.
    ASSERT_GT(redPixels(pOther), 0);
    {
        CModalScript script([](QDialog* p) {
            SetEditText(p, IDC_NAME, "");
            CModalScript::Ok(p);
        });
        DoubleClick(Inside(pText->GetRect()));
        EXPECT_EQ(script.m_nDialogs, 1);
    }
    // The text was deleted along with its last character, so pText must not be used from here on.
    EXPECT_TRUE(m_pDoc->GetCommentList().IsEmpty());
    // The selection holds plain pointers, so an entry left behind would point to the deleted text.
    EXPECT_FALSE(Sel(pOther).HasSelection());
    EXPECT_FALSE(Sel().HasSelection());
    EXPECT_EQ(redPixels(pOther), 0);
}

TEST_F(PropertyEditingTest, TextDialogSetsTextAndKeepsColours) {
    CComment* pText = m_pDoc->AddComment(CString("hello"), 200, 200);
    // An unusual colour, so that a reset to some default on OK would be noticed.
    pText->m_crColor = RGB(1, 2, 3);
    Screen();
    {
        CModalScript script([](QDialog* p) {
            SetEditText(p, IDC_NAME, "world");
            CModalScript::Ok(p);
        });
        m_pView->EditCommentProperties(pText);
    }
    // Still one text: the dialog changes the existing element and does not put a new one in its
    // place, so pText can be read below.
    ASSERT_EQ(m_pDoc->GetCommentList().GetCount(), 1);
    EXPECT_EQ(pText->m_strText, CString("world"));
    EXPECT_EQ(pText->m_crColor, RGB(1, 2, 3));
}

TEST_F(PropertyEditingTest, LinkDialogsChangeTheLineOrOnlyTheirOwnEnd) {
    CClassIcon* pA = AddClass(100, 100, "A");
    CClassIcon* pB = AddClass(400, 100, "B");
    CLinkLine* pLink = AddLink(pA, pB, {});
    // Both ends and the line get values that differ from each other, so a mix-up of A and B or a
    // lost value shows in the checks.
    m_pDoc->SetLinkProperties(pLink, LINE_DOTTED, END_QUALIFIER, CString("qa"), END_DIRECTED,
                              CString("qb"));
    Screen();
    CString strNameA, strNameB;
    {
        CModalScript script([&](QDialog* p) {
            auto* pDlg = dynamic_cast<CLinkPropDlg*>(p);
            ASSERT_TRUE(pDlg);
            strNameA = pDlg->m_strNameA;
            strNameB = pDlg->m_strNameB;
            EXPECT_EQ(pDlg->m_nKindA, END_QUALIFIER);
            EXPECT_EQ(pDlg->m_strTextA, CString("qa"));
            pDlg->m_nLineStyle = LINE_SOLID;
            // Copies the members into the controls. Without it OK would read the old values back
            // from the controls; here Cancel follows, and the new line style has to be dropped.
            pDlg->UpdateData(FALSE);
            CModalScript::Cancel(p);
        });
        m_pView->EditLinkProperties(pLink);
    }
    EXPECT_EQ(strNameA, CString("A"));
    EXPECT_EQ(strNameB, CString("B"));
    EXPECT_EQ(pLink->m_nLineStyle, LINE_DOTTED);

    const int nSteps = HistoryCount();
    {
        CModalScript script([](QDialog* p) {
            auto* pDlg = dynamic_cast<CLinkEndDlg*>(p);
            ASSERT_TRUE(pDlg);
            EXPECT_EQ(pDlg->m_strName, CString("B"));
            EXPECT_EQ(pDlg->m_nKind, END_DIRECTED);
            pDlg->m_nKind = END_COMPOSITION;
            pDlg->UpdateData(FALSE);
            CModalScript::Ok(p);
        });
        // The second argument picks the end to edit. It has to be an end of the same link, here
        // the one at B.
        m_pView->EditLinkEnd(pLink, &pLink->m_endB);
    }
    EXPECT_EQ(HistoryCount(), nSteps + 1);
    EXPECT_EQ(pLink->GetKindB(), END_COMPOSITION);
    // The end at A and the line style keep what SetLinkProperties() gave them: the end dialog
    // writes back just its own end.
    EXPECT_EQ(pLink->GetKindA(), END_QUALIFIER);
    EXPECT_EQ(pLink->GetTextA(), CString("qa"));
    EXPECT_EQ(pLink->m_nLineStyle, LINE_DOTTED);
}

TEST_F(PropertyEditingTest, FreeLineDialogShowsAnyNonZeroArrowFlagAsTickedAndStoresOne) {
    CFreeLine* pLine = AddFreeLine({{100, 100}, {300, 100}});
    // Two values other than TRUE, one of them negative, since any non-zero flag has to count as
    // set.
    pLine->m_bArrowStart = 5;
    pLine->m_bArrowEnd = -1;
    Screen();
    bool bStartTicked = false;
    bool bEndTicked = false;
    {
        CModalScript script([&](QDialog* p) {
            auto* pDlg = dynamic_cast<CDialog*>(p);
            // The ticks are read before OK, and no box is touched, so what is stored afterwards
            // comes from the dialog's own reading of its boxes.
            bStartTicked = qobject_cast<QCheckBox*>(pDlg->GetDlgItem(1010))->isChecked();
            bEndTicked = qobject_cast<QCheckBox*>(pDlg->GetDlgItem(1029))->isChecked();
            CModalScript::Ok(p);
        });
        // Halfway along the line, which runs from (100, 100) to (300, 100).
        DoubleClick(QPoint(200, 100));
        EXPECT_EQ(script.m_nDialogs, 1);
    }
    EXPECT_TRUE(bStartTicked);
    EXPECT_TRUE(bEndTicked);
    // OK alone turns 5 and -1 into TRUE: a box knows only ticked or not, so the former number is
    // lost.
    EXPECT_EQ(pLine->m_bArrowStart, TRUE);
    EXPECT_EQ(pLine->m_bArrowEnd, TRUE);
}
