#include "framework/CScrollView.h"

#include "surface/CDC.h"

#include <QScrollBar>
#include <algorithm>

const CSize CScrollView::sizeDefault(0, 0);

CScrollView::CScrollView(QWidget* pParent) : CView(pParent) {}

void CScrollView::SetScrollSizes(int nMapMode, CSize sizeTotal, const CSize& sizePage,
                                 const CSize& sizeLine) {
    m_nMapMode = nMapMode;
    m_totalLog = CSize(std::max(0, static_cast<int>(sizeTotal.cx)),
                       std::max(0, static_cast<int>(sizeTotal.cy)));
    m_pageDev = sizePage == sizeDefault ? CSize(m_totalLog.cx / 10, m_totalLog.cy / 10) : sizePage;
    m_lineDev = sizeLine == sizeDefault ? CSize(m_pageDev.cx / 10, m_pageDev.cy / 10) : sizeLine;
    UpdateBars();
    Invalidate();
}

void CScrollView::GetDeviceScrollSizes(int& nMapMode, CSize& sizeTotal, CSize& sizePage,
                                       CSize& sizeLine) const {
    nMapMode = m_nMapMode;
    sizeTotal = m_totalLog;
    sizePage = m_pageDev;
    sizeLine = m_lineDev;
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
    pDC->SetViewportOrg(-pos.x, -pos.y);
}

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
    pH->setRange(0, std::max(0, static_cast<int>(m_totalLog.cx) - client.width()));
    pV->setRange(0, std::max(0, static_cast<int>(m_totalLog.cy) - client.height()));
    // Qt needs steps of at least one; the stored sizes stay as set.
    pH->setPageStep(std::max(1, static_cast<int>(m_pageDev.cx)));
    pV->setPageStep(std::max(1, static_cast<int>(m_pageDev.cy)));
    pH->setSingleStep(std::max(1, static_cast<int>(m_lineDev.cx)));
    pV->setSingleStep(std::max(1, static_cast<int>(m_lineDev.cy)));
}
