#include "surface/CSvgBackEnd.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

using ll = long long;

// The raster back end's cosmetic patterns, in pixels: PS_DOT 3 on 3 off, PS_DASH 18 on 6 off.
int DashOnLength(int nStyle) {
    // Meaningful only for the two styles IsDashed accepts; any other style would be treated as
    // PS_DASH.
    return nStyle == PS_DOT ? 3 : 18;
}
int DashPeriod(int nStyle) {
    return nStyle == PS_DOT ? 6 : 24;
}
bool IsDashed(int nStyle) {
    return nStyle == PS_DOT || nStyle == PS_DASH;
}

// Common Japanese gothic faces of other systems, proportional ones first as the default face
// is proportional.
constexpr const char* FALLBACK_FAMILIES[] = {
    "IPAPGothic",    "Noto Sans CJK JP", "Noto Sans JP", "Hiragino Kaku Gothic ProN",
    "Hiragino Sans", "Yu Gothic",        "Meiryo",       "MS PGothic",
    "IPAGothic",     "TakaoPGothic",     "VL PGothic",
};

// A face's name as CSS and XML can hold it in quotes.
std::string FaceName(const QString& strFamily) {
    QByteArray name = strFamily.toUtf8();
    for (const char ch : {'\'', '"', '&', '<', '>', ',', '\\', '{', '}', ';'}) {
        name.replace(ch, "");
    }
    return name.toStdString();
}

// Lets TextCell write plain ASCII bytes directly, as they are already valid UTF-8, and skip the
// conversion to Unicode.
bool IsAscii(const std::string& s) {
    for (char ch : s) {
        if (static_cast<unsigned char>(ch) >= 0x80) {
            return false;
        }
    }
    return true;
}

constexpr char HEX[] = "0123456789abcdef";

// Four lanes of eight bytes a step, read as little-endian whatever the machine: the same bytes
// give the same hash on every machine and Qt version, at about the speed of reading them.
std::uint64_t Load64(const char* p) {
    std::uint64_t n = 0;
    std::memcpy(&n, p, sizeof n);
    if constexpr (std::endian::native == std::endian::big) {
        n = __builtin_bswap64(n);
    }
    return n;
}

std::uint64_t Rotl(std::uint64_t n, int nBits) {
    return (n << nBits) | (n >> (64 - nBits));
}

std::uint64_t ContentHash(const char* p, std::size_t n) {
    constexpr std::uint64_t K1 = 0x9E3779B185EBCA87ULL;
    constexpr std::uint64_t K2 = 0xC2B2AE3D27D4EB4FULL;
    std::uint64_t lanes[4] = {K1 + K2, K2, 0, 0 - K1};
    std::size_t i = 0;
    for (; i + 32 <= n; i += 32) {
        for (int k = 0; k < 4; ++k) {
            lanes[k] = Rotl(lanes[k] + Load64(p + i + 8 * k) * K2, 31) * K1;
        }
    }
    std::uint64_t h = n;
    for (const std::uint64_t lane : lanes) {
        h = Rotl(h ^ lane, 27) * K1 + K2;
    }
    for (; i < n; ++i) {
        h = Rotl(h ^ (static_cast<unsigned char>(p[i]) * K1), 11) * K2;
    }
    // Every input bit reaches the few bits the prefix shows.
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDULL;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ULL;
    h ^= h >> 33;
    return h;
}

// Pixel (x, y) of a thin pen is the unit square at (x, y); the pen runs through its centre.
struct CPointF {
    double x;
    double y;
};

CPointF Centre(const CDevicePoint& pt) {
    return CPointF{static_cast<double>(pt.x) + 0.5, static_cast<double>(pt.y) + 0.5};
}

// Half a pixel from a towards b: where a flat-ended thin line must start to cover a's pixel.
CPointF HalfStep(CPointF a, CPointF b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double len = std::hypot(dx, dy);
    // Two equal points have no direction, and dividing by their distance would put NaN into the
    // coordinates.
    if (len == 0.0) {
        return CPointF{0.0, 0.0};
    }
    return CPointF{0.5 * dx / len, 0.5 * dy / len};
}

// #rgb when it says the same as #rrggbb; the length written.
std::size_t ColourText(COLORREF cr, char* buf) {
    // Writes up to seven characters without a terminating zero, so callers must use the returned
    // length.
    const int rgb[3] = {GetRValue(cr), GetGValue(cr), GetBValue(cr)};
    buf[0] = '#';
    bool bShort = true;
    for (int i = 0; i < 3; ++i) {
        buf[1 + 2 * i] = HEX[rgb[i] >> 4];
        buf[2 + 2 * i] = HEX[rgb[i] & 15];
        // The short form fits when both hex digits of every channel are equal: RGB(255, 136, 0) is
        // #ff8800 and becomes #f80.
        bShort = bShort && (rgb[i] >> 4) == (rgb[i] & 15);
    }
    if (!bShort) {
        return 7;
    }
    // The first digit of red is already in place; green's is moved before its old place is
    // overwritten with blue's.
    buf[2] = buf[3];
    buf[3] = buf[5];
    return 4;
}

} // namespace

CSvgBackEnd::CSvgBackEnd(const CRect& rcDevice) : m_rcDevice(rcDevice) {
    Grow(1 << 16);
    m_group.reserve(256);
    m_scratch.reserve(256);
    Put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"");
    PutIntAttr("width", rcDevice.Width());
    PutIntAttr("height", rcDevice.Height());
    Put(" viewBox=\"0 0 ");
    PutInt(rcDevice.Width());
    Put(' ');
    PutInt(rcDevice.Height());
    // Odd-even is the surface's fill rule; spaces in texts are the layout's own. The texts are
    // Japanese, which tells a viewer which glyphs to pick for characters Chinese shares.
    Put("\" fill-rule=\"evenodd\" stroke-linejoin=\"miter\" xml:space=\"preserve\" "
        "xml:lang=\"ja\">\n");
}

QByteArray CSvgBackEnd::TakeSvg() {
    if (!m_bFinished) {
        EndPath();
        if (!m_group.empty()) {
            Put("</g>\n");
            m_group.clear();
        }
        Put("</svg>\n");
        m_bFinished = true;
        // Two pictures inlined in one page share one id space: each picture's ids start with
        // a hash of its content, so the same diagram still gives the same bytes.
        char prefix[ID_PREFIX_LENGTH];
        std::uint64_t nHash = ContentHash(m_pBuffer, m_nSize);
        for (char& ch : prefix) {
            ch = HEX[nHash & 15];
            nHash >>= 4;
        }
        for (const std::size_t nAt : m_idPrefixes) {
            std::memcpy(m_pBuffer + nAt, prefix, ID_PREFIX_LENGTH);
        }
        m_idPrefixes.clear();
        for (const SEmbeddedFace& face : m_embedded) {
            if (face.bEmbed) {
                std::memcpy(m_pBuffer + face.nNameAt, prefix, ID_PREFIX_LENGTH);
            }
        }
        EmbedFaces();
        m_embedded.clear();
        m_pChars = nullptr;
    }
    m_out.resize(static_cast<qsizetype>(m_nSize));
    m_pBuffer = nullptr;
    m_nSize = 0;
    m_nCapacity = 0;
    return std::exchange(m_out, QByteArray());
}

void CSvgBackEnd::Grow(std::size_t n) {
    // Doubling: a picture of millions of elements is copied a few times, not once per piece.
    m_out.resize(static_cast<qsizetype>(std::max(m_nSize + n, 2 * m_nCapacity)));
    m_pBuffer = m_out.data();
    m_nCapacity = static_cast<std::size_t>(m_out.size());
}

void CSvgBackEnd::PutId() {
    Put('c');
    // Filled in by TakeSvg, once the content is known.
    m_idPrefixes.push_back(m_nSize);
    std::memset(Room(ID_PREFIX_LENGTH), '0', ID_PREFIX_LENGTH);
    m_nSize += ID_PREFIX_LENGTH;
    Put('-');
    PutInt(m_nClips);
}

// ---- output ----

void CSvgBackEnd::PutInt(ll n) {
    constexpr std::size_t DIGITS = 24;
    char* p = Room(DIGITS);
    m_nSize += static_cast<std::size_t>(std::to_chars(p, p + DIGITS, n).ptr - p);
}

void CSvgBackEnd::PutFixed(double d) {
    // Rounds to hundredths and drops trailing zeros: 12.5 is written as 12.5, 3.05 as 3.05 and 7.0
    // as 7. Integer digits keep the decimal point independent of the locale.
    const ll v = std::llround(d * 100.0);
    const ll a = v < 0 ? -v : v;
    // The sign is written on its own because -0.5 has the whole part 0, which would lose it. A
    // value that rounds to zero, such as -0.004, comes out as 0 without a sign.
    if (v < 0) {
        Put('-');
    }
    PutInt(a / 100);
    const int nFrac = static_cast<int>(a % 100);
    if (nFrac != 0) {
        Put('.');
        Put(static_cast<char>('0' + nFrac / 10));
        if (nFrac % 10 != 0) {
            Put(static_cast<char>('0' + nFrac % 10));
        }
    }
}

void CSvgBackEnd::PutColour(COLORREF cr) {
    char buf[8];
    Put(buf, ColourText(cr, buf));
}

void CSvgBackEnd::PutAttr(const char* pszName, double d) {
    Put(' ');
    Put(pszName);
    Put("=\"");
    PutFixed(d);
    Put('"');
}

void CSvgBackEnd::PutEscaped(const char* p, std::size_t n) {
    std::size_t nRun = 0; // characters that need no escape, written in one go
    for (std::size_t i = 0; i < n; ++i) {
        const auto ch = static_cast<unsigned char>(p[i]);
        const char* pszEscape = nullptr;
        switch (ch) {
        case '&':
            pszEscape = "&amp;";
            break;
        case '<':
            pszEscape = "&lt;";
            break;
        case '>':
            pszEscape = "&gt;";
            break;
        case '"':
            pszEscape = "&quot;";
            break;
        case '\t':
            pszEscape = "&#9;";
            break;
        default:
            // XML cannot hold the other control characters at all, not even as references.
            if (ch < 0x20) {
                // These three bytes are the replacement character U+FFFD in UTF-8.
                pszEscape = "\xEF\xBF\xBD";
            }
            break;
        }
        if (pszEscape == nullptr) {
            ++nRun;
            continue;
        }
        // Flushes the plain characters that end just before position i. For "a<b" this writes "a",
        // then the escape, and the call after the loop writes "b". Bytes from 0x80 up pass through
        // unchanged.
        Put(p + i - nRun, nRun);
        nRun = 0;
        Put(pszEscape);
    }
    Put(p + n - nRun, nRun);
}

void CSvgBackEnd::PutEscaped(const QString& str) {
    char buf[4];
    const qsizetype n = str.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = str.at(i).unicode();
        // ASCII goes through the byte version, so the escapes are decided in one place.
        if (c < 0x80) {
            buf[0] = static_cast<char>(c);
            PutEscaped(buf, 1);
            continue;
        }
        // Two UTF-16 units form one character here, and the second is skipped. D83D DE00 becomes
        // U+1F600 and is written as the four bytes F0 9F 98 80.
        if (QChar::isHighSurrogate(c) && i + 1 < n && str.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(static_cast<char16_t>(c), str.at(i + 1).unicode());
            ++i;
        } else if (QChar::isSurrogate(c) || c == 0xFFFE || c == 0xFFFF) {
            c = 0xFFFD; // not a character XML can hold
        }
        if (c < 0x800) {
            buf[0] = static_cast<char>(0xC0 | (c >> 6));
            buf[1] = static_cast<char>(0x80 | (c & 0x3F));
            Put(buf, 2);
        } else if (c < 0x10000) {
            // Three bytes carry 4, 6 and 6 bits: U+3042 becomes E3 81 82.
            buf[0] = static_cast<char>(0xE0 | (c >> 12));
            buf[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            buf[2] = static_cast<char>(0x80 | (c & 0x3F));
            Put(buf, 3);
        } else {
            buf[0] = static_cast<char>(0xF0 | (c >> 18));
            buf[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            buf[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            buf[3] = static_cast<char>(0x80 | (c & 0x3F));
            Put(buf, 4);
        }
    }
}

// ---- style groups ----

void CSvgBackEnd::EndPath() {
    // Ends the d attribute along with the element, so no further attribute can be added to a
    // shared path.
    if (m_bPathOpen) {
        Put("\"/>\n");
        m_bPathOpen = false;
    }
}

void CSvgBackEnd::UseGroup() {
    if (m_scratch == m_group) {
        return;
    }
    EndPath();
    if (!m_group.empty()) {
        Put("</g>\n");
    }
    Put("<g");
    Put(m_scratch.data(), m_scratch.size());
    Put(">\n");
    ++m_nGroup;
    // Swapping keeps both buffers' capacity: no allocation once they have grown.
    std::swap(m_group, m_scratch);
}

void CSvgBackEnd::ScratchColour(const char* pszName, COLORREF cr) {
    m_scratch += ' ';
    m_scratch += pszName;
    m_scratch += "=\"";
    char buf[8];
    m_scratch.append(buf, ColourText(cr, buf));
    m_scratch += '"';
}

void CSvgBackEnd::ScratchStroke(const CDrawAttributes& attrs, COLORREF cr, bool bDashInGroup) {
    // Starts from an empty string, so the same pen gives the same text and UseGroup recognises it.
    m_scratch.clear();
    m_scratch += " fill=\"none\"";
    ScratchColour("stroke", cr);
    const int nWidth = attrs.m_pen.m_nWidth;
    // A wide pen is always solid, so its dash style is ignored. For a thin pen the width is left
    // out, as SVG's default stroke width is 1.
    if (nWidth > 1) {
        char buf[16];
        const auto result = std::to_chars(buf, buf + sizeof buf, nWidth);
        m_scratch += " stroke-width=\"";
        m_scratch.append(buf, result.ptr);
        m_scratch += "\" stroke-linecap=\"square\"";
    } else if (bDashInGroup) {
        m_scratch += attrs.m_pen.m_nStyle == PS_DOT ? " stroke-dasharray=\"3 3\""
                                                    : " stroke-dasharray=\"18 6\"";
    }
}

// ---- lines ----

void CSvgBackEnd::ThinSegment(const CDrawAttributes& attrs, CDevicePoint a, CDevicePoint b,
                              ll nDashPos) {
    if (a.x == b.x && a.y == b.y) {
        return;
    }
    const CPointF ca = Centre(a);
    const CPointF cb = Centre(b);
    // Both ends move back by half a pixel. From (0, 0) to (10, 0) this gives M0 0.5H10, which
    // covers pixels 0 to 9; drawn the other way it runs from 11 to 1 and covers pixels 10 to 1.
    const CPointF h = HalfStep(ca, cb);
    const CPointF s{ca.x - h.x, ca.y - h.y};
    const CPointF e{cb.x - h.x, cb.y - h.y};
    auto putPath = [&] {
        Put('M');
        PutFixed(s.x);
        Put(' ');
        PutFixed(s.y);
        if (a.y == b.y) {
            Put('H');
            PutFixed(e.x);
        } else if (a.x == b.x) {
            Put('V');
            PutFixed(e.y);
        } else {
            Put('L');
            PutFixed(e.x);
            Put(' ');
            PutFixed(e.y);
        }
    };
    const int nStyle = attrs.m_pen.m_nStyle;
    // Adds the segment to the open path when the style is unchanged, so a run of equal lines
    // becomes one element. UseGroup has closed the path if the style differs.
    auto solid = [&](COLORREF cr) {
        ScratchStroke(attrs, cr, false);
        UseGroup();
        if (!m_bPathOpen) {
            Put("<path d=\"");
            m_bPathOpen = true;
        }
        putPath();
    };
    if (!IsDashed(nStyle)) {
        solid(attrs.m_pen.m_crColor);
        return;
    }
    // The gaps come from a full line in the background colour, which has to be written first so
    // that the dashes lie on top.
    if (attrs.m_nBkMode == OPAQUE) {
        solid(attrs.m_crBk);
    }
    // The raster pattern advances one step per pixel of the major axis; along a slanted line
    // the path is longer than that, so its pattern is stretched to match.
    const ll nSteps = DashSteps(a, b);
    // With 40 steps and a length of 50 the factor is 1.25, so a dotted pen gets dashes and gaps of
    // 3.75.
    const double dStretch = std::hypot(cb.x - ca.x, cb.y - ca.y) / static_cast<double>(nSteps);
    const bool bStraight = a.x == b.x || a.y == b.y;
    // For horizontal and vertical lines the pattern is the same and can sit in the group; a
    // slanted line carries its own below.
    ScratchStroke(attrs, attrs.m_pen.m_crColor, bStraight);
    UseGroup();
    // The dash offset applies to a whole element, so each dashed segment needs a path of its own.
    EndPath();
    Put("<path d=\"");
    putPath();
    Put('"');
    const int nPeriod = DashPeriod(nStyle);
    // Brings the position into 0 to nPeriod - 1 even when it is negative: with a period of 6, 40
    // gives 4 and -1 gives 5.
    const ll nPhase = ((nDashPos % nPeriod) + nPeriod) % nPeriod;
    if (!bStraight) {
        Put(" stroke-dasharray=\"");
        PutFixed(DashOnLength(nStyle) * dStretch);
        Put(' ');
        PutFixed((nPeriod - DashOnLength(nStyle)) * dStretch);
        Put('"');
    }
    if (nPhase != 0) {
        // The offset is stretched like the pattern, so it still counts in raster steps.
        PutAttr("stroke-dashoffset", static_cast<double>(nPhase) * dStretch);
    }
    Put("/>\n");
}

// A wide pen is a square of its width at every pixel of the line, both ends included, always
// solid: the path runs through the squares' centres with square caps.
void CSvgBackEnd::WidePath(const CDrawAttributes& attrs, const CDevicePoint* pPoints, int nCount,
                           bool bClosed) {
    ScratchStroke(attrs, attrs.m_pen.m_crColor, false);
    UseGroup();
    EndPath();
    Put("<path d=\"");
    // An odd width is centred on the pixel's centre, an even one on its top left corner: a pen of
    // 4 covers x - 2 to x + 1, whose middle is x.
    PutPoints(pPoints, nCount, attrs.m_pen.m_nWidth % 2 != 0 ? 0.5 : 0.0);
    if (bClosed) {
        Put('Z');
    }
    Put("\"/>\n");
}

void CSvgBackEnd::PutPoints(const CDevicePoint* pPoints, int nCount, double dShift) {
    // The first point is read without a check, so nCount must be at least 1.
    Put('M');
    PutFixed(static_cast<double>(pPoints[0].x) + dShift);
    Put(' ');
    PutFixed(static_cast<double>(pPoints[0].y) + dShift);
    for (int i = 1; i < nCount; ++i) {
        const CDevicePoint& p = pPoints[i - 1];
        const CDevicePoint& q = pPoints[i];
        // H and V need one number instead of two, which keeps long axis-parallel outlines short.
        if (q.y == p.y) {
            Put('H');
            PutFixed(static_cast<double>(q.x) + dShift);
        } else if (q.x == p.x) {
            Put('V');
            PutFixed(static_cast<double>(q.y) + dShift);
        } else {
            Put('L');
            PutFixed(static_cast<double>(q.x) + dShift);
            Put(' ');
            PutFixed(static_cast<double>(q.y) + dShift);
        }
    }
}

void CSvgBackEnd::Line(const CDrawAttributes& attrs, CDevicePoint a, CDevicePoint b, ll nDashPos) {
    if (!Draws(attrs) || attrs.m_pen.m_nStyle == PS_NULL || (a.x == b.x && a.y == b.y)) {
        return;
    }
    if (attrs.m_pen.m_nWidth > 1) {
        const CDevicePoint points[2] = {a, b};
        WidePath(attrs, points, 2, false);
        return;
    }
    ThinSegment(attrs, a, b, nDashPos);
}

void CSvgBackEnd::Polyline(const CDrawAttributes& attrs, const CDevicePoint* pPoints, int nCount) {
    if (!Draws(attrs) || pPoints == nullptr || nCount < 2 || attrs.m_pen.m_nStyle == PS_NULL) {
        return;
    }
    if (attrs.m_pen.m_nWidth > 1) {
        WidePath(attrs, pPoints, nCount, false);
        return;
    }
    // Dashed paths are written segment by segment, passing the pattern position along, because
    // each slanted segment has its own stretch.
    if (IsDashed(attrs.m_pen.m_nStyle)) {
        ll nDashPos = 0;
        for (int i = 1; i < nCount; ++i) {
            ThinSegment(attrs, pPoints[i - 1], pPoints[i], nDashPos);
            nDashPos += DashSteps(pPoints[i - 1], pPoints[i]);
        }
        return;
    }
    // One path through the centres, mitred at the corners, so that slanted joins stay closed;
    // it covers the first pixel and stops before the last one.
    int nFirst = 0;
    // Repeated points at either end are skipped, because the half-pixel shifts need a real
    // direction there. For A, A, B, C, C the path runs from index 1 to index 3; if all points are
    // equal, nothing is drawn.
    while (nFirst + 1 < nCount && pPoints[nFirst + 1].x == pPoints[nFirst].x &&
           pPoints[nFirst + 1].y == pPoints[nFirst].y) {
        ++nFirst;
    }
    int nLast = nCount - 1;
    while (nLast > nFirst && pPoints[nLast - 1].x == pPoints[nLast].x &&
           pPoints[nLast - 1].y == pPoints[nLast].y) {
        --nLast;
    }
    if (nFirst >= nLast) {
        return;
    }
    if (nLast == nFirst + 1) {
        ThinSegment(attrs, pPoints[nFirst], pPoints[nLast], 0);
        return;
    }
    ScratchStroke(attrs, attrs.m_pen.m_crColor, false);
    UseGroup();
    if (!m_bPathOpen) {
        Put("<path d=\"");
        m_bPathOpen = true;
    }
    // Only the two outer ends are shifted, each along its own segment; the corners between stay at
    // pixel centres. The points (0, 0), (5, 0), (5, 5) give M0 0.5H5.5V5.
    const CPointF h0 = HalfStep(Centre(pPoints[nFirst]), Centre(pPoints[nFirst + 1]));
    const CPointF h1 = HalfStep(Centre(pPoints[nLast - 1]), Centre(pPoints[nLast]));
    const CDevicePoint* prev = &pPoints[nFirst];
    Put('M');
    PutFixed(static_cast<double>(prev->x) + 0.5 - h0.x);
    Put(' ');
    PutFixed(static_cast<double>(prev->y) + 0.5 - h0.y);
    for (int i = nFirst + 1; i <= nLast; ++i) {
        const CDevicePoint& q = pPoints[i];
        // A repeated point inside the path adds nothing, and prev stays at the last distinct point
        // so that the choice of H or V remains right.
        if (q.x == prev->x && q.y == prev->y) {
            continue;
        }
        const double dx = i == nLast ? h1.x : 0.0;
        const double dy = i == nLast ? h1.y : 0.0;
        if (q.y == prev->y && dy == 0.0) {
            Put('H');
            PutFixed(static_cast<double>(q.x) + 0.5 - dx);
        } else if (q.x == prev->x && dx == 0.0) {
            Put('V');
            PutFixed(static_cast<double>(q.y) + 0.5 - dy);
        } else {
            Put('L');
            PutFixed(static_cast<double>(q.x) + 0.5 - dx);
            Put(' ');
            PutFixed(static_cast<double>(q.y) + 0.5 - dy);
        }
        prev = &q;
    }
}

// ---- shapes ----

void CSvgBackEnd::FillRect(ll l, ll t, ll r, ll b, COLORREF cr) {
    // The right and bottom edges are exclusive, so an empty or fully clipped box writes nothing,
    // not even a style group.
    if (l >= r || t >= b) {
        return;
    }
    m_scratch.clear();
    ScratchColour("fill", cr);
    UseGroup();
    EndPath();
    Put("<rect");
    // SVG takes a missing x or y as 0.
    if (l != 0) {
        PutIntAttr("x", l);
    }
    if (t != 0) {
        PutIntAttr("y", t);
    }
    PutIntAttr("width", r - l);
    PutIntAttr("height", b - t);
    Put("/>\n");
}

// The element of a box whose outline runs dInset inside the box's edges (open: the caller adds
// attributes and the end).
void CSvgBackEnd::ShapeElement(EShape shape, ll L, ll T, ll w, ll h, ll ew, ll eh, double dInset) {
    ShapeElementAt(shape, static_cast<double>(L) + dInset, static_cast<double>(T) + dInset,
                   static_cast<double>(w) - 2 * dInset, static_cast<double>(h) - 2 * dInset, ew, eh,
                   dInset);
}

void CSvgBackEnd::ShapeElementAt(EShape shape, double x, double y, double bw, double bh, ll ew,
                                 ll eh, double dCornerInset) {
    if (shape == EShape::ELLIPSE) {
        Put("<ellipse");
        PutAttr("cx", x + bw / 2);
        PutAttr("cy", y + bh / 2);
        PutAttr("rx", bw / 2);
        PutAttr("ry", bh / 2);
        return;
    }
    Put("<rect");
    PutAttr("x", x);
    PutAttr("y", y);
    PutAttr("width", bw);
    PutAttr("height", bh);
    if (shape == EShape::ROUND && ew > 0 && eh > 0) {
        // ew and eh are full ellipse diameters, so they are halved, and the inset is taken off to
        // keep the curve parallel to the box's edge. ew = 10 with inset 0.5 gives a radius of 4.5;
        // small corners stop at 0.
        PutAttr("rx", std::max(0.0, static_cast<double>(ew) / 2.0 - dCornerInset));
        PutAttr("ry", std::max(0.0, static_cast<double>(eh) / 2.0 - dCornerInset));
    }
}

void CSvgBackEnd::DashedBox(const CDrawAttributes& attrs, ll L, ll T, ll R, ll B) {
    // Each edge covers its start pixel and not its end one, so the end is one past the corner.
    ThinSegment(attrs, CDevicePoint{L, T}, CDevicePoint{R, T}, 0);
    ThinSegment(attrs, CDevicePoint{L, T}, CDevicePoint{L, B}, 0);
    // The right edge starts at the step the top edge has reached at that corner, and the bottom
    // edge follows the left one in the same way. With a box of 10 by 6 they start at 9 and 5, so
    // shared corner pixels get the same state from both edges, as in the raster's pattern.
    ThinSegment(attrs, CDevicePoint{R - 1, T}, CDevicePoint{R - 1, B}, R - 1 - L);
    ThinSegment(attrs, CDevicePoint{L, B - 1}, CDevicePoint{R, B - 1}, B - 1 - T);
}

void CSvgBackEnd::DrawShape(const CDrawAttributes& attrs, const CDeviceRect& rc, EShape shape,
                            ll ew, ll eh) {
    if (!Draws(attrs)) {
        return;
    }
    ll L = std::min(rc.left, rc.right);
    ll R = std::max(rc.left, rc.right);
    ll T = std::min(rc.top, rc.bottom);
    ll B = std::max(rc.top, rc.bottom);
    const ll w = R - L;
    const ll h = B - T;
    if (w <= 0 || h <= 0) {
        return;
    }
    if (shape == EShape::ELLIPSE) {
        ew = w;
        eh = h;
    }
    ew = std::clamp<ll>(ew < 0 ? -ew : ew, 0, w);
    eh = std::clamp<ll>(eh < 0 ? -eh : eh, 0, h);
    const CPen& pen = attrs.m_pen;
    const bool bPen = pen.m_nStyle != PS_NULL;
    const bool bBrush = !attrs.m_brush.m_bNull;
    if (!bPen && !bBrush) {
        return;
    }
    if (!bPen) {
        if (shape == EShape::RECT || (shape == EShape::ROUND && (ew == 0 || eh == 0))) {
            FillRect(L, T, R, B, attrs.m_brush.m_crColor);
            return;
        }
        m_scratch.clear();
        ScratchColour("fill", attrs.m_brush.m_crColor);
        UseGroup();
        EndPath();
        ShapeElement(shape, L, T, w, h, ew, eh, 0.0);
        Put("/>\n");
        return;
    }
    if (pen.m_nWidth <= 1 && (w < 2 || h < 2)) {
        // Nothing but outline pixels.
        FillRect(L, T, R, B, pen.m_crColor);
        return;
    }
    const bool bDashed = pen.m_nWidth <= 1 && IsDashed(pen.m_nStyle);
    auto shapeGroup = [&](bool bFill, COLORREF crStroke) {
        m_scratch.clear();
        if (bFill) {
            ScratchColour("fill", attrs.m_brush.m_crColor);
        } else {
            m_scratch += " fill=\"none\"";
        }
        ScratchColour("stroke", crStroke);
        if (pen.m_nWidth > 1) {
            char buf[16];
            const auto result = std::to_chars(buf, buf + sizeof buf, pen.m_nWidth);
            m_scratch += " stroke-width=\"";
            m_scratch.append(buf, result.ptr);
            m_scratch += '"';
        }
        UseGroup();
        EndPath();
    };
    if (!bDashed && shape == EShape::RECT && pen.m_nWidth <= 1) {
        // Four edges without joins, which some renderers leave short of the corner pixel.
        if (bBrush) {
            FillRect(L + 1, T + 1, R - 1, B - 1, attrs.m_brush.m_crColor);
        }
        ThinSegment(attrs, CDevicePoint{L, T}, CDevicePoint{R, T}, 0);
        ThinSegment(attrs, CDevicePoint{L, B - 1}, CDevicePoint{R, B - 1}, 0);
        if (h > 2) {
            ThinSegment(attrs, CDevicePoint{L, T + 1}, CDevicePoint{L, B - 1}, 0);
            ThinSegment(attrs, CDevicePoint{R - 1, T + 1}, CDevicePoint{R - 1, B - 1}, 0);
        }
        return;
    }
    if (!bDashed) {
        shapeGroup(bBrush, pen.m_crColor);
        if (pen.m_nWidth > 1) {
            // The squares of a wide pen sit on the outline pixels' centres, or on their top left
            // corners for an even width.
            const double c = pen.m_nWidth % 2 != 0 ? 0.5 : 0.0;
            ShapeElementAt(shape, static_cast<double>(L) + c, static_cast<double>(T) + c,
                           static_cast<double>(w - 1), static_cast<double>(h - 1), ew, eh, 0.5);
        } else {
            ShapeElement(shape, L, T, w, h, ew, eh, 0.5);
        }
        Put("/>\n");
        return;
    }
    // A dotted or dashed outline: the interior, the gaps in the background colour, the dashes.
    if (bBrush) {
        if (shape == EShape::RECT) {
            FillRect(L + 1, T + 1, R - 1, B - 1, attrs.m_brush.m_crColor);
        } else {
            m_scratch.clear();
            ScratchColour("fill", attrs.m_brush.m_crColor);
            UseGroup();
            EndPath();
            ShapeElement(shape, L, T, w, h, ew, eh, 0.5);
            Put("/>\n");
        }
    }
    if (shape == EShape::RECT) {
        DashedBox(attrs, L, T, R, B);
        return;
    }
    if (attrs.m_nBkMode == OPAQUE) {
        shapeGroup(false, attrs.m_crBk);
        ShapeElement(shape, L, T, w, h, ew, eh, 0.5);
        Put("/>\n");
    }
    shapeGroup(false, pen.m_crColor);
    ShapeElement(shape, L, T, w, h, ew, eh, 0.5);
    Put(pen.m_nStyle == PS_DOT ? " stroke-dasharray=\"3 3\"/>\n"
                               : " stroke-dasharray=\"18 6\"/>\n");
}

void CSvgBackEnd::Polygon(const CDrawAttributes& attrs, const CDevicePoint* pPoints, int nCount) {
    if (!Draws(attrs) || pPoints == nullptr || nCount < 2) {
        return;
    }
    const CPen& pen = attrs.m_pen;
    const bool bPen = pen.m_nStyle != PS_NULL;
    const bool bBrush = !attrs.m_brush.m_bNull;
    // The fill comes first so that the outline lies over it. With two points FillRegion draws
    // nothing, while the outline still goes there and back.
    if (bBrush) {
        FillRegion(attrs, pPoints, nCount, ALTERNATE, attrs.m_brush.m_crColor);
    }
    if (!bPen) {
        return;
    }
    if (pen.m_nWidth > 1) {
        WidePath(attrs, pPoints, nCount, true);
        return;
    }
    // Segment by segment, each from its start pixel, as the raster draws them: no joins, which
    // some renderers leave short of the corner pixel.
    ll nDashPos = 0;
    for (int i = 0; i < nCount; ++i) {
        const CDevicePoint& a = pPoints[i];
        // The modulo leads from the last point back to the first and closes the outline.
        const CDevicePoint& b = pPoints[(i + 1) % nCount];
        ThinSegment(attrs, a, b, nDashPos);
        nDashPos += DashSteps(a, b);
    }
}

void CSvgBackEnd::FillRegion(const CDrawAttributes& attrs, const CDevicePoint* pPoints, int nCount,
                             int nFillMode, COLORREF cr) {
    if (!Draws(attrs) || pPoints == nullptr || nCount < 3) {
        return;
    }
    m_scratch.clear();
    ScratchColour("fill", cr);
    UseGroup();
    EndPath();
    // The raster fill takes the pixels whose top left corners lie inside, so the corners, not
    // the centres, are the points here.
    Put("<path d=\"");
    PutPoints(pPoints, nCount, 0.0);
    // The root element sets odd-even for the whole document, so only the winding rule has to be
    // stated. Z closes the outline back to its first point.
    Put(nFillMode == WINDING ? "Z\" fill-rule=\"nonzero\"/>\n" : "Z\"/>\n");
}

void CSvgBackEnd::SolidFill(const CDeviceRect& rc, COLORREF cr, int nROP2, const CRect* pClip) {
    if (nROP2 == R2_NOT) {
        return;
    }
    // Without a clip the device area serves as one, so no fill extends beyond the picture.
    const CRect rcCut = pClip != nullptr ? *pClip : m_rcDevice;
    // Swapped edges are put in order before the cut; if nothing is left, FillRect sees an empty
    // box.
    FillRect(std::max<ll>(std::min(rc.left, rc.right), rcCut.left),
             std::max<ll>(std::min(rc.top, rc.bottom), rcCut.top),
             std::min<ll>(std::max(rc.left, rc.right), rcCut.right),
             std::min<ll>(std::max(rc.top, rc.bottom), rcCut.bottom), cr);
}

// ---- text ----

void CSvgBackEnd::FaceStyle() {
    if (m_strFace.empty()) {
        m_pChars = nullptr;
        return;
    }
    const auto it = std::find(m_facesStyled.begin(), m_facesStyled.end(), m_strFace);
    if (it != m_facesStyled.end()) {
        const std::size_t nFace = static_cast<std::size_t>(it - m_facesStyled.begin());
        m_pChars = m_embedded[nFace].bEmbed ? &m_embedded[nFace].chars : nullptr;
        return;
    }
    m_facesStyled.push_back(m_strFace);
    // The face itself, so that browsers draw its glyphs on machines that do not have it.
    // Outlines need none, and a face whose licence forbids it is left to the viewer's.
    SEmbeddedFace& face = m_embedded.emplace_back();
    m_pChars = nullptr;
    if (!m_bOutlines) {
        face.raw = QRawFont::fromFont(m_font);
        face.bEmbed = CTrueTypeFont::MayEmbed(face.raw);
        if (face.bEmbed) {
            face.chars.assign(0x10000, false);
            m_pChars = &face.chars;
        }
    }
    // The measured face first, then the gothic faces other machines have, so that a viewer
    // without it keeps Japanese and Latin text in a sans-serif face. A style rule outranks the
    // attribute in browsers and librsvg; Qt keeps to the attribute.
    Put("<style>");
    face.nRuleAt = m_nSize;
    Put("[font-family=\"");
    Put(m_strFace.c_str());
    Put("\"]{font-family:'");
    if (face.bEmbed) {
        // A name no installed face has: the picture's content hash and the face's number.
        Put('t');
        face.nNameAt = m_nSize;
        std::memset(Room(ID_PREFIX_LENGTH), '0', ID_PREFIX_LENGTH);
        m_nSize += ID_PREFIX_LENGTH;
        Put('-');
        PutInt(static_cast<ll>(m_embedded.size()));
        Put("','");
    }
    Put(m_strFace.c_str());
    Put('\'');
    for (const char* pszFamily : FALLBACK_FAMILIES) {
        if (m_strFace != pszFamily) {
            Put(",'");
            Put(pszFamily);
            Put('\'');
        }
    }
    Put(",sans-serif}</style>\n");
}

void CSvgBackEnd::MarkCharacters(const CString& line) {
    std::vector<bool>& chars = *m_pChars;
    const std::string& bytes = line.Bytes();
    if (IsAscii(bytes)) {
        for (const char ch : bytes) {
            chars[static_cast<unsigned char>(ch)] = true;
        }
        return;
    }
    for (const QChar ch : line.ToUnicode()) {
        if (!ch.isSurrogate()) {
            chars[ch.unicode()] = true;
        }
    }
}

void CSvgBackEnd::EmbedFaces() {
    // Where the rules go, and what goes there, in the document's order.
    std::vector<std::pair<std::size_t, QByteArray>> rules;
    for (std::size_t nFace = 0; nFace < m_embedded.size(); ++nFace) {
        SEmbeddedFace& face = m_embedded[nFace];
        if (!face.bEmbed) {
            continue;
        }
        QString strChars;
        for (std::size_t ch = 0; ch < face.chars.size(); ++ch) {
            if (face.chars[ch]) {
                strChars += QChar(static_cast<char16_t>(ch));
            }
        }
        const QList<quint32> glyphs = face.raw.glyphIndexesForString(strChars);
        std::vector<std::pair<char16_t, quint32>> map;
        if (glyphs.size() == strChars.size()) {
            for (qsizetype i = 0; i < strChars.size(); ++i) {
                map.emplace_back(strChars[i].unicode(), glyphs[i]);
            }
        }
        // Read here, not when the face was met: its outlines are megabytes, held only briefly.
        const QByteArray subset = CTrueTypeFont(face.raw).WebSubset(map);
        if (subset.isEmpty()) {
            continue; // the rule's name then names no face, and viewers go on down the list
        }
        QByteArray rule = "@font-face{font-family:'t";
        rule.append(m_pBuffer + face.nNameAt, ID_PREFIX_LENGTH);
        rule += '-';
        rule += QByteArray::number(static_cast<qulonglong>(nFace + 1));
        rule += "';src:url(data:font/ttf;base64,";
        rule += subset.toBase64();
        rule += ") format('truetype')}";
        rules.emplace_back(face.nRuleAt, std::move(rule));
    }
    if (rules.empty()) {
        return;
    }
    // In place, from the end, so that a large picture is not held twice.
    std::size_t nGrowth = 0;
    for (const auto& rule : rules) {
        nGrowth += static_cast<std::size_t>(rule.second.size());
    }
    Room(nGrowth);
    std::size_t nEnd = m_nSize;
    for (auto it = rules.rbegin(); it != rules.rend(); ++it) {
        const std::size_t nAt = it->first;
        std::memmove(m_pBuffer + nAt + nGrowth, m_pBuffer + nAt, nEnd - nAt);
        nGrowth -= static_cast<std::size_t>(it->second.size());
        std::memcpy(m_pBuffer + nAt + nGrowth, it->second.constData(),
                    static_cast<std::size_t>(it->second.size()));
        nEnd = nAt;
    }
    for (const auto& rule : rules) {
        m_nSize += static_cast<std::size_t>(rule.second.size());
    }
}

const std::string& CSvgBackEnd::FontAttributes(const QFont& font) {
    if (m_bFontKnown && m_font == font) {
        return m_fontAttributes;
    }
    m_font = font;
    m_bFontKnown = true;
    std::string& s = m_fontAttributes;
    s.clear();
    // The one face the text was measured with: Qt's own SVG renderer takes a list of faces for
    // one unknown name. A style rule gives the others the list (FaceStyle).
    s += " font-family=\"";
    m_strFace = FaceName(QFontInfo(font).family());
    s += m_strFace.empty() ? std::string("sans-serif") : m_strFace;
    s += "\" font-size=\"";
    char buf[32];
    if (font.pixelSize() > 0) {
        const auto result = std::to_chars(buf, buf + sizeof buf, font.pixelSize());
        s.append(buf, result.ptr);
    } else {
        const auto result =
            std::to_chars(buf, buf + sizeof buf, std::lround(font.pointSizeF() * 96.0 / 72.0));
        s.append(buf, result.ptr);
    }
    s += '"';
    if (font.weight() >= QFont::DemiBold) {
        s += " font-weight=\"bold\"";
    }
    if (font.italic()) {
        s += " font-style=\"italic\"";
    }
    if (font.underline() || font.strikeOut()) {
        s += " text-decoration=\"";
        s += font.underline() ? "underline" : "";
        s += font.underline() && font.strikeOut() ? " " : "";
        s += font.strikeOut() ? "line-through" : "";
        s += '"';
    }
    return s;
}

void CSvgBackEnd::TextCell(const CDrawAttributes& attrs, const CTextCell& cell,
                           const CString& line) {
    if (!Draws(attrs)) {
        return;
    }
    const bool bSameFont = m_bFontKnown && m_font == attrs.m_font.m_font;
    if (!bSameFont || m_nTextGroup != m_nGroup || m_crTextGroup != attrs.m_crText ||
        m_group.empty()) {
        m_scratch.assign(FontAttributes(attrs.m_font.m_font));
        ScratchColour("fill", attrs.m_crText);
        UseGroup();
        EndPath();
        FaceStyle();
        m_nTextGroup = m_nGroup;
        m_crTextGroup = attrs.m_crText;
    }
    EndPath();
    const CRect& clip = cell.rcClip;
    if (attrs.m_nBkMode == OPAQUE) {
        // The cell, cut to the clip, in the group of its text so that a run of texts stays
        // in one group.
        const ll l = std::max<ll>(cell.x, clip.left);
        const ll t = std::max<ll>(cell.y, clip.top);
        const ll r = std::min<ll>(static_cast<ll>(cell.x) + cell.size.cx, clip.right);
        const ll b = std::min<ll>(static_cast<ll>(cell.y) + cell.size.cy, clip.bottom);
        if (l < r && t < b) {
            Put("<rect");
            PutIntAttr("x", l);
            PutIntAttr("y", t);
            PutIntAttr("width", r - l);
            PutIntAttr("height", b - t);
            Put(" fill=\"");
            PutColour(attrs.m_crBk);
            Put("\"/>\n");
        }
    }
    // Glyphs may overhang their advance by a few pixels; clip only what may pass the clip.
    const bool bClip = cell.x - 4 < clip.left || cell.x + cell.size.cx + 4 > clip.right ||
                       cell.y < clip.top || cell.y + cell.nHeight > clip.bottom;
    if (bClip && (m_nClips == 0 || !(clip == m_rcLastClip))) {
        ++m_nClips;
        m_rcLastClip = clip;
        // In defs, so that a renderer without clip paths does not draw the box itself.
        Put("<defs><clipPath id=\"");
        PutId();
        Put("\"><rect");
        PutIntAttr("x", clip.left);
        PutIntAttr("y", clip.top);
        PutIntAttr("width", clip.Width());
        PutIntAttr("height", clip.Height());
        Put("/></clipPath></defs>\n");
    }
    if (m_bOutlines) {
        TextOutline(attrs.m_font.m_font, cell, line.ToUnicode(), bClip);
        return;
    }
    Put("<text");
    PutIntAttr("x", cell.x);
    PutIntAttr("y", static_cast<ll>(cell.y) + cell.nAscent);
    if (cell.size.cx > 0) {
        // The width the layout measured, whatever face the viewer draws with: a wider one
        // would push the text past its box or out of its clip.
        PutIntAttr("textLength", cell.size.cx);
        Put(" lengthAdjust=\"spacingAndGlyphs\"");
    }
    if (bClip) {
        Put(" clip-path=\"url(#");
        PutId();
        Put(")\"");
    }
    Put('>');
    if (m_pChars != nullptr) {
        MarkCharacters(line);
    }
    const std::string& bytes = line.Bytes();
    if (IsAscii(bytes)) {
        PutEscaped(bytes.data(), bytes.size());
    } else {
        PutEscaped(line.ToUnicode());
    }
    Put("</text>\n");
}

void CSvgBackEnd::TextOutline(const QFont& font, const CTextCell& cell, const QString& strText,
                              bool bClip) {
    QPainterPath path;
    path.addText(QPointF(0.0, 0.0), font, strText);
    if (path.isEmpty()) {
        return;
    }
    // Fitted to the measured width, as a text element is.
    const double dNatural = QFontMetricsF(font).horizontalAdvance(strText);
    const double dScale = dNatural > 0 && cell.size.cx > 0 ? cell.size.cx / dNatural : 1.0;
    const double x0 = cell.x;
    const double y0 = static_cast<double>(cell.y) + cell.nAscent;
    Put("<path");
    if (bClip) {
        Put(" clip-path=\"url(#");
        PutId();
        Put(")\"");
    }
    Put(" d=\"");
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const auto putPoint = [&](const QPainterPath::Element& p) {
            PutFixed(x0 + p.x * dScale);
            Put(' ');
            PutFixed(y0 + p.y);
        };
        if (e.isMoveTo()) {
            Put('M');
            putPoint(e);
        } else if (e.isLineTo()) {
            Put('L');
            putPoint(e);
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            Put('C');
            putPoint(e);
            Put(' ');
            putPoint(path.elementAt(i + 1));
            Put(' ');
            putPoint(path.elementAt(i + 2));
            i += 2;
        }
    }
    // Glyph outlines fill by the non-zero rule, whatever the surface's.
    Put("\" fill-rule=\"nonzero\"/>\n");
}
