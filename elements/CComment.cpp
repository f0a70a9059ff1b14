/*
 * Sizes, paints, moves and stores a text box that has no frame. CalcLayout holds the top-left
 * corner and derives the right and bottom edges from the measured text, and Draw centres the text
 * in the result. Moves carry the present size along, with sums formed in 64 bits and clamped to
 * the int range.
 */
#include "elements/CComment.h"

#include "core/CArchive.h"
#include "elements/ArrowGeometry.h"
#include "elements/TextMeasure.h"
#include "surface/CDC.h"

#include <algorithm>

IMPLEMENT_SERIAL(CComment, CObject, 1)

namespace {

// Narrower texts sit centred in a box of this width.
constexpr int COMMENT_MIN_WIDTH = 30;

} // namespace

CComment::CComment() : m_crColor(RGB(255, 255, 255)), m_crTextColor(RGB(0, 0, 0)) {}

// The LL constants widen the sums before they can overflow: x = 2147483640 gives a right edge of
// 2147483647.
CComment::CComment(const CString& strText, int x, int y)
    : m_rect(x, y, ClampToCoord(x + 30LL), ClampToCoord(y + 20LL)), m_strText(strText),
      m_crColor(RGB(255, 255, 255)), m_crTextColor(RGB(0, 0, 0)) {}

void CComment::CalcLayout(CDC* pDC) {
    // The text is one line as the dialog enters it; a file may still hold CR LF, and the
    // multi-line measure then gives the box that DrawText fills.
    CSize size = MeasureMultiLine(m_strText, pDC);
    // With the left edge at 100, a text 12 wide gives a right edge of 130 and one 80 wide gives
    // 180. The cast is there because std::max needs both arguments to have the same type.
    m_rect.right = ClampToCoord(static_cast<long long>(m_rect.left) +
                                std::max(size.cx, static_cast<LONG>(COMMENT_MIN_WIDTH)));
    m_rect.bottom = ClampToCoord(static_cast<long long>(m_rect.top) + size.cy);
}

void CComment::Draw(CDC* pDC) {
    // The previous colours are put back at the end, so the caller's device context keeps its own.
    COLORREF crOldText = pDC->SetTextColor(m_crTextColor);
    COLORREF crOldBk = pDC->SetBkColor(m_crColor);
    // The text starts one unit below the top edge while the bottom stays, so it has one unit less
    // than the measured height.
    CRect rcText(m_rect.left, ClampToCoord(m_rect.top + 1LL), m_rect.right, m_rect.bottom);
    pDC->DrawText(m_strText, rcText, DT_CENTER);
    pDC->SetBkColor(crOldBk);
    pDC->SetTextColor(crOldText);
}

BOOL CComment::HitTest(CPoint pt) const {
    return m_rect.PtInRect(pt) ? TRUE : FALSE;
}

// Each edge is clamped separately, so a box pushed past the end of the int range shrinks.
void CComment::Offset(int dx, int dy) {
    m_rect.left = ClampToCoord(static_cast<long long>(m_rect.left) + dx);
    m_rect.right = ClampToCoord(static_cast<long long>(m_rect.right) + dx);
    m_rect.top = ClampToCoord(static_cast<long long>(m_rect.top) + dy);
    m_rect.bottom = ClampToCoord(static_cast<long long>(m_rect.bottom) + dy);
}

void CComment::MoveLeftTo(int x) {
    // Measured before the left edge changes. The new edge is already an int and needs no clamp;
    // only the opposite one is computed.
    long long width = static_cast<long long>(m_rect.right) - m_rect.left;
    m_rect.left = x;
    m_rect.right = ClampToCoord(x + width);
}

// Holds until the text changes width: CalcLayout then keeps the left edge and moves the right one.
void CComment::MoveRightTo(int x) {
    long long width = static_cast<long long>(m_rect.right) - m_rect.left;
    m_rect.right = x;
    m_rect.left = ClampToCoord(x - width);
}

void CComment::MoveTopTo(int y) {
    long long height = static_cast<long long>(m_rect.bottom) - m_rect.top;
    m_rect.top = y;
    m_rect.bottom = ClampToCoord(y + height);
}

void CComment::MoveBottomTo(int y) {
    long long height = static_cast<long long>(m_rect.bottom) - m_rect.top;
    m_rect.bottom = y;
    m_rect.top = ClampToCoord(y - height);
}

// Both branches must keep the same field order. The rectangle is taken as stored, and the next
// CalcLayout replaces its right and bottom edges.
void CComment::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_rect << m_strText << m_crColor << m_crTextColor;
    } else {
        ar >> m_rect >> m_strText >> m_crColor >> m_crTextColor;
    }
}
