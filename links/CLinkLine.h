#pragma once

#include "core/CList.h"
#include "core/CObject.h"
#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CString.h"
#include "core/Types.h"
#include "elements/LineStyles.h"
#include "links/CLinkEnd.h"
#include "links/EndKinds.h"

class CArchive;
class CClassIcon;
class CDC;
class CLinePath;

// A relationship line between two icons (possibly the same one). The link keeps only its
// intermediate vertices as lasting data: every Draw re-attaches the first and last vertex to
// the icons' borders, so links follow their icons. The colour is always the caller's pen.
class CLinkLine : public CObject {
    DECLARE_SERIAL(CLinkLine)

public:
    // For reading: no path until the record is read.
    CLinkLine();
    // From the centre of icon A through via to the centre of icon B. A self-link with no via
    // point outside the icon gets a loop around its top-right corner, appended to via.
    CLinkLine(int nKindA, CClassIcon* pIconA, int nKindB, CClassIcon* pIconB, CList<CPoint>& via);
    CLinkLine(const CLinkLine&) = delete;
    CLinkLine& operator=(const CLinkLine&) = delete;
    ~CLinkLine() override;

    // Where the line from the centre (x1, y1) toward (x2, y2) leaves rect, and through which
    // side (SIDE_*). A neighbour inside the rectangle gives the middle of the bottom edge.
    static CPoint FindBorderPoint(int x1, int y1, int x2, int y2, const CRect& rect, int* pSide);
    // The barb ends of an open arrowhead whose tip is at tip and whose line runs toward
    // toward.
    static void CalcArrowBarbs(CPoint tip, CPoint toward, CPoint* pWing1, CPoint* pWing2);

    // Whether the texts of ends that are no qualifiers are laid out and drawn as labels. Not
    // stored: the document sets it from its settings before every layout; clones keep it.
    void SetEndLabels(BOOL bEndLabels) { m_bEndLabels = bEndLabels; }
    BOOL GetEndLabels() const { return m_bEndLabels; }
    void CalcLayout(CDC* pDC);
    // Re-attaches both ends, rewrites the end boxes and labels and paints with the caller's
    // pen; labels in the caller's font and text colour.
    void Draw(CDC* pDC);

    CRect GetBounds() const;
    BOOL HitTest(int x, int y, int tol) const;
    // End A is tested first.
    CLinkEnd* HitEndBox(int x, int y);

    int FindVertex(int x, int y, int tol, CPoint* pFound = nullptr) const;
    int InsertVertex(int x, int y, int tol);
    // An index outside the path changes nothing.
    void SetVertex(int nIndex, int x, int y);
    void Simplify(int tol);
    void Offset(int dx, int dy);
    // Owned by the caller.
    CLinePath* GetPathCopy() const;
    // Takes a copy; the caller keeps pPath.
    void SetPath(const CLinePath* pPath);
    // Swaps the two ends whole (icon, kind, text, box) and runs the path the other way, so
    // the symbols stay at their icons' ends of the same route.
    void Reverse();
    // A working copy for vertex dragging, always solid; owned by the caller.
    CLinkLine* Clone() const;

    int GetKindA() const { return m_endA.m_nKind; }
    int GetKindB() const { return m_endB.m_nKind; }
    void SetKindA(int nKind) { m_endA.m_nKind = nKind; }
    void SetKindB(int nKind) { m_endB.m_nKind = nKind; }
    CString GetTextA() const { return m_endA.m_strText; }
    CString GetTextB() const { return m_endB.m_strText; }
    void SetTextA(const CString& str) { m_endA.m_strText = str; }
    void SetTextB(const CString& str) { m_endB.m_strText = str; }
    CString GetIconNameA() const;
    CString GetIconNameB() const;

    void Serialize(CArchive& ar) override;

    int m_nLineStyle = LINE_SOLID;
    CLinePath* m_pPath = nullptr;
    CLinkEnd m_endA;
    CLinkEnd m_endB;

private:
    BOOL m_bEndLabels = FALSE;
    // Each sets the end box, draws the end's symbol at the border point and returns where the
    // line starts. Only the arrowhead needs the neighbouring vertex, for its direction.
    CPoint DrawEnd(CLinkEnd& end, CPoint ptBorder, int nSide, BOOL bAtStart, CDC* pDC);
    static CPoint DrawEndSymbol(CLinkEnd& end, int x, int y, int nSide, CDC* pDC);
    static CPoint DrawQualifier(CLinkEnd& end, int x, int y, int nSide, CDC* pDC);
    static void DrawLabel(CLinkEnd& end, CPoint ptBorder, int nSide, CPoint ptNext, CDC* pDC);
};
