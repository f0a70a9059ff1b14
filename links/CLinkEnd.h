#pragma once

#include "core/CRect.h"
#include "core/CSize.h"
#include "core/CString.h"
#include "links/EndKinds.h"

class CArchive;
class CClassIcon;
class CDC;

// One end of a link: the icon it is attached to, the symbol drawn there and the qualifier
// text. Embedded twice in every link; the view tells the ends apart by address.
class CLinkEnd {
public:
    // The 20 x 20 square just outside the icon at the attachment point (x, y).
    static CRect EndBoxFor(int x, int y, int nSide);
    // The qualifier box for the measured text at (x, y), and where the line leaves it.
    CRect QualifierBoxFor(int x, int y, int nSide, CPoint* pLineStart) const;

    // Measures the qualifier text; ends of other kinds keep their old extent.
    void CalcLayout(CDC* pDC);
    BOOL HitBox(int x, int y) const { return m_rcBox.PtInRect(CPoint(x, y)) ? TRUE : FALSE; }

    // Kind, icon reference, text and box. The icon must already be in the archive.
    void Serialize(CArchive& ar);

    CSize m_sizeText;
    int m_nKind = END_ASSOCIATION;
    CClassIcon* m_pIcon = nullptr;
    CString m_strText;
    // -1 throughout until the first Draw: empty for hit tests and "not set" for GetBounds.
    CRect m_rcBox{-1, -1, -1, -1};
};
