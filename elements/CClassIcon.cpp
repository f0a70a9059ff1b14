#include "elements/CClassIcon.h"

#include "elements/TextMeasure.h"
#include "core/CArchive.h"
#include "surface/CDC.h"
#include "core/CException.h"

#include <algorithm>
#include <climits>

IMPLEMENT_SERIAL(CClassIcon, CObject, 1)

namespace {

// Far beyond any canvas. Rectangles from files must lie inside it, and layout and moves keep
// their results inside it too, so whatever is saved reads back and no arithmetic overflows.
constexpr long long ICON_COORD_LIMIT = 1LL << 28;

int ClampCoord(long long v) {
    return static_cast<int>(std::clamp(v, -ICON_COORD_LIMIT, ICON_COORD_LIMIT));
}

bool IsSaneCoord(int v) {
    return v >= -ICON_COORD_LIMIT && v <= ICON_COORD_LIMIT;
}

// A line millions of characters long must not overflow the coordinates that grow from it.
CSize MeasureLine(CDC* pDC, const CString& str) {
    CSize size = pDC->GetTextExtent(str);
    return CSize(std::min(size.cx, TEXT_EXTENT_LIMIT), std::min(size.cy, TEXT_EXTENT_LIMIT));
}

// Kinds outside the table (never written by us) lay out and paint as a class.
int EffectiveKind(int nKind) {
    return IsIconKind(nKind) ? nKind : ICON_CLASS;
}

} // namespace

CClassIcon::CClassIcon() = default;

CClassIcon::CClassIcon(const CString& strName, int x, int y, int nKind, BOOL bShow)
    : m_strName(strName), m_nKind(nKind), m_bShowAttributes(bShow), m_bShowOperations(bShow) {
    switch (nKind) {
    case ICON_INTERFACE:
    case ICON_INITIAL:
    case ICON_FINAL:
    case ICON_DECISION:
        m_rect = CRect(x - 10, y - 10, x + 10, y + 10);
        break;
    case ICON_ACTOR:
        m_rect = CRect(x - 20, y - 30, x + 20, y + 50);
        break;
    case ICON_FORK_V:
        m_rect = CRect(x - 5, y - 30, x + 5, y + 30);
        break;
    case ICON_FORK_H:
        m_rect = CRect(x - 30, y - 5, x + 30, y + 5);
        break;
    default:
        m_rect = CRect(x - 25, y - 15, x + 25, y + 15);
        break;
    }
}

void CClassIcon::CalcLayout(CDC* pDC) {
    const long long L = m_rect.left;
    const long long T = m_rect.top;
    long long R = m_rect.right;
    long long B = m_rect.bottom;
    long long yNameTop = T;
    long long yAttrTop = T;
    long long yOperTop = T;

    CSize sizeAttr;
    CSize sizeOper;

    // One compartment of a class or object: grows the box by its text, or by 10 when empty.
    auto addCompartment = [&](BOOL bShow, const CString& str) {
        if (!bShow) {
            return CSize();
        }
        if (str.IsEmpty()) {
            B += 10;
            return CSize();
        }
        CSize size = MeasureMultiLine(str, pDC);
        if (R - L < size.cx) {
            R = L + size.cx + 1LL;
        }
        B += size.cy;
        return size;
    };

    const int nKind = EffectiveKind(m_nKind);
    switch (nKind) {
    case ICON_CLASS:
    case ICON_OBJECT: {
        R = L + 50;
        B = T;
        if (nKind == ICON_CLASS) {
            if (!m_strStereotype.IsEmpty()) {
                // Measured with ASCII brackets although the full-width ones are painted.
                CSize size = MeasureLine(pDC, "<<" + m_strStereotype + ">>");
                if (R - L < size.cx) {
                    R = L + size.cx + 1LL;
                }
                B += size.cy;
            }
            yNameTop = B - 1;
            m_sizeName = MeasureLine(pDC, m_strName);
            if (R - L < m_sizeName.cx + 10LL) {
                R = L + m_sizeName.cx + 10LL;
            }
            B += m_sizeName.cy;
        } else {
            yNameTop = T;
            m_sizeName = MeasureLine(pDC, m_strName + ":" + m_strStereotype);
            if (R - L < m_sizeName.cx + 10LL) {
                R = L + m_sizeName.cx + 11LL;
            }
            B += m_sizeName.cy + 10LL;
        }
        yAttrTop = B;
        sizeAttr = addCompartment(m_bShowAttributes, m_strAttributes);
        yOperTop = B;
        sizeOper = addCompartment(m_bShowOperations, m_strOperations);
        break;
    }
    case ICON_STATE: {
        R = L + 50;
        m_sizeName = MeasureMultiLine(m_strName, pDC);
        const long long h = std::max(m_sizeName.cy, 20);
        if (R - L < m_sizeName.cx + 10LL) {
            R = L + m_sizeName.cx + 12LL;
        }
        B = T + h + 5;
        yAttrTop = B + 1;
        if (m_bShowAttributes) {
            if (!m_strAttributes.IsEmpty()) {
                sizeAttr = MeasureMultiLine(m_strAttributes, pDC);
                if (R - L < sizeAttr.cx) {
                    R = L + sizeAttr.cx + 2LL;
                }
                B += sizeAttr.cy;
            }
            B += 10;
        }
        yOperTop = B;
        break;
    }
    case ICON_PACKAGE:
        m_sizeName = MeasureMultiLine(m_strName, pDC);
        R = L + std::max(m_sizeName.cx, 30) + 20LL;
        B = T + std::max(m_sizeName.cy, 40) + 30LL;
        break;
    case ICON_NOTE:
        m_sizeName = MeasureMultiLine(m_strName, pDC);
        R = L + std::max(m_sizeName.cx, 30) + 20LL;
        B = T + std::max(m_sizeName.cy, 10) + 10LL;
        break;
    case ICON_USECASE:
        m_sizeName = MeasureMultiLine(m_strName, pDC);
        R = L + 2LL * std::max(m_sizeName.cx, 30);
        B = T + 2LL * std::max(m_sizeName.cy, 10);
        break;
    case ICON_SEND:
    case ICON_RECEIVE:
        m_sizeName = m_strName.IsEmpty() ? CSize(50, 20) : MeasureMultiLine(m_strName, pDC);
        R = L + m_sizeName.cx + 16LL;
        B = T + m_sizeName.cy + 1LL;
        break;
    case ICON_INTERFACE:
    case ICON_INITIAL:
    case ICON_FINAL:
        m_sizeName = MeasureMultiLine(m_strName, pDC);
        R = L + 20;
        B = T + 20;
        break;
    case ICON_ACTOR:
        m_sizeName = MeasureMultiLine(m_strName, pDC);
        R = L + 40;
        B = T + 80;
        break;
    case ICON_DECISION:
    case ICON_FORK_V:
    case ICON_FORK_H: {
        // These keep their centre, so switching from a larger kind does not shift them.
        m_sizeName = MeasureMultiLine(m_strName, pDC);
        const long long cx = (L + R) / 2;
        const long long cy = (T + B) / 2;
        const int dx = nKind == ICON_DECISION ? 10 : nKind == ICON_FORK_V ? 5 : 30;
        const int dy = nKind == ICON_DECISION ? 10 : nKind == ICON_FORK_V ? 30 : 5;
        m_rect = CRect(ClampCoord(cx - dx), ClampCoord(cy - dy), ClampCoord(cx + dx),
                       ClampCoord(cy + dy));
        m_yNameTop = m_yAttrTop = m_yOperTop = m_rect.top;
        m_rcSpill = CRect();
        return;
    }
    }

    m_rect.right = ClampCoord(R);
    m_rect.bottom = ClampCoord(B);
    m_yNameTop = ClampCoord(yNameTop);
    m_yAttrTop = ClampCoord(yAttrTop);
    m_yOperTop = ClampCoord(yOperTop);
    CalcSpill(pDC, sizeAttr, sizeOper);
}

void CClassIcon::CalcSpill(CDC* pDC, CSize sizeAttr, CSize sizeOper) {
    const long long L = m_rect.left;
    const long long T = m_rect.top;
    const long long R = m_rect.right;
    const long long B = m_rect.bottom;
    long long l = L;
    long long t = T;
    long long r = R;
    long long b = B;
    // One text as Draw places it, unclipped, from the box's left, top and right edges.
    auto text = [&](long long left, long long top, long long right, CSize size, bool bCentred) {
        if (size.cx <= 0 || size.cy <= 0) {
            return;
        }
        // One unit either side for the rounding of each line's centring.
        const long long x = bCentred ? (left + right - size.cx) / 2 - 1 : left;
        const long long w = bCentred ? size.cx + 2LL : size.cx;
        l = std::min(l, x);
        r = std::max(r, x + w);
        t = std::min(t, top);
        b = std::max(b, top + size.cy);
    };
    // Layout measured the class's name and stereotype as one line, and every other text only
    // broken at CR LF; DrawText breaks at each CR and LF.
    auto drawn = [&](const CString& str, CSize sizeLayout, bool bLayoutMultiLine) {
        const bool bDiffers = bLayoutMultiLine ? HasLoneLineBreak(str) : HasLineBreak(str);
        return bDiffers ? MeasureDrawnText(str, pDC) : sizeLayout;
    };
    auto compartments = [&](long long left, long long yAttr, long long yOper) {
        if (m_bShowAttributes && !m_strAttributes.IsEmpty()) {
            text(left, yAttr, 0, drawn(m_strAttributes, sizeAttr, true), false);
        }
        if (m_bShowOperations && !m_strOperations.IsEmpty()) {
            text(left, yOper, 0, drawn(m_strOperations, sizeOper, true), false);
        }
    };

    switch (EffectiveKind(m_nKind)) {
    case ICON_CLASS: {
        long long left = L + 2;
        if (!m_strStereotype.IsEmpty()) {
            left = L + 3;
            // On one line it stays within the few units the drawing pass allows for the
            // full-width brackets; only more lines need measuring.
            if (HasLineBreak(m_strStereotype)) {
                const CString str =
                    CString::FromUtf8("《") + m_strStereotype + CString::FromUtf8("》");
                text(left, T + 1, R + 2, MeasureDrawnText(str, pDC), true);
            }
        }
        text(left, m_yNameTop + 1LL, R + 2, drawn(m_strName, m_sizeName, false), true);
        compartments(left, m_yAttrTop + 2LL, m_yOperTop + 2LL);
        break;
    }
    case ICON_OBJECT:
        compartments(L + 2, m_yAttrTop + 2LL, m_yOperTop + 1LL);
        break;
    case ICON_STATE:
        if (m_bShowAttributes && !m_strAttributes.IsEmpty()) {
            text(L + 2, m_yAttrTop + 2LL, 0, drawn(m_strAttributes, sizeAttr, true), false);
        }
        break;
    case ICON_INTERFACE:
        text(L, T - m_sizeName.cy, R, drawn(m_strName, m_sizeName, true), true);
        break;
    case ICON_ACTOR:
        text(L, T + 60, R, drawn(m_strName, m_sizeName, true), true);
        break;
    case ICON_PACKAGE:
        text(L + 5, T + 25, 0, drawn(m_strName, m_sizeName, true), false);
        break;
    case ICON_NOTE:
        text(L + 10, T + 10, 0, drawn(m_strName, m_sizeName, true), false);
        break;
    default:
        // The other kinds clip their texts to the shape.
        break;
    }
    auto out = [](long long d) { return static_cast<int>(std::clamp<long long>(d, 0, INT_MAX)); };
    m_rcSpill = CRect(out(L - l), out(T - t), out(r - R), out(b - B));
}

void CClassIcon::Draw(CDC* pDC) {
    const int L = m_rect.left;
    const int T = m_rect.top;
    const int R = m_rect.right;
    const int B = m_rect.bottom;
    const int cx = (L + R) / 2;
    const int cy = (T + B) / 2;

    CPen penText(PS_SOLID, 1, m_crTextColor);
    CBrush brushFill(m_crColor);
    CBrush brushText(m_crTextColor);

    const COLORREF crOldText = pDC->GetTextColor();
    const COLORREF crOldBk = pDC->GetBkColor();
    CPen* pOldPen = pDC->GetCurrentPen();
    CBrush* pOldBrush = pDC->GetCurrentBrush();

    auto setColors = [&] {
        pDC->SetTextColor(m_crTextColor);
        pDC->SetBkColor(m_crColor);
    };
    auto line = [&](int x1, int y1, int x2, int y2) {
        pDC->MoveTo(x1, y1);
        pDC->LineTo(x2, y2);
    };
    auto outline = [&] {
        pDC->MoveTo(L, T);
        pDC->LineTo(R, T);
        pDC->LineTo(R, B);
        pDC->LineTo(L, B);
        pDC->LineTo(L, T);
    };
    auto fillRegion = [&](const CPoint* pts, int nCount) {
        CRgn rgn;
        rgn.CreatePolygonRgn(pts, nCount, ALTERNATE);
        pDC->FillRgn(&rgn, &brushFill);
        rgn.DeleteObject();
    };

    const UINT centred = DT_CENTER | DT_NOCLIP;
    const UINT left = DT_LEFT | DT_NOCLIP;
    const UINT clipped = DT_CENTER;

    switch (EffectiveKind(m_nKind)) {
    case ICON_CLASS: {
        setColors();
        pDC->FillSolidRect(m_rect, m_crColor);
        pDC->SelectObject(&penText);
        CRect rc(L + 2, T, R + 2, B);
        if (!m_strStereotype.IsEmpty()) {
            rc.left = L + 3;
            rc.top = T + 1;
            rc.bottom = m_yNameTop;
            pDC->DrawText(CString::FromUtf8("《") + m_strStereotype + CString::FromUtf8("》"), rc,
                          centred);
        }
        rc.top = m_yNameTop + 1;
        rc.bottom = m_yAttrTop;
        pDC->DrawText(m_strName, rc, centred);
        if (m_bShowAttributes) {
            if (!m_strAttributes.IsEmpty()) {
                rc.top = m_yAttrTop + 2;
                rc.bottom = m_yOperTop + 1;
                pDC->DrawText(m_strAttributes, rc, left);
            }
            line(L, m_yAttrTop, R, m_yAttrTop);
        }
        if (m_bShowOperations) {
            if (!m_strOperations.IsEmpty()) {
                rc.top = m_yOperTop + 2;
                rc.bottom = B + 2;
                pDC->DrawText(m_strOperations, rc, left);
            }
            line(L, m_yOperTop, R, m_yOperTop);
        }
        outline();
        break;
    }
    case ICON_INTERFACE: {
        // The name keeps the surface's text colour; only the circle takes the icon's.
        pDC->SelectObject(&penText);
        pDC->SetBkColor(m_crColor);
        pDC->SelectObject(&brushFill);
        pDC->Ellipse(L, T, R, B);
        const int h = m_sizeName.cy;
        pDC->DrawText(m_strName, CRect(L, T - h, R, B - h), centred);
        break;
    }
    case ICON_ACTOR:
        pDC->SelectObject(&penText);
        pDC->SelectObject(&brushFill);
        pDC->Ellipse(L + 10, T, L + 30, T + 20);
        setColors();
        line(L, T + 25, R, T + 25);
        line(L + 20, T + 20, L + 20, T + 40);
        line(L + 20, T + 40, L, T + 60);
        line(L + 20, T + 40, R, T + 60);
        pDC->DrawText(m_strName, CRect(L, T + 60, R, B), centred);
        break;
    case ICON_PACKAGE: {
        setColors();
        pDC->SelectObject(&penText);
        const int M = L + (R - L) / 2;
        const CPoint pts[] = {{L, T}, {M, T}, {M, T + 20}, {R, T + 20}, {R, B}, {L, B}};
        fillRegion(pts, 6);
        pDC->DrawText(m_strName, CRect(L + 5, T + 25, R - 5, B - 5), left);
        pDC->MoveTo(L, T);
        pDC->LineTo(M, T);
        pDC->LineTo(M, T + 20);
        pDC->MoveTo(L, T + 20);
        pDC->LineTo(R, T + 20);
        pDC->LineTo(R, B);
        pDC->LineTo(L, B);
        pDC->LineTo(L, T);
        break;
    }
    case ICON_NOTE: {
        const CPoint pts[] = {{L, T}, {R - 10, T}, {R, T + 10}, {R, B}, {L, B}};
        fillRegion(pts, 5);
        setColors();
        pDC->SelectObject(&penText);
        pDC->DrawText(m_strName, CRect(L + 10, T + 10, R - 10, B - 10), left);
        pDC->MoveTo(L, T);
        pDC->LineTo(R - 10, T);
        pDC->LineTo(R, T + 10);
        pDC->MoveTo(R - 10, T);
        pDC->LineTo(R - 10, T + 10);
        pDC->LineTo(R, T + 10);
        pDC->LineTo(R, B);
        pDC->LineTo(L, B);
        pDC->LineTo(L, T);
        break;
    }
    case ICON_USECASE: {
        pDC->SelectObject(&penText);
        setColors();
        pDC->SelectObject(&brushFill);
        pDC->Ellipse(L, T, R, B);
        const int w = m_sizeName.cx;
        const int h = m_sizeName.cy;
        pDC->DrawText(m_strName, CRect(L + w / 2, T + h / 2, R - w / 2, B - h / 2), clipped);
        break;
    }
    case ICON_OBJECT: {
        setColors();
        pDC->FillSolidRect(m_rect, m_crColor);
        pDC->SelectObject(&penText);
        pDC->DrawText(m_strName + ":" + m_strStereotype,
                      CRect(L + 2, m_yNameTop + 1, R + 2, m_yAttrTop), clipped);
        // The underline spans the icon, not just the label.
        const int y = m_yNameTop + 2 + m_sizeName.cy;
        line(L + 5, y, R, y);
        if (m_bShowAttributes) {
            if (!m_strAttributes.IsEmpty()) {
                pDC->DrawText(m_strAttributes, CRect(L + 2, m_yAttrTop + 2, R + 2, m_yOperTop + 2),
                              left);
            }
            line(L, m_yAttrTop, R, m_yAttrTop);
        }
        if (m_bShowOperations) {
            if (!m_strOperations.IsEmpty()) {
                pDC->DrawText(m_strOperations, CRect(L + 2, m_yOperTop + 1, R + 2, B), left);
            }
            line(L, m_yOperTop, R, m_yOperTop);
        }
        outline();
        break;
    }
    case ICON_INITIAL:
        setColors();
        pDC->SelectObject(&brushText);
        pDC->Ellipse(cx - 10, cy - 10, cx + 10, cy + 10);
        break;
    case ICON_FINAL:
        // The outer ring keeps the surface's own brush whatever the icon's fill.
        setColors();
        pDC->Ellipse(cx - 10, cy - 10, cx + 10, cy + 10);
        pDC->SelectObject(&brushText);
        pDC->Ellipse(cx - 7, cy - 7, cx + 7, cy + 7);
        break;
    case ICON_STATE:
        // The rounded outline uses the surface's pen; only the separator takes the text colour.
        setColors();
        pDC->SelectObject(&brushFill);
        pDC->RoundRect(L, T, R + 1, B + 1, 10, 10);
        pDC->SelectObject(&penText);
        pDC->DrawText(m_strName, CRect(L + 2, m_yNameTop + 1, R + 2, m_yAttrTop), clipped);
        if (m_bShowAttributes) {
            if (!m_strAttributes.IsEmpty()) {
                pDC->DrawText(m_strAttributes, CRect(L + 2, m_yAttrTop + 2, R + 2, B), left);
            }
            line(L, m_yAttrTop, R, m_yAttrTop);
        }
        break;
    case ICON_DECISION: {
        setColors();
        pDC->SelectObject(&brushFill);
        const CPoint pts[] = {{cx, cy - 10}, {cx + 10, cy}, {cx, cy + 10}, {cx - 10, cy}};
        pDC->Polygon(pts, 4);
        break;
    }
    case ICON_SEND:
    case ICON_RECEIVE: {
        setColors();
        pDC->SelectObject(&penText);
        pDC->SelectObject(&brushFill);
        const int yMid = T + (B - T) / 2;
        if (m_nKind == ICON_SEND) {
            const CPoint pts[] = {{L, T}, {R - 15, T}, {R, yMid}, {R - 15, B}, {L, B}};
            pDC->Polygon(pts, 5);
        } else {
            const CPoint pts[] = {{L, T}, {R, T}, {R - 15, yMid}, {R, B}, {L, B}};
            pDC->Polygon(pts, 5);
        }
        pDC->DrawText(m_strName, CRect(L + 1, T + 1, R - 15, B), clipped);
        break;
    }
    case ICON_FORK_V:
        setColors();
        pDC->FillSolidRect(CRect(cx - 5, cy - 30, cx + 6, cy + 31), m_crTextColor);
        break;
    case ICON_FORK_H:
        setColors();
        pDC->FillSolidRect(CRect(cx - 30, cy - 5, cx + 31, cy + 6), m_crTextColor);
        break;
    }

    pDC->SetTextColor(crOldText);
    pDC->SetBkColor(crOldBk);
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
    penText.DeleteObject();
    brushFill.DeleteObject();
    brushText.DeleteObject();
}

BOOL CClassIcon::HitTest(CPoint pt) const {
    return m_rect.PtInRect(pt) ? TRUE : FALSE;
}

CPoint CClassIcon::GetCenter() const {
    const long long l = m_rect.left;
    const long long t = m_rect.top;
    return CPoint(static_cast<int>(l + (m_rect.right - l) / 2),
                  static_cast<int>(t + (m_rect.bottom - t) / 2));
}

void CClassIcon::Offset(int dx, int dy) {
    m_rect = CRect(ClampCoord(static_cast<long long>(m_rect.left) + dx),
                   ClampCoord(static_cast<long long>(m_rect.top) + dy),
                   ClampCoord(static_cast<long long>(m_rect.right) + dx),
                   ClampCoord(static_cast<long long>(m_rect.bottom) + dy));
}

void CClassIcon::MoveLeftTo(int x) {
    const long long width = static_cast<long long>(m_rect.right) - m_rect.left;
    m_rect.left = ClampCoord(x);
    m_rect.right = ClampCoord(x + width);
}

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

void CClassIcon::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_strStereotype << m_strName << m_strAttributes << m_strOperations;
        ar << static_cast<DWORD>(m_crColor) << static_cast<DWORD>(m_crTextColor);
        ar << m_nKind << m_bShowAttributes << m_bShowOperations;
        ar << m_strDocument << m_rect;
        return;
    }
    DWORD crColor = 0;
    DWORD crTextColor = 0;
    ar >> m_strStereotype >> m_strName >> m_strAttributes >> m_strOperations;
    ar >> crColor >> crTextColor;
    ar >> m_nKind >> m_bShowAttributes >> m_bShowOperations;
    ar >> m_strDocument >> m_rect;
    m_crColor = crColor;
    m_crTextColor = crTextColor;
    if (!IsIconKind(m_nKind)) {
        throw CArchiveException(
            CArchiveException::generic,
            QString::fromUtf8("アイコンの種類 %1 は 0 から 14 のどれでもありません").arg(m_nKind));
    }
    if (!IsSaneCoord(m_rect.left) || !IsSaneCoord(m_rect.top) || !IsSaneCoord(m_rect.right) ||
        !IsSaneCoord(m_rect.bottom)) {
        throw CArchiveException(CArchiveException::generic,
                                QString::fromUtf8("アイコンの位置 (%1, %2, %3, %4) が大きすぎます")
                                    .arg(m_rect.left)
                                    .arg(m_rect.top)
                                    .arg(m_rect.right)
                                    .arg(m_rect.bottom));
    }
}
