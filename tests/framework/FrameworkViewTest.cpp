/*
 * Checks the view classes through one recording subclass that counts draws and updates and keeps
 * the mouse and key input its handlers receive. The tests set a canvas size and scroll position,
 * paint the view's screen image and read pixels back, or send Qt events and compare the message
 * arguments that come out. The last test attaches two views to a document and follows its update
 * notifications. Screen pixels are in device units, so an expected position is the logical one
 * minus the scroll position.
 */
#include "core/CDocument.h"
#include "framework/CClientDC.h"
#include "framework/CScrollView.h"
#include "surface/CDC.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <vector>

namespace {
// Draws a black box from (10, 10) to (50, 40) in logical units and records what reaches it.
class CRecordingView : public CScrollView {
public:
    void OnDraw(CDC* pDC) override {
        ++m_nDraws;
        pDC->FillSolidRect(CRect(10, 10, 50, 40), RGB(0, 0, 0));
    }
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override {
        ++m_nUpdates;
        // Counting must not replace the base class's own reaction to an update.
        CScrollView::OnUpdate(pSender, lHint, pHint);
    }
    void OnLButtonDown(UINT nFlags, CPoint point) override {
        m_events.push_back({1, nFlags, point});
    }
    void OnLButtonDblClk(UINT nFlags, CPoint point) override {
        m_events.push_back({2, nFlags, point});
    }
    void OnMouseMove(UINT nFlags, CPoint point) override { m_events.push_back({3, nFlags, point}); }
    void OnKeyDown(UINT nChar, UINT, UINT) override { m_keys.push_back(nChar); }

    struct CEvent {
        // 1 is a left press, 2 a left double click and 3 a move, as the handlers above store them.
        int nKind;
        UINT nFlags;
        CPoint point;
    };
    std::vector<CEvent> m_events;
    std::vector<UINT> m_keys;
    int m_nDraws = 0;
    int m_nUpdates = 0;
};

COLORREF ScreenPixel(CView& view, int x, int y) {
    QRgb rgb = view.GetScreen().pixel(x, y);
    // QRgb holds red in the higher byte and COLORREF in the lowest, so the channels are repacked
    // before they can be compared with RGB().
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}
} // namespace

TEST(FrameworkViewTest, ScrollSizesDefaultToTenthsAndPrepareTheOrigin) {
    CRecordingView view;
    view.resize(300, 200);
    view.SetScrollSizes(MM_TEXT, CSize(1000, 2000));
    int nMode = 0;
    CSize total, page, line;
    view.GetDeviceScrollSizes(nMode, total, page, line);
    EXPECT_EQ(nMode, MM_TEXT);
    EXPECT_EQ(total, CSize(1000, 2000));
    // Without explicit sizes a page is a tenth of the total and a line a tenth of the page: 1000
    // gives 100 and then 10, 2000 gives 200 and then 20.
    EXPECT_EQ(page, CSize(100, 200));
    EXPECT_EQ(line, CSize(10, 20));
    EXPECT_EQ(view.verticalScrollBar()->singleStep(), 20);

    view.ScrollToPosition(CPoint(30, 7));
    EXPECT_EQ(view.GetScrollPosition(), CPoint(30, 7));
    QImage image(10, 10, QImage::Format_RGB32);
    CDC dc(&image);
    view.OnPrepareDC(&dc);
    // The origin is the negated scroll position, which puts logical (30, 7) at device (0, 0).
    EXPECT_EQ(dc.GetViewportOrg(), CPoint(-30, -7));
    // Positions beyond the canvas are not reachable.
    view.ScrollToPosition(CPoint(5000, 5000));
    EXPECT_LE(view.GetScrollPosition().x, 1000);
    EXPECT_LE(view.GetScrollPosition().y, 2000);
}

TEST(FrameworkViewTest, ScreenShowsTheScrolledCanvasAndClientDrawingInverts) {
    CRecordingView view;
    view.resize(200, 150);
    view.SetScrollSizes(MM_TEXT, CSize(1000, 1000));
    view.ScrollToPosition(CPoint(5, 8));
    view.UpdateWindow();
    EXPECT_EQ(view.m_nDraws, 1);
    EXPECT_TRUE(view.IsScreenValid());
    EXPECT_EQ(ScreenPixel(view, 5, 2), RGB(0, 0, 0)); // logical (10, 10)
    // Screen x 4 is logical 9, one pixel left of the box.
    EXPECT_EQ(ScreenPixel(view, 4, 2), RGB(255, 255, 255));
    EXPECT_EQ(ScreenPixel(view, 44, 31), RGB(0, 0, 0)); // logical (49, 39)

    for (int nPass = 0; nPass < 2; ++nPass) {
        // The context lives for one pass only, so the second pass inverts what the first has left
        // on the screen.
        CClientDC dc(&view);
        view.OnPrepareDC(&dc);
        dc.SetROP2(R2_NOT);
        dc.MoveTo(100, 50);
        dc.LineTo(120, 50);
    }
    // Twice inverted is the picture again, without a repaint in between.
    EXPECT_EQ(view.m_nDraws, 1);
    // This is logical (105, 50), a point on the line: white, black, then white again.
    EXPECT_EQ(ScreenPixel(view, 100, 42), RGB(255, 255, 255));
    {
        CClientDC dc(&view);
        view.OnPrepareDC(&dc);
        dc.SetROP2(R2_NOT);
        dc.MoveTo(100, 50);
        dc.LineTo(120, 50);
    }
    // A third inversion leaves the line visible; its start, logical (100, 50), is at 100 - 5 = 95
    // and 50 - 8 = 42.
    EXPECT_EQ(ScreenPixel(view, 95, 42), RGB(0, 0, 0));

    view.Invalidate();
    EXPECT_FALSE(view.IsScreenValid());
    view.UpdateWindow();
    EXPECT_EQ(view.m_nDraws, 2);
    // OnDraw knows nothing of the line, so the repaint wipes it out.
    EXPECT_EQ(ScreenPixel(view, 95, 42), RGB(255, 255, 255));
}

TEST(FrameworkViewTest, MouseAndKeysArriveAsMessages) {
    CRecordingView view;
    view.resize(200, 150);
    view.show();
    QWidget* pViewport = view.viewport();
    QPointF pos(12, 34);
    QMouseEvent press(QEvent::MouseButtonPress, pos, pViewport->mapToGlobal(pos), Qt::LeftButton,
                      Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    // Mouse events go to the viewport, the child widget that receives them in a Qt scroll area;
    // the keys below go to the view itself.
    QApplication::sendEvent(pViewport, &press);
    QMouseEvent move(QEvent::MouseMove, pos, pViewport->mapToGlobal(pos), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pViewport, &move);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, pos, pViewport->mapToGlobal(pos), Qt::LeftButton,
                    Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(pViewport, &dbl);
    // Stops here when an event is lost, since the checks below index the list.
    ASSERT_EQ(view.m_events.size(), 3u);
    EXPECT_EQ(view.m_events[0].nKind, 1);
    EXPECT_EQ(view.m_events[0].nFlags, MK_LBUTTON | MK_SHIFT | MK_CONTROL);
    EXPECT_EQ(view.m_events[0].point, CPoint(12, 34));
    EXPECT_EQ(view.m_events[1].nFlags, 0u);
    EXPECT_EQ(view.m_events[2].nKind, 2);
    EXPECT_EQ(view.m_events[2].nFlags, MK_LBUTTON | MK_SHIFT);

    struct {
        int nKey;
        UINT nVK;
    } const keys[] = {{Qt::Key_Tab, VK_TAB},       {Qt::Key_Escape, VK_ESCAPE},
                      {Qt::Key_Delete, VK_DELETE}, {Qt::Key_Return, VK_RETURN},
                      {Qt::Key_Left, VK_LEFT},     {Qt::Key_A, 'A'}};
    for (const auto& k : keys) {
        // The event carries no text, so the virtual key has to come from the Qt key code. Tab is a
        // case of its own: a plain QWidget uses it to move the focus.
        QKeyEvent key(QEvent::KeyPress, k.nKey, Qt::NoModifier);
        QApplication::sendEvent(&view, &key);
    }
    ASSERT_EQ(view.m_keys.size(), std::size(keys));
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        EXPECT_EQ(view.m_keys[i], keys[i].nVK);
    }
}

TEST(FrameworkViewTest, DocumentUpdatesEveryViewButTheSender) {
    auto* pDoc = new CDocument;
    // The test deletes the document itself, so the document must not do it as well.
    pDoc->m_bAutoDelete = FALSE;
    CRecordingView first;
    CRecordingView second;
    pDoc->AddView(&first);
    pDoc->AddView(&second);
    pDoc->AddView(&first); // once only
    EXPECT_EQ(pDoc->GetViewCount(), 2);
    // GetNextView returns the view at pos and moves pos on; null after the second view marks the
    // end of the list.
    POSITION pos = pDoc->GetFirstViewPosition();
    EXPECT_EQ(pDoc->GetNextView(pos), &first);
    EXPECT_EQ(pDoc->GetNextView(pos), &second);
    EXPECT_EQ(pos, nullptr);
    // The sender is left out, so only second counts; with a null sender below both count, giving 1
    // and 2.
    pDoc->UpdateAllViews(&first);
    EXPECT_EQ(first.m_nUpdates, 0);
    EXPECT_EQ(second.m_nUpdates, 1);
    pDoc->UpdateAllViews(nullptr);
    EXPECT_EQ(first.m_nUpdates, 1);
    EXPECT_EQ(second.m_nUpdates, 2);
    EXPECT_EQ(first.GetDocument(), pDoc);
    delete pDoc;
    // A view outliving its document no longer points at it.
    EXPECT_EQ(first.GetDocument(), nullptr);
}
