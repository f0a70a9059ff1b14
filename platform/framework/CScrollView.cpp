/*
 * Scrolls and zooms a view by turning logical sizes into scroll bar ranges in window pixels. The
 * size, reach, zoom and window size all feed UpdateBars, which has to run after any of them
 * changes. Drawing reads the bar positions back in OnPrepareDC, and the point conversions use the
 * same positions and zoom, so that mouse input and picture agree.
 */
#include "framework/CScrollView.h"

#include "surface/CDC.h"

#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <cmath>

// Both constants are recognised by value, so a caller's own CSize(0, 0) means the default steps
// too.
const CSize CScrollView::sizeDefault(0, 0);
const CSize CScrollView::sizeVisible(-1, -1);

CScrollView::CScrollView(QWidget* pParent) : CView(pParent) {}

void CScrollView::SetScrollSizes(int nMapMode, CSize sizeTotal, const CSize& sizePage,
                                 const CSize& sizeLine) {
    m_nMapMode = nMapMode;
    m_totalLog = CSize(std::max(0, static_cast<int>(sizeTotal.cx)),
                       std::max(0, static_cast<int>(sizeTotal.cy)));
    m_bPageVisible = sizePage == sizeVisible;
    m_bLineVisible = sizeLine == sizeVisible;
    m_pageDev = sizePage == sizeDefault ? CSize(m_totalLog.cx / 10, m_totalLog.cy / 10) : sizePage;
    m_lineDev = sizeLine == sizeDefault ? CSize(m_pageDev.cx / 10, m_pageDev.cy / 10) : sizeLine;
    UpdateBars();
    Invalidate();
}

void CScrollView::SetScrollReach(const CRect& rcReach) {
    if (rcReach == m_rcReach) {
        return;
    }
    m_rcReach = rcReach;
    UpdateBars();
    Invalidate();
}

void CScrollView::GetDeviceScrollSizes(int& nMapMode, CSize& sizeTotal, CSize& sizePage,
                                       CSize& sizeLine) const {
    nMapMode = m_nMapMode;
    sizeTotal = m_totalLog;
    const CSize visible = VisibleLogical();
    sizePage = m_bPageVisible ? visible : m_pageDev;
    sizeLine = m_bLineVisible ? CSize(std::max(1, static_cast<int>(visible.cx) / 10),
                                      std::max(1, static_cast<int>(visible.cy) / 10))
                              : m_lineDev;
}

// A window 800 pixels wide shows 400 units at a zoom of 200. The product is taken in long long so
// that it cannot overflow an int.
CSize CScrollView::VisibleLogical() const {
    const QSize client = viewport()->size();
    return CSize(static_cast<int>(client.width() * 100LL / m_nZoom),
                 static_cast<int>(client.height() * 100LL / m_nZoom));
}

CPoint CScrollView::GetScrollPosition() const {
    return CPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void CScrollView::ScrollToPosition(CPoint pt) {
    horizontalScrollBar()->setValue(pt.x);
    verticalScrollBar()->setValue(pt.y);
}

void CScrollView::OnPrepareDC(CDC* pDC) {
    CView::OnPrepareDC(pDC);
    CPoint pos = GetScrollPosition();
    const int nRatio = GetDevicePixelPercent();
    if (m_nZoom == 100 && nRatio == 100) {
        pDC->SetViewportOrg(-pos.x, -pos.y);
        return;
    }
    // The scale is a fraction: a zoom of 200 on a screen of 150 percent gives 30000 / 10000, three
    // device pixels per unit. The scroll position is in window pixels already, so only the
    // screen's ratio applies to it: 101 becomes (15150 + 50) / 100 = 152.
    pDC->SetScale(m_nZoom * nRatio, 100 * 100);
    pDC->SetViewportOrg(-static_cast<int>((static_cast<long long>(pos.x) * nRatio + 50) / 100),
                        -static_cast<int>((static_cast<long long>(pos.y) * nRatio + 50) / 100));
}

void CScrollView::SetZoom(int nPercent, CPoint ptAnchor) {
    nPercent = std::clamp(nPercent, MIN_ZOOM, MAX_ZOOM);
    if (nPercent == m_nZoom) {
        return;
    }
    // The exact canvas point under the anchor, fractions included, so that zooming in and
    // out again comes back to the same place.
    const CPoint pos = GetScrollPosition();
    // For position 100, anchor 50 and zoom 100 this is 1.5. At a zoom of 200 the new position is
    // 1.5 * 200 - 50 = 250, which puts the same point under the anchor.
    const double dx = (static_cast<double>(pos.x) + ptAnchor.x) / m_nZoom;
    const double dy = (static_cast<double>(pos.y) + ptAnchor.y) / m_nZoom;
    m_nZoom = nPercent;
    // The new range must be in place before scrolling, because the bars clamp a position to the
    // range they have at that moment.
    UpdateBars();
    auto clampInt = [](double d) {
        return static_cast<int>(std::clamp(std::floor(d + 0.5), double(INT_MIN), double(INT_MAX)));
    };
    ScrollToPosition(
        CPoint(clampInt(dx * m_nZoom - ptAnchor.x), clampInt(dy * m_nZoom - ptAnchor.y)));
    Invalidate();
    OnZoomChanged();
}

CPoint CScrollView::ClientToLogical(CPoint ptClient) const {
    const CPoint pos = GetScrollPosition();
    auto toLogical = [this](long long n) {
        long long q = n * 100 / m_nZoom;
        // Integer division rounds towards zero, but a point left of or above the origin must round
        // down. At a zoom of 200, -1 gives 0 with a remainder and becomes -1; otherwise unit 0
        // would take in pixels from both sides of the origin.
        if ((n * 100) % m_nZoom != 0 && n < 0) {
            --q;
        }
        return static_cast<int>(std::clamp<long long>(q, INT_MIN, INT_MAX));
    };
    return CPoint(toLogical(static_cast<long long>(ptClient.x) + pos.x),
                  toLogical(static_cast<long long>(ptClient.y) + pos.y));
}

CPoint CScrollView::LogicalToClient(CPoint ptLogical) const {
    const CPoint pos = GetScrollPosition();
    return CPoint(
        static_cast<int>(std::clamp<long long>(ZoomLength(ptLogical.x) - pos.x, INT_MIN, INT_MAX)),
        static_cast<int>(std::clamp<long long>(ZoomLength(ptLogical.y) - pos.y, INT_MIN, INT_MAX)));
}

CSize CScrollView::GetZoomedTotalSize() const {
    return CSize(static_cast<int>(std::min<long long>(ZoomLength(m_totalLog.cx), INT_MAX)),
                 static_cast<int>(std::min<long long>(ZoomLength(m_totalLog.cy), INT_MAX)));
}

// Redraws everything instead of letting Qt shift the pixels, since the view's image was drawn for
// the old position.
void CScrollView::scrollContentsBy(int /*dx*/, int /*dy*/) {
    Invalidate();
}

void CScrollView::resizeEvent(QResizeEvent* e) {
    CView::resizeEvent(e);
    UpdateBars();
}

void CScrollView::UpdateBars() {
    QSize client = viewport()->size();
    QScrollBar* pH = horizontalScrollBar();
    QScrollBar* pV = verticalScrollBar();
    // From the far side of what is reached to the near side, in window pixels.
    long long left = 0;
    long long top = 0;
    long long right = m_totalLog.cx;
    long long bottom = m_totalLog.cy;
    // The reach can only widen the range, never cut into the total size.
    if (!m_rcReach.IsRectEmpty()) {
        left = std::min<long long>(left, m_rcReach.left);
        top = std::min<long long>(top, m_rcReach.top);
        right = std::max<long long>(right, m_rcReach.right);
        bottom = std::max<long long>(bottom, m_rcReach.bottom);
    }
    auto toInt = [](long long n) {
        return static_cast<int>(std::clamp<long long>(n, INT_MIN, INT_MAX));
    };
    const int xMin = toInt(ZoomLength(left));
    const int yMin = toInt(ZoomLength(top));
    // The maximum is the far edge less the window. With a total of 1000, a reach starting at -200,
    // a window of 300 and a zoom of 100 the range is -200 to 700. When everything fits, both ends
    // are equal and the bar cannot move.
    pH->setRange(xMin, std::max(xMin, toInt(ZoomLength(right) - client.width())));
    pV->setRange(yMin, std::max(yMin, toInt(ZoomLength(bottom) - client.height())));
    // Qt needs steps of at least one; the stored sizes stay as set. Steps of the visible
    // extent are in window pixels already; a line is never less than one unit.
    const int nUnit = std::max(1, static_cast<int>(ZoomLength(1)));
    auto page = [this](int nVisible, long long nPage) {
        return std::max(1, m_bPageVisible ? nVisible : static_cast<int>(ZoomLength(nPage)));
    };
    auto line = [this, nUnit](int nVisible, long long nLine) {
        return std::max(1, m_bLineVisible ? std::max(nUnit, nVisible / 10)
                                          : static_cast<int>(ZoomLength(nLine)));
    };
    pH->setPageStep(page(client.width(), m_pageDev.cx));
    pV->setPageStep(page(client.height(), m_pageDev.cy));
    pH->setSingleStep(line(client.width(), m_lineDev.cx));
    pV->setSingleStep(line(client.height(), m_lineDev.cy));
}
