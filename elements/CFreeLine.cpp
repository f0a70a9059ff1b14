/*
 * Draws, edits and stores a free polyline, which consists of a style, two arrowhead flags and a
 * CLinePath that the object owns. The geometry is passed on to the path, and this class adds the
 * arrowheads and the checks on loading. A default-constructed line has no path until Serialize,
 * SetPath or Clone supplies one, so the drawing and editing methods accept a null path and then do
 * nothing or report no hit.
 */
#include "elements/CFreeLine.h"

#include "core/CCatalogue.h"

#include "core/CArchive.h"
#include "core/CException.h"
#include "surface/CDC.h"

#include <memory>
#include <utility>

IMPLEMENT_SERIAL(CFreeLine, CObject, 1)

namespace {

// The open arrowhead at an end of the path, pointing away from the point after it. A run of
// points equal to the tip is skipped, so a zero-length end segment still points along the
// line; a line whose points all coincide gets no arrowhead.
void DrawArrowHead(CDC* pDC, const CLinePath& path, bool bAtStart) {
    // GetHead and GetTail need a point in the list; Draw calls this only for paths of two or more.
    const CPoint tip = bAtStart ? path.m_points.GetHead() : path.m_points.GetTail();
    CPoint aim;
    if (!path.FindArrowAim(tip, bAtStart, &aim)) {
        return;
    }
    // Each wing is 10 units long and comes from turning a point on the line by 30 degrees about
    // the tip. With the tip at (0, 0) and the line running to the right, that point is (10, 0) and
    // the wings end about 8.7 along and 5 to either side, before truncation.
    CPoint back = PointToward(tip, aim, 10.0f);
    CPoint wing1 = RotatePoint(tip, back, 30 * ANGLE_DEGREE);
    CPoint wing2 = RotatePoint(tip, back, -30 * ANGLE_DEGREE);
    pDC->MoveTo(tip);
    pDC->LineTo(wing1);
    pDC->MoveTo(tip);
    pDC->LineTo(wing2);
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
    // Inverting feedback is solid with the caller's pen, whatever the style.
    m_pPath->DrawStyled(pDC, m_nStyle);
    // Arrowheads always with the caller's pen, so they are never dotted.
    if (m_pPath->m_points.GetCount() >= 2) {
        // Only the exact value 1 draws a head, which is why Serialize refuses flags other than
        // FALSE and TRUE.
        if (m_bArrowStart == 1) {
            DrawArrowHead(pDC, *m_pPath, true);
        }
        if (m_bArrowEnd == 1) {
            DrawArrowHead(pDC, *m_pPath, false);
        }
    }
}

BOOL CFreeLine::HitTest(int x, int y, int tol) const {
    if (!m_pPath) {
        return FALSE;
    }
    // Both searches answer an index or -1, so 0 is a hit and the comparison must be >= 0.
    return m_pPath->FindVertex(x, y, tol) >= 0 || m_pPath->HitSegment(x, y, tol) >= 0;
}

CRect CFreeLine::GetBounds() const {
    // Without a path the rectangle stays at -1 on all sides, which callers must read as no bounds.
    CRect rc(-1, -1, -1, -1);
    if (m_pPath) {
        m_pPath->ExtendBounds(&rc);
    }
    return rc;
}

void CFreeLine::Offset(int dx, int dy) {
    if (m_pPath) {
        m_pPath->Offset(dx, dy);
    }
}

// Answers -1 without a path as well, and pFound is then not written.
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

// SetPath and Serialize replace the path, so an index obtained before them must not be used here.
void CFreeLine::SetVertex(int nIndex, int x, int y) {
    if (m_pPath) {
        m_pPath->SetVertex(nIndex, x, y);
    }
}

CFreeLine* CFreeLine::Clone() const {
    // The unique_ptr frees the half-built copy if copying the path throws. The default constructor
    // is used so that the points are not simplified again.
    auto pCopy = std::make_unique<CFreeLine>();
    pCopy->m_nStyle = m_nStyle;
    pCopy->m_bArrowStart = m_bArrowStart;
    pCopy->m_bArrowEnd = m_bArrowEnd;
    pCopy->m_pPath = GetPathCopy();
    return pCopy.release();
}

CLinePath* CFreeLine::GetPathCopy() const {
    return CLinePath::CopyOf(m_pPath);
}

void CFreeLine::SetPath(const CLinePath* pPath) {
    // Copied before the old path is deleted, so pPath may be this line's own path, and a copy that
    // throws leaves the line unchanged.
    CLinePath* pCopy = CLinePath::CopyOf(pPath);
    delete m_pPath;
    m_pPath = pCopy;
}

void CFreeLine::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_nStyle << m_bArrowStart << m_bArrowEnd;
        CLinePath::StorePoints(ar, m_pPath);
        return;
    }
    // Everything is read into locals and checked first, and the members change only at the end, so
    // a refused record leaves the line as it was.
    int nStyle = 0;
    BOOL bArrowStart = FALSE;
    BOOL bArrowEnd = FALSE;
    int nCount = 0;
    ar >> nStyle >> bArrowStart >> bArrowEnd;
    // Other values would be drawn as one of these and saved altered from the dialog.
    if (nStyle != LINE_SOLID && nStyle != LINE_DOTTED) {
        throw CArchiveException(CArchiveException::generic, Tr("format.freeLineStyle").arg(nStyle));
    }
    // Pairs each flag with the catalogue key for its end, so one message serves both. The start is
    // tested first and is the one reported when both are bad.
    for (const auto& [nFlag, pszEnd] :
         {std::pair{bArrowStart, "format.freeLineStart"}, {bArrowEnd, "format.freeLineEnd"}}) {
        if (nFlag != FALSE && nFlag != TRUE) {
            throw CArchiveException(CArchiveException::generic,
                                    Tr("format.freeLineArrow").arg(Tr(pszEnd)).arg(nFlag));
        }
    }
    ar >> nCount;
    std::unique_ptr<CLinePath> pPath = CLinePath::LoadPoints(ar, nCount);
    // Tests the points actually loaded, while the message quotes the count stored in the file.
    // Fewer than two points make no segment to draw.
    if (pPath->m_points.GetCount() < 2) {
        throw CArchiveException(CArchiveException::generic,
                                Tr("format.freeLinePoints").arg(nCount));
    }
    m_nStyle = nStyle;
    m_bArrowStart = bArrowStart;
    m_bArrowEnd = bArrowEnd;
    // Nothing from here on can throw, so the old path can go before the new one is taken over.
    delete m_pPath;
    m_pPath = pPath.release();
}
