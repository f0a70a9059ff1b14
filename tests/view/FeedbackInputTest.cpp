// What the tools leave on screen and which input reaches them: cursors, inverted feedback
// across repaints, drags cut short, and the keys a view is given.

#include "ViewTestSupport.h"

#include "platform/CDC.h"
#include "platform/Resource.h"
#include "view/Feedback.h"

#include <QFocusEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <utility>

namespace {

using CSegments = std::vector<std::pair<CPoint, CPoint>>;

} // namespace

class FeedbackTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        m_pDoc->m_sizeCanvas = CSize(3000, 3000);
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
        {Qt::Key_Comma, Qt::NoModifier, true},     {Qt::Key_Minus, Qt::KeypadModifier, true},
        {Qt::Key_Asterisk, Qt::KeypadModifier, true}, {Qt::Key_Exclam, Qt::ShiftModifier, true},
        {Qt::Key_Alt, Qt::AltModifier, false},     {Qt::Key_X, Qt::AltModifier, false},
    };
    for (const auto& c : cases) {
        const int nLines = m_pDoc->m_freeLineList.GetCount();
        Command(ID_ADD_FREELINE);
        Click(QPoint(100, 100));
        Click(QPoint(200, 150));
        QKeyEvent e(QEvent::KeyPress, c.key, c.mods);
        QApplication::sendEvent(m_pView, &e);
        EXPECT_EQ(m_pDoc->m_freeLineList.GetCount(), nLines + (c.bFinishes ? 1 : 0))
            << std::hex << c.key;
        EXPECT_EQ(m_pView->IsSelectModeCurrent(), c.bFinishes ? TRUE : FALSE)
            << std::hex << c.key;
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
