#include "surface/CGdiObject.h"

#include <cmath>
#include <cstdlib>

namespace {

// Pixel height for a size in tenths of a point at 96 pixels per inch, so that layout does not
// depend on the machine's screen resolution. 0 asks for the default size, as in GDI.
int PixelSizeFromTenths(long long nTenths) {
    constexpr long long DEFAULT_TENTHS = 140;
    constexpr long long MAX_PIXELS = 1000;
    long long n = std::llabs(nTenths);
    if (n == 0) {
        n = DEFAULT_TENTHS;
    }
    long long px = (n * 96 + 360) / 720;
    if (px < 1) {
        px = 1;
    }
    return static_cast<int>(px > MAX_PIXELS ? MAX_PIXELS : px);
}

} // namespace

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
    if (nPenStyle != PS_SOLID && nPenStyle != PS_DASH && nPenStyle != PS_DOT &&
        nPenStyle != PS_NULL) {
        return FALSE;
    }
    // Width 0 is one pixel, as in GDI; the upper bound keeps a stray width from stalling a paint.
    constexpr int MAX_WIDTH = 255;
    m_nStyle = nPenStyle;
    m_nWidth = nWidth < 1 ? 1 : (nWidth > MAX_WIDTH ? MAX_WIDTH : nWidth);
    m_crColor = crColor & 0x00FFFFFF;
    m_bCreated = true;
    return TRUE;
}

int CPen::GetLogPen(LOGPEN* pLogPen) const {
    if (pLogPen == nullptr || !m_bCreated) {
        return 0;
    }
    pLogPen->lopnStyle = static_cast<UINT>(m_nStyle);
    pLogPen->lopnWidth = CPoint(m_nWidth, 0);
    pLogPen->lopnColor = m_crColor;
    return static_cast<int>(sizeof(LOGPEN));
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor) {
    m_crColor = crColor & 0x00FFFFFF;
    m_bNull = false;
    m_bCreated = true;
    return TRUE;
}

BOOL CBrush::CreateNullBrush() {
    m_bNull = true;
    m_bCreated = true;
    return TRUE;
}

BOOL CFont::CreatePointFont(int nPointSize, const CString& strFaceName, CDC* /*pDC*/) {
    QFont font(strFaceName.ToUnicode());
    font.setPixelSize(PixelSizeFromTenths(nPointSize));
    // Glyphs must be all or nothing: inverted text has to come back exactly when drawn twice.
    font.setStyleStrategy(QFont::NoAntialias);
    // Named, not left to the session: a high-density screen turns hinting off, and the same
    // diagram must give the same glyphs, and pictures, on every screen.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    m_font = font;
    m_strFaceName = strFaceName;
    m_nPointSize = nPointSize;
    m_bCreated = true;
    return TRUE;
}

BOOL CFont::CreateFromQFont(const QFont& font) {
    QFont f(font);
    int nTenths = 0;
    if (f.pixelSize() > 0) {
        nTenths = static_cast<int>((static_cast<long long>(f.pixelSize()) * 720 + 48) / 96);
    } else if (f.pointSizeF() > 0) {
        nTenths = static_cast<int>(std::lround(f.pointSizeF() * 10.0));
    }
    f.setPixelSize(PixelSizeFromTenths(nTenths));
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferVerticalHinting);
    m_font = f;
    m_strFaceName = CString::FromUnicode(font.family());
    m_nPointSize = nTenths;
    m_bCreated = true;
    return TRUE;
}

BOOL CRgn::CreatePolygonRgn(const CPoint* lpPoints, int nCount, int nPolyFillMode) {
    if (lpPoints == nullptr || nCount < 3 ||
        (nPolyFillMode != ALTERNATE && nPolyFillMode != WINDING)) {
        return FALSE;
    }
    m_polygon.clear();
    m_polygon.reserve(nCount);
    for (int i = 0; i < nCount; ++i) {
        m_polygon.append(QPoint(lpPoints[i].x, lpPoints[i].y));
    }
    m_nFillMode = nPolyFillMode;
    m_bCreated = true;
    return TRUE;
}
