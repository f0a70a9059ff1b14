#include "elements/CFreeLine.h"

#include "platform/CArchive.h"
#include "platform/CDC.h"
#include "platform/CException.h"

#include <memory>

IMPLEMENT_SERIAL(CFreeLine, CObject, 1)

namespace {

// The open arrowhead at tip, pointing away from the point after it along the path. A run of
// points equal to the tip is skipped, so a zero-length end segment still points along the
// line; a line whose points all coincide gets no arrowhead.
void DrawArrowHead(CDC* pDC, const CList<CPoint>& points, bool bAtStart) {
    POSITION pos = bAtStart ? points.GetHeadPosition() : points.GetTailPosition();
    if (!pos) {
        return;
    }
    const CPoint tip = bAtStart ? points.GetNext(pos) : points.GetPrev(pos);
    while (pos) {
        const CPoint& next = bAtStart ? points.GetNext(pos) : points.GetPrev(pos);
        if (next != tip) {
            CPoint back = PointToward(tip, next, 10.0f);
            CPoint wing1 = RotatePoint(tip, back, 30 * ANGLE_DEGREE);
            CPoint wing2 = RotatePoint(tip, back, -30 * ANGLE_DEGREE);
            pDC->MoveTo(tip);
            pDC->LineTo(wing1);
            pDC->MoveTo(tip);
            pDC->LineTo(wing2);
            return;
        }
    }
}

} // namespace

CFreeLine::CFreeLine()
    : m_nStyle(LINE_DOTTED), m_bArrowStart(FALSE), m_bArrowEnd(FALSE), m_pPath(nullptr) {}

CFreeLine::CFreeLine(int nStyle, BOOL bArrowStart, BOOL bArrowEnd, const CList<CPoint>& points)
    : m_nStyle(nStyle), m_bArrowStart(bArrowStart), m_bArrowEnd(bArrowEnd), m_pPath(new CLinePath) {
    m_pPath->m_points.AddTail(points);
    m_pPath->Simplify(PATH_TOLERANCE);
}

CFreeLine::~CFreeLine() {
    delete m_pPath;
}

void CFreeLine::CalcLayout(CDC*) {}

void CFreeLine::Draw(CDC* pDC) {
    if (!m_pPath) {
        return;
    }
    if (pDC->GetROP2() != R2_NOT) {
        LOGPEN lp{};
        pDC->GetCurrentPen()->GetLogPen(&lp);
        CPen pen(m_nStyle != LINE_SOLID ? PS_DOT : PS_SOLID, 1, lp.lopnColor);
        CPen* pOldPen = pDC->SelectObject(&pen);
        COLORREF crOldBk = pDC->SetBkColor(RGB(255, 255, 255));
        COLORREF crOldText = pDC->SetTextColor(RGB(0, 0, 0));
        m_pPath->Draw(pDC);
        pDC->SetTextColor(crOldText);
        pDC->SetBkColor(crOldBk);
        pDC->SelectObject(pOldPen);
        pen.DeleteObject();
    } else {
        // Inverting feedback: solid with the caller's pen, whatever the style.
        m_pPath->Draw(pDC);
    }
    // Arrowheads always with the caller's pen, so they are never dotted.
    if (m_pPath->m_points.GetCount() >= 2) {
        if (m_bArrowStart == 1) {
            DrawArrowHead(pDC, m_pPath->m_points, true);
        }
        if (m_bArrowEnd == 1) {
            DrawArrowHead(pDC, m_pPath->m_points, false);
        }
    }
}

BOOL CFreeLine::HitTest(int x, int y, int tol) const {
    if (!m_pPath) {
        return FALSE;
    }
    return m_pPath->FindVertex(x, y, tol) >= 0 || m_pPath->HitSegment(x, y, tol) >= 0;
}

CRect CFreeLine::GetBounds() const {
    CRect rc(-1, -1, -1, -1);
    if (!m_pPath) {
        return rc;
    }
    for (POSITION pos = m_pPath->m_points.GetHeadPosition(); pos;) {
        const CPoint& pt = m_pPath->m_points.GetNext(pos);
        if (rc.left == -1 || rc.left > pt.x) {
            rc.left = pt.x;
        }
        if (rc.right == -1 || rc.right < pt.x) {
            rc.right = pt.x;
        }
        if (rc.top == -1 || rc.top > pt.y) {
            rc.top = pt.y;
        }
        if (rc.bottom == -1 || rc.bottom < pt.y) {
            rc.bottom = pt.y;
        }
    }
    return rc;
}

void CFreeLine::Offset(int dx, int dy) {
    if (!m_pPath) {
        return;
    }
    for (POSITION pos = m_pPath->m_points.GetHeadPosition(); pos;) {
        CPoint& pt = m_pPath->m_points.GetNext(pos);
        pt.x = ClampToCoord(static_cast<long long>(pt.x) + dx);
        pt.y = ClampToCoord(static_cast<long long>(pt.y) + dy);
    }
}

int CFreeLine::FindVertex(int x, int y, int tol, CPoint* pFound) const {
    return m_pPath ? m_pPath->FindVertex(x, y, tol, pFound) : -1;
}

int CFreeLine::InsertVertex(int x, int y, int tol) {
    return m_pPath ? m_pPath->InsertVertex(x, y, tol) : -1;
}

void CFreeLine::Simplify(int tol) {
    if (m_pPath) {
        m_pPath->Simplify(tol);
    }
}

void CFreeLine::SetVertex(int nIndex, int x, int y) {
    if (!m_pPath) {
        return;
    }
    POSITION pos = m_pPath->m_points.FindIndex(nIndex);
    if (pos) {
        m_pPath->m_points.SetAt(pos, CPoint(x, y));
    }
}

CFreeLine* CFreeLine::Clone() const {
    auto pCopy = std::make_unique<CFreeLine>();
    pCopy->m_nStyle = m_nStyle;
    pCopy->m_bArrowStart = m_bArrowStart;
    pCopy->m_bArrowEnd = m_bArrowEnd;
    pCopy->m_pPath = GetPathCopy();
    return pCopy.release();
}

CLinePath* CFreeLine::GetPathCopy() const {
    return m_pPath ? m_pPath->Clone() : new CLinePath;
}

void CFreeLine::SetPath(const CLinePath* pPath) {
    CLinePath* pCopy = pPath ? pPath->Clone() : new CLinePath;
    delete m_pPath;
    m_pPath = pCopy;
}

void CFreeLine::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_nStyle << m_bArrowStart << m_bArrowEnd;
        ar << (m_pPath ? m_pPath->m_points.GetCount() : 0);
        if (m_pPath) {
            for (POSITION pos = m_pPath->m_points.GetHeadPosition(); pos;) {
                ar << m_pPath->m_points.GetNext(pos);
            }
        }
        return;
    }
    int nStyle = 0;
    BOOL bArrowStart = FALSE;
    BOOL bArrowEnd = FALSE;
    int nCount = 0;
    ar >> nStyle >> bArrowStart >> bArrowEnd >> nCount;
    // The count comes from the file: nothing is reserved for it, and every point read checks
    // the remaining data, so a count larger than the data ends with the data.
    auto pPath = std::make_unique<CLinePath>();
    for (int i = 0; i < nCount; ++i) {
        CPoint pt;
        ar >> pt;
        pPath->m_points.AddTail(pt);
    }
    if (pPath->m_points.GetCount() < 2) {
        throw CArchiveException(CArchiveException::generic,
                                QString::fromUtf8("自由線の点が2つ未満です (%1 点)").arg(nCount));
    }
    m_nStyle = nStyle;
    m_bArrowStart = bArrowStart;
    m_bArrowEnd = bArrowEnd;
    delete m_pPath;
    m_pPath = pPath.release();
}
