// The view's zoom: commands, the wheel with Ctrl, the status-bar pane and hit tolerances.

#include "document/CTesseraDoc.h"
#include "elements/ArrowGeometry.h"
#include "framework/CCmdUI.h"
#include "framework/CFrameWnd.h"
#include "framework/CWinApp.h"
#include "resources/Resource.h"
#include "view/CTesseraView.h"

#include <QWheelEvent>
#include <algorithm>
#include <climits>

// Must stay in ascending order: NextZoomStep takes the first larger entry from the front and the
// first smaller one from the back.
const int CTesseraView::ZOOM_STEPS[11] = {25, 33, 50, 67, 75, 100, 125, 150, 200, 300, 400};

void CTesseraView::MapZoomCommands() {
    MapCommand(ID_VIEW_ZOOM_IN, &CTesseraView::OnZoomIn);
    MapCommand(ID_VIEW_ZOOM_OUT, &CTesseraView::OnZoomOut);
    MapCommand(ID_VIEW_ZOOM_100, &CTesseraView::OnZoom100);
    MapCommand(ID_VIEW_ZOOM_FIT_CANVAS, &CTesseraView::OnZoomFitCanvas);
    MapCommand(ID_VIEW_ZOOM_FIT_CONTENT, &CTesseraView::OnZoomFitContent);
    MapUpdateCommandUI(ID_VIEW_ZOOM_IN, &CTesseraView::OnUpdateZoomIn);
    MapUpdateCommandUI(ID_VIEW_ZOOM_OUT, &CTesseraView::OnUpdateZoomOut);
    MapUpdateCommandUI(ID_VIEW_ZOOM_100, &CTesseraView::OnUpdateZoom100);
    MapUpdateCommandUI(ID_INDICATOR_ZOOM, &CTesseraView::OnUpdateIndicatorZoom);
}

// Works from any percentage, not only from a table entry. After a fit that ended at 87, zooming in
// gives 100 and zooming out gives 75.
int CTesseraView::NextZoomStep(int nPercent, bool bIn) {
    if (bIn) {
        for (int nStep : ZOOM_STEPS) {
            if (nStep > nPercent) {
                return nStep;
            }
        }
        // Beyond the last step the zoom stays where it is, so zooming in never makes the picture
        // smaller.
        return std::max(nPercent, ZOOM_STEPS[std::size(ZOOM_STEPS) - 1]);
    }
    for (auto it = std::rbegin(ZOOM_STEPS); it != std::rend(ZOOM_STEPS); ++it) {
        if (*it < nPercent) {
            return *it;
        }
    }
    return std::min(nPercent, ZOOM_STEPS[0]);
}

// Converts the tolerance to canvas units so that it feels about the same on screen at every zoom.
// A tolerance of 5 would become 10 at 50% and, rounded, 3 at 200%. The lower limit of 1 keeps thin
// lines clickable at high zoom.
int CTesseraView::GetHitTolerance() const {
    const int nZoom = GetZoom();
    if (nZoom == 100) {
        return PATH_TOLERANCE;
    }
    return std::max(1, (PATH_TOLERANCE * 100 + nZoom / 2) / nZoom);
}

// Menu commands have no mouse position, so they hand SetZoom the middle of the viewport, in
// pixels.
CPoint CTesseraView::ClientCentre() const {
    const QSize size = viewport()->size();
    return CPoint(size.width() / 2, size.height() / 2);
}

void CTesseraView::OnZoomIn() {
    SetZoom(NextZoomStep(GetZoom(), true), ClientCentre());
}

void CTesseraView::OnZoomOut() {
    SetZoom(NextZoomStep(GetZoom(), false), ClientCentre());
}

void CTesseraView::OnZoom100() {
    SetZoom(100, ClientCentre());
}

void CTesseraView::OnZoomFitCanvas() {
    if (CTesseraDoc* pDoc = GetDocument()) {
        // The boundary line lies one unit outside the canvas; it shows too.
        auto edge = [](long long n) {
            // Added in 64 bits and then capped, so a huge canvas cannot overflow the rectangle.
            return static_cast<int>(std::min<long long>(n + 2, INT_MAX));
        };
        ZoomToFit(CRect(0, 0, edge(pDoc->GetCanvasSize().cx), edge(pDoc->GetCanvasSize().cy)));
    }
}

void CTesseraView::OnZoomFitContent() {
    CTesseraDoc* pDoc = GetDocument();
    if (!pDoc) {
        return;
    }
    // With no elements there are no bounds to fit, so the whole canvas is shown instead.
    if (pDoc->GetIconList().IsEmpty() && pDoc->GetLinkList().IsEmpty() &&
        pDoc->GetCommentList().IsEmpty() && pDoc->GetFreeLineList().IsEmpty()) {
        OnZoomFitCanvas();
        return;
    }
    CRect rc = pDoc->GetBoundingRect(&pDoc->GetIconList(), &pDoc->GetCommentList(),
                                     &pDoc->GetLinkList(), &pDoc->GetFreeLineList());
    // Room for the selection marks and what texts and end symbols paint beyond the bounds.
    constexpr int MARGIN = 16;
    // The margin is in canvas units and shrinks with the zoom: at 50% it is 8 pixels wide.
    rc.InflateRect(MARGIN, MARGIN);
    ZoomToFit(rc);
}

// Takes the smaller of the two ratios so that both sides fit, then centres the rectangle. An area
// of 800 by 600 and a rectangle of 1000 by 500 give 80 and 120, so the zoom is 80.
void CTesseraView::ZoomToFit(const CRect& rcLogical) {
    // The largest area the window can give, with no scroll bar taking room.
    const QSize area = maximumViewportSize();
    // An empty rectangle counts as one unit, which avoids dividing by zero.
    const long long cx = std::max<long long>(1, rcLogical.Width());
    const long long cy = std::max<long long>(1, rcLogical.Height());
    const long long nZoom = std::min(area.width() * 100LL / cx, area.height() * 100LL / cy);
    SetZoom(static_cast<int>(std::clamp<long long>(nZoom, MIN_ZOOM, MAX_ZOOM)), CPoint(0, 0));
    // Read only after SetZoom, because the new zoom can show or hide scroll bars and so change the
    // viewport.
    const QSize client = viewport()->size();
    const long long xMid = (static_cast<long long>(rcLogical.left) + rcLogical.right) / 2;
    const long long yMid = (static_cast<long long>(rcLogical.top) + rcLogical.bottom) / 2;
    auto clampInt = [](long long n) {
        return static_cast<int>(std::clamp<long long>(n, INT_MIN, INT_MAX));
    };
    // The position is in zoomed pixels: the scaled midpoint less half the viewport. GetZoom is
    // asked again because the computed zoom may have been clamped.
    ScrollToPosition(CPoint(clampInt(xMid * GetZoom() / 100 - client.width() / 2),
                            clampInt(yMid * GetZoom() / 100 - client.height() / 2)));
}

void CTesseraView::OnZoomChanged() {
    // The pane shows the new zoom now, not at the next idle update.
    if (CFrameWnd* pMain = AfxGetMainWnd()) {
        pMain->OnIdleUpdateCmdUI();
    }
}

void CTesseraView::wheelEvent(QWheelEvent* e) {
    // Without Ctrl the wheel scrolls as usual and the collected delta stays untouched.
    if (!(e->modifiers() & Qt::ControlModifier)) {
        CScrollView::wheelEvent(e);
        return;
    }
    // One step per notch; a fine-grained wheel adds up its small deltas.
    m_nWheelZoomDelta += e->angleDelta().y();
    const QPoint pt = e->position().toPoint();
    // Takes off 120 per step and keeps the rest for the next event. Three deltas of 50 make one
    // step in and leave 30; a single -240 makes two steps out. Each step starts from the zoom the
    // previous one set, with the mouse position as anchor.
    while (m_nWheelZoomDelta >= 120 || m_nWheelZoomDelta <= -120) {
        const bool bIn = m_nWheelZoomDelta > 0;
        m_nWheelZoomDelta += bIn ? -120 : 120;
        SetZoom(NextZoomStep(GetZoom(), bIn), CPoint(pt.x(), pt.y()));
    }
    e->accept();
}

// Greyed at the zoom limits, which ZoomToFit respects as well.
void CTesseraView::OnUpdateZoomIn(CCmdUI* pCmdUI) {
    pCmdUI->Enable(GetZoom() < MAX_ZOOM);
}

void CTesseraView::OnUpdateZoomOut(CCmdUI* pCmdUI) {
    pCmdUI->Enable(GetZoom() > MIN_ZOOM);
}

void CTesseraView::OnUpdateZoom100(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
    // Checked only at exactly 100, so a fit that ends at 99 leaves it unchecked.
    pCmdUI->SetCheck(GetZoom() == 100 ? 1 : 0);
}

void CTesseraView::OnUpdateIndicatorZoom(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
    // Only %1 is replaced; the second percent sign is printed, so 150 reads "150%".
    pCmdUI->SetText(QStringLiteral("%1%").arg(GetZoom()));
}
