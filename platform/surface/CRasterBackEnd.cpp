/*
 * Paints the surface's primitives into a QImage by writing its 32-bit pixels in place; a QPainter
 * serves only for glyphs. Lines, shapes and polygons load the pen, raster operation and background
 * into members through Use, then break down into horizontal runs that end in PutSpan, which clips
 * them and fills or inverts. Under R2_NOT a pixel touched twice would return to its old colour, so
 * a figure that overlaps itself is collected between BeginMask and EndMask and inverted once. Text
 * goes through TextCell, which settles the background and the horizontal fit, and then
 * PaintGlyphs, which draws with the painter or through a scratch image.
 */
#include "surface/CRasterBackEnd.h"

#include "surface/LongLine.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

using ll = long long;

// XOR with these bits inverts the three colour channels and leaves the top byte alone: 0xFF102030
// becomes 0xFFEFDFCF, and a second XOR restores it.
constexpr QRgb RGB_BITS = 0x00FFFFFFu;

// The two formats order their channels differently: a COLORREF has red in its lowest byte, a QRgb
// has blue there. RGB(255, 0, 0) gives 0xFFFF0000, the top byte being set as Format_RGB32
// requires.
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
        // Steps 0 to 2 paint, 3 to 5 are the gap, and step 6 starts the pattern again.
        return nPos % 6 < 3;
    case PS_DASH:
        return nPos % 24 < 18;
    default:
        return true;
    }
}

// ceil(p / q) for q > 0.
ll CeilDiv(__int128 p, __int128 q) {
    // Integer division truncates towards zero, which already is the ceiling for a negative
    // quotient: -7 / 2 gives -3. Only a positive quotient with a remainder needs the extra one: 7
    // / 2 gives 3, then 4.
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
    // dy is the height of the row's centre above or below the ellipse's middle, scaled to -1..1.
    // For row 0 of a 4 x 4 box it is -0.75, half comes to about 1.32, and the indentation is
    // ceil(2 - 1.32 - 0.5) = 1, leaving pixels 1 and 2.
    double dy = (static_cast<double>(r) + 0.5 - b) / b;
    double t = 1.0 - dy * dy;
    double half = a * std::sqrt(t < 0.0 ? 0.0 : t);
    // The small epsilon keeps rounding noise from pushing an exact whole indentation one pixel
    // further in.
    ll xl = static_cast<ll>(std::ceil(a - half - 0.5 - 1e-9));
    return std::clamp<ll>(xl, 0, (w - 1) / 2);
}

// The device box of points widened by nPad on the top left and nPad + 1 on the bottom right.
CDeviceRect PointBounds(const CDevicePoint* pPoints, int nCount, ll nPad) {
    // Starts inside out, so that the first point sets all four sides. With no points it stays
    // inside out, and BeginMask then rejects it. A single point (10, 10) with nPad 3 gives 7 to 14
    // on both axes.
    CDeviceRect b{LLONG_MAX, LLONG_MAX, LLONG_MIN, LLONG_MIN};
    for (int i = 0; i < nCount; ++i) {
        b.left = std::min(b.left, pPoints[i].x - nPad);
        b.top = std::min(b.top, pPoints[i].y - nPad);
        b.right = std::max(b.right, pPoints[i].x + nPad + 1);
        b.bottom = std::max(b.bottom, pPoints[i].y + nPad + 1);
    }
    return b;
}

} // namespace

CRasterBackEnd::CRasterBackEnd(QImage* pImage) : m_pImage(pImage) {
    if (m_pImage == nullptr || m_pImage->isNull()) {
        return;
    }
    // The conversion replaces the caller's own image in place and may give it a new buffer, so it
    // has to come before the pixel pointer and the stride are taken. Both are kept for later
    // calls, so the image must keep its buffer while this object is in use.
    if (m_pImage->format() != QImage::Format_RGB32) {
        m_pImage->convertTo(QImage::Format_RGB32);
    }
    // Lines, shapes and fills write the pixels themselves; a painter is begun only for glyphs,
    // so that a second surface on the same image (drag feedback during a paint) still draws.
    m_pBits = m_pImage->bits();
    m_nStride = m_pImage->bytesPerLine();
    // Outside a mask the clip is the whole image. PutSpan relies on it never reaching past the
    // image, as it makes no other bounds test before writing.
    m_clip = Bounds{0, 0, m_pImage->width(), m_pImage->height()};
}

// The owned painter is deleted here, where QPainter is a complete type. If it is still active it
// ends its painting on the image then, so the image must outlive this object.
CRasterBackEnd::~CRasterBackEnd() = default;

CRect CRasterBackEnd::GetDeviceRect() const {
    if (!IsReady()) {
        return CRect(0, 0, 0, 0);
    }
    return CRect(0, 0, m_pImage->width(), m_pImage->height());
}

QPainter& CRasterBackEnd::Painter() {
    if (!m_pPainter) {
        m_pPainter = std::make_unique<QPainter>();
    }
    // Begun on first need and tried again on each call while inactive. When another painter holds
    // the image the result is an inactive painter, so callers test isActive() before drawing with
    // it.
    if (!m_pPainter->isActive() && IsReady() && !m_pImage->paintingActive() &&
        m_pPainter->begin(m_pImage)) {
        m_pPainter->setRenderHint(QPainter::Antialiasing, false);
        m_pPainter->setRenderHint(QPainter::TextAntialiasing, false);
        // begin() resets a painter to its default pen and font, so what PaintGlyphs remembers of
        // them no longer holds.
        m_bPainterPenSet = false;
        m_bPainterFontSet = false;
    }
    return *m_pPainter;
}

// The segment, pixel and span helpers read these members instead of taking the attributes, so a
// primitive must call this before it draws with them; otherwise it would use the pen and raster
// operation of the primitive before it.
void CRasterBackEnd::Use(const CDrawAttributes& attrs) {
    m_nROP2 = attrs.m_nROP2;
    m_nPenStyle = attrs.m_pen.m_nStyle;
    m_nPenWidth = attrs.m_pen.m_nWidth;
    m_crPen = attrs.m_pen.m_crColor;
    m_crBk = attrs.m_crBk;
    m_bOpaque = attrs.m_nBkMode == OPAQUE;
}

// ---- pixels ----

void CRasterBackEnd::PutSpan(ll y, ll x0, ll x1, COLORREF cr) {
    // The run is half open, from x0 up to but not including x1, and an empty or reversed one draws
    // nothing. Callers pass unclipped coordinates and rely on the cuts made here.
    if (y < m_clip.top || y >= m_clip.bottom) {
        return;
    }
    x0 = std::max(x0, m_clip.left);
    x1 = std::min(x1, m_clip.right);
    if (x0 >= x1) {
        return;
    }
    // While a mask is open the run is only marked, and its colour is ignored. The clip equals the
    // mask's bounds then, which keeps the index in range: with bounds starting at (10, 5) and 20
    // wide, pixel (12, 6) is mark 1 * 20 + 2 = 22.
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

void CRasterBackEnd::PutPenPixel(ll x, ll y, ll nStep) {
    int w = m_nPenWidth;
    // Dash patterns apply to one-pixel pens only; a wider pen is on at every step. A gap is
    // skipped when the background is transparent and painted in the background colour when it is
    // opaque.
    bool bOn = w > 1 || DashOn(m_nPenStyle, nStep);
    if (!bOn && !m_bOpaque) {
        return;
    }
    COLORREF cr = bOn ? m_crPen : m_crBk;
    if (w == 1) {
        PutSpan(y, x, x + 1, cr);
        return;
    }
    // The square is centred on the pixel, leaning to the top left for even widths: at x = 10 width
    // 3 covers 9 to 11 and width 4 covers 8 to 11.
    ll off = w / 2;
    for (ll yy = y - off; yy < y - off + w; ++yy) {
        PutSpan(yy, x - off, x - off + w, cr);
    }
}

// Returns false, changing nothing, when b misses the image; the caller must then skip its figure
// and not call EndMask. On success every span is marked instead of drawn until EndMask, and a
// second BeginMask in between would wipe the marks, so inner helpers test m_bMasking first.
bool CRasterBackEnd::BeginMask(const Bounds& b) {
    Bounds img{0, 0, m_pImage->width(), m_pImage->height()};
    Bounds m{std::max(b.left, img.left), std::max(b.top, img.top), std::min(b.right, img.right),
             std::min(b.bottom, img.bottom)};
    if (m.left >= m.right || m.top >= m.bottom) {
        return false;
    }
    m_maskBounds = m;
    // Clears any marks left from the previous figure as well as sizing the mask for this one.
    m_mask.assign(static_cast<std::size_t>((m.right - m.left) * (m.bottom - m.top)), 0);
    m_bMasking = true;
    m_clip = m;
    return true;
}

void CRasterBackEnd::EndMask() {
    // Masking ends and the full clip returns first, so later primitives draw normally. A mark is 0
    // or 1 however often its pixel was hit, so each marked pixel is inverted exactly once.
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

COLORREF CRasterBackEnd::GetPixel(int x, int y) const {
    if (!IsReady() || x < 0 || y < 0 || x >= m_pImage->width() || y >= m_pImage->height()) {
        // Stands for both a missing image and a point outside it.
        return CLR_INVALID;
    }
    return FromRgb(reinterpret_cast<const QRgb*>(m_pBits + y * m_nStride)[x]);
}

COLORREF CRasterBackEnd::SetPixel(int x, int y, COLORREF cr) {
    if (!IsReady() || x < 0 || y < 0 || x >= m_pImage->width() || y >= m_pImage->height()) {
        return CLR_INVALID;
    }
    // Writes the colour as it is, whatever raster operation the last primitive left behind.
    reinterpret_cast<QRgb*>(m_pBits + y * m_nStride)[x] = ToRgb(cr);
    return cr & RGB_BITS;
}

// ---- lines ----

void CRasterBackEnd::Line(const CDrawAttributes& attrs, CDevicePoint a, CDevicePoint b,
                          ll nDashPos) {
    Use(attrs);
    StrokeSegment(a.x, a.y, b.x, b.y, nDashPos);
}

void CRasterBackEnd::Polyline(const CDrawAttributes& attrs, const CDevicePoint* pPoints,
                              int nCount) {
    Use(attrs);
    int w = m_nPenWidth;
    bool bOwnMask = false;
    if (IsReady() && w > 1 && m_nROP2 == R2_NOT && m_nPenStyle != PS_NULL) {
        // Wide segments overlap where they join, and inverting each by itself would flip the
        // joints back. One mask spans the whole path, and StrokeSegment, finding it open, starts
        // none of its own. A pad of the full pen width is more than the half width that the pen
        // reaches.
        if (!BeginMask(PointBounds(pPoints, nCount, w))) {
            return;
        }
        bOwnMask = true;
    }
    ll nDashPos = 0;
    for (int i = 1; i < nCount; ++i) {
        StrokeSegment(pPoints[i - 1].x, pPoints[i - 1].y, pPoints[i].x, pPoints[i].y, nDashPos);
        // The pattern runs on round the corners instead of restarting at each point.
        nDashPos += DashSteps(pPoints[i - 1], pPoints[i]);
    }
    if (bOwnMask) {
        EndMask();
    }
}

// One segment in device coordinates. A one-pixel pen covers the start pixel and not the end
// one, so the segments of a path meet without overlap and invert cleanly. A wide pen is a
// square brush along the line, both ends included, as GDI caps geometric pens. Only the part
// of the line that can reach the clip is walked, so far-away coordinates cost nothing.
void CRasterBackEnd::StrokeSegment(ll x0, ll y0, ll x1, ll y1, ll nDashStart) {
    ll dx = x1 - x0;
    ll dy = y1 - y0;
    ll adx = dx < 0 ? -dx : dx;
    ll ady = dy < 0 ? -dy : dy;
    // The walk takes one pixel per step along the longer axis, so a line has no gaps at any slope.
    bool bXMajor = adx >= ady;
    ll maj = bXMajor ? adx : ady;
    ll mnr = bXMajor ? ady : adx;
    if (!IsReady() || m_nPenStyle == PS_NULL) {
        return;
    }
    int w = m_nPenWidth;
    bool bWide = w > 1;
    // A thin line of zero length has no steps and draws nothing, while a wide one still draws a
    // single square.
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
    // Neighbouring squares of a wide pen overlap nearly completely, so inverting needs a mask
    // unless the caller has one open. BeginMask also narrows the clip, so it comes before the step
    // range is worked out from the clip.
    bool bOwnMask = bWide && m_nROP2 == R2_NOT && !m_bMasking;
    if (bOwnMask && !BeginMask(reach)) {
        return;
    }
    ll sx = dx < 0 ? -1 : 1;
    ll sy = dy < 0 ? -1 : 1;
    // From here on m runs along the longer axis and n along the shorter one, so that one loop
    // serves steep and flat lines in all directions.
    ll m0 = bXMajor ? x0 : y0;
    ll n0 = bXMajor ? y0 : x0;
    ll sm = bXMajor ? sx : sy;
    ll sn = bXMajor ? sy : sx;
    ll lo = (bXMajor ? m_clip.left : m_clip.top) - margin;
    ll hi = (bXMajor ? m_clip.right : m_clip.bottom) + margin;
    ll nlo = (bXMajor ? m_clip.top : m_clip.left) - margin;
    ll nhi = (bXMajor ? m_clip.bottom : m_clip.right) + margin;
    // Solves for the steps whose pixel lies in lo..hi, hi excluded. A thin line going left from x
    // = 1000 with a clip of 0 to 100 gives iA = 901, which is x = 99, and iB = 1001, so the last
    // step is x = 0.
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
        // Jumps straight to the offset of the first visible step. The product may pass 64 bits for
        // far-away coordinates, hence the wider type. Adding maj, half the divisor, rounds half
        // up: from (0, 0) to (5, 2) the rows of the five steps are 0, 0, 1, 1, 2.
        __int128 num = static_cast<__int128>(iA) * twoMin + maj;
        off = static_cast<ll>(num / twoMaj);
        rem = static_cast<ll>(num % twoMaj);
    }
    bool bSolidThin = !bWide && m_nPenStyle == PS_SOLID;
    for (ll i = iA; i < iB; ++i) {
        ll m = m0 + sm * i;
        ll n = n0 + sn * off;
        // A step outside the clip's minor range is skipped without ending the loop, as the line
        // may still enter the clip further on.
        if (n >= nlo && n < nhi) {
            ll x = bXMajor ? m : n;
            ll y = bXMajor ? n : m;
            if (bSolidThin) {
                PutSpan(y, x, x + 1, m_crPen);
            } else {
                // Counts from the segment's true start, not from the first visible step, so the
                // dashes stay in place whatever the clip.
                PutPenPixel(x, y, nDashStart + i);
            }
        }
        if (maj > 0) {
            rem += twoMin;
            // mnr never exceeds maj, so one step moves the offset by at most one and a single
            // subtraction is enough.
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

void CRasterBackEnd::Rectangle(const CDrawAttributes& attrs, const CDeviceRect& rc) {
    // Corner sizes of zero indent no row. The last argument makes dashes count along the straight
    // edges instead of by angle.
    DrawRoundShape(attrs, rc.left, rc.top, rc.right, rc.bottom, 0, 0, false);
}

void CRasterBackEnd::Ellipse(const CDrawAttributes& attrs, const CDeviceRect& rc) {
    // An ellipse is a rounded box whose corner ellipse fills it. The sizes are made positive here
    // because the box may arrive with its sides reversed.
    ll w = rc.right - rc.left;
    ll h = rc.bottom - rc.top;
    DrawRoundShape(attrs, rc.left, rc.top, rc.right, rc.bottom, w < 0 ? -w : w, h < 0 ? -h : h,
                   true);
}

void CRasterBackEnd::RoundRect(const CDrawAttributes& attrs, const CDeviceRect& rc, ll nCornerWidth,
                               ll nCornerHeight) {
    DrawRoundShape(attrs, rc.left, rc.top, rc.right, rc.bottom, nCornerWidth, nCornerHeight, true);
}

// Rectangles, ellipses and rounded rectangles as one shape: each row is one run of pixels,
// indented at the corners by the corner ellipse. The outline is the run's pixels that touch
// the outside, the interior the rest, so the two never overlap.
void CRasterBackEnd::DrawRoundShape(const CDrawAttributes& attrs, ll L, ll T, ll R, ll B, ll ew,
                                    ll eh, bool bRoundPattern) {
    if (L > R) {
        std::swap(L, R);
    }
    if (T > B) {
        std::swap(T, B);
    }
    ll w = R - L;
    ll h = B - T;
    if (!IsReady() || w <= 0 || h <= 0) {
        return;
    }
    Use(attrs);
    // A corner larger than the box would indent rows beyond its middle, so it is held to the box's
    // own size.
    ew = std::clamp<ll>(ew < 0 ? -ew : ew, 0, w);
    eh = std::clamp<ll>(eh < 0 ? -eh : eh, 0, h);
    bool bPen = m_nPenStyle != PS_NULL;
    bool bBrush = !attrs.m_brush.m_bNull;
    if (!bPen && !bBrush) {
        return;
    }
    ll pw = bPen ? m_nPenWidth : 0;
    Bounds reach{L - pw, T - pw, R + pw, B + pw};
    if (reach.right <= m_clip.left || reach.left >= m_clip.right || reach.bottom <= m_clip.top ||
        reach.top >= m_clip.bottom) {
        return;
    }
    // A one-pixel pen touches each pixel of the shape once, as outline and interior are kept
    // apart, and needs no mask. The squares of a wider pen overlap each other and the interior.
    bool bOwnMask = m_nROP2 == R2_NOT && pw > 1 && !m_bMasking;
    if (bOwnMask && !BeginMask(reach)) {
        return;
    }
    auto indent = [&](ll y) -> ll {
        // d counts rows from the nearer of the top and bottom edges, which makes the shape
        // symmetrical. From half the corner height inwards the sides are straight.
        ll d = std::min(y - T, B - 1 - y);
        if (ew == 0 || eh == 0 || d >= eh / 2) {
            return 0;
        }
        return EllipseIndent(d, ew, eh);
    };
    bool bSolidThin = pw == 1 && m_nPenStyle == PS_SOLID;
    double cx = (static_cast<double>(L) + static_cast<double>(R)) / 2.0;
    double cy = (static_cast<double>(T) + static_cast<double>(B)) / 2.0;
    // Turns an angle into a distance along the outline. A full turn gives pi * (w + h) / 2, which
    // is a circle's exact circumference: a 20 x 20 box has factor 10 and about 62 steps.
    double perimeterFactor = (static_cast<double>(w) + static_cast<double>(h)) / 4.0;
    auto outline = [&](ll y, ll xa, ll xb) { // inclusive run
        if (bSolidThin) {
            PutSpan(y, xa, xb + 1, m_crPen);
            return;
        }
        // Pixels here are walked one at a time, so the run is first cut to what the pen can show
        // inside the clip; a huge shape would otherwise cost its full width on each row.
        xa = std::max(xa, m_clip.left - pw);
        xb = std::min(xb, m_clip.right + pw - 1);
        for (ll x = xa; x <= xb; ++x) {
            ll nStep;
            if (bRoundPattern) {
                double theta = std::atan2(static_cast<double>(y) + 0.5 - cy,
                                          static_cast<double>(x) + 0.5 - cx) +
                               M_PI;
                // With pi added the angle runs from 0 to a full turn, so the step is never
                // negative. The pattern starts at the left end of the shape and goes round over
                // the top.
                nStep = static_cast<ll>(theta * perimeterFactor);
            } else {
                // Counts along the top and down the right side, and equally down the left and
                // along the bottom, so the dashes run on round the corners between them.
                nStep = (x - L) + (y - T);
            }
            PutPenPixel(x, y, nStep);
        }
    };
    COLORREF crBrush = attrs.m_brush.m_crColor;
    ll yA = std::max(T, m_clip.top - pw);
    ll yB = std::min(B, m_clip.bottom + pw);
    for (ll y = yA; y < yB; ++y) {
        ll ind = indent(y);
        ll l = L + ind;
        ll r = R - 1 - ind;
        // Without a pen the brush takes the whole row, edge pixels included.
        if (!bPen) {
            PutSpan(y, l, r + 1, crBrush);
            continue;
        }
        // These starting values overlap on purpose: the top and bottom rows keep them and so are
        // drawn as outline from end to end.
        ll leftEnd = r;
        ll rightStart = l;
        if (y != T && y != B - 1) {
            // A pixel belongs to the outline if the row above or below does not cover it. With
            // this row indented by 2 and a neighbour by 5, the left part is L + 2 to L + 4 and
            // meets the neighbour's start at L + 5. Rows on a straight side keep one pixel at each
            // end.
            ll ib = std::max(indent(y - 1), indent(y + 1));
            leftEnd = std::max(l, L + ib - 1);
            rightStart = std::min(r, R - ib);
        }
        // Where the two parts touch or cross they are drawn as one run, so that no pixel is
        // visited twice.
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
}

// The pixels of the polygon's inside by the odd-even or the winding rule, the pixel (x, y)
// standing for the point (x, y) as it does for lines: left and top edges belong to the inside,
// right and bottom ones do not, so a fill meets its outline without gap or overlap. Crossings
// are exact (integer arithmetic).
void CRasterBackEnd::FillPolygonDevice(const CDevicePoint* pPoints, int nCount, bool bWinding,
                                       COLORREF cr) {
    if (nCount < 3) {
        return;
    }
    std::size_t n = static_cast<std::size_t>(nCount);
    ll yMin = LLONG_MAX;
    ll yMax = LLONG_MIN;
    for (std::size_t i = 0; i < n; ++i) {
        yMin = std::min(yMin, pPoints[i].y);
        yMax = std::max(yMax, pPoints[i].y);
    }
    ll yA = std::max(yMin, m_clip.top);
    ll yB = std::min(yMax, m_clip.bottom);
    std::vector<std::pair<ll, int>> crossings;
    crossings.reserve(n);
    for (ll y = yA; y < yB; ++y) {
        crossings.clear();
        for (std::size_t i = 0; i < n; ++i) {
            const CDevicePoint& a = pPoints[i];
            const CDevicePoint& b = pPoints[(i + 1) % n];
            ll ax = a.x;
            ll ay = a.y;
            ll bx = b.x;
            ll by = b.y;
            // An edge counts for its upper end's row and not for its lower end's, so a corner
            // shared by two edges going the same way is one crossing, not two. Horizontal edges
            // add none; their neighbours bound the row.
            if (ay == by || y < std::min(ay, by) || y >= std::max(ay, by)) {
                continue;
            }
            // The edge crosses the row at x = N / D; the first inside pixel is ceil(N / D).
            __int128 D = by - ay;
            // Multiplies before dividing, in 128 bits, so nothing is rounded early. For the edge
            // (0, 0) to (5, 2) at row 1, N is 5 and D is 2, and the first inside pixel is 3. D is
            // made positive below because CeilDiv requires it.
            __int128 N = static_cast<__int128>(ax) * D + static_cast<__int128>(y - ay) * (bx - ax);
            if (D < 0) {
                D = -D;
                N = -N;
            }
            crossings.emplace_back(CeilDiv(N, D), by > ay ? 1 : -1);
        }
        std::sort(crossings.begin(), crossings.end());
        if (!bWinding) {
            // A closed polygon crosses each row an even number of times, so the sorted crossings
            // pair up as entry and exit.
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
            // A run lasts from leaving zero until the count is back at zero. With directions 1, 1,
            // -1, -1 that is one run from the first crossing to the last, where the odd-even rule
            // would leave the middle out.
            if (prev == 0 && wind != 0) {
                start = x;
            } else if (prev != 0 && wind == 0) {
                PutSpan(y, start, x, cr);
            }
        }
    }
}

void CRasterBackEnd::Polygon(const CDrawAttributes& attrs, const CDevicePoint* pPoints,
                             int nCount) {
    if (!IsReady()) {
        return;
    }
    Use(attrs);
    bool bPen = m_nPenStyle != PS_NULL;
    bool bBrush = !attrs.m_brush.m_bNull;
    ll pw = bPen ? m_nPenWidth : 0;
    bool bOwnMask = false;
    // The outline runs over pixels that the fill also covers, so an inverted polygon with both
    // needs a mask even for a thin pen.
    if (m_nROP2 == R2_NOT && ((bPen && bBrush) || pw > 1) && !m_bMasking) {
        if (!BeginMask(PointBounds(pPoints, nCount, pw))) {
            return;
        }
        bOwnMask = true;
    }
    // Filled first, so that the outline lies on top of the fill.
    if (bBrush) {
        FillPolygonDevice(pPoints, nCount, false, attrs.m_brush.m_crColor);
    }
    if (bPen) {
        ll nDashPos = 0;
        for (int i = 0; i < nCount; ++i) {
            const CDevicePoint& a = pPoints[i];
            // The modulo adds the closing edge from the last point back to the first. Each thin
            // edge leaves out its end pixel, which the next edge paints as its start.
            const CDevicePoint& b = pPoints[(i + 1) % nCount];
            StrokeSegment(a.x, a.y, b.x, b.y, nDashPos);
            nDashPos += DashSteps(a, b);
        }
    }
    if (bOwnMask) {
        EndMask();
    }
}

void CRasterBackEnd::FillRegion(const CDrawAttributes& attrs, const CDevicePoint* pPoints,
                                int nCount, int nFillMode, COLORREF cr) {
    if (!IsReady()) {
        return;
    }
    // Only the raster operation matters here; the fill has its own colour and no outline is drawn.
    Use(attrs);
    FillPolygonDevice(pPoints, nCount, nFillMode == WINDING, cr);
}

void CRasterBackEnd::SolidFill(const CDeviceRect& rc, COLORREF cr, int nROP2, const CRect* pClip) {
    if (!IsReady()) {
        return;
    }
    ll l = rc.left;
    ll t = rc.top;
    ll r = rc.right;
    ll b = rc.bottom;
    // pClip narrows the fill further and may reach past the image, as m_clip still applies in the
    // loop. A rectangle that ends up empty paints no row.
    if (pClip != nullptr) {
        l = std::max<ll>(l, pClip->left);
        t = std::max<ll>(t, pClip->top);
        r = std::min<ll>(r, pClip->right);
        b = std::min<ll>(b, pClip->bottom);
    }
    // PutSpan needs no other attribute than this one for a plain fill, so Use is not called.
    m_nROP2 = nROP2;
    for (ll y = std::max(t, m_clip.top); y < std::min(b, m_clip.bottom) && l < r; ++y) {
        PutSpan(y, l, r, cr);
    }
}

// ---- text ----

void CRasterBackEnd::TextCell(const CDrawAttributes& attrs, const CTextCell& cell,
                              const CString& line) {
    if (attrs.m_nBkMode == OPAQUE) {
        // Under R2_NOT the cell holds the glyphs, so inverting it is the whole job.
        CDeviceRect rc{cell.x, cell.y, static_cast<ll>(cell.x) + cell.size.cx,
                       static_cast<ll>(cell.y) + cell.size.cy};
        SolidFill(rc, attrs.m_crBk, attrs.m_nROP2, &cell.rcClip);
        if (attrs.m_nROP2 == R2_NOT) {
            return;
        }
    }
    const std::string& bytes = line.Bytes();
    if (!IsLongLine(bytes)) {
        const QString text = line.ToUnicode();
        const double dFit =
            cell.bFitWidth ? FitScale(attrs.m_font.m_font, text, cell.size.cx) : 1.0;
        // PaintGlyphs gets a function that hands out runs rather than the text itself, so that
        // short and long lines share one way of painting.
        PaintGlyphs(attrs, cell, dFit, [&](const CRunDrawer& drawRun) { drawRun(text, 0.0); });
        return;
    }
    // Only the glyphs that can reach the clip are shaped and drawn.
    const QFontMetricsF metrics(attrs.m_font.m_font);
    double dFit = 1.0;
    if (cell.bFitWidth && cell.size.cx > 0) {
        // Rounded to a whole number, so that a fraction of a pixel does not count as a misfit and
        // stretch the glyphs.
        const double dNatural =
            std::floor(LongLineAdvance(metrics, bytes, 2.0 * cell.size.cx + 1.0) + 0.5);
        dFit = dNatural > 0 && dNatural != cell.size.cx ? cell.size.cx / dNatural : 1.0;
    }
    // The clip's edges go back to unscaled units from the cell's left side, in which the runs are
    // placed. With a scale of 0.5, a clip edge 100 pixels in lies at 200.
    const double dLeft = (static_cast<double>(cell.rcClip.left) - cell.x) / dFit;
    const double dRight = (static_cast<double>(cell.rcClip.right) - cell.x) / dFit;
    PaintGlyphs(attrs, cell, dFit, [&](const CRunDrawer& drawRun) {
        ForEachVisibleRun(metrics, bytes, dLeft, dRight, drawRun);
    });
}

// The horizontal scale that fits the glyphs of text in font to nWidth; 1 when they fit already.
double CRasterBackEnd::FitScale(const QFont& font, const QString& text, int nWidth) {
    // The metrics are kept until the font changes, so consecutive lines in one font do not build
    // them again.
    if (!m_fitMetrics || !(m_fitFont == font)) {
        m_fitFont = font;
        m_fitMetrics.emplace(font);
    }
    const int nNatural = m_fitMetrics->horizontalAdvance(text);
    // A natural width of 120 in a cell of 100 gives about 0.83. Text without any width gives 1,
    // which avoids dividing by zero.
    return nNatural > 0 && nNatural != nWidth ? static_cast<double>(nWidth) / nNatural : 1.0;
}

// Text at (x, baseline), squeezed or stretched horizontally by dScale; its first glyph dStart
// unscaled units right of x.
static void DrawFitted(QPainter& p, QPoint ptBaseline, const QString& text, double dScale,
                       double dStart) {
    if (dScale == 1.0) {
        p.drawText(QPointF(ptBaseline.x() + dStart, ptBaseline.y()), text);
        return;
    }
    const QTransform old = p.transform();
    // Moving the origin to the text's start before scaling keeps that point fixed, and dStart is
    // scaled with the glyphs: at 0.5 a run starting at 40 appears 20 pixels in.
    p.translate(ptBaseline.x(), ptBaseline.y());
    p.scale(dScale, 1.0);
    p.drawText(QPointF(dStart, 0), text);
    p.setTransform(old);
}

void CRasterBackEnd::PaintGlyphs(const CDrawAttributes& attrs, const CTextCell& cell, double dFit,
                                 const CRunSource& forEachRun) {
    const int x = cell.x;
    const int y = cell.y;
    const int nWidth = cell.size.cx;
    const CRect& clip = cell.rcClip;
    bool bInvert = attrs.m_nROP2 == R2_NOT;
    // Inversion is tested first, so that inverted text never begins a painter on the image.
    if (bInvert || !Painter().isActive()) {
        // Glyph coverage from a scratch image, then each covered pixel is inverted once (or set,
        // when another painter holds the image).
        int l = std::max<int>(clip.left, x - 4);
        int r = std::min<int>(clip.right, x + nWidth + 4);
        int t = std::max<int>(clip.top, y);
        int b = std::min<int>(clip.bottom, y + cell.nHeight);
        // Returns before an image of zero or negative size would be asked for.
        if (l >= r || t >= b) {
            return;
        }
        QImage scratch(r - l, b - t, QImage::Format_RGB32);
        scratch.fill(Qt::black);
        {
            // The inner scope ends this painter before the scratch pixels are read below.
            QPainter p(&scratch);
            p.setRenderHint(QPainter::TextAntialiasing, false);
            p.setFont(attrs.m_font.m_font);
            p.setPen(Qt::white);
            forEachRun([&](const QString& text, double dStart) {
                DrawFitted(p, QPoint(x - l, y - t + cell.nAscent), text, dFit, dStart);
            });
        }
        QRgb crText = ToRgb(attrs.m_crText);
        for (int yy = t; yy < b; ++yy) {
            const QRgb* src = reinterpret_cast<const QRgb*>(scratch.constScanLine(yy - t));
            QRgb* row = reinterpret_cast<QRgb*>(m_pBits + yy * m_nStride);
            for (int xx = l; xx < r; ++xx) {
                // White on black without antialiasing, so a colour bit that is set means a covered
                // pixel. Overlapping glyphs merge in the scratch image and cannot invert a pixel
                // twice.
                if ((src[xx - l] & RGB_BITS) != 0) {
                    row[xx] = bInvert ? row[xx] ^ RGB_BITS : crText;
                }
            }
        }
        return;
    }
    QPainter& p = Painter();
    // Pen and font are set only when they differ from the last cell's. This holds as long as
    // nothing else changes them on this painter, apart from Painter(), which clears both flags
    // when it begins anew.
    if (!m_bPainterPenSet || m_crPainterPen != attrs.m_crText) {
        p.setPen(ToQColor(attrs.m_crText));
        m_crPainterPen = attrs.m_crText;
        m_bPainterPenSet = true;
    }
    if (!m_bPainterFontSet || !(m_painterFont == attrs.m_font.m_font)) {
        p.setFont(attrs.m_font.m_font);
        m_painterFont = attrs.m_font.m_font;
        m_bPainterFontSet = true;
    }
    // Glyphs may overhang their cell a little; clip only when that could cross the box.
    bool bClip = x - 4 < clip.left || x + nWidth + 4 > clip.right || y < clip.top ||
                 y + cell.nHeight > clip.bottom;
    if (bClip) {
        p.setClipRect(QRect(clip.left, clip.top, clip.Width(), clip.Height()));
    }
    forEachRun([&](const QString& text, double dStart) {
        DrawFitted(p, QPoint(x, y + cell.nAscent), text, dFit, dStart);
    });
    if (bClip) {
        // Without this the next cell, which may set no clip of its own, would be cut by this one's
        // box.
        p.setClipping(false);
    }
}
