#pragma once

#include "core/CList.h"
#include "core/CObject.h"
#include "core/CPoint.h"
#include "core/CRect.h"
#include "elements/ArrowGeometry.h"

#include <memory>

class CArchive;
class CDC;

// The polyline of a link line or a free line. Its owner stores the points in files; the path
// itself has no run-time class record.
class CLinePath : public CObject {
public:
    CLinePath() = default;
    ~CLinePath() override = default;

    // Index of the first vertex strictly within tol of (x, y) on both axes, or -1.
    int FindVertex(int x, int y, int tol, CPoint* pFound = nullptr) const;
    // Number k (1 to n - 1) of the first segment that (x, y) hits, or -1.
    int HitSegment(int x, int y, int tol) const;
    // Index of a vertex at (x, y) for dragging: an existing one near it, or a new one inserted
    // into the segment hit; -1 when the point is on neither.
    int InsertVertex(int x, int y, int tol);
    // Drops every vertex that lies on the segment between its neighbours.
    void Simplify(int tol);
    // Draws every segment as its own move and line with the current pen.
    void Draw(CDC* pDC) const;
    // Strokes the path in the colour of the caller's pen, dotted unless nLineStyle is
    // LINE_SOLID; inverting feedback strokes with the caller's pen as it is.
    void DrawStyled(CDC* pDC, int nLineStyle) const;
    // An independent copy, owned by the caller.
    CLinePath* Clone() const;

    // Directions of the end segments; the path must hold at least two points.
    CPoint GetSecondPoint() const;
    CPoint GetSecondLastPoint() const;
    // Where an arrowhead with its tip at pt, at the start or the end of the path, points away
    // from: the first point after that end point, walking inward, that differs from pt. FALSE
    // when every one equals pt.
    BOOL FindArrowAim(CPoint pt, BOOL bAtStart, CPoint* pAim) const;
    // Link lines re-attach their ends with these; the path must not be empty.
    void SetFirstPoint(int x, int y);
    void SetLastPoint(int x, int y);

    // Moves every point, saturating at the ends of the coordinate range.
    void Offset(int dx, int dy);
    // Moves point nIndex; an index past the end changes nothing.
    void SetVertex(int nIndex, int x, int y);
    // Widens *pBounds to hold every point; -1 in a side counts as not yet set.
    void ExtendBounds(CRect* pBounds) const;
    static void ExtendBounds(CRect* pBounds, const CPoint& pt);

    // A copy of pPath, or an empty path where there is none; owned by the caller.
    static CLinePath* CopyOf(const CLinePath* pPath);
    // The record of a line's points: their count, then each point. No path stores none.
    static void StorePoints(CArchive& ar, const CLinePath* pPath);
    // Reads nCount points one at a time: the count comes from the file and is not trusted, so
    // a count larger than the data ends with the archive's end-of-file error rather than a
    // large allocation.
    static std::unique_ptr<CLinePath> LoadPoints(CArchive& ar, int nCount);

    // The segment test: does (x, y) lie on the segment from p to q within tol.
    static bool SegmentHit(const CPoint& p, const CPoint& q, int x, int y, int tol);

    CList<CPoint> m_points;
};
