#pragma once

#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/Types.h"

#include <vector>

class CClassIcon;
class CDC;

// While icons are dragged: the edges and centres of the icons on the screen that are not
// dragged, sorted along each axis once at the start of the drag, so that every pointer move
// finds the lines near the dragged group by binary search instead of walking the diagram.
class CAlignmentGuides {
public:
    // Kinds of line; the dragged group snaps only to a line of the same kind.
    enum ELine { LINE_START, LINE_END, LINE_CENTRE, LINE_KINDS };

    // Forgets every line and the guides shown.
    void Clear();
    // One icon that is not dragged.
    void Add(const CRect& rc);
    // Sorts what was added; the next Match calls search it.
    void Index();
    bool IsEmpty() const;

    // For the group at rc: how far to move it along x and y so that its nearest line lies on
    // the nearest line of the same kind within nTolerance, and the guides to show for it.
    // An axis without such a line moves by nothing and reports FALSE.
    void Match(const CRect& rc, int nTolerance, int* pdx, BOOL* pbX, int* pdy, BOOL* pbY);

    // The guides of the last Match, inverted: drawn once they show, twice they are gone.
    void DrawInverted(CDC* pDC) const;
    void ForgetShown() { m_shown.clear(); }

private:
    struct CLine {
        int nAt;   // the line's coordinate
        int nFrom; // the icon's extent across the line
        int nTo;
    };
    // A guide at nAt along the other icon's extent [nFrom, nTo) and the group's.
    struct CGuide {
        bool bVertical;
        int nAt;
        int nFrom;
        int nTo;
        int nGroupFrom;
        int nGroupTo;
    };
    // The line of kind nKind nearest to n within nTolerance, if any.
    const CLine* Nearest(const std::vector<CLine>& lines, int n, int nTolerance) const;

    std::vector<CLine> m_x[LINE_KINDS];
    std::vector<CLine> m_y[LINE_KINDS];
    std::vector<CGuide> m_shown;
};
