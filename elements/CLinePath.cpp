/*
 * Keeps a polyline as a list of points and answers what an editor asks of it: which vertex or
 * segment a point touches, how it is drawn, moved, bounded and stored. Dragging goes through
 * InsertVertex, which tries the vertices and then the segments and yields an index that SetVertex
 * accepts; Simplify removes vertices that have become superfluous. Both the hit search and
 * Simplify rest on SegmentHit, so a change to its tolerance rules alters what can be grabbed as
 * well as what is dropped.
 */
#include "elements/CLinePath.h"

#include "core/CArchive.h"
#include "elements/LineStyles.h"
#include "surface/CDC.h"
#include "surface/CGdiObject.h"

#include <algorithm>

namespace {

// Strictly between lo and hi; in 64 bits so that hostile coordinates cannot overflow.
bool Between(long long lo, long long v, long long hi) {
    return lo < v && v < hi;
}

} // namespace

// Vertical and horizontal segments are tested by plain ranges, slanted ones by the distance to the
// nearest point on the line. The comparisons with tol are strict, so tol 0 hits nothing. The ends
// of a vertical or horizontal segment do not count as on it, and a segment whose ends coincide is
// never hit.
bool CLinePath::SegmentHit(const CPoint& p, const CPoint& q, int x, int y, int tol) {
    const long long px = p.x, py = p.y, qx = q.x, qy = q.y;
    if (px == qx) {
        return Between(std::min(py, qy), y, std::max(py, qy)) && Between(px - tol, x, px + tol);
    }
    if (py == qy) {
        return Between(std::min(px, qx), x, std::max(px, qx)) && Between(py - tol, y, py + tol);
    }
    // The foot is computed on the endless line, so points outside the segment's box must be turned
    // away first. From here on neither coordinate difference is zero, so the slope and its inverse
    // below have no zero divisor.
    if (x < std::min(px, qx) || x > std::max(px, qx) || y < std::min(py, qy) ||
        y > std::max(py, qy)) {
        return false;
    }
    // The foot of the perpendicular, in single precision as lines have always been hit.
    float m = static_cast<float>(qy - py) / static_cast<float>(qx - px);
    float b = static_cast<float>(py) - m * static_cast<float>(px);
    float m2 = -1.0f / m;
    float b2 = static_cast<float>(y) - m2 * static_cast<float>(x);
    // Intersects the line with its perpendicular through (x, y). For p (0, 0), q (10, 10) and the
    // point (4, 6): m is 1, b is 0, m2 is -1, b2 is 10, so fy is -10 / -2 = 5 and fx is 5.
    float fy = (m2 * b - m * b2) / (m2 - m);
    float fx = (fy - b) / m;
    CPoint foot(TruncateToCoord(fx), TruncateToCoord(fy));
    double t = tol < 0 ? 5 : tol;
    return LineLength(CPoint(x, y), foot) < t;
}

// The first match in path order wins, even if a later vertex is nearer. *pFound is written only on
// a hit. As both limits are excluded, tol 1 accepts only the exact position.
int CLinePath::FindVertex(int x, int y, int tol, CPoint* pFound) const {
    int nIndex = 0;
    for (POSITION pos = m_points.GetHeadPosition(); pos; ++nIndex) {
        const CPoint& pt = m_points.GetNext(pos);
        const long long px = pt.x, py = pt.y;
        if (Between(px - tol, x, px + tol) && Between(py - tol, y, py + tol)) {
            if (pFound) {
                *pFound = pt;
            }
            return nIndex;
        }
    }
    return -1;
}

int CLinePath::HitSegment(int x, int y, int tol) const {
    POSITION pos = m_points.GetHeadPosition();
    if (!pos) {
        return -1;
    }
    CPoint prev = m_points.GetNext(pos);
    // Segment k joins vertices k - 1 and k, so a path of one point has no segment and gives -1.
    for (int k = 1; pos; ++k) {
        const CPoint& pt = m_points.GetNext(pos);
        if (SegmentHit(prev, pt, x, y, tol)) {
            return k;
        }
        prev = pt;
    }
    return -1;
}

int CLinePath::InsertVertex(int x, int y, int tol) {
    // Vertices are tried before segments, so that a press near an existing vertex picks it up
    // instead of adding another one beside it.
    int nIndex = FindVertex(x, y, tol);
    if (nIndex >= 0) {
        return nIndex;
    }
    int k = HitSegment(x, y, tol);
    if (k < 0) {
        // Off the path: nothing to drag, and the path stays as it was.
        return -1;
    }
    // Inserting before the segment's end vertex gives the new point index k. It takes the pressed
    // position itself, not the nearest point on the line: with tol 5, (40, 2) on the path (0, 0),
    // (100, 0) gives (0, 0), (40, 2), (100, 0) and returns 1.
    m_points.InsertBefore(m_points.FindIndex(k), CPoint(x, y));
    return k;
}

// Looks at three neighbours p, m, q at a time and removes the middle one when it hits the segment
// p to q. The first and last points are never in the middle, so they stay.
void CLinePath::Simplify(int tol) {
    POSITION pos = m_points.GetHeadPosition();
    while (pos) {
        POSITION posMid = pos;
        const CPoint& p = m_points.GetNext(posMid);
        if (!posMid) {
            break;
        }
        POSITION posLast = posMid;
        const CPoint& m = m_points.GetNext(posLast);
        if (!posLast) {
            break;
        }
        const CPoint& q = m_points.GetAt(posLast);
        if (SegmentHit(p, q, m.x, m.y, tol)) {
            // Removing the middle node leaves pos valid, and the next round tests p against its
            // new neighbours.
            m_points.RemoveAt(posMid);
            // Only the triple ending at p has changed before p, so stepping back one point
            // gives what starting again from the first point would.
            POSITION posPrev = pos;
            m_points.GetPrev(posPrev);
            if (posPrev) {
                pos = posPrev;
            }
        } else {
            m_points.GetNext(pos);
        }
    }
}

void CLinePath::Draw(CDC* pDC) const {
    POSITION pos = m_points.GetHeadPosition();
    if (!pos) {
        return;
    }
    pDC->MoveTo(m_points.GetNext(pos));
    while (pos) {
        const CPoint& pt = m_points.GetNext(pos);
        pDC->LineTo(pt);
        pDC->MoveTo(pt);
    }
}

void CLinePath::DrawStyled(CDC* pDC, int nLineStyle) const {
    // Inverting twice restores the surface, so feedback must be stroked identically each time; it
    // therefore bypasses the pen and colours set up below.
    if (pDC->GetROP2() == R2_NOT) {
        Draw(pDC);
        return;
    }
    LOGPEN lp{};
    pDC->GetCurrentPen()->GetLogPen(&lp);
    CPen pen(nLineStyle != LINE_SOLID ? PS_DOT : PS_SOLID, 1, lp.lopnColor);
    CPen* pOldPen = pDC->SelectObject(&pen);
    // A dotted pen fills its gaps with the background colour when the background mode is opaque,
    // so the gaps come out white.
    const COLORREF crOldBk = pDC->SetBkColor(RGB(255, 255, 255));
    const COLORREF crOldText = pDC->SetTextColor(RGB(0, 0, 0));
    Draw(pDC);
    pDC->SetTextColor(crOldText);
    pDC->SetBkColor(crOldBk);
    // The caller's pen goes back before the new one is deleted, because a pen must not be deleted
    // while it is selected.
    pDC->SelectObject(pOldPen);
    pen.DeleteObject();
}

void CLinePath::Offset(int dx, int dy) {
    for (POSITION pos = m_points.GetHeadPosition(); pos;) {
        CPoint& pt = m_points.GetNext(pos);
        // The sum is formed in 64 bits before it is clamped, so it cannot wrap. A point that was
        // clamped does not return to its old place when the opposite offset is applied.
        pt.x = ClampToCoord(static_cast<long long>(pt.x) + dx);
        pt.y = ClampToCoord(static_cast<long long>(pt.y) + dy);
    }
}

void CLinePath::SetVertex(int nIndex, int x, int y) {
    POSITION pos = m_points.FindIndex(nIndex);
    if (pos) {
        m_points.SetAt(pos, CPoint(x, y));
    }
}

void CLinePath::ExtendBounds(CRect* pBounds) const {
    for (POSITION pos = m_points.GetHeadPosition(); pos;) {
        ExtendBounds(pBounds, m_points.GetNext(pos));
    }
}

// Each side is tested on its own, so the first point sets all four. Starting from four times -1,
// the points (10, 20) and (4, 30) give left 4, top 20, right 10, bottom 30.
void CLinePath::ExtendBounds(CRect* pBounds, const CPoint& pt) {
    if (pBounds->left == -1 || pBounds->left > pt.x) {
        pBounds->left = pt.x;
    }
    if (pBounds->right == -1 || pBounds->right < pt.x) {
        pBounds->right = pt.x;
    }
    if (pBounds->top == -1 || pBounds->top > pt.y) {
        pBounds->top = pt.y;
    }
    if (pBounds->bottom == -1 || pBounds->bottom < pt.y) {
        pBounds->bottom = pt.y;
    }
}

CLinePath* CLinePath::CopyOf(const CLinePath* pPath) {
    return pPath ? pPath->Clone() : new CLinePath;
}

// A missing path and an empty one leave the same record, a count of 0. The caller reads the count
// back and hands it to LoadPoints.
void CLinePath::StorePoints(CArchive& ar, const CLinePath* pPath) {
    const int nCount = pPath ? pPath->m_points.GetCount() : 0;
    ar << nCount;
    if (pPath) {
        for (POSITION pos = pPath->m_points.GetHeadPosition(); pos;) {
            ar << pPath->m_points.GetNext(pos);
        }
    }
}

std::unique_ptr<CLinePath> CLinePath::LoadPoints(CArchive& ar, int nCount) {
    // The unique_ptr frees the partly read path if reading throws. A count of 0 or less gives an
    // empty path.
    auto pPath = std::make_unique<CLinePath>();
    for (int i = 0; i < nCount; ++i) {
        CPoint pt;
        ar >> pt;
        pPath->m_points.AddTail(pt);
    }
    return pPath;
}

CLinePath* CLinePath::Clone() const {
    CLinePath* pCopy = new CLinePath;
    pCopy->m_points.AddTail(m_points);
    return pCopy;
}

// With fewer than two points the result is a default CPoint, which cannot be told from a real one,
// hence the precondition.
CPoint CLinePath::GetSecondPoint() const {
    POSITION pos = m_points.FindIndex(1);
    return pos ? m_points.GetAt(pos) : CPoint();
}

CPoint CLinePath::GetSecondLastPoint() const {
    POSITION pos = m_points.GetTailPosition();
    if (!pos) {
        return CPoint();
    }
    m_points.GetPrev(pos);
    return pos ? m_points.GetAt(pos) : CPoint();
}

BOOL CLinePath::FindArrowAim(CPoint pt, BOOL bAtStart, CPoint* pAim) const {
    POSITION pos = bAtStart ? m_points.GetHeadPosition() : m_points.GetTailPosition();
    if (!pos) {
        return FALSE;
    }
    // Steps over the end point itself without comparing it. Repeated points are then skipped,
    // since they would give the arrow no direction: for (0, 0), (0, 0), (5, 0) and pt (0, 0) at
    // the start, the aim is (5, 0).
    bAtStart ? m_points.GetNext(pos) : m_points.GetPrev(pos);
    while (pos) {
        const CPoint& next = bAtStart ? m_points.GetNext(pos) : m_points.GetPrev(pos);
        if (next != pt) {
            *pAim = next;
            return TRUE;
        }
    }
    return FALSE;
}

// Overwrites the point in place, so indices and the point count stay as they are. In a path of one
// point this and SetLastPoint change the same point.
void CLinePath::SetFirstPoint(int x, int y) {
    if (!m_points.IsEmpty()) {
        m_points.GetHead() = CPoint(x, y);
    }
}

void CLinePath::SetLastPoint(int x, int y) {
    if (!m_points.IsEmpty()) {
        m_points.GetTail() = CPoint(x, y);
    }
}
