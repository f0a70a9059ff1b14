#pragma once

#include "core/CSize.h"
#include "framework/CView.h"

constexpr int MM_TEXT = 1;

// A view over a logical area larger than its window, one unit per pixel, scrolled by the
// scroll bars and the wheel. OnPrepareDC moves the surface's origin to minus the scroll
// position so OnDraw and the tools work in logical coordinates.
class CScrollView : public CView {
    Q_OBJECT

public:
    // Page step one tenth of the total size, line step one tenth of a page.
    static const CSize sizeDefault;

    explicit CScrollView(QWidget* pParent = nullptr);

    void SetScrollSizes(int nMapMode, CSize sizeTotal, const CSize& sizePage = sizeDefault,
                        const CSize& sizeLine = sizeDefault);
    CSize GetTotalSize() const { return m_totalLog; }
    void GetDeviceScrollSizes(int& nMapMode, CSize& sizeTotal, CSize& sizePage,
                              CSize& sizeLine) const;
    CPoint GetScrollPosition() const;
    CPoint GetDeviceScrollPosition() const { return GetScrollPosition(); }
    // Clamped to the scrollable range.
    void ScrollToPosition(CPoint pt);

    void OnPrepareDC(CDC* pDC) override;

protected:
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void UpdateBars();

    int m_nMapMode = MM_TEXT;
    CSize m_totalLog;
    CSize m_pageDev;
    CSize m_lineDev;
};
