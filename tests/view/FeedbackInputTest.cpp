// What the tools leave on screen and which input reaches them: cursors, inverted feedback
// across repaints, drags cut short, and the keys a view is given.

#include "TesseraDocAccess.h"
#include "ViewTestSupport.h"

#include "resources/Resource.h"
#include "surface/CDC.h"
#include "view/Feedback.h"

#include <QFocusEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <utility>

namespace {

using CSegments = std::vector<std::pair<CPoint, CPoint>>;

QPoint Q(CPoint pt) {
    return QPoint(pt.x, pt.y);
}

CPoint Plus(CPoint a, CPoint b) {
    return CPoint(a.x + b.x, a.y + b.y);
}

} // namespace

class FeedbackTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        CTesseraDocTestAccess::SetCanvasSize(*m_pDoc, CSize(3000, 3000));
        m_pView->OnInitialUpdate();
        // A second view of the document paints it without any tool feedback.
        m_pRef = AddView();
    }

    // What the user sees: the screen after any pending repaint.
    QImage Shown() { return Screen().copy(); }

    // The document at the main view's scroll position with the given selection marks and
    // nothing else.
    QImage Base(const CIconList& icons = {}) {
        m_pRef->ScrollToPosition(m_pView->GetScrollPosition());
        m_pRef->m_selectMode.Activate();
        m_pRef->m_selectMode.AddElements(icons, {}, {}, {});
        m_pRef->Invalidate();
        return Screen(m_pRef).copy();
    }

    // base with the given segments and rectangle outlines inverted once, in canvas units.
    QImage Inverted(QImage base, const CSegments& lines, const std::vector<CRect>& rects = {}) {
        CDC dc(&base);
        const CPoint scroll = m_pView->GetScrollPosition();
        dc.SetViewportOrg(-scroll.x, -scroll.y);
        for (const auto& [from, to] : lines) {
            DrawInvertedLine(&dc, from.x, from.y, to.x, to.y);
        }
        for (const CRect& rc : rects) {
            DrawInvertedRect(&dc, rc);
        }
        return base;
    }

    // The screen equals a fresh full repaint, which draws the tool's feedback once.
    void ExpectCoherent(const char* pszWhen) {
        const QImage shown = Shown();
        m_pView->Invalidate();
        EXPECT_TRUE(Shown() == shown) << pszWhen;
    }

    void Wheel(int nNotches) {
        QWidget* pViewport = m_pView->viewport();
        const QPointF pos(300, 300);
        QWheelEvent e(pos, pViewport->mapToGlobal(pos), QPoint(), QPoint(0, -120 * nNotches),
                      m_bDown ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
        QApplication::sendEvent(pViewport, &e);
    }

    bool IsArrow() const { return m_pView->viewport()->cursor().shape() == Qt::ArrowCursor; }

    CTesseraView* m_pRef = nullptr;
};

// Records the keys a view's handler gets.
class CKeyRecorder : public CView {
public:
    void OnDraw(CDC*) override {}
    void OnKeyDown(UINT nChar, UINT, UINT) override { m_keys.push_back(nChar); }
    std::vector<UINT> m_keys;
};

TEST(ViewKeysTest, EveryKeyArrivesButThoseWithAlt) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        UINT nVK; // 0: the handler is not called
    } cases[] = {
        {Qt::Key_Comma, Qt::NoModifier, 0xBC},
        {Qt::Key_Period, Qt::NoModifier, 0xBE},
        {Qt::Key_Slash, Qt::NoModifier, 0xBF},
        {Qt::Key_Semicolon, Qt::NoModifier, 0xBA},
        {Qt::Key_Colon, Qt::ShiftModifier, 0xBA},
        {Qt::Key_Minus, Qt::NoModifier, 0xBD},
        {Qt::Key_Equal, Qt::NoModifier, 0xBB},
        {Qt::Key_BracketLeft, Qt::NoModifier, 0xDB},
        {Qt::Key_Backslash, Qt::NoModifier, 0xDC},
        {Qt::Key_yen, Qt::NoModifier, 0xDC},
        {Qt::Key_Apostrophe, Qt::NoModifier, 0xDE},
        {Qt::Key_QuoteLeft, Qt::NoModifier, 0xC0},
        {Qt::Key_Exclam, Qt::ShiftModifier, '1'},
        {Qt::Key_At, Qt::ShiftModifier, '2'},
        {Qt::Key_Asterisk, Qt::KeypadModifier, 0x6A},
        {Qt::Key_Plus, Qt::KeypadModifier, 0x6B},
        {Qt::Key_Minus, Qt::KeypadModifier, 0x6D},
        {Qt::Key_Period, Qt::KeypadModifier, 0x6E},
        {Qt::Key_Slash, Qt::KeypadModifier, 0x6F},
        {Qt::Key_7, Qt::KeypadModifier, 0x67},
        {Qt::Key_Enter, Qt::KeypadModifier, 0x0D},
        {Qt::Key_Home, Qt::KeypadModifier, 0x24},
        {Qt::Key_Clear, Qt::KeypadModifier, 0x0C},
        {Qt::Key_Space, Qt::NoModifier, 0x20},
        {Qt::Key_Backspace, Qt::NoModifier, 0x08},
        {Qt::Key_F10, Qt::NoModifier, 0x79},
        {Qt::Key_CapsLock, Qt::NoModifier, 0x14},
        {Qt::Key_Menu, Qt::NoModifier, 0x5D},
        {Qt::Key_Henkan, Qt::NoModifier, 0x1C},
        {Qt::Key_Zenkaku_Hankaku, Qt::NoModifier, 0xF3},
        {Qt::Key_Adiaeresis, Qt::NoModifier, 0xDF},
        {Qt::Key_Shift, Qt::ShiftModifier, 0x10},
        {Qt::Key_Control, Qt::ControlModifier, 0x11},
        {Qt::Key_B, Qt::ControlModifier, 'B'},
        {Qt::Key_Alt, Qt::AltModifier, 0},
        {Qt::Key_Alt, Qt::NoModifier, 0},
        {Qt::Key_AltGr, Qt::NoModifier, 0},
        {Qt::Key_A, Qt::AltModifier, 0},
        {Qt::Key_Comma, Qt::AltModifier, 0},
        {Qt::Key_Delete, Qt::AltModifier | Qt::ShiftModifier, 0},
        {Qt::Key_Return, Qt::AltModifier, 0},
    };
    for (const auto& c : cases) {
        CKeyRecorder view;
        QKeyEvent e(QEvent::KeyPress, c.key, c.mods);
        QApplication::sendEvent(&view, &e);
        if (c.nVK == 0) {
            EXPECT_TRUE(view.m_keys.empty()) << std::hex << c.key;
        } else {
            ASSERT_EQ(view.m_keys.size(), 1u) << std::hex << c.key;
            EXPECT_EQ(view.m_keys[0], c.nVK) << std::hex << c.key;
        }
    }
}

TEST_F(FeedbackTest, PunctuationAndKeypadKeysFinishAFreeLineAndAltDoesNot) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        bool bFinishes;
    } cases[] = {
        {Qt::Key_Comma, Qt::NoModifier, true},        {Qt::Key_Minus, Qt::KeypadModifier, true},
        {Qt::Key_Asterisk, Qt::KeypadModifier, true}, {Qt::Key_Exclam, Qt::ShiftModifier, true},
        {Qt::Key_Alt, Qt::AltModifier, false},        {Qt::Key_X, Qt::AltModifier, false},
    };
    for (const auto& c : cases) {
        const int nLines = m_pDoc->GetFreeLineList().GetCount();
        Command(ID_ADD_FREELINE);
        Click(QPoint(100, 100));
        Click(QPoint(200, 150));
        QKeyEvent e(QEvent::KeyPress, c.key, c.mods);
        QApplication::sendEvent(m_pView, &e);
        EXPECT_EQ(m_pDoc->GetFreeLineList().GetCount(), nLines + (c.bFinishes ? 1 : 0))
            << std::hex << c.key;
        EXPECT_EQ(m_pView->IsSelectModeCurrent(), c.bFinishes ? TRUE : FALSE) << std::hex << c.key;
        Key(Qt::Key_Escape);
    }
}

TEST_F(FeedbackTest, ADialogOrALostFocusEndsADragAsEscapeDoes) {
    // In a window of its own, as in the editor, where a dialog blocks the view's window.
    QWidget window;
    window.resize(VIEW_CX + 20, VIEW_CY + 20);
    m_pView->setParent(&window);
    m_pView->move(10, 10);
    window.show();
    QApplication::processEvents();
    CClassIcon* pA = AddClass(200, 200);
    Screen();
    const CRect rcA = pA->GetRect();
    const QPoint ptPress(rcA.left + 5, rcA.top + 5);
    const QImage base = Shown();

    const struct {
        const char* pszName;
        std::function<void()> fnInterrupt;
        int nDialogs;
    } cases[] = {
        {"Enter", [&]() { Key(Qt::Key_Return); }, 1},
        {"Properties", [&]() { Command(ID_PROPERTIES); }, 1},
        {"focus out",
         [&]() {
             QFocusEvent e(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
             QApplication::sendEvent(m_pView, &e);
         },
         0},
    };
    for (const auto& c : cases) {
        const int nSteps = HistoryCount();
        Press(ptPress);
        Move(ptPress + QPoint(40, 30));
        {
            CModalScript script;
            c.fnInterrupt();
            EXPECT_EQ(script.m_nDialogs, c.nDialogs) << c.pszName;
        }
        EXPECT_FALSE(m_pView->m_bButtonDown) << c.pszName;
        EXPECT_FALSE(m_pView->HasCapture()) << c.pszName;
        EXPECT_FALSE(Sel().HasSelection()) << c.pszName;
        EXPECT_TRUE(Shown() == base) << c.pszName;
        // The release went elsewhere; the pointer moves on with the button up.
        m_bDown = false;
        Move(ptPress + QPoint(90, 60));
        EXPECT_TRUE(Shown() == base) << c.pszName;
        Release(ptPress + QPoint(90, 60));
        EXPECT_EQ(pA->GetRect(), rcA) << c.pszName;
        EXPECT_EQ(HistoryCount(), nSteps) << c.pszName;
    }
    m_pView->setParent(nullptr);
}

TEST_F(FeedbackTest, TheSelectionToolAlwaysShowsTheArrow) {
    AddClass(100, 100);
    const struct {
        const char* pszName;
        UINT nTool;
        std::function<void()> fnAbandon;
    } cases[] = {
        {"Escape", ID_ADD_CLASS, [&]() { Key(Qt::Key_Escape); }},
        {"Undo", ID_ADD_ASSOCIATION, [&]() { Command(ID_EDIT_UNDO); }},
        {"Select All", ID_ADD_FREELINE, [&]() { Command(ID_EDIT_SELECT_ALL); }},
        {"an add in another view", ID_ADD_TEXT,
         [&]() {
             Command(ID_ADD_NOTE, m_pRef);
             Click(QPoint(600, 400), Qt::NoModifier, m_pRef);
         }},
        {"a press on empty canvas with the link tool", ID_ADD_ASSOCIATION,
         [&]() { Click(QPoint(700, 500)); }},
    };
    for (const auto& c : cases) {
        Command(c.nTool);
        Move(QPoint(500, 500));
        ASSERT_FALSE(IsArrow()) << c.pszName;
        c.fnAbandon();
        EXPECT_TRUE(m_pView->IsSelectModeCurrent()) << c.pszName;
        EXPECT_TRUE(IsArrow()) << c.pszName;
    }
    // A placing tool that did its work hands over the arrow as well.
    Command(ID_ADD_PACKAGE);
    Click(QPoint(700, 300));
    EXPECT_TRUE(IsArrow());
}

TEST_F(FeedbackTest, LineToolFeedbackSurvivesEveryKindOfRepaint) {
    CClassIcon* pA = AddClass(150, 150);
    Screen();
    const CPoint ptC = pA->GetCenter();
    const CPoint ptBend(300, 250);
    for (UINT nTool : {ID_ADD_ASSOCIATION, ID_ADD_FREELINE}) {
        m_pView->ScrollToPosition(CPoint(0, 0));
        Command(nTool);
        Click(Q(ptC));
        Click(Q(ptBend));
        Move(QPoint(400, 350));
        EXPECT_TRUE(Shown() == Inverted(Base(), {{ptC, ptBend}, {ptBend, CPoint(400, 350)}}));

        // A wheel notch, then the pointer goes on: the drawn segment stays, the band moves.
        Wheel(1);
        const CPoint scroll = m_pView->GetScrollPosition();
        ASSERT_GT(scroll.y, 0);
        EXPECT_TRUE(Shown() == Inverted(Base(), {{ptC, ptBend}, {ptBend, CPoint(400, 350)}}));
        Move(QPoint(450, 300));
        const CPoint ptEnd = Plus(CPoint(450, 300), scroll);
        EXPECT_TRUE(Shown() == Inverted(Base(), {{ptC, ptBend}, {ptBend, ptEnd}}));

        // The bar, an update from another view, an expose: the same picture each time.
        m_pView->horizontalScrollBar()->setValue(40);
        ExpectCoherent("bar");
        Click(QPoint(900, 500), Qt::NoModifier, m_pRef);
        ExpectCoherent("other view");
        m_pView->viewport()->repaint();
        ExpectCoherent("expose");
        Move(QPoint(420, 330));
        EXPECT_TRUE(Shown() == Inverted(Base(), {{ptC, ptBend},
                                                 {ptBend, Plus(CPoint(420, 330),
                                                               m_pView->GetScrollPosition())}}));
        Key(Qt::Key_Escape);
        EXPECT_TRUE(Shown() == Base());
    }
}

TEST_F(FeedbackTest, ASegmentEndsWhereItsPointWasTakenEvenWithoutAMoveThere) {
    // Presses and releases away from the last move: the segment on screen is the one the
    // path holds, and the next move erases exactly the band.
    Command(ID_ADD_FREELINE);
    Press(QPoint(100, 100));
    Move(QPoint(200, 120));
    Release(QPoint(210, 130));
    Press(QPoint(300, 100));
    Release(QPoint(300, 100));
    Move(QPoint(350, 200));
    EXPECT_TRUE(Shown() == Inverted(Base(), {{CPoint(100, 100), CPoint(210, 130)},
                                             {CPoint(210, 130), CPoint(300, 100)},
                                             {CPoint(300, 100), CPoint(350, 200)}}));
    ExpectCoherent("free line");
}

TEST_F(FeedbackTest, SelectionDragsSurviveAWheelTurn) {
    CClassIcon* pA = AddClass(200, 200);
    AddFreeLine({{100, 400}, {300, 400}});
    Screen();

    // Rubber band.
    Press(QPoint(50, 50));
    Move(QPoint(120, 130));
    Wheel(1);
    const CPoint scroll = m_pView->GetScrollPosition();
    // Short of the free line below, however far a notch scrolls.
    Move(QPoint(400, 200));
    EXPECT_TRUE(Shown() == Inverted(Base(), {}, {CRect(50, 50, 400, 200 + scroll.y)}));
    Release(QPoint(400, 200));
    EXPECT_TRUE(Shown() == Base(Sel().m_icons));
    EXPECT_EQ(Sel().m_icons.GetCount(), 1);

    // Move drag.
    m_pView->ScrollToPosition(CPoint(0, 0));
    const CRect rcA = pA->GetRect();
    const QPoint ptPress(rcA.left + 5, rcA.top + 5);
    Press(ptPress);
    CRect rcMoved = Sel().GetSelectionBounds();
    Move(ptPress + QPoint(30, 20));
    Wheel(1);
    Move(ptPress + QPoint(60, 10));
    const CPoint delta = Plus(CPoint(60, 10), m_pView->GetScrollPosition());
    rcMoved.OffsetRect(delta.x, delta.y);
    EXPECT_TRUE(Shown() == Inverted(Base(Sel().m_icons), {}, {rcMoved}));
    Wheel(-1);
    ExpectCoherent("move drag");
    Release(ptPress + QPoint(60, 10));
    EXPECT_EQ(pA->GetRect().TopLeft(), Plus(rcA.TopLeft(), CPoint(60, 10)));
    ExpectCoherent("after the move");

    // Vertex drag of a free line.
    m_pView->ScrollToPosition(CPoint(0, 0));
    Press(QPoint(200, 400));
    Move(QPoint(200, 450));
    Wheel(1);
    ExpectCoherent("vertex drag");
    Move(QPoint(220, 420));
    ExpectCoherent("vertex drag, moved on");
    Release(QPoint(220, 420));
    ExpectCoherent("vertex dropped");

    // Vertex drag of a link with qualifiers, in a font other than the surface's own.
    m_pView->ScrollToPosition(CPoint(0, 0));
    CTesseraDocTestAccess::SetFontSize(*m_pDoc, 240);
    CClassIcon* pB = AddClass(600, 200);
    CClassIcon* pC = AddClass(600, 500);
    CLinkLine* pLink = AddLink(pB, pC, {});
    for (CLinkEnd* pEnd : {&pLink->m_endA, &pLink->m_endB}) {
        // A qualifier box is as large as its text in the font it is measured in.
        pEnd->m_nKind = END_QUALIFIER;
        pEnd->m_strText = CString("key : int");
    }
    Screen();
    const CPoint ptOnLink((pB->GetCenter().x + pC->GetCenter().x) / 2,
                          (pB->GetCenter().y + pC->GetCenter().y) / 2);
    Press(Q(ptOnLink));
    ASSERT_EQ(Sel().m_nState, SEL_DRAG_LINK_POINT);
    Move(Q(ptOnLink) + QPoint(60, 0));
    ExpectCoherent("link vertex drag");
    Wheel(1);
    Move(Q(ptOnLink) + QPoint(80, 0));
    ExpectCoherent("link vertex drag, scrolled");
    Release(Q(ptOnLink) + QPoint(80, 0));
}

TEST_F(FeedbackTest, NoInvertedPixelIsLeftBehind) {
    CClassIcon* pA = AddClass(150, 150);
    Screen();
    const CPoint ptC = pA->GetCenter();
    const QImage base = Base();

    // Another tool, or the same one again, while a link is half drawn.
    for (UINT nNext : {ID_ADD_CLASS, ID_ADD_ASSOCIATION, ID_ADD_FREELINE, ID_ADD_TEXT}) {
        Command(ID_ADD_ASSOCIATION);
        Click(Q(ptC));
        Click(QPoint(300, 300));
        Move(QPoint(400, 200));
        Command(nNext);
        EXPECT_TRUE(Shown() == base) << nNext;
        Move(QPoint(420, 220));
        ExpectCoherent("after the change of tool");
        Key(Qt::Key_Escape);
    }

    // Delete from the menu with one free-line point: the tool stays and its band is the one
    // that follows the pointer.
    Command(ID_ADD_FREELINE);
    Click(QPoint(100, 400));
    Move(QPoint(300, 450));
    Command(ID_DELETE);
    EXPECT_EQ(m_pView->m_pMode, &m_pView->m_addFreeLineMode);
    ExpectCoherent("after Delete");
    Move(QPoint(200, 500));
    EXPECT_TRUE(Shown() == Inverted(base, {{CPoint(100, 400), CPoint(200, 500)}}));
    Key(Qt::Key_Escape);

    // Enter during a rubber band with nothing selected ends the tool: the band goes too.
    Press(QPoint(500, 100));
    Move(QPoint(600, 200));
    Key(Qt::Key_Return);
    EXPECT_TRUE(Shown() == base);
    Release(QPoint(600, 200));
    EXPECT_TRUE(Shown() == base);
}
