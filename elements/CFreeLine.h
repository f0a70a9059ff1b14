#pragma once

#include "core/CList.h"
#include "core/CObject.h"
#include "core/CRect.h"
#include "core/Types.h"
#include "elements/CLinePath.h"
#include "elements/LineStyles.h"

class CArchive;
class CDC;

// An auxiliary polyline, not attached to any icon, optionally dotted and with open
// arrowheads. It has no colour of its own: it takes the colour of the caller's pen.
class CFreeLine : public CObject {
    DECLARE_SERIAL(CFreeLine)
public:
    // For reading only: the record sets every member.
    CFreeLine();
    // Copies the points and straightens them.
    CFreeLine(int nStyle, BOOL bArrowStart, BOOL bArrowEnd, const CList<CPoint>& points);
    CFreeLine(const CFreeLine&) = delete;
    CFreeLine& operator=(const CFreeLine&) = delete;
    ~CFreeLine() override;

    // A free line has no derived size.
    void CalcLayout(CDC* pDC);
    void Draw(CDC* pDC);
    BOOL HitTest(int x, int y, int tol) const;
    // Bounding rectangle of the points; -1 counts as not yet set.
    CRect GetBounds() const;
    void Offset(int dx, int dy);

    int FindVertex(int x, int y, int tol, CPoint* pFound = nullptr) const;
    int InsertVertex(int x, int y, int tol);
    void Simplify(int tol);
    // nIndex must be a valid point index, as InsertVertex returns it.
    void SetVertex(int nIndex, int x, int y);

    // Both owned by the caller.
    CFreeLine* Clone() const;
    CLinePath* GetPathCopy() const;
    // Replaces the path by a copy of pPath; the caller keeps pPath.
    void SetPath(const CLinePath* pPath);

    void Serialize(CArchive& ar) override;

    int m_nStyle;
    BOOL m_bArrowStart;
    BOOL m_bArrowEnd;
    CLinePath* m_pPath;
};
