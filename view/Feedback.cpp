/*
 * Draws the tools' temporary figures by inverting what is under them, so nothing has to be saved
 * or repainted to remove one. Each figure is drawn while a CInvertMode is alive, either directly
 * or through DrawInvertedLine.
 */
#include "view/Feedback.h"

#include "elements/CFreeLine.h"
#include "links/CLinkLine.h"
#include "surface/CDC.h"

namespace {

// Restores the drawing mode however the figure's drawing ends.
class CInvertMode {
public:
    // SetROP2 returns the mode it replaces, which the destructor puts back.
    explicit CInvertMode(CDC* pDC) : m_pDC(pDC), m_nOldMode(pDC->SetROP2(R2_NOT)) {}
    ~CInvertMode() { m_pDC->SetROP2(m_nOldMode); }
    CInvertMode(const CInvertMode&) = delete;
    CInvertMode& operator=(const CInvertMode&) = delete;

private:
    CDC* m_pDC;
    int m_nOldMode;
};

} // namespace

void DrawInvertedRect(CDC* pDC, const CRect& rect) {
    CInvertMode mode(pDC);
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(rect.right, rect.top);
    pDC->LineTo(rect.right, rect.bottom);
    pDC->LineTo(rect.left, rect.bottom);
    pDC->LineTo(rect.left, rect.top);
}

void DrawInvertedLine(CDC* pDC, int x1, int y1, int x2, int y2) {
    CInvertMode mode(pDC);
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

void MoveInvertedLine(CDC* pDC, CPoint ptFrom, CPoint& ptLast, int x, int y) {
    // The old line is erased first, while ptLast still holds the end it was drawn to.
    DrawInvertedLine(pDC, ptFrom.x, ptFrom.y, ptLast.x, ptLast.y);
    ptLast = CPoint(x, y);
    DrawInvertedLine(pDC, ptFrom.x, ptFrom.y, x, y);
}

void DrawInvertedPath(CDC* pDC, const CList<CPoint>& points, CPoint ptLast) {
    POSITION pos = points.GetHeadPosition();
    // Without a first point there is no rubber band either; with one point only the band is drawn.
    if (!pos) {
        return;
    }
    CPoint ptFrom = points.GetNext(pos);
    while (pos) {
        const CPoint pt = points.GetNext(pos);
        DrawInvertedLine(pDC, ptFrom.x, ptFrom.y, pt.x, pt.y);
        ptFrom = pt;
    }
    DrawInvertedLine(pDC, ptFrom.x, ptFrom.y, ptLast.x, ptLast.y);
}

void DrawInvertedLink(CDC* pDC, CLinkLine* pLink) {
    CInvertMode mode(pDC);
    // The layout is calculated at each call, so the link must not change between the drawing that
    // shows it and the one that erases it.
    pLink->CalcLayout(pDC);
    pLink->Draw(pDC);
}

void DrawInvertedFreeLine(CDC* pDC, CFreeLine* pFreeLine) {
    CInvertMode mode(pDC);
    pFreeLine->CalcLayout(pDC);
    pFreeLine->Draw(pDC);
}
