/*
 * Sizes an icon from its texts and then finds how far unclipped texts reach beyond that size. A
 * layout function keeps the top-left corner, moves right and bottom in 64-bit arithmetic, and
 * writes the measured name size straight into the icon. A spill function reads the finished
 * rectangle, lines and name size back from the icon, so it must run after layout has been applied.
 * Its text positions repeat those in elements/IconDrawing.cpp, and the two must stay in step.
 */
#include "elements/IconLayout.h"

#include "elements/CClassIcon.h"
#include "elements/IconKindTable.h"
#include "elements/TextMeasure.h"
#include "surface/CDC.h"

#include <algorithm>
#include <climits>

namespace {

// A line millions of characters long must not overflow the coordinates that grow from it.
CSize MeasureLine(CDC* pDC, const CString& str) {
    CSize size = pDC->GetTextExtent(str);
    return CSize(std::min(size.cx, TEXT_EXTENT_LIMIT), std::min(size.cy, TEXT_EXTENT_LIMIT));
}

// The attribute and operation compartments below a class's or object's name row.
void AddCompartments(CIconLayout& layout) {
    const CClassIcon& icon = layout.icon;
    // Each compartment starts where the previous one ended, so the order of these calls fixes the
    // order on the icon. From bottom 120, attributes 32 high and shown but empty operations give
    // lines at 120 and 152 and a new bottom of 162. A hidden attribute compartment leaves both
    // lines at the same height.
    layout.yAttrTop = layout.bottom;
    layout.sizeAttr = layout.AddCompartment(icon.m_bShowAttributes, icon.m_strAttributes);
    layout.yOperTop = layout.bottom;
    layout.sizeOper = layout.AddCompartment(icon.m_bShowOperations, icon.m_strOperations);
}

} // namespace

// The three line positions start at the top, which is where they remain for kinds whose layout
// does not set them.
CIconLayout::CIconLayout(CClassIcon& icon, const CIconKind& kind, CDC* pDC)
    : icon(icon), kind(kind), pDC(pDC), left(icon.m_rect.left), top(icon.m_rect.top),
      right(icon.m_rect.right), bottom(icon.m_rect.bottom), yNameTop(top), yAttrTop(top),
      yOperTop(top) {}

// Extends the icon downward and, if the text needs it, to the right; it never narrows it. A hidden
// compartment takes no height, an empty one takes 10. Both return a zero size.
CSize CIconLayout::AddCompartment(BOOL bShow, const CString& str) {
    if (!bShow) {
        return CSize();
    }
    if (str.IsEmpty()) {
        bottom += 10;
        return CSize();
    }
    CSize size = MeasureMultiLine(str, pDC);
    if (right - left < size.cx) {
        right = left + size.cx + 1LL;
    }
    bottom += size.cy;
    return size;
}

void LayoutClass(CIconLayout& layout) {
    CClassIcon& icon = layout.icon;
    const long long L = layout.left;
    long long& R = layout.right;
    long long& B = layout.bottom;
    // Width restarts at the minimum of 50 and height at nothing, so an icon shrinks again when its
    // texts get shorter. R and B are references into the layout because AddCompartments continues
    // from its right and bottom.
    R = L + 50;
    B = layout.top;
    if (!icon.m_strStereotype.IsEmpty()) {
        // Measured with ASCII brackets although the full-width ones are painted.
        CSize size = MeasureLine(layout.pDC, "<<" + icon.m_strStereotype + ">>");
        if (R - L < size.cx) {
            R = L + size.cx + 1LL;
        }
        B += size.cy;
    }
    layout.yNameTop = B - 1;
    // Measured as a single line, which is why SpillClass passes false to Drawn for the name.
    icon.m_sizeName = MeasureLine(layout.pDC, icon.m_strName);
    // Leaves 10 units beside the name: a name 40 wide still fits the minimum of 50, one 45 wide
    // makes the icon 55.
    if (R - L < icon.m_sizeName.cx + 10LL) {
        R = L + icon.m_sizeName.cx + 10LL;
    }
    B += icon.m_sizeName.cy;
    AddCompartments(layout);
}

void LayoutObject(CIconLayout& layout) {
    CClassIcon& icon = layout.icon;
    const long long L = layout.left;
    long long& R = layout.right;
    long long& B = layout.bottom;
    R = L + 50;
    B = layout.top;
    layout.yNameTop = layout.top;
    icon.m_sizeName = MeasureLine(layout.pDC, icon.m_strName + ":" + icon.m_strStereotype);
    if (R - L < icon.m_sizeName.cx + 10LL) {
        R = L + icon.m_sizeName.cx + 11LL;
    }
    // The extra 10 holds the underline that DrawObject puts 2 units below the label's height,
    // which leaves 8 units down to the attribute line.
    B += icon.m_sizeName.cy + 10LL;
    AddCompartments(layout);
}

void LayoutState(CIconLayout& layout) {
    CClassIcon& icon = layout.icon;
    const long long L = layout.left;
    long long& R = layout.right;
    long long& B = layout.bottom;
    R = L + 50;
    icon.m_sizeName = MeasureMultiLine(icon.m_strName, layout.pDC);
    // The name row is at least 20 high, so a state without a name still has a body.
    const long long h = std::max(icon.m_sizeName.cy, 20);
    if (R - L < icon.m_sizeName.cx + 10LL) {
        R = L + icon.m_sizeName.cx + 12LL;
    }
    B = layout.top + h + 5;
    // With top 100, a name 16 high and attributes 32 high, the row ends at 125, the separator lies
    // at 126 and the bottom ends at 167. The closing 10 is added for an empty compartment as well.
    layout.yAttrTop = B + 1;
    if (icon.m_bShowAttributes) {
        if (!icon.m_strAttributes.IsEmpty()) {
            layout.sizeAttr = MeasureMultiLine(icon.m_strAttributes, layout.pDC);
            if (R - L < layout.sizeAttr.cx) {
                R = L + layout.sizeAttr.cx + 2LL;
            }
            B += layout.sizeAttr.cy;
        }
        B += 10;
    }
    // A state has no operation compartment, so this line falls on the bottom edge.
    layout.yOperTop = B;
}

void LayoutPackage(CIconLayout& layout) {
    CClassIcon& icon = layout.icon;
    icon.m_sizeName = MeasureMultiLine(icon.m_strName, layout.pDC);
    // The minimums apply before the margins, so the smallest package is 50 by 70.
    layout.right = layout.left + std::max(icon.m_sizeName.cx, 30) + 20LL;
    layout.bottom = layout.top + std::max(icon.m_sizeName.cy, 40) + 30LL;
}

void LayoutNote(CIconLayout& layout) {
    CClassIcon& icon = layout.icon;
    icon.m_sizeName = MeasureMultiLine(icon.m_strName, layout.pDC);
    layout.right = layout.left + std::max(icon.m_sizeName.cx, 30) + 20LL;
    layout.bottom = layout.top + std::max(icon.m_sizeName.cy, 10) + 10LL;
}

void LayoutUseCase(CIconLayout& layout) {
    CClassIcon& icon = layout.icon;
    icon.m_sizeName = MeasureMultiLine(icon.m_strName, layout.pDC);
    // An ellipse twice as wide and high as the name has room for the name's rectangle around its
    // centre. The smallest is 60 by 20.
    layout.right = layout.left + 2LL * std::max(icon.m_sizeName.cx, 30);
    layout.bottom = layout.top + 2LL * std::max(icon.m_sizeName.cy, 10);
}

void LayoutSignal(CIconLayout& layout) {
    CClassIcon& icon = layout.icon;
    icon.m_sizeName =
        icon.m_strName.IsEmpty() ? CSize(50, 20) : MeasureMultiLine(icon.m_strName, layout.pDC);
    layout.right = layout.left + icon.m_sizeName.cx + 16LL;
    layout.bottom = layout.top + icon.m_sizeName.cy + 1LL;
}

void LayoutNameOnly(CIconLayout& layout) {
    // The name is measured for Draw (and the spill) only; it does not size the symbol.
    layout.icon.m_sizeName = MeasureMultiLine(layout.icon.m_strName, layout.pDC);
    layout.right = layout.left + layout.kind.rcCreated.Width();
    layout.bottom = layout.top + layout.kind.rcCreated.Height();
}

// The reach starts as the icon's own rectangle, so an icon without texts ends up with no spill.
CIconSpill::CIconSpill(const CClassIcon& icon, CDC* pDC, CSize sizeAttr, CSize sizeOper)
    : icon(icon), pDC(pDC), left(icon.m_rect.left), top(icon.m_rect.top), right(icon.m_rect.right),
      bottom(icon.m_rect.bottom), sizeAttr(sizeAttr), sizeOper(sizeOper), m_l(left), m_t(top),
      m_r(right), m_b(bottom) {}

// Widens the reach to include one text. xRight matters only for centred text, so callers with
// left-aligned text pass 0.
void CIconSpill::Text(long long xLeft, long long yTop, long long xRight, CSize size,
                      bool bCentred) {
    // An empty text paints nothing, so its position must not widen the reach.
    if (size.cx <= 0 || size.cy <= 0) {
        return;
    }
    // One unit either side for the rounding of each line's centring.
    const long long x = bCentred ? (xLeft + xRight - size.cx) / 2 - 1 : xLeft;
    const long long w = bCentred ? size.cx + 2LL : size.cx;
    m_l = std::min(m_l, x);
    m_r = std::max(m_r, x + w);
    m_t = std::min(m_t, yTop);
    m_b = std::max(m_b, yTop + size.cy);
}

// Reuses the size from layout unless the text has line breaks that layout and drawing treat
// differently. After a multi-line measurement only a lone break counts as such, after a
// single-line one any break does; the text is then measured again as it is drawn.
CSize CIconSpill::Drawn(const CString& str, CSize sizeLayout, bool bLayoutMultiLine) const {
    const bool bDiffers = bLayoutMultiLine ? HasLoneLineBreak(str) : HasLineBreak(str);
    return bDiffers ? MeasureDrawnText(str, pDC) : sizeLayout;
}

void CIconSpill::Compartments(long long xLeft, long long yAttr, long long yOper) {
    // Tests the same conditions as the drawing functions, so a hidden or empty compartment adds
    // nothing.
    if (icon.m_bShowAttributes && !icon.m_strAttributes.IsEmpty()) {
        Text(xLeft, yAttr, 0, Drawn(icon.m_strAttributes, sizeAttr, true), false);
    }
    if (icon.m_bShowOperations && !icon.m_strOperations.IsEmpty()) {
        Text(xLeft, yOper, 0, Drawn(icon.m_strOperations, sizeOper, true), false);
    }
}

CRect CIconSpill::Result() const {
    auto out = [](long long d) { return static_cast<int>(std::clamp<long long>(d, 0, INT_MAX)); };
    // The result holds four outward distances, not coordinates. For an icon from 0 to 40 and a
    // text from -11 to 51, left and right are both 11. The clamp keeps each one within int.
    return CRect(out(left - m_l), out(top - m_t), out(m_r - right), out(m_b - bottom));
}

void SpillClass(CIconSpill& spill) {
    const CClassIcon& icon = spill.icon;
    long long xLeft = spill.left + 2;
    if (!icon.m_strStereotype.IsEmpty()) {
        xLeft = spill.left + 3;
        // On one line it stays within the few units the drawing pass allows for the
        // full-width brackets; only more lines need measuring.
        if (HasLineBreak(icon.m_strStereotype)) {
            const CString str = CString::FromUtf8("《") + icon.m_strStereotype.WholeCharacters() +
                                CString::FromUtf8("》");
            spill.Text(xLeft, spill.top + 1, spill.right + 2, MeasureDrawnText(str, spill.pDC),
                       true);
        }
    }
    // The name is centred between the same edges as in DrawClass, including the 2 units past the
    // right side.
    spill.Text(xLeft, icon.m_yNameTop + 1LL, spill.right + 2,
               spill.Drawn(icon.m_strName, icon.m_sizeName, false), true);
    spill.Compartments(xLeft, icon.m_yAttrTop + 2LL, icon.m_yOperTop + 2LL);
}

void SpillObject(CIconSpill& spill) {
    spill.Compartments(spill.left + 2, spill.icon.m_yAttrTop + 2LL, spill.icon.m_yOperTop + 1LL);
}

void SpillState(CIconSpill& spill) {
    const CClassIcon& icon = spill.icon;
    // Only the attributes can spill here: DrawState clips the name to its row and paints no
    // operations.
    if (icon.m_bShowAttributes && !icon.m_strAttributes.IsEmpty()) {
        spill.Text(spill.left + 2, icon.m_yAttrTop + 2LL, 0,
                   spill.Drawn(icon.m_strAttributes, spill.sizeAttr, true), false);
    }
}

void SpillInterface(CIconSpill& spill) {
    const CClassIcon& icon = spill.icon;
    // Begins one name height above the circle, as DrawInterface does, so the spill is normally at
    // the top and, for a name wider than the circle, at both sides.
    spill.Text(spill.left, spill.top - icon.m_sizeName.cy, spill.right,
               spill.Drawn(icon.m_strName, icon.m_sizeName, true), true);
}

void SpillActor(CIconSpill& spill) {
    const CClassIcon& icon = spill.icon;
    // The name starts at the feet, 60 below the top, with 20 units of the fixed height left; a
    // taller name spills at the bottom.
    spill.Text(spill.left, spill.top + 60, spill.right,
               spill.Drawn(icon.m_strName, icon.m_sizeName, true), true);
}

void SpillPackage(CIconSpill& spill) {
    const CClassIcon& icon = spill.icon;
    // The text starts 5 in and 25 down, just below the tab, where DrawPackage paints it.
    spill.Text(spill.left + 5, spill.top + 25, 0,
               spill.Drawn(icon.m_strName, icon.m_sizeName, true), false);
}

void SpillNote(CIconSpill& spill) {
    const CClassIcon& icon = spill.icon;
    // Layout already allows for the 10 units of offset, so a spill arises mainly when the drawn
    // text measures larger than the layout's size.
    spill.Text(spill.left + 10, spill.top + 10, 0,
               spill.Drawn(icon.m_strName, icon.m_sizeName, true), false);
}
