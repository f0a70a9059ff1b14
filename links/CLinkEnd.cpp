#include "links/CLinkEnd.h"

#include "core/CCatalogue.h"

#include "core/CArchive.h"
#include "core/CException.h"
#include "elements/ArrowGeometry.h"
#include "elements/CClassIcon.h"
#include "elements/TextMeasure.h"
#include "surface/CDC.h"

#include <algorithm>

namespace {

// Icons from a file may sit anywhere in the int range; box edges saturate instead of wrapping.
CRect MakeRect(long long left, long long top, long long right, long long bottom) {
    return CRect(ClampToCoord(left), ClampToCoord(top), ClampToCoord(right), ClampToCoord(bottom));
}

} // namespace

CRect CLinkEnd::EndBoxFor(int x, int y, int nSide) {
    const long long lx = x;
    const long long ly = y;
    switch (nSide) {
    case SIDE_TOP:
        return MakeRect(lx - 10, ly - 20, lx + 10, ly);
    case SIDE_LEFT:
        return MakeRect(lx - 20, ly - 10, lx, ly + 10);
    case SIDE_RIGHT:
        return MakeRect(lx, ly - 10, lx + 20, ly + 10);
    case SIDE_BOTTOM:
    default:
        return MakeRect(lx - 10, ly, lx + 10, ly + 20);
    }
}

CRect CLinkEnd::QualifierBoxFor(int x, int y, int nSide, CPoint* pLineStart) const {
    const long long w = std::max<long long>(m_sizeText.cx, 30);
    const long long h = std::max<long long>(m_sizeText.cy, 10);
    const long long hw = w / 2 + 1;
    const long long hh = h / 2 + 1;
    const long long lx = x;
    const long long ly = y;
    // The near edge of the top and left boxes gets one more unit so that, with right and
    // bottom exclusive, the border still lies on the icon's border line.
    CRect rc;
    CPoint ptStart;
    switch (nSide) {
    case SIDE_TOP:
        rc = MakeRect(lx - hw, ly - h, lx + hw, ly + 1);
        ptStart = CPoint(x, ClampToCoord(ly - h));
        break;
    case SIDE_LEFT:
        rc = MakeRect(lx - w, ly - hh, lx + 1, ly + hh);
        ptStart = CPoint(ClampToCoord(lx - w), y);
        break;
    case SIDE_RIGHT:
        rc = MakeRect(lx, ly - hh, lx + w, ly + hh);
        ptStart = CPoint(ClampToCoord(lx + w), y);
        break;
    case SIDE_BOTTOM:
    default:
        rc = MakeRect(lx - hw, ly, lx + hw, ly + h);
        ptStart = CPoint(x, ClampToCoord(ly + h));
        break;
    }
    if (pLineStart) {
        *pLineStart = ptStart;
    }
    return rc;
}

CRect CLinkEnd::LabelRectFor(int x, int y, int nSide, long long dx, long long dy) const {
    // Clear of the border, and of the symbol's half width across the line when there is one.
    constexpr long long OUT = 2;
    const long long nAcross = m_nKind == END_ASSOCIATION ? 4 : 12;
    const long long w = m_sizeLabel.cx;
    const long long h = m_sizeLabel.cy;
    const long long lx = x;
    const long long ly = y;
    // A slanted line heading toward the label's side would cross it: the label moves along
    // the border by as much as the line drifts over the label's depth.
    auto drift = [](long long nToward, long long nDepth, long long nAway) {
        return nToward > 0 && nAway > 0 ? (nToward * nDepth + nAway - 1) / nAway : 0;
    };
    switch (nSide) {
    case SIDE_TOP: {
        const long long right = lx - nAcross - drift(-dx, OUT + h, -dy);
        return MakeRect(right - w, ly - OUT - h, right, ly - OUT);
    }
    case SIDE_LEFT: {
        const long long top = ly + nAcross + drift(dy, OUT + w, -dx);
        return MakeRect(lx - OUT - w, top, lx - OUT, top + h);
    }
    case SIDE_RIGHT: {
        const long long bottom = ly - nAcross - drift(-dy, OUT + w, dx);
        return MakeRect(lx + OUT, bottom - h, lx + OUT + w, bottom);
    }
    case SIDE_BOTTOM:
    default: {
        const long long left = lx + nAcross + drift(dx, OUT + h, dy);
        return MakeRect(left, ly + OUT, left + w, ly + OUT + h);
    }
    }
}

void CLinkEnd::CalcLayout(CDC* pDC, BOOL bLabel) {
    m_sizeLabel = CSize();
    if (m_nKind == END_QUALIFIER) {
        m_sizeText = pDC->GetTextExtent(m_strText);
    } else if (bLabel && !m_strText.IsEmpty()) {
        m_sizeLabel = MeasureDrawnText(m_strText, pDC);
    }
}

void CLinkEnd::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_nKind;
        ar.WriteObject(m_pIcon);
        ar << m_strText;
        ar << m_rcBox;
        return;
    }

    int nKind = 0;
    ar >> nKind;
    // The dialogs index their radio buttons with the kind; nothing else is ever written.
    if (nKind < END_ASSOCIATION || nKind > END_QUALIFIER) {
        throw CArchiveException(CArchiveException::generic, Tr("format.linkEndKind").arg(nKind));
    }
    CObject* pObject = ar.ReadObjectReference(RUNTIME_CLASS(CClassIcon));
    if (!pObject || !pObject->IsKindOf(RUNTIME_CLASS(CClassIcon))) {
        throw CArchiveException(CArchiveException::badClass, Tr("format.linkEndNoIcon"));
    }
    m_nKind = nKind;
    m_pIcon = static_cast<CClassIcon*>(pObject);
    ar >> m_strText;
    ar >> m_rcBox;
}
