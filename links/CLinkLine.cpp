/*
 * Draws a link between two icons and keeps the route between them, an owned path whose first and
 * last vertices belong to the ends. CalcLayout measures the end texts, then Draw pins the path to
 * the icon centres, finds where it crosses each icon's border, draws symbols and labels there and
 * shortens the path to begin beyond the symbols. Hit tests and bounds read the boxes and the path
 * as the last Draw left them, so they follow a moved icon only after the next one. The editing
 * methods pass to the path, and Serialize replaces a link only once its whole record has been
 * read.
 */
#include "links/CLinkLine.h"

#include "core/CCatalogue.h"

#include "core/CArchive.h"
#include "core/CException.h"
#include "elements/ArrowGeometry.h"
#include "elements/CClassIcon.h"
#include "elements/CLinePath.h"
#include "surface/CDC.h"
#include "surface/CGdiObject.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

IMPLEMENT_SERIAL(CLinkLine, CObject, 1)

namespace {

constexpr float ARROW_LENGTH = 15.0f;
constexpr int ARROW_HALF_ANGLE = 30;
// These match the 20 x 20 square of CLinkEnd::EndBoxFor, so a diamond or triangle fills the box
// that hit tests use. Change them together.
constexpr int SYMBOL_LENGTH = 20;
constexpr int SYMBOL_HALF_WIDTH = 10;

// The point nOut units away from the icon across nSide and nAcross units along that side
// (negative: toward the smaller coordinate). Saturates for icons at the ends of the range.
CPoint Outward(int x, int y, int nSide, int nOut, int nAcross) {
    // Sums are formed in 64 bits, so they cannot wrap before they are clamped. For (100, 50) with
    // nOut 20 and nAcross -10, the right side gives (120, 40) and the top side (90, 30).
    long long dx = 0;
    long long dy = 0;
    switch (nSide) {
    case SIDE_TOP:
        dx = nAcross;
        dy = -nOut;
        break;
    case SIDE_LEFT:
        dx = -nOut;
        dy = nAcross;
        break;
    case SIDE_RIGHT:
        dx = nOut;
        dy = nAcross;
        break;
    case SIDE_BOTTOM:
    default:
        dx = nAcross;
        dy = nOut;
        break;
    }
    return CPoint(ClampToCoord(x + dx), ClampToCoord(y + dy));
}

COLORREF CurrentPenColor(CDC* pDC) {
    LOGPEN logPen{};
    pDC->GetCurrentPen()->GetLogPen(&logPen);
    return logPen.lopnColor;
}

} // namespace

// Loading and Clone start from this empty link and fill it in afterwards; Draw does nothing until
// it has both icons and a path.
CLinkLine::CLinkLine() = default;

// Both icons must be given, since their centres become the path's end vertices. The caller's via
// list itself grows when a loop is added to a self-link.
CLinkLine::CLinkLine(int nKindA, CClassIcon* pIconA, int nKindB, CClassIcon* pIconB,
                     CList<CPoint>& via) {
    m_endA.m_nKind = nKindA;
    m_endA.m_pIcon = pIconA;
    m_endB.m_nKind = nKindB;
    m_endB.m_pIcon = pIconB;

    // A self-link whose route never leaves the icon would collapse onto it; give it a loop
    // over the top-right corner instead.
    if (pIconA == pIconB) {
        bool bLeaves = false;
        for (POSITION pos = via.GetHeadPosition(); pos;) {
            if (!pIconA->HitTest(via.GetNext(pos))) {
                bLeaves = true;
                break;
            }
        }
        if (!bLeaves) {
            // For an icon spanning (100, 100) to (200, 160) with its centre at (150, 130), this
            // adds (150, 80), (220, 80) and (220, 130): the link leaves through the top and comes
            // back in through the right side.
            const CRect rc = pIconA->GetRect();
            const CPoint ptCenter = pIconA->GetCenter();
            const int yAbove = ClampToCoord(rc.top - 20LL);
            const int xBeyond = ClampToCoord(rc.right + 20LL);
            via.AddTail(CPoint(ptCenter.x, yAbove));
            via.AddTail(CPoint(xBeyond, yAbove));
            via.AddTail(CPoint(xBeyond, ptCenter.y));
        }
    }

    m_pPath = new CLinePath;
    m_pPath->m_points.AddTail(pIconA->GetCenter());
    m_pPath->m_points.AddTail(via);
    m_pPath->m_points.AddTail(pIconB->GetCenter());
}

// The link owns its path but not its icons, which other links may share.
CLinkLine::~CLinkLine() {
    delete m_pPath;
}

CPoint CLinkLine::FindBorderPoint(int x1, int y1, int x2, int y2, const CRect& rect, int* pSide) {
    auto result = [pSide](CPoint pt, int nSide) {
        if (pSide) {
            *pSide = nSide;
        }
        return pt;
    };

    // Lines parallel to an axis are settled here because the slanted case divides by the x
    // difference and by the slope. They take the edge they head for without checking that the
    // neighbour lies beyond it.
    if (x1 == x2) {
        if (y1 < y2) {
            return result(CPoint(x1, rect.bottom), SIDE_BOTTOM);
        }
        if (y2 < y1) {
            return result(CPoint(x1, rect.top), SIDE_TOP);
        }
    }
    if (y1 == y2) {
        if (x2 < x1) {
            return result(CPoint(rect.left, y1), SIDE_LEFT);
        }
        if (x1 < x2) {
            return result(CPoint(rect.right, y1), SIDE_RIGHT);
        }
    }
    if (x1 != x2 && y1 != y2) {
        // Single precision, as links have always been attached. The differences are formed in
        // 64 bits; with both non-zero, m is finite and non-zero and so is every candidate.
        const float m = static_cast<float>(static_cast<long long>(y2) - y1) /
                        static_cast<float>(static_cast<long long>(x2) - x1);
        const float b = static_cast<float>(y1) - m * static_cast<float>(x1);
        const double minX = std::min(x1, x2);
        const double maxX = std::max(x1, x2);
        const double minY = std::min(y1, y2);
        const double maxY = std::max(y1, y2);
        // Candidates are truncated before any check, and converted to int only once they lie
        // on the rectangle's edge, so they are in range.
        auto onSegment = [&](double X, double Y) {
            // The rectangle test alone would also accept the crossing behind the centre, on the
            // line's extension; this keeps only crossings between the two points. The smaller
            // coordinate counts as inside and the larger does not.
            return minX <= X && X < maxX && minY <= Y && Y < maxY;
        };
        auto crossHorizontal = [&](int nEdge) -> std::optional<int> {
            const double X = std::trunc(static_cast<double>((static_cast<float>(nEdge) - b) / m));
            if (rect.left <= X && X <= rect.right && onSegment(X, nEdge)) {
                return static_cast<int>(X);
            }
            return std::nullopt;
        };
        auto crossVertical = [&](int nEdge) -> std::optional<int> {
            const double Y = std::trunc(static_cast<double>(static_cast<float>(nEdge) * m + b));
            if (rect.top <= Y && Y <= rect.bottom && onSegment(nEdge, Y)) {
                return static_cast<int>(Y);
            }
            return std::nullopt;
        };

        // The order decides corners. From (0, 0) in a rectangle from (-20, -10) to (20, 10), a
        // line to (100, 50) meets the corner (20, 10) and is reported as bottom, not right. A line
        // to (100, 25) would meet the bottom at x = 40, outside the rectangle, so it leaves on the
        // right at (20, 5).
        if (const auto x = crossHorizontal(rect.top)) {
            return result(CPoint(*x, rect.top), SIDE_TOP);
        }
        if (const auto x = crossHorizontal(rect.bottom)) {
            return result(CPoint(*x, rect.bottom), SIDE_BOTTOM);
        }
        if (const auto y = crossVertical(rect.right)) {
            return result(CPoint(rect.right, *y), SIDE_RIGHT);
        }
        if (const auto y = crossVertical(rect.left)) {
            return result(CPoint(rect.left, *y), SIDE_LEFT);
        }
    }
    // No direction, or the neighbour lies inside the icon.
    return result(CPoint(x1, rect.bottom), SIDE_BOTTOM);
}

// Takes a point 15 units back along the line and turns it 30 degrees each way about the tip, so
// each barb ends about 13 units back and 7.5 to the side.
void CLinkLine::CalcArrowBarbs(CPoint tip, CPoint toward, CPoint* pWing1, CPoint* pWing2) {
    const CPoint ptBack = PointToward(tip, toward, ARROW_LENGTH);
    *pWing1 = RotatePoint(tip, ptBack, ARROW_HALF_ANGLE * ANGLE_DEGREE);
    *pWing2 = RotatePoint(tip, ptBack, -ARROW_HALF_ANGLE * ANGLE_DEGREE);
}

// Must run before Draw, which takes the qualifier and label sizes from here. Running it with end
// labels turned off clears the label sizes, and the next Draw then drops their rectangles.
void CLinkLine::CalcLayout(CDC* pDC) {
    m_endA.CalcLayout(pDC, m_bEndLabels);
    m_endB.CalcLayout(pDC, m_bEndLabels);
}

void CLinkLine::Draw(CDC* pDC) {
    // Only a link that was never read completely lacks these.
    if (!m_pPath || m_pPath->m_points.GetCount() < 2 || !m_endA.m_pIcon || !m_endB.m_pIcon) {
        return;
    }

    const CPoint ptCenterA = m_endA.m_pIcon->GetCenter();
    const CPoint ptCenterB = m_endB.m_pIcon->GetCenter();
    // The last Draw left the ends at the symbols, and the icons may have moved since, so both go
    // back to the centres. Both must be set before either neighbour is read: on a path of two
    // vertices, each end's neighbour is the other end.
    m_pPath->SetFirstPoint(ptCenterA.x, ptCenterA.y);
    m_pPath->SetLastPoint(ptCenterB.x, ptCenterB.y);
    const CPoint ptNextA = m_pPath->GetSecondPoint();
    const CPoint ptNextB = m_pPath->GetSecondLastPoint();

    int nSideA = SIDE_BOTTOM;
    int nSideB = SIDE_BOTTOM;
    const CPoint ptBorderA = FindBorderPoint(ptCenterA.x, ptCenterA.y, ptNextA.x, ptNextA.y,
                                             m_endA.m_pIcon->GetRect(), &nSideA);
    const CPoint ptBorderB = FindBorderPoint(ptCenterB.x, ptCenterB.y, ptNextB.x, ptNextB.y,
                                             m_endB.m_pIcon->GetRect(), &nSideB);

    // Symbols use the caller's pen as it is: solid even on a dotted link.
    const CPoint ptStartA = DrawEnd(m_endA, ptBorderA, nSideA, TRUE, pDC);
    const CPoint ptStartB = DrawEnd(m_endB, ptBorderB, nSideB, FALSE, pDC);
    DrawLabel(m_endA, ptBorderA, nSideA, ptNextA, pDC);
    DrawLabel(m_endB, ptBorderB, nSideB, ptNextB, pDC);
    // The ends move only after both symbols are drawn, because the search for an arrow's aim
    // expects the centres as end vertices. The path stays shortened after drawing, so a line hit
    // test does not reach into the icons.
    m_pPath->SetFirstPoint(ptStartA.x, ptStartA.y);
    m_pPath->SetLastPoint(ptStartB.x, ptStartB.y);

    // Drag feedback strokes with the caller's pen; the line style plays no part there.
    m_pPath->DrawStyled(pDC, m_nLineStyle);
}

// Returns the point where the line must begin, as DrawEndSymbol and DrawQualifier do.
CPoint CLinkLine::DrawEnd(CLinkEnd& end, CPoint ptBorder, int nSide, BOOL bAtStart, CDC* pDC) {
    if (end.m_nKind != END_DIRECTED) {
        return DrawEndSymbol(end, ptBorder.x, ptBorder.y, nSide, pDC);
    }
    // The arrow's tip touches the icon and the path begins at the tip.
    end.m_rcBox = CLinkEnd::EndBoxFor(ptBorder.x, ptBorder.y, nSide);
    // It points back along the line: a vertex on the tip itself gives no direction, so, as on
    // free lines, the first vertex beyond it does. The icon's centre, still the end vertex
    // here, is skipped.
    CPoint ptAim;
    // Without a direction no arrow is drawn, but the end box is already set, so the end can still
    // be hit.
    if (!m_pPath->FindArrowAim(ptBorder, bAtStart, &ptAim)) {
        return ptBorder;
    }
    CPoint ptWing1;
    CPoint ptWing2;
    CalcArrowBarbs(ptBorder, ptAim, &ptWing1, &ptWing2);
    pDC->MoveTo(ptBorder);
    pDC->LineTo(ptWing1);
    pDC->MoveTo(ptBorder);
    pDC->LineTo(ptWing2);
    return ptBorder;
}

CPoint CLinkLine::DrawEndSymbol(CLinkEnd& end, int x, int y, int nSide, CDC* pDC) {
    // Even a plain association, which has no symbol, gets this square, so that HitEndBox can find
    // its end. A qualifier replaces it with its own box.
    end.m_rcBox = CLinkEnd::EndBoxFor(x, y, nSide);
    const CPoint ptNear(x, y);
    switch (end.m_nKind) {
    case END_AGGREGATION:
    case END_COMPOSITION: {
        // On the right side at (100, 50) the corners are (100, 50), (110, 40), (120, 50) and (110,
        // 60). The line begins at the far corner (120, 50), so it does not cross the hollow
        // diamond.
        const CPoint pts[4] = {ptNear, Outward(x, y, nSide, SYMBOL_HALF_WIDTH, -SYMBOL_HALF_WIDTH),
                               Outward(x, y, nSide, SYMBOL_LENGTH, 0),
                               Outward(x, y, nSide, SYMBOL_HALF_WIDTH, SYMBOL_HALF_WIDTH)};
        if (end.m_nKind == END_AGGREGATION) {
            pDC->MoveTo(pts[0]);
            pDC->LineTo(pts[1]);
            pDC->LineTo(pts[2]);
            pDC->LineTo(pts[3]);
            pDC->LineTo(pts[0]);
        } else {
            // Filled in the pen's colour, so a selected link is red throughout.
            CBrush brush(CurrentPenColor(pDC));
            CRgn rgn;
            rgn.CreatePolygonRgn(pts, 4, ALTERNATE);
            pDC->FillRgn(&rgn, &brush);
            rgn.DeleteObject();
            brush.DeleteObject();
        }
        return pts[2];
    }
    case END_GENERALIZATION: {
        const CPoint ptBase1 = Outward(x, y, nSide, SYMBOL_LENGTH, -SYMBOL_HALF_WIDTH);
        const CPoint ptBase2 = Outward(x, y, nSide, SYMBOL_LENGTH, SYMBOL_HALF_WIDTH);
        pDC->MoveTo(ptNear);
        pDC->LineTo(ptBase1);
        pDC->LineTo(ptBase2);
        pDC->LineTo(ptNear);
        return Outward(x, y, nSide, SYMBOL_LENGTH, 0);
    }
    case END_QUALIFIER:
        return DrawQualifier(end, x, y, nSide, pDC);
    case END_ASSOCIATION:
    default:
        return ptNear;
    }
}

// The box is at least 30 x 10, even for an empty text, and the line begins at its far side. A 40 x
// 16 text on the right side at (100, 50) gives a box from (100, 41) to (140, 59) and a line from
// (140, 50).
CPoint CLinkLine::DrawQualifier(CLinkEnd& end, int x, int y, int nSide, CDC* pDC) {
    CPoint ptStart;
    const CRect rc = end.QualifierBoxFor(x, y, nSide, &ptStart);
    end.m_rcBox = rc;
    pDC->Rectangle(rc);
    // Feedback shows the outline only: inverted text would not read anyway.
    if (pDC->GetROP2() != R2_NOT) {
        // One unit in on every side keeps the text's rectangle off the border.
        const CRect rcText(ClampToCoord(rc.left + 1LL), ClampToCoord(rc.top + 1LL),
                           ClampToCoord(rc.right - 1LL), ClampToCoord(rc.bottom - 1LL));
        pDC->DrawText(end.m_strText, rcText, DT_CENTER);
    }
    return ptStart;
}

void CLinkLine::DrawLabel(CLinkEnd& end, CPoint ptBorder, int nSide, CPoint ptNext, CDC* pDC) {
    if (!end.HasLabel()) {
        // A rectangle left from an earlier Draw would still answer hit tests and widen the bounds.
        end.m_rcLabel = CRect(-1, -1, -1, -1);
        return;
    }
    // The direction lets the label give way to a slanted line. For a plain association on the
    // right side at (100, 50), with the next vertex at (200, 0) and a 30 x 12 label, the line
    // climbs 16 units over the label's depth, so the label moves up to (102, 18)-(132, 30).
    end.m_rcLabel = end.LabelRectFor(ptBorder.x, ptBorder.y, nSide,
                                     static_cast<long long>(ptNext.x) - ptBorder.x,
                                     static_cast<long long>(ptNext.y) - ptBorder.y);
    // As a qualifier's text: feedback shows the line only.
    if (pDC->GetROP2() != R2_NOT) {
        pDC->DrawText(end.m_strText, end.m_rcLabel, DT_NOCLIP);
    }
}

CRect CLinkLine::GetBounds() const {
    // -1 stands for "not yet set", as the bounds of element lists have always treated it.
    CRect rc(-1, -1, -1, -1);
    for (const CRect* pBox : {&m_endA.m_rcBox, &m_endB.m_rcBox}) {
        CLinePath::ExtendBounds(&rc, pBox->TopLeft());
        CLinePath::ExtendBounds(&rc, pBox->BottomRight());
    }
    for (const CRect* pLabel : {&m_endA.m_rcLabel, &m_endB.m_rcLabel}) {
        // An end without a label holds an empty rectangle and must add nothing.
        if (!pLabel->IsRectEmpty()) {
            CLinePath::ExtendBounds(&rc, pLabel->TopLeft());
            CLinePath::ExtendBounds(&rc, pLabel->BottomRight());
        }
    }
    if (m_pPath) {
        m_pPath->ExtendBounds(&rc);
    }
    return rc;
}

// Tests the line only; symbols, qualifiers and labels are found through HitEndBox.
BOOL CLinkLine::HitTest(int x, int y, int tol) const {
    if (!m_pPath) {
        return FALSE;
    }
    return m_pPath->FindVertex(x, y, tol) >= 0 || m_pPath->HitSegment(x, y, tol) >= 0 ? TRUE
                                                                                      : FALSE;
}

// End A wins where the boxes overlap. The pointer leads into this link, so it is valid only as
// long as the link, and after Reverse it stands for the opposite end.
CLinkEnd* CLinkLine::HitEndBox(int x, int y) {
    if (m_endA.HitBox(x, y)) {
        return &m_endA;
    }
    if (m_endB.HitBox(x, y)) {
        return &m_endB;
    }
    return nullptr;
}

int CLinkLine::FindVertex(int x, int y, int tol, CPoint* pFound) const {
    return m_pPath ? m_pPath->FindVertex(x, y, tol, pFound) : -1;
}

int CLinkLine::InsertVertex(int x, int y, int tol) {
    return m_pPath ? m_pPath->InsertVertex(x, y, tol) : -1;
}

// A new place for the first or last vertex lasts only until the next Draw, which puts the icon's
// centre there again.
void CLinkLine::SetVertex(int nIndex, int x, int y) {
    if (m_pPath) {
        m_pPath->SetVertex(nIndex, x, y);
    }
}

void CLinkLine::Simplify(int tol) {
    if (m_pPath) {
        m_pPath->Simplify(tol);
    }
}

// Moves the route only. The end boxes and labels stay until the next Draw, which also ties the
// ends to the icons again, wherever those are.
void CLinkLine::Offset(int dx, int dy) {
    if (m_pPath) {
        m_pPath->Offset(dx, dy);
    }
}

// The caller owns the copy.
CLinePath* CLinkLine::GetPathCopy() const {
    return CLinePath::CopyOf(m_pPath);
}

void CLinkLine::SetPath(const CLinePath* pPath) {
    // Copied before the old path is deleted, so passing the link's own path works.
    CLinePath* pCopy = CLinePath::CopyOf(pPath);
    delete m_pPath;
    m_pPath = pCopy;
}

// Ends and route must turn together, because Draw ties the first vertex to end A's icon and the
// last to end B's.
void CLinkLine::Reverse() {
    std::swap(m_endA, m_endB);
    if (m_pPath) {
        CList<CPoint> reversed;
        for (POSITION pos = m_pPath->m_points.GetHeadPosition(); pos;) {
            reversed.AddHead(m_pPath->m_points.GetNext(pos));
        }
        m_pPath->m_points.RemoveAll();
        m_pPath->m_points.AddTail(reversed);
    }
}

// The copy refers to the same icons but owns its path. Sizes and boxes are not carried over, so it
// needs CalcLayout and Draw before its ends can be hit.
CLinkLine* CLinkLine::Clone() const {
    auto pCopy = std::make_unique<CLinkLine>();
    for (auto [pFrom, pTo] : {std::pair{&m_endA, &pCopy->m_endA}, {&m_endB, &pCopy->m_endB}}) {
        pTo->m_nKind = pFrom->m_nKind;
        pTo->m_pIcon = pFrom->m_pIcon;
        pTo->m_strText = pFrom->m_strText;
    }
    // A copy is solid even when this link is dotted.
    pCopy->m_nLineStyle = LINE_SOLID;
    pCopy->m_bEndLabels = m_bEndLabels;
    pCopy->m_pPath = GetPathCopy();
    return pCopy.release();
}

CString CLinkLine::GetIconNameA() const {
    return m_endA.m_pIcon ? m_endA.m_pIcon->m_strName : CString();
}

CString CLinkLine::GetIconNameB() const {
    return m_endB.m_pIcon ? m_endB.m_pIcon->m_strName : CString();
}

// The order is end A, end B, line style, then the points. Whether end labels are shown is not part
// of the record.
void CLinkLine::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        m_endA.Serialize(ar);
        m_endB.Serialize(ar);
        ar << m_nLineStyle;
        CLinePath::StorePoints(ar, m_pPath);
        return;
    }

    // Everything is read aside first, so a record that fails leaves the link as it was.
    CLinkEnd endA = m_endA;
    endA.Serialize(ar);
    CLinkEnd endB = m_endB;
    endB.Serialize(ar);
    int nLineStyle = LINE_SOLID;
    ar >> nLineStyle;
    if (nLineStyle != LINE_SOLID && nLineStyle != LINE_DOTTED) {
        throw CArchiveException(CArchiveException::generic, Tr("format.linkStyle").arg(nLineStyle));
    }
    int nCount = 0;
    ar >> nCount;
    // The two ends alone take two vertices, and Draw skips any path with fewer.
    if (nCount < 2) {
        throw CArchiveException(CArchiveException::generic, Tr("format.linkPoints").arg(nCount));
    }
    std::unique_ptr<CLinePath> pPath = CLinePath::LoadPoints(ar, nCount);

    // All reading has succeeded by now, so the old path can go.
    delete m_pPath;
    m_pPath = pPath.release();
    m_endA = endA;
    m_endB = endB;
    m_nLineStyle = nLineStyle;
}
