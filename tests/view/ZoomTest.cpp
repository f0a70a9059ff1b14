#include "TesseraDocAccess.h"
#include "ViewTestSupport.h"

#include "document/DocumentDump.h"
#include "resources/Resource.h"

#include <QScrollBar>
#include <QWheelEvent>
#include <cstdlib>

class ZoomTest : public ViewTest {
protected:
    // A canvas point as the mouse gives it at the view's zoom and scroll position.
    QPoint At(int x, int y, CTesseraView* pView = nullptr) const {
        const CPoint pt = View(pView)->LogicalToClient(CPoint(x, y));
        return QPoint(pt.x, pt.y);
    }
    void Wheel(QPoint pt, int nDelta, Qt::KeyboardModifiers mods, CTesseraView* pView = nullptr) {
        QWidget* pViewport = View(pView)->viewport();
        QWheelEvent e(QPointF(pt), pViewport->mapToGlobal(QPointF(pt)), QPoint(), QPoint(0, nDelta),
                      Qt::NoButton, mods, Qt::NoScrollPhase, false);
        QApplication::sendEvent(pViewport, &e);
    }
    QString PaneText(CTesseraView* pView = nullptr) {
        CCmdUI ui(ID_INDICATOR_ZOOM);
        ui.DoUpdate(View(pView), TRUE);
        return ui.m_bEnabled ? ui.m_strText : QString();
    }
};

TEST_F(ZoomTest, StepsInAndOutStopAtTheEndsAndCtrlZeroGoesBackTo100) {
    const std::vector<int> steps = {25, 33, 50, 67, 75, 100, 125, 150, 200, 300, 400};
    std::vector<int> seen = {m_pView->GetZoom()};
    while (IsEnabled(ID_VIEW_ZOOM_IN)) {
        Command(ID_VIEW_ZOOM_IN);
        seen.push_back(m_pView->GetZoom());
    }
    EXPECT_EQ(seen, std::vector<int>(steps.begin() + 5, steps.end()));
    EXPECT_EQ(PaneText(), QStringLiteral("400%"));
    seen = {m_pView->GetZoom()};
    // Ctrl+- and the keypad's minus, as the accelerator table has them, reach the same command.
    while (IsEnabled(ID_VIEW_ZOOM_OUT)) {
        Command(ID_VIEW_ZOOM_OUT);
        seen.insert(seen.begin(), m_pView->GetZoom());
    }
    EXPECT_EQ(seen, steps);
    EXPECT_EQ(PaneText(), QStringLiteral("25%"));
    Command(ID_VIEW_ZOOM_100);
    EXPECT_EQ(m_pView->GetZoom(), 100);
    EXPECT_EQ(PaneText(), QStringLiteral("100%"));

    // A zoom between the steps (after a fit) goes on to the neighbouring steps.
    struct CCase {
        int nFrom;
        bool bIn;
        int nTo;
    };
    for (const CCase& c : {CCase{47, true, 50}, CCase{47, false, 33}, CCase{400, true, 400},
                           CCase{25, false, 25}, CCase{100, true, 125}, CCase{100, false, 75}}) {
        EXPECT_EQ(CTesseraView::NextZoomStep(c.nFrom, c.bIn), c.nTo) << c.nFrom << " " << c.bIn;
    }
}

TEST_F(ZoomTest, CtrlWheelKeepsTheCanvasPointUnderThePointerAndPlainWheelScrolls) {
    CTesseraDocTestAccess::SetCanvasSize(*m_pDoc, CSize(4000, 3000));
    m_pView->OnInitialUpdate();
    m_pView->ScrollToPosition(CPoint(700, 500));
    const CPoint ptMouse(260, 170);
    const CPoint ptCanvas = m_pView->ClientToLogical(ptMouse);
    const QPoint pt(ptMouse.x, ptMouse.y);
    for (int nDelta : {120, 120, 120, -120, -120, -120, -120, -120, -120}) {
        Wheel(pt, nDelta, Qt::ControlModifier);
        const CPoint ptNow = m_pView->ClientToLogical(ptMouse);
        EXPECT_LE(std::abs(ptNow.x - ptCanvas.x), 1) << m_pView->GetZoom();
        EXPECT_LE(std::abs(ptNow.y - ptCanvas.y), 1) << m_pView->GetZoom();
    }
    EXPECT_EQ(m_pView->GetZoom(), 50);
    // A fine wheel turns one step per notch.
    Wheel(pt, 60, Qt::ControlModifier);
    EXPECT_EQ(m_pView->GetZoom(), 50);
    Wheel(pt, 60, Qt::ControlModifier);
    EXPECT_EQ(m_pView->GetZoom(), 67);

    const CPoint scroll = m_pView->GetScrollPosition();
    Wheel(pt, -120, Qt::NoModifier);
    EXPECT_EQ(m_pView->GetZoom(), 67);
    EXPECT_GT(m_pView->GetScrollPosition().y, scroll.y);
}

TEST_F(ZoomTest, ScrollRangeAndStepsFollowTheZoom) {
    CTesseraDocTestAccess::SetCanvasSize(*m_pDoc, CSize(3000, 2000));
    m_pView->OnInitialUpdate();
    QScrollBar* pH = m_pView->horizontalScrollBar();
    QScrollBar* pV = m_pView->verticalScrollBar();
    for (int nZoom : {25, 50, 100, 200, 400}) {
        m_pView->SetZoom(nZoom, CPoint(0, 0));
        const QSize client = m_pView->viewport()->size();
        SCOPED_TRACE(nZoom);
        EXPECT_EQ(m_pView->GetZoomedTotalSize(), CSize(3000 * nZoom / 100, 2000 * nZoom / 100));
        EXPECT_EQ(pH->maximum(), std::max(0, 3000 * nZoom / 100 - client.width()));
        EXPECT_EQ(pV->maximum(), std::max(0, 2000 * nZoom / 100 - client.height()));
        // A page is what the window shows at every zoom.
        EXPECT_EQ(pH->pageStep(), client.width());
        EXPECT_EQ(pV->singleStep(), client.height() / 10);
    }
    // The far corner of the canvas can be scrolled to at every zoom.
    m_pView->ScrollToPosition(CPoint(INT_MAX, INT_MAX));
    const CPoint ptCorner = m_pView->ClientToLogical(
        CPoint(m_pView->viewport()->width() - 1, m_pView->viewport()->height() - 1));
    EXPECT_EQ(ptCorner, CPoint(2999, 1999));
}

TEST_F(ZoomTest, FitCanvasAndFitContent) {
    CTesseraDocTestAccess::SetCanvasSize(*m_pDoc, CSize(2000, 1500));
    m_pView->OnInitialUpdate();
    auto fits = [&](const CRect& rc) {
        const CPoint a = m_pView->LogicalToClient(rc.TopLeft());
        const CPoint b = m_pView->LogicalToClient(rc.BottomRight());
        const QSize client = m_pView->viewport()->size();
        return a.x >= 0 && a.y >= 0 && b.x <= client.width() && b.y <= client.height();
    };
    // Empty, fitting the content fits the canvas.
    Command(ID_VIEW_ZOOM_FIT_CONTENT);
    const int nCanvasZoom = m_pView->GetZoom();
    Command(ID_VIEW_ZOOM_100);
    Command(ID_VIEW_ZOOM_FIT_CANVAS);
    EXPECT_EQ(m_pView->GetZoom(), nCanvasZoom);
    EXPECT_LT(nCanvasZoom, 100);
    // The boundary one unit outside shows; one percent more would not fit.
    EXPECT_TRUE(fits(CRect(0, 0, 2002, 1502)));
    EXPECT_EQ(m_pView->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(m_pView->verticalScrollBar()->maximum(), 0);
    const QSize client = m_pView->viewport()->size();
    EXPECT_TRUE(2002 * (nCanvasZoom + 1) / 100 > client.width() ||
                1502 * (nCanvasZoom + 1) / 100 > client.height());

    // Two icons far from the origin fill the window, centred; a single small one is zoomed up
    // to the largest step.
    CClassIcon* pA = AddClass(1000, 1000, "A");
    CClassIcon* pB = AddClass(1300, 1150, "B");
    Screen();
    Command(ID_VIEW_ZOOM_FIT_CONTENT);
    EXPECT_GT(m_pView->GetZoom(), 100);
    EXPECT_TRUE(fits(pA->GetRect()));
    EXPECT_TRUE(fits(pB->GetRect()));
    CIconList gone;
    gone.AddTail(pB);
    m_pDoc->DeleteElements(gone, CLinkList(), CCommentList(), CFreeLineList());
    Command(ID_VIEW_ZOOM_FIT_CONTENT);
    EXPECT_EQ(m_pView->GetZoom(), CScrollView::MAX_ZOOM);
    EXPECT_TRUE(fits(pA->GetRect()));
}

TEST_F(ZoomTest, EachViewKeepsItsOwnZoomAndTheDocumentIsUntouched) {
    CTesseraView* pSecond = AddView();
    AddClass(100, 100, "A");
    const QByteArray dump = DumpDocument(*m_pDoc);
    const BOOL bModified = m_pDoc->IsModified();
    const int nSteps = HistoryCount();
    Command(ID_VIEW_ZOOM_IN, pSecond);
    Command(ID_VIEW_ZOOM_IN, pSecond);
    Command(ID_VIEW_ZOOM_OUT);
    EXPECT_EQ(pSecond->GetZoom(), 150);
    EXPECT_EQ(m_pView->GetZoom(), 75);
    EXPECT_EQ(PaneText(pSecond), QStringLiteral("150%"));
    EXPECT_EQ(PaneText(), QStringLiteral("75%"));
    EXPECT_EQ(DumpDocument(*m_pDoc), dump);
    EXPECT_EQ(m_pDoc->IsModified(), bModified);
    EXPECT_EQ(HistoryCount(), nSteps);
    // A change of the document repaints both views, each at its own zoom.
    EXPECT_EQ(Screen(pSecond).size(), pSecond->viewport()->size());
}

TEST_F(ZoomTest, LineToleranceIsTheSameDistanceOnScreen) {
    // 5 units at 100 %, so a press 5 screen pixels from a line hits it at every zoom.
    for (const auto& [nZoom, nTolerance] :
         std::vector<std::pair<int, int>>{{25, 20}, {50, 10}, {100, 5}, {200, 3}, {400, 1}}) {
        m_pView->SetZoom(nZoom, CPoint(0, 0));
        EXPECT_EQ(m_pView->GetHitTolerance(), nTolerance) << nZoom;
    }
    AddFreeLine({CPoint(40, 100), CPoint(300, 100)});
    for (int nZoom : {50, 200}) {
        m_pView->SetZoom(nZoom, CPoint(0, 0));
        m_pView->ScrollToPosition(CPoint(0, 0));
        const QPoint ptLine = At(120, 100);
        Click(ptLine + QPoint(0, 4));
        EXPECT_EQ(Sel().m_freeLines.GetCount(), 1) << nZoom;
        Click(ptLine + QPoint(0, 9));
        EXPECT_EQ(Sel().m_freeLines.GetCount(), 0) << nZoom;
    }
}

// The same editing, given in canvas coordinates, at 50 %, 100 % and 200 %: the document comes
// out the same, and the rubber band leaves no inverted pixel behind.
TEST_F(ZoomTest, ToolsGiveTheSameDocumentAtEveryZoom) {
    auto run = [this](int nZoom) {
        m_views.clear();
        m_pDoc = std::make_unique<CTesseraDoc>(m_dir.filePath("tessera.ini"));
        m_pDoc->m_bAutoDelete = FALSE;
        CTesseraDocTestAccess::SetCanvasSize(*m_pDoc, CSize(1000, 1000));
        m_pView = AddView();
        m_pView->SetZoom(nZoom, CPoint(0, 0));
        m_pView->ScrollToPosition(CPoint(0, 0));
        Screen();

        // Two classes placed, then a link between them with one bend.
        Command(ID_ADD_CLASS);
        Click(At(60, 60));
        Command(ID_ADD_CLASS);
        Click(At(300, 60));
        AddFreeLine({CPoint(40, 250), CPoint(200, 250)});
        Screen();
        Command(ID_ADD_ASSOCIATION);
        Click(At(60, 60));
        Click(At(180, 180));
        Click(At(300, 60));
        Screen();
        EXPECT_EQ(m_pDoc->GetLinkList().GetCount(), 1);

        // The bend dragged to 2 units beside the free line's end, where it snaps.
        Click(At(120, 120)); // on the link's first segment, selecting it alone
        Drag(At(180, 180), At(202, 248));
        Screen();
        const std::vector<CPoint> path = Points(m_pDoc->GetLinkList().GetHead()->m_pPath->m_points);
        EXPECT_NE(std::find(path.begin(), path.end(), CPoint(200, 250)), path.end()) << nZoom;

        // A band over the first class; back to its start it has left nothing on screen.
        Press(At(20, 20));
        const QImage before = Screen().copy();
        Move(At(110, 100));
        Move(At(20, 20));
        EXPECT_EQ(Screen(), before) << nZoom;
        Move(At(110, 100));
        Release(At(110, 100));
        EXPECT_EQ(Sel().m_icons.GetCount(), 1);

        // The selected class moved by dragging it.
        Drag(At(60, 60), At(80, 90));
        Screen();
        return DumpDocument(*m_pDoc);
    };
    const QByteArray expected = run(100);
    for (int nZoom : {50, 200}) {
        EXPECT_EQ(run(nZoom), expected) << nZoom;
    }
}
