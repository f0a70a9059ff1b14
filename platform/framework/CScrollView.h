#pragma once

#include "core/CRect.h"
#include "core/CSize.h"
#include "framework/CView.h"

constexpr int MM_TEXT = 1;

// A view over a logical area larger than its window, scrolled by the scroll bars and the
// wheel. At a zoom of 100 % one unit is one pixel of the window; the zoom scales the area, its
// scroll range and steps. OnPrepareDC maps the surface (zoom, the screen's pixel ratio, minus
// the scroll position) so OnDraw and the tools work in logical coordinates. Scroll positions
// are in window pixels.
class CScrollView : public CView {
    Q_OBJECT

public:
    // Page step one tenth of the total size, line step one tenth of a page.
    static const CSize sizeDefault;
    // Page step what the window shows, line step a tenth of that and at least one unit, at
    // every zoom and window size.
    static const CSize sizeVisible;

    explicit CScrollView(QWidget* pParent = nullptr);

    void SetScrollSizes(int nMapMode, CSize sizeTotal, const CSize& sizePage = sizeDefault,
                        const CSize& sizeLine = sizeDefault);
    CSize GetTotalSize() const { return m_totalLog; }
    // The scroll bars also reach this logical rectangle, which may lie beyond the total size
    // on any side (negative coordinates included); empty for the total size alone.
    void SetScrollReach(const CRect& rcReach);
    CRect GetScrollReach() const { return m_rcReach; }
    void GetDeviceScrollSizes(int& nMapMode, CSize& sizeTotal, CSize& sizePage,
                              CSize& sizeLine) const;
    CPoint GetScrollPosition() const;
    CPoint GetDeviceScrollPosition() const { return GetScrollPosition(); }
    // Clamped to the scrollable range.
    void ScrollToPosition(CPoint pt);

    void OnPrepareDC(CDC* pDC) override;

    static constexpr int MIN_ZOOM = 25;
    static constexpr int MAX_ZOOM = 400;
    int GetZoom() const { return m_nZoom; }
    // Clamped to MIN_ZOOM..MAX_ZOOM percent. The logical point under ptAnchor (client
    // coordinates) stays there, as far as the scroll range allows.
    void SetZoom(int nPercent, CPoint ptAnchor);
    // Client point to logical point and back, at the current zoom and scroll position.
    CPoint ClientToLogical(CPoint ptClient) const;
    CPoint LogicalToClient(CPoint ptLogical) const;
    // The logical area at the current zoom, in window pixels.
    CSize GetZoomedTotalSize() const;

protected:
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* e) override;

    // After a change of zoom; the view updates what shows it.
    virtual void OnZoomChanged() {}

private:
    void UpdateBars();
    long long ZoomLength(long long n) const { return n * m_nZoom / 100; }

    // Logical size of what the window shows now.
    CSize VisibleLogical() const;

    int m_nMapMode = MM_TEXT;
    CSize m_totalLog;
    CSize m_pageDev;
    CSize m_lineDev;
    CRect m_rcReach;
    bool m_bPageVisible = false;
    bool m_bLineVisible = false;
    int m_nZoom = 100;
};
