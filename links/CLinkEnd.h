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

    // Where the label of an end that is no qualifier goes: just outside the icon at the
    // attachment point (x, y), on the side of the line counter-clockwise from its outward
    // direction (dx, dy), so the labels of a straight link's two ends sit on opposite sides.
    CRect LabelRectFor(int x, int y, int nSide, long long dx, long long dy) const;

    // Measures the qualifier text; ends of other kinds keep their old extent. With bLabel, the
    // text of any other end is measured as its label.
    void CalcLayout(CDC* pDC, BOOL bLabel = FALSE);
    BOOL HasLabel() const { return m_sizeLabel.cx > 0 || m_sizeLabel.cy > 0; }
    BOOL HitBox(int x, int y) const {
        const CPoint pt(x, y);
        return m_rcBox.PtInRect(pt) || m_rcLabel.PtInRect(pt) ? TRUE : FALSE;
    }

    // Kind, icon reference, text and box. The icon must already be in the archive.
    void Serialize(CArchive& ar);

    CSize m_sizeText;
    int m_nKind = END_ASSOCIATION;
    CClassIcon* m_pIcon = nullptr;
    CString m_strText;
    // -1 throughout until the first Draw: empty for hit tests and "not set" for GetBounds.
    CRect m_rcBox{-1, -1, -1, -1};
    // The text beside an end that is no qualifier, as the last layout measured and the last
    // Draw placed it; nothing when labels are off or the text is empty. Never stored.
    CSize m_sizeLabel;
    CRect m_rcLabel{-1, -1, -1, -1};
};
