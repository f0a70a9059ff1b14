#include "surface/CDC.h"

#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

using ll = long long;

constexpr QRgb RGB_BITS = 0x00FFFFFFu;

QRgb ToRgb(COLORREF cr) {
    return 0xFF000000u | (static_cast<QRgb>(GetRValue(cr)) << 16) |
           (static_cast<QRgb>(GetGValue(cr)) << 8) | static_cast<QRgb>(GetBValue(cr));
}

COLORREF FromRgb(QRgb px) {
    return RGB(qRed(px), qGreen(px), qBlue(px));
}

QColor ToQColor(COLORREF cr) {
    return QColor(GetRValue(cr), GetGValue(cr), GetBValue(cr));
}

// Cosmetic dash patterns as GDI draws them: PS_DOT 3 on 3 off, PS_DASH 18 on 6 off.
bool DashOn(int nStyle, ll nPos) {
    switch (nStyle) {
    case PS_DOT:
        return nPos % 6 < 3;
    case PS_DASH:
        return nPos % 24 < 18;
    default:
        return true;
    }
}

// ceil(p / q) for q > 0.
ll CeilDiv(__int128 p, __int128 q) {
    __int128 r = p / q;
    if (p % q != 0 && p > 0) {
        ++r;
    }
    return static_cast<ll>(r);
}

// Left indentation of row r (0 at the top) of the ellipse inscribed in a w x h box: the pixels
// whose centres lie inside it. At least the middle pixel(s) of every row stay, so thin ellipses
// keep a closed outline.
ll EllipseIndent(ll r, ll w, ll h) {
    double a = static_cast<double>(w) / 2.0;
    double b = static_cast<double>(h) / 2.0;
    double dy = (static_cast<double>(r) + 0.5 - b) / b;
    double t = 1.0 - dy * dy;
    double half = a * std::sqrt(t < 0.0 ? 0.0 : t);
    ll xl = static_cast<ll>(std::ceil(a - half - 0.5 - 1e-9));
    return std::clamp<ll>(xl, 0, (w - 1) / 2);
}

} // namespace

CDC::CDC(QImage* pImage)
    : m_pImage(pImage), m_pPen(&m_stockPen), m_pBrush(&m_stockBrush), m_pFont(&m_stockFont) {
    m_stockPen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    m_stockBrush.CreateSolidBrush(RGB(255, 255, 255));
    m_stockFont.CreatePointFont(140, "System");
    m_pen = m_stockPen;
    m_brush = m_stockBrush;
    m_font = m_stockFont;
    if (m_pImage == nullptr || m_pImage->isNull()) {
        return;
    }
    if (m_pImage->format() != QImage::Format_RGB32) {
        m_pImage->convertTo(QImage::Format_RGB32);
    }
    // Lines, shapes and fills write the pixels themselves; a painter is begun only for glyphs,
    // so that a second surface on the same image (drag feedback during a paint) still draws.
    m_pBits = m_pImage->bits();
    m_nStride = m_pImage->bytesPerLine();
    m_clip = Bounds{0, 0, m_pImage->width(), m_pImage->height()};
}

QPainter& CDC::Painter() {
    if (!m_pPainter) {
        m_pPainter = std::make_unique<QPainter>();
    }
    if (!m_pPainter->isActive() && IsReady() && !m_pImage->paintingActive() &&
        m_pPainter->begin(m_pImage)) {
        m_pPainter->setRenderHint(QPainter::Antialiasing, false);
        m_pPainter->setRenderHint(QPainter::TextAntialiasing, false);
        m_bPainterPenDirty = true;
        m_bPainterFontDirty = true;
    }
    return *m_pPainter;
}

CDC::~CDC() = default;

CPoint CDC::SetViewportOrg(int x, int y) {
    CPoint prev = m_ptViewportOrg;
    m_ptViewportOrg = CPoint(x, y);
    return prev;
}

CPen* CDC::SelectObject(CPen* pPen) {
    if (pPen == nullptr || !pPen->IsCreated()) {
        return nullptr;
    }
    CPen* prev = m_pPen;
    m_pPen = pPen;
    m_pen = *pPen;
    return prev;
}

CBrush* CDC::SelectObject(CBrush* pBrush) {
    if (pBrush == nullptr || !pBrush->IsCreated()) {
        return nullptr;
    }
    CBrush* prev = m_pBrush;
    m_pBrush = pBrush;
    m_brush = *pBrush;
    return prev;
}

CFont* CDC::SelectObject(CFont* pFont) {
    if (pFont == nullptr || !pFont->IsCreated()) {
        return nullptr;
    }
    CFont* prev = m_pFont;
    m_pFont = pFont;
    m_font = *pFont;
    m_metrics.reset();
    m_measured.clear();
    m_pMeasureTable = nullptr;
    m_bPainterFontDirty = true;
    return prev;
}

COLORREF CDC::SetTextColor(COLORREF cr) {
    COLORREF prev = m_crText;
    m_crText = cr;
    m_bPainterPenDirty = true;
    return prev;
}

COLORREF CDC::SetBkColor(COLORREF cr) {
    COLORREF prev = m_crBk;
    m_crBk = cr;
    return prev;
}

int CDC::SetBkMode(int nBkMode) {
    if (nBkMode != TRANSPARENT && nBkMode != OPAQUE) {
        return 0;
    }
    int prev = m_nBkMode;
    m_nBkMode = nBkMode;
    return prev;
}

int CDC::SetROP2(int nDrawMode) {
    if (nDrawMode != R2_COPYPEN && nDrawMode != R2_NOT) {
        return 0;
    }
    int prev = m_nROP2;
    m_nROP2 = nDrawMode;
    return prev;
}

// ---- pixels ----

void CDC::PutSpan(ll y, ll x0, ll x1, COLORREF cr) {
    if (y < m_clip.top || y >= m_clip.bottom) {
        return;
    }
    x0 = std::max(x0, m_clip.left);
    x1 = std::min(x1, m_clip.right);
    if (x0 >= x1) {
        return;
    }
    if (m_bMasking) {
        ll w = m_maskBounds.right - m_maskBounds.left;
        ll at = (y - m_maskBounds.top) * w + (x0 - m_maskBounds.left);
        std::memset(m_mask.data() + at, 1, static_cast<std::size_t>(x1 - x0));
        return;
    }
    QRgb* row = reinterpret_cast<QRgb*>(m_pBits + y * m_nStride);
    if (m_nROP2 == R2_NOT) {
        for (ll x = x0; x < x1; ++x) {
            row[x] ^= RGB_BITS;
        }
    } else {
        std::fill(row + x0, row + x1, ToRgb(cr));
    }
}

void CDC::PutPenPixel(ll x, ll y, ll nStep) {
    int w = m_pen.m_nWidth;
    bool bOn = w > 1 || DashOn(m_pen.m_nStyle, nStep);
    if (!bOn && m_nBkMode != OPAQUE) {
        return;
    }
    COLORREF cr = bOn ? m_pen.m_crColor : m_crBk;
    if (w == 1) {
        PutSpan(y, x, x + 1, cr);
        return;
    }
    ll off = w / 2;
    for (ll yy = y - off; yy < y - off + w; ++yy) {
        PutSpan(yy, x - off, x - off + w, cr);
    }
}

bool CDC::BeginMask(const Bounds& b) {
    Bounds img{0, 0, m_pImage->width(), m_pImage->height()};
    Bounds m{std::max(b.left, img.left), std::max(b.top, img.top), std::min(b.right, img.right),
             std::min(b.bottom, img.bottom)};
    if (m.left >= m.right || m.top >= m.bottom) {
        return false;
    }
    m_maskBounds = m;
    m_mask.assign(static_cast<std::size_t>((m.right - m.left) * (m.bottom - m.top)), 0);
    m_bMasking = true;
    m_clip = m;
    return true;
}

void CDC::EndMask() {
    m_bMasking = false;
    m_clip = Bounds{0, 0, m_pImage->width(), m_pImage->height()};
    ll w = m_maskBounds.right - m_maskBounds.left;
    const uchar* p = m_mask.data();
    for (ll y = m_maskBounds.top; y < m_maskBounds.bottom; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(m_pBits + y * m_nStride) + m_maskBounds.left;
        for (ll i = 0; i < w; ++i) {
            if (p[i]) {
                row[i] ^= RGB_BITS;
            }
        }
        p += w;
    }
}

COLORREF CDC::GetPixel(int x, int y) const {
    if (!IsReady() || x < 0 || y < 0 || x >= m_pImage->width() || y >= m_pImage->height()) {
        return CLR_INVALID;
    }
    return FromRgb(reinterpret_cast<const QRgb*>(m_pBits + y * m_nStride)[x]);
}

COLORREF CDC::SetPixel(int x, int y, COLORREF cr) {
    if (!IsReady() || x < 0 || y < 0 || x >= m_pImage->width() || y >= m_pImage->height()) {
        return CLR_INVALID;
    }
    reinterpret_cast<QRgb*>(m_pBits + y * m_nStride)[x] = ToRgb(cr);
    return cr & RGB_BITS;
}

// ---- lines ----

CPoint CDC::MoveTo(int x, int y) {
    CPoint prev = m_ptCurrent;
    m_ptCurrent = CPoint(x, y);
    m_nDashPos = 0;
    return prev;
}

BOOL CDC::LineTo(int x, int y) {
    StrokeSegment(DevX(m_ptCurrent.x), DevY(m_ptCurrent.y), DevX(x), DevY(y));
    m_ptCurrent = CPoint(x, y);
    return TRUE;
}

BOOL CDC::Polyline(const CPoint* lpPoints, int nCount) {
    if (lpPoints == nullptr || nCount < 2) {
        return FALSE;
    }
    int w = m_pen.m_nWidth;
    bool bOwnMask = false;
    if (IsReady() && w > 1 && m_nROP2 == R2_NOT && m_pen.m_nStyle != PS_NULL) {
        Bounds b{LLONG_MAX, LLONG_MAX, LLONG_MIN, LLONG_MIN};
        for (int i = 0; i < nCount; ++i) {
            b.left = std::min(b.left, DevX(lpPoints[i].x) - w);
            b.top = std::min(b.top, DevY(lpPoints[i].y) - w);
            b.right = std::max(b.right, DevX(lpPoints[i].x) + w + 1);
            b.bottom = std::max(b.bottom, DevY(lpPoints[i].y) + w + 1);
        }
        if (!BeginMask(b)) {
            return TRUE;
        }
        bOwnMask = true;
    }
    m_nDashPos = 0;
    for (int i = 1; i < nCount; ++i) {
        StrokeSegment(DevX(lpPoints[i - 1].x), DevY(lpPoints[i - 1].y), DevX(lpPoints[i].x),
                      DevY(lpPoints[i].y));
    }
    if (bOwnMask) {
        EndMask();
    }
    return TRUE;
}

// One segment in device coordinates. A one-pixel pen covers the start pixel and not the end
// one, so the segments of a path meet without overlap and invert cleanly. A wide pen is a
// square brush along the line, both ends included, as GDI caps geometric pens. Only the part
// of the line that can reach the clip is walked, so far-away coordinates cost nothing.
void CDC::StrokeSegment(ll x0, ll y0, ll x1, ll y1) {
    ll dx = x1 - x0;
    ll dy = y1 - y0;
    ll adx = dx < 0 ? -dx : dx;
    ll ady = dy < 0 ? -dy : dy;
    bool bXMajor = adx >= ady;
    ll maj = bXMajor ? adx : ady;
    ll mnr = bXMajor ? ady : adx;
    ll nDashStart = m_nDashPos;
    m_nDashPos += maj;
    if (!IsReady() || m_pen.m_nStyle == PS_NULL) {
        return;
    }
    int w = m_pen.m_nWidth;
    bool bWide = w > 1;
    ll steps = maj + (bWide ? 1 : 0);
    if (steps == 0) {
        return;
    }
    ll margin = bWide ? w : 0;
    Bounds reach{std::min(x0, x1) - margin, std::min(y0, y1) - margin,
                 std::max(x0, x1) + margin + 1, std::max(y0, y1) + margin + 1};
    if (reach.right <= m_clip.left || reach.left >= m_clip.right || reach.bottom <= m_clip.top ||
        reach.top >= m_clip.bottom) {
        return;
    }
    bool bOwnMask = bWide && m_nROP2 == R2_NOT && !m_bMasking;
    if (bOwnMask && !BeginMask(reach)) {
        return;
    }
    ll sx = dx < 0 ? -1 : 1;
    ll sy = dy < 0 ? -1 : 1;
    ll m0 = bXMajor ? x0 : y0;
    ll n0 = bXMajor ? y0 : x0;
    ll sm = bXMajor ? sx : sy;
    ll sn = bXMajor ? sy : sx;
    ll lo = (bXMajor ? m_clip.left : m_clip.top) - margin;
    ll hi = (bXMajor ? m_clip.right : m_clip.bottom) + margin;
    ll nlo = (bXMajor ? m_clip.top : m_clip.left) - margin;
    ll nhi = (bXMajor ? m_clip.bottom : m_clip.right) + margin;
    ll iA = sm > 0 ? lo - m0 : m0 - hi + 1;
    ll iB = sm > 0 ? hi - m0 : m0 - lo + 1;
    iA = std::max<ll>(iA, 0);
    iB = std::min(iB, steps);
    // Minor offset at step i: i * mnr / maj rounded half up, kept as a running remainder.
    ll twoMaj = 2 * maj;
    ll twoMin = 2 * mnr;
    ll off = 0;
    ll rem = 0;
    if (maj > 0 && iA < iB) {
        __int128 num = static_cast<__int128>(iA) * twoMin + maj;
        off = static_cast<ll>(num / twoMaj);
        rem = static_cast<ll>(num % twoMaj);
    }
    bool bSolidThin = !bWide && m_pen.m_nStyle == PS_SOLID;
    for (ll i = iA; i < iB; ++i) {
        ll m = m0 + sm * i;
        ll n = n0 + sn * off;
        if (n >= nlo && n < nhi) {
            ll x = bXMajor ? m : n;
            ll y = bXMajor ? n : m;
            if (bSolidThin) {
                PutSpan(y, x, x + 1, m_pen.m_crColor);
            } else {
                PutPenPixel(x, y, nDashStart + i);
            }
        }
        if (maj > 0) {
            rem += twoMin;
            if (rem >= twoMaj) {
                rem -= twoMaj;
                ++off;
            }
        }
    }
    if (bOwnMask) {
        EndMask();
    }
}

// ---- shapes ----

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) {
    return DrawRoundShape(DevX(x1), DevY(y1), DevX(x2), DevY(y2), 0, 0, false);
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2) {
    ll w = static_cast<ll>(x2) - x1;
    ll h = static_cast<ll>(y2) - y1;
    return DrawRoundShape(DevX(x1), DevY(y1), DevX(x2), DevY(y2), w < 0 ? -w : w, h < 0 ? -h : h,
                          true);
}

BOOL CDC::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
    return DrawRoundShape(DevX(x1), DevY(y1), DevX(x2), DevY(y2), x3, y3, true);
}

// Rectangles, ellipses and rounded rectangles as one shape: each row is one run of pixels,
// indented at the corners by the corner ellipse. The outline is the run's pixels that touch
// the outside, the interior the rest, so the two never overlap.
BOOL CDC::DrawRoundShape(ll L, ll T, ll R, ll B, ll ew, ll eh, bool bRoundPattern) {
    if (L > R) {
        std::swap(L, R);
    }
    if (T > B) {
        std::swap(T, B);
    }
    ll w = R - L;
    ll h = B - T;
    if (!IsReady() || w <= 0 || h <= 0) {
        return TRUE;
    }
    ew = std::clamp<ll>(ew < 0 ? -ew : ew, 0, w);
    eh = std::clamp<ll>(eh < 0 ? -eh : eh, 0, h);
    bool bPen = m_pen.m_nStyle != PS_NULL;
    bool bBrush = !m_brush.m_bNull;
    if (!bPen && !bBrush) {
        return TRUE;
    }
    ll pw = bPen ? m_pen.m_nWidth : 0;
    Bounds reach{L - pw, T - pw, R + pw, B + pw};
    if (reach.right <= m_clip.left || reach.left >= m_clip.right || reach.bottom <= m_clip.top ||
        reach.top >= m_clip.bottom) {
        return TRUE;
    }
    bool bOwnMask = m_nROP2 == R2_NOT && pw > 1 && !m_bMasking;
    if (bOwnMask && !BeginMask(reach)) {
        return TRUE;
    }
    auto indent = [&](ll y) -> ll {
        ll d = std::min(y - T, B - 1 - y);
        if (ew == 0 || eh == 0 || d >= eh / 2) {
            return 0;
        }
        return EllipseIndent(d, ew, eh);
    };
    bool bSolidThin = pw == 1 && m_pen.m_nStyle == PS_SOLID;
    double cx = (static_cast<double>(L) + static_cast<double>(R)) / 2.0;
    double cy = (static_cast<double>(T) + static_cast<double>(B)) / 2.0;
    double perimeterFactor = (static_cast<double>(w) + static_cast<double>(h)) / 4.0;
    auto outline = [&](ll y, ll xa, ll xb) { // inclusive run
        if (bSolidThin) {
            PutSpan(y, xa, xb + 1, m_pen.m_crColor);
            return;
        }
        xa = std::max(xa, m_clip.left - pw);
        xb = std::min(xb, m_clip.right + pw - 1);
        for (ll x = xa; x <= xb; ++x) {
            ll nStep;
            if (bRoundPattern) {
                double theta = std::atan2(static_cast<double>(y) + 0.5 - cy,
                                          static_cast<double>(x) + 0.5 - cx) +
                               M_PI;
                nStep = static_cast<ll>(theta * perimeterFactor);
            } else {
                nStep = (x - L) + (y - T);
            }
            PutPenPixel(x, y, nStep);
        }
    };
    COLORREF crBrush = m_brush.m_crColor;
    ll yA = std::max(T, m_clip.top - pw);
    ll yB = std::min(B, m_clip.bottom + pw);
    for (ll y = yA; y < yB; ++y) {
        ll ind = indent(y);
        ll l = L + ind;
        ll r = R - 1 - ind;
        if (!bPen) {
            PutSpan(y, l, r + 1, crBrush);
            continue;
        }
        ll leftEnd = r;
        ll rightStart = l;
        if (y != T && y != B - 1) {
            ll ib = std::max(indent(y - 1), indent(y + 1));
            leftEnd = std::max(l, L + ib - 1);
            rightStart = std::min(r, R - ib);
        }
        if (leftEnd + 1 >= rightStart) {
            outline(y, l, r);
            continue;
        }
        if (bBrush) {
            PutSpan(y, leftEnd + 1, rightStart, crBrush);
        }
        outline(y, l, leftEnd);
        outline(y, rightStart, r);
    }
    if (bOwnMask) {
        EndMask();
    }
    return TRUE;
}

// The pixels of the polygon's inside by the odd-even or the winding rule, the pixel (x, y)
// standing for the point (x, y) as it does for lines: left and top edges belong to the inside,
// right and bottom ones do not, so a fill meets its outline without gap or overlap. Crossings
// are exact (integer arithmetic).
void CDC::FillPolygonDevice(const std::vector<QPoint>& pts, ll dx, ll dy, bool bWinding,
                            COLORREF cr) {
    std::size_t n = pts.size();
    if (n < 3) {
        return;
    }
    ll yMin = LLONG_MAX;
    ll yMax = LLONG_MIN;
    for (const QPoint& p : pts) {
        yMin = std::min(yMin, p.y() + dy);
        yMax = std::max(yMax, p.y() + dy);
    }
    ll yA = std::max(yMin, m_clip.top);
    ll yB = std::min(yMax, m_clip.bottom);
    std::vector<std::pair<ll, int>> crossings;
    crossings.reserve(n);
    for (ll y = yA; y < yB; ++y) {
        crossings.clear();
        for (std::size_t i = 0; i < n; ++i) {
            const QPoint& a = pts[i];
            const QPoint& b = pts[(i + 1) % n];
            ll ax = a.x() + dx;
            ll ay = a.y() + dy;
            ll bx = b.x() + dx;
            ll by = b.y() + dy;
            if (ay == by || y < std::min(ay, by) || y >= std::max(ay, by)) {
                continue;
            }
            // The edge crosses the row at x = N / D; the first inside pixel is ceil(N / D).
            __int128 D = by - ay;
            __int128 N = static_cast<__int128>(ax) * D + static_cast<__int128>(y - ay) * (bx - ax);
            if (D < 0) {
                D = -D;
                N = -N;
            }
            crossings.emplace_back(CeilDiv(N, D), by > ay ? 1 : -1);
        }
        std::sort(crossings.begin(), crossings.end());
        if (!bWinding) {
            for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
                PutSpan(y, crossings[k].first, crossings[k + 1].first, cr);
            }
            continue;
        }
        int wind = 0;
        ll start = 0;
        for (const auto& [x, dir] : crossings) {
            int prev = wind;
            wind += dir;
            if (prev == 0 && wind != 0) {
                start = x;
            } else if (prev != 0 && wind == 0) {
                PutSpan(y, start, x, cr);
            }
        }
    }
}

BOOL CDC::Polygon(const CPoint* lpPoints, int nCount) {
    if (lpPoints == nullptr || nCount < 2) {
        return FALSE;
    }
    if (!IsReady()) {
        return TRUE;
    }
    bool bPen = m_pen.m_nStyle != PS_NULL;
    bool bBrush = !m_brush.m_bNull;
    ll pw = bPen ? m_pen.m_nWidth : 0;
    bool bOwnMask = false;
    if (m_nROP2 == R2_NOT && ((bPen && bBrush) || pw > 1) && !m_bMasking) {
        Bounds b{LLONG_MAX, LLONG_MAX, LLONG_MIN, LLONG_MIN};
        for (int i = 0; i < nCount; ++i) {
            b.left = std::min(b.left, DevX(lpPoints[i].x) - pw);
            b.top = std::min(b.top, DevY(lpPoints[i].y) - pw);
            b.right = std::max(b.right, DevX(lpPoints[i].x) + pw + 1);
            b.bottom = std::max(b.bottom, DevY(lpPoints[i].y) + pw + 1);
        }
        if (!BeginMask(b)) {
            return TRUE;
        }
        bOwnMask = true;
    }
    if (bBrush) {
        std::vector<QPoint> pts;
        pts.reserve(static_cast<std::size_t>(nCount));
        for (int i = 0; i < nCount; ++i) {
            pts.emplace_back(lpPoints[i].x, lpPoints[i].y);
        }
        FillPolygonDevice(pts, m_ptViewportOrg.x, m_ptViewportOrg.y, false, m_brush.m_crColor);
    }
    if (bPen) {
        ll nSavedDash = m_nDashPos;
        m_nDashPos = 0;
        for (int i = 0; i < nCount; ++i) {
            const CPoint& a = lpPoints[i];
            const CPoint& b = lpPoints[(i + 1) % nCount];
            StrokeSegment(DevX(a.x), DevY(a.y), DevX(b.x), DevY(b.y));
        }
        m_nDashPos = nSavedDash;
    }
    if (bOwnMask) {
        EndMask();
    }
    return TRUE;
}

BOOL CDC::FillRgn(CRgn* pRgn, CBrush* pBrush) {
    if (pRgn == nullptr || !pRgn->IsCreated() || pBrush == nullptr || !pBrush->IsCreated()) {
        return FALSE;
    }
    if (!IsReady() || pBrush->m_bNull) {
        return TRUE;
    }
    std::vector<QPoint> pts(pRgn->m_polygon.begin(), pRgn->m_polygon.end());
    FillPolygonDevice(pts, m_ptViewportOrg.x, m_ptViewportOrg.y, pRgn->m_nFillMode == WINDING,
                      pBrush->m_crColor);
    return TRUE;
}

void CDC::FillSolidRect(const CRect& rc, COLORREF cr) {
    m_crBk = cr;
    if (!IsReady()) {
        return;
    }
    Bounds img{0, 0, m_pImage->width(), m_pImage->height()};
    ll l = std::max(DevX(rc.left), img.left);
    ll t = std::max(DevY(rc.top), img.top);
    ll r = std::min(DevX(rc.right), img.right);
    ll b = std::min(DevY(rc.bottom), img.bottom);
    QRgb px = ToRgb(cr);
    for (ll y = t; y < b && l < r; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(m_pBits + y * m_nStride);
        std::fill(row + l, row + r, px);
    }
}

void CDC::FillDeviceRect(const CRect& rcDevice, COLORREF cr, const CRect* pClip) {
    if (!IsReady()) {
        return;
    }
    ll l = rcDevice.left;
    ll t = rcDevice.top;
    ll r = rcDevice.right;
    ll b = rcDevice.bottom;
    if (pClip != nullptr) {
        l = std::max<ll>(l, pClip->left);
        t = std::max<ll>(t, pClip->top);
        r = std::min<ll>(r, pClip->right);
        b = std::min<ll>(b, pClip->bottom);
    }
    for (ll y = std::max(t, m_clip.top); y < std::min(b, m_clip.bottom) && l < r; ++y) {
        PutSpan(y, l, r, cr);
    }
}

// ---- text ----

void CDC::ApplyPen() {
    if (m_bPainterPenDirty && m_pPainter) {
        m_pPainter->setPen(ToQColor(m_crText));
        m_bPainterPenDirty = false;
    }
}

void CDC::ApplyBrush() {
    if (m_pPainter) {
        m_pPainter->setBrush(m_brush.m_bNull ? QBrush(Qt::NoBrush)
                                             : QBrush(ToQColor(m_brush.m_crColor)));
    }
}

CSize CDC::MeasureLine(const CString& line) {
    if (!m_metrics) {
        m_metrics.emplace(m_font.m_font);
    }
    if (line.IsEmpty()) {
        return CSize(0, m_metrics->height());
    }
    std::unordered_map<std::string, CSize>* pTable = &m_measured;
    std::size_t nMax = 4096;
    if (m_pMeasureCache) {
        if (!m_pMeasureTable || m_nMeasureGeneration != m_pMeasureCache->GetGeneration()) {
            // The key names family, size and style: one table per font description.
            m_pMeasureTable = &m_pMeasureCache->TableFor(m_font.m_font.key());
            m_nMeasureGeneration = m_pMeasureCache->GetGeneration();
        }
        pTable = m_pMeasureTable;
        nMax = CTextMeasureCache::MAX_ENTRIES_PER_FONT;
    }
    auto it = pTable->find(line.Bytes());
    if (it != pTable->end()) {
        return it->second;
    }
    if (pTable->size() >= nMax) {
        pTable->clear();
    }
    CSize size(m_metrics->horizontalAdvance(line.ToUnicode()), m_metrics->height());
    pTable->emplace(line.Bytes(), size);
    return size;
}

void CDC::SetMeasureCache(CTextMeasureCache* pCache) {
    m_pMeasureCache = pCache;
    m_pMeasureTable = nullptr;
}

CSize CDC::GetTextExtent(const CString& str) {
    return MeasureLine(str);
}

int CDC::DrawText(const CString& str, const CRect& rc, UINT nFormat) {
    const std::string& bytes = str.Bytes();
    std::size_t n = bytes.size();
    if (n == 0) {
        return 0;
    }
    Bounds clip{0, 0, 0, 0};
    if (IsReady()) {
        clip = Bounds{0, 0, m_pImage->width(), m_pImage->height()};
        if ((nFormat & DT_NOCLIP) == 0) {
            clip.left = std::max(clip.left, DevX(rc.left));
            clip.top = std::max(clip.top, DevY(rc.top));
            clip.right = std::min(clip.right, DevX(rc.right));
            clip.bottom = std::min(clip.bottom, DevY(rc.bottom));
        }
    }
    CRect rcClip(static_cast<int>(clip.left), static_cast<int>(clip.top),
                 static_cast<int>(std::max(clip.left, clip.right)),
                 static_cast<int>(std::max(clip.top, clip.bottom)));
    ll y = rc.top;
    ll total = 0;
    std::size_t start = 0;
    auto drawLine = [&](std::size_t first, std::size_t len) {
        CString line(bytes.data() + first, static_cast<int>(len));
        CSize size = MeasureLine(line);
        // Centred in logical units, so that scrolling cannot move the text by a pixel.
        ll x = (nFormat & DT_CENTER) != 0 ? (static_cast<ll>(rc.left) + rc.right - size.cx) / 2
                                          : static_cast<ll>(rc.left);
        ll dx = DevX(x);
        ll dy = DevY(y);
        if (size.cx > 0 && dx < rcClip.right && dx + size.cx > rcClip.left && dy < rcClip.bottom &&
            dy + size.cy > rcClip.top) {
            PaintLine(static_cast<int>(dx), static_cast<int>(dy), line, size, &rcClip);
        }
        y += size.cy;
        total += size.cy;
    };
    for (std::size_t i = 0; i < n; ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            drawLine(start, i - start);
            if (bytes[i] == '\r' && i + 1 < n && bytes[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    if (start < n) {
        drawLine(start, n - start);
    }
    return static_cast<int>(std::min<ll>(total, INT_MAX));
}

void CDC::PaintLine(int x, int y, const CString& line, const CSize& size, const CRect* pClip) {
    CRect cell(x, y, x + size.cx, y + size.cy);
    CRect clip = pClip != nullptr ? *pClip : CRect(0, 0, m_pImage->width(), m_pImage->height());
    if (m_nBkMode == OPAQUE) {
        // Under R2_NOT the cell holds the glyphs, so inverting it is the whole job.
        FillDeviceRect(cell, m_crBk, &clip);
        if (m_nROP2 == R2_NOT) {
            return;
        }
    }
    PaintGlyphs(x, y, line.ToUnicode(), size.cx, clip);
}

void CDC::PaintGlyphs(int x, int y, const QString& text, int nWidth, const CRect& clip) {
    if (!m_metrics) {
        m_metrics.emplace(m_font.m_font);
    }
    bool bInvert = m_nROP2 == R2_NOT;
    if (bInvert || !Painter().isActive()) {
        // Glyph coverage from a scratch image, then each covered pixel is inverted once (or set,
        // when another painter holds the image).
        int l = std::max<int>(clip.left, x - 4);
        int r = std::min<int>(clip.right, x + nWidth + 4);
        int t = std::max<int>(clip.top, y);
        int b = std::min<int>(clip.bottom, y + m_metrics->height());
        if (l >= r || t >= b) {
            return;
        }
        QImage scratch(r - l, b - t, QImage::Format_RGB32);
        scratch.fill(Qt::black);
        {
            QPainter p(&scratch);
            p.setRenderHint(QPainter::TextAntialiasing, false);
            p.setFont(m_font.m_font);
            p.setPen(Qt::white);
            p.drawText(QPoint(x - l, y - t + m_metrics->ascent()), text);
        }
        QRgb crText = ToRgb(m_crText);
        for (int yy = t; yy < b; ++yy) {
            const QRgb* src = reinterpret_cast<const QRgb*>(scratch.constScanLine(yy - t));
            QRgb* row = reinterpret_cast<QRgb*>(m_pBits + yy * m_nStride);
            for (int xx = l; xx < r; ++xx) {
                if ((src[xx - l] & RGB_BITS) != 0) {
                    row[xx] = bInvert ? row[xx] ^ RGB_BITS : crText;
                }
            }
        }
        return;
    }
    QPainter& p = Painter();
    ApplyPen();
    if (m_bPainterFontDirty) {
        p.setFont(m_font.m_font);
        m_bPainterFontDirty = false;
    }
    // Glyphs may overhang their cell a little; clip only when that could cross the box.
    bool bClip = x - 4 < clip.left || x + nWidth + 4 > clip.right || y < clip.top ||
                 y + m_metrics->height() > clip.bottom;
    if (bClip) {
        p.setClipRect(QRect(clip.left, clip.top, clip.Width(), clip.Height()));
    }
    p.drawText(QPoint(x, y + m_metrics->ascent()), text);
    if (bClip) {
        p.setClipping(false);
    }
}
