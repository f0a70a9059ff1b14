/*
 * Keeps one diagram symbol's texts, colours and rectangle, and leaves everything that differs
 * between kinds to the functions in its row of the kind table. CalcLayout runs the row's layout
 * function and copies the resulting edges and compartment lines into the members, and Draw then
 * paints from them. A layout is therefore due after a change of text, kind or position and before
 * the next Draw. Layout, moves and loading share one coordinate limit, so an icon moved to the
 * edge of the range can still be saved and read back.
 */
#include "elements/CClassIcon.h"

#include "core/CCatalogue.h"

#include "core/CArchive.h"
#include "core/CException.h"
#include "elements/IconDrawing.h"
#include "elements/IconKindTable.h"
#include "elements/IconLayout.h"
#include "surface/CDC.h"

#include <algorithm>

IMPLEMENT_SERIAL(CClassIcon, CObject, 1)

namespace {

// Far beyond any canvas. Rectangles from files must lie inside it, and layout and moves keep
// their results inside it too, so whatever is saved reads back and no arithmetic overflows.
constexpr long long ICON_COORD_LIMIT = 1LL << 28;

// Takes 64 bits so that callers can form a sum or difference of two ints first and clamp
// afterwards. The limit, 268435456, fits an int with room to spare, so the cast loses nothing.
int ClampCoord(long long v) {
    return static_cast<int>(std::clamp(v, -ICON_COORD_LIMIT, ICON_COORD_LIMIT));
}

bool IsSaneCoord(int v) {
    return v >= -ICON_COORD_LIMIT && v <= ICON_COORD_LIMIT;
}

} // namespace

CClassIcon::CClassIcon() = default;

CClassIcon::CClassIcon(const CString& strName, int x, int y, IconKind nKind, BOOL bShow)
    : m_strName(strName), m_nKind(nKind), m_bShowAttributes(bShow), m_bShowOperations(bShow) {
    // rcCreated is relative to (x, y): a row with (-20, -10, 20, 10) placed at (100, 50) gives
    // (80, 40, 120, 60).
    const CRect& rc = IconKindOf(nKind).rcCreated;
    m_rect = CRect(x + rc.left, y + rc.top, x + rc.right, y + rc.bottom);
}

void CClassIcon::CalcLayout(CDC* pDC) {
    const CIconKind& kind = IconKindOf(m_nKind);
    CIconLayout layout(*this, kind, pDC);
    // Called without a null test, so each row must supply a layout function; only pfnSpill may be
    // null.
    kind.pfnLayout(layout);
    // These kinds have a fixed size, so the edges the layout found are dropped and the created
    // rectangle is put back around the present centre. Edges 10 and 50 give centre 30, and offsets
    // of -20 and 20 lead to 10 and 50 again, so repeated layouts do not shift the icon.
    if (kind.bKeepsCentre) {
        const long long cx = (static_cast<long long>(m_rect.left) + m_rect.right) / 2;
        const long long cy = (static_cast<long long>(m_rect.top) + m_rect.bottom) / 2;
        const CRect& rc = kind.rcCreated;
        m_rect = CRect(ClampCoord(cx + rc.left), ClampCoord(cy + rc.top), ClampCoord(cx + rc.right),
                       ClampCoord(cy + rc.bottom));
        // The icon may have had another kind before, through CopyPropertiesFrom, so its old lines
        // and spill must not survive.
        m_yNameTop = m_yAttrTop = m_yOperTop = m_rect.top;
        m_rcSpill = CRect();
        return;
    }
    m_rect.right = ClampCoord(layout.right);
    m_rect.bottom = ClampCoord(layout.bottom);
    m_yNameTop = ClampCoord(layout.yNameTop);
    m_yAttrTop = ClampCoord(layout.yAttrTop);
    m_yOperTop = ClampCoord(layout.yOperTop);
    // Built only after the rectangle and lines are set, because it is handed the icon itself. A
    // row without a spill function still stores the result, which replaces that of the previous
    // layout.
    CIconSpill spill(*this, pDC, layout.sizeAttr, layout.sizeOper);
    if (kind.pfnSpill) {
        kind.pfnSpill(spill);
    }
    m_rcSpill = spill.Result();
}

void CClassIcon::Draw(CDC* pDC) {
    CIconPaint paint(*this, pDC);
    IconKindOf(m_nKind).pfnDraw(paint);
}

BOOL CClassIcon::HitTest(CPoint pt) const {
    return m_rect.PtInRect(pt) ? TRUE : FALSE;
}

// Adds half the width to the left edge, while CalcLayout halves the sum of the edges. The two can
// differ by one at negative positions: edges -5 and 0 give -3 here and -2 there.
CPoint CClassIcon::GetCenter() const {
    const long long l = m_rect.left;
    const long long t = m_rect.top;
    return CPoint(static_cast<int>(l + (m_rect.right - l) / 2),
                  static_cast<int>(t + (m_rect.bottom - t) / 2));
}

// Clamps each edge by itself, so an icon pushed against the limit gets narrower or lower instead
// of stopping at full size. The compartment lines are not shifted; the next CalcLayout sets them.
void CClassIcon::Offset(int dx, int dy) {
    m_rect = CRect(ClampCoord(static_cast<long long>(m_rect.left) + dx),
                   ClampCoord(static_cast<long long>(m_rect.top) + dy),
                   ClampCoord(static_cast<long long>(m_rect.right) + dx),
                   ClampCoord(static_cast<long long>(m_rect.bottom) + dy));
}

void CClassIcon::MoveLeftTo(int x) {
    // The width must be taken before the left edge is overwritten. Edges 10 and 50 moved to x =
    // 100 become 100 and 140.
    const long long width = static_cast<long long>(m_rect.right) - m_rect.left;
    m_rect.left = ClampCoord(x);
    m_rect.right = ClampCoord(x + width);
}

// Aligns the right edge for the present size only. CalcLayout holds the left edge for kinds that
// do not keep their centre, so a later change of width moves the right edge away from x.
void CClassIcon::MoveRightTo(int x) {
    const long long width = static_cast<long long>(m_rect.right) - m_rect.left;
    m_rect.right = ClampCoord(x);
    m_rect.left = ClampCoord(x - width);
}

void CClassIcon::MoveTopTo(int y) {
    const long long height = static_cast<long long>(m_rect.bottom) - m_rect.top;
    m_rect.top = ClampCoord(y);
    m_rect.bottom = ClampCoord(y + height);
}

void CClassIcon::MoveBottomTo(int y) {
    const long long height = static_cast<long long>(m_rect.bottom) - m_rect.top;
    m_rect.bottom = ClampCoord(y);
    m_rect.top = ClampCoord(y - height);
}

void CClassIcon::CopyPropertiesFrom(const CClassIcon& src) {
    m_strStereotype = src.m_strStereotype;
    m_strName = src.m_strName;
    m_strAttributes = src.m_strAttributes;
    m_strOperations = src.m_strOperations;
    m_nKind = src.m_nKind;
    m_bShowAttributes = src.m_bShowAttributes;
    m_bShowOperations = src.m_bShowOperations;
    m_crColor = src.m_crColor;
    m_crTextColor = src.m_crTextColor;
    m_strDocument = src.m_strDocument;
}

// The order of the fields is the file format, so both branches must change together. The
// compartment lines, m_sizeName and m_rcSpill are left out because CalcLayout derives them.
void CClassIcon::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_strStereotype << m_strName << m_strAttributes << m_strOperations;
        ar << static_cast<DWORD>(m_crColor) << static_cast<DWORD>(m_crTextColor);
        ar << IconKindCode(m_nKind) << m_bShowAttributes << m_bShowOperations;
        ar << m_strDocument << m_rect;
        return;
    }
    DWORD crColor = 0;
    DWORD crTextColor = 0;
    int nKind = 0;
    ar >> m_strStereotype >> m_strName >> m_strAttributes >> m_strOperations;
    ar >> crColor >> crTextColor;
    ar >> nKind >> m_bShowAttributes >> m_bShowOperations;
    ar >> m_strDocument >> m_rect;
    m_crColor = crColor;
    m_crTextColor = crTextColor;
    // Checked before the conversion, since IconKindOf looks up a table row by m_nKind. The message
    // quotes the highest valid code, one less than the count.
    if (!IsIconKind(nKind)) {
        throw CArchiveException(CArchiveException::generic,
                                Tr("format.iconKind").arg(nKind).arg(ICON_KIND_COUNT - 1));
    }
    m_nKind = IconKindAt(nKind);
    // The limit itself is accepted, so whatever ClampCoord returns passes; 268435457 is refused.
    if (!IsSaneCoord(m_rect.left) || !IsSaneCoord(m_rect.top) || !IsSaneCoord(m_rect.right) ||
        !IsSaneCoord(m_rect.bottom)) {
        throw CArchiveException(CArchiveException::generic, Tr("format.iconPosition")
                                                                .arg(m_rect.left)
                                                                .arg(m_rect.top)
                                                                .arg(m_rect.right)
                                                                .arg(m_rect.bottom));
    }
}
