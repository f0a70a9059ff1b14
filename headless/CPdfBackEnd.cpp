/*
 * Translates drawing calls into the text of a one-page PDF. Shapes and lines append path operators
 * to m_content, while text also records in m_fonts which glyphs it used, so that TakePdf can embed
 * just those. m_state mirrors the graphics state a reader would have at the end of the stream, and
 * colours, pens and fonts are written only when they differ from it. Text whose font or layout
 * cannot be carried refuses the whole picture: the content is dropped and TakePdf returns nothing.
 * TakePdf comes last, since it empties the content and the font list.
 */
#include "headless/CPdfBackEnd.h"

#include "surface/LongLine.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>
#include <zlib.h>

namespace {

using ll = long long;

// Characters that map one to one onto glyphs, with no marks, joining or reordering.
bool Unshaped(QChar ch) {
    // Script_Common covers digits, spaces and punctuation. Text in a script not listed here, such
    // as Arabic, makes DrawGlyphs give up and goes to DrawLaidOut.
    switch (ch.script()) {
    case QChar::Script_Common:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
        break;
    default:
        return false;
    }
    // DrawGlyphs looks at one UTF-16 unit at a time, so half of a surrogate pair can't be mapped.
    // Control characters, tabs among them, are left to the layout too.
    return !ch.isSurrogate() && !ch.isMark() && ch.unicode() >= 0x20 &&
           !(ch.unicode() >= 0x7F && ch.unicode() < 0xA0);
}

// A font whose text is its glyphs side by side, as the face draws them.
bool PlainFace(const QFont& font, const CTrueTypeFont& face) {
    // DrawGlyphs writes bare glyphs with the face's own advances, so a decoration or extra spacing
    // would be lost without notice. FontFor turns such a font down instead. A stretch of 0 means
    // that none was asked for.
    return !font.underline() && !font.strikeOut() && !font.overline() &&
           font.letterSpacing() == 0 && font.wordSpacing() == 0 &&
           (font.stretch() == 0 || font.stretch() == 100) &&
           font.capitalization() == QFont::MixedCase &&
           // A bold or italic the face lacks would be made up by the toolkit.
           (font.weight() < QFont::DemiBold || face.GetWeightClass() >= 600) &&
           (font.style() == QFont::StyleNormal || face.IsItalic());
}

// d with at most nDecimals decimals, whatever the user's locale.
QByteArray Number(double d, int nDecimals = 3) {
    // With three decimals 0.5 goes from "0.500" to "0.5" and 2 from "2.000" through "2." to "2".
    // The test for a point keeps the zeros of a whole number such as "100".
    QByteArray s = QByteArray::number(d, 'f', nDecimals);
    while (s.contains('.') && (s.endsWith('0') || s.endsWith('.'))) {
        s.chop(1);
    }
    // A small negative such as -0.0001 rounds to "-0.000" and is trimmed to "-0".
    return s == "-0" ? QByteArray("0") : s;
}

// "0.XXXX " for each byte value, a colour component.
const std::array<std::string, 256>& Components() {
    // Built once, on first use, so that a colour change costs three appends and no formatting. 128
    // gives 128 / 255 = 0.50196, stored as "0.502 "; the trailing space separates the operands.
    static const std::array<std::string, 256> components = [] {
        std::array<std::string, 256> all;
        for (int i = 0; i < 256; ++i) {
            all[static_cast<std::size_t>(i)] = Number(i / 255.0, 4).toStdString() + ' ';
        }
        return all;
    }();
    return components;
}

// PDF names take letters and digits here; a face's name may hold anything.
QByteArray NameOf(const QString& strFamily) {
    // "DejaVu Sans" becomes "DejaVuSans". A family name without a single ASCII letter or digit
    // becomes "Font", so the name is never empty.
    QByteArray name;
    for (const QChar ch : strFamily) {
        if ((ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z') ||
            (ch >= u'0' && ch <= u'9')) {
            name.append(static_cast<char>(ch.unicode()));
        }
    }
    return name.isEmpty() ? QByteArray("Font") : name;
}

// Four digits, highest first, as the two-byte codes of the text map need: 0x41 gives "0041". Bits
// above the lowest 16 are dropped.
void AppendHex16(QByteArray& out, unsigned n) {
    static const char HEX[] = "0123456789ABCDEF";
    out.append(HEX[(n >> 12) & 0xF]);
    out.append(HEX[(n >> 8) & 0xF]);
    out.append(HEX[(n >> 4) & 0xF]);
    out.append(HEX[n & 0xF]);
}

// <FEFF...>: a text string in UTF-16.
QByteArray TextString(const QString& str) {
    // FEFF is the byte order mark that tells a reader the string is UTF-16. Surrogate pairs go out
    // as their two units, and hex digits need no escaping.
    QByteArray out("<FEFF");
    for (const QChar ch : str) {
        AppendHex16(out, ch.unicode());
    }
    out.append('>');
    return out;
}

// A zlib stream of data, or empty when memory runs out.
QByteArray Deflate(const QByteArray& data, int nLevel = Z_BEST_SPEED) {
    // nBound is the room available on the way into compress2 and the bytes used on the way out,
    // hence the second resize. Even empty input yields a few bytes of zlib framing, so callers can
    // take an empty result as failure.
    uLongf nBound = compressBound(static_cast<uLong>(data.size()));
    QByteArray out;
    out.resize(static_cast<qsizetype>(nBound));
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &nBound,
                  reinterpret_cast<const Bytef*>(data.constData()), static_cast<uLong>(data.size()),
                  nLevel) != Z_OK) {
        return QByteArray();
    }
    out.resize(static_cast<qsizetype>(nBound));
    return out;
}

// data must already be a zlib stream, because the dictionary declares FlateDecode, and /Length
// counts its compressed bytes. dict is either empty or begins with a space.
QByteArray StreamObject(const QByteArray& dict, const QByteArray& data) {
    return "<<" + dict + " /Length " + QByteArray::number(data.size()) +
           " /Filter /FlateDecode>>\nstream\n" + data + "\nendstream";
}

// The text map of one font: each glyph drawn to the character it was first drawn for.
QByteArray ToUnicodeMap(const std::vector<char16_t>& textOf) {
    // The index is the glyph. 0 means that no character was recorded, as for glyphs drawn only by
    // DrawLaidOut, whose text travels in ActualText instead.
    std::vector<std::pair<unsigned, char16_t>> pairs;
    for (std::size_t i = 0; i < textOf.size(); ++i) {
        if (textOf[i] != 0) {
            pairs.emplace_back(static_cast<unsigned>(i), textOf[i]);
        }
    }
    QByteArray map("/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                   "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                   "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                   "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n");
    // A block holds at most 100 entries.
    for (std::size_t i = 0; i < pairs.size(); i += 100) {
        // 250 pairs make blocks of 100, 100 and 50; each block must announce its exact count.
        const std::size_t n = std::min<std::size_t>(100, pairs.size() - i);
        map += QByteArray::number(static_cast<qulonglong>(n)) + " beginbfchar\n";
        for (std::size_t j = i; j < i + n; ++j) {
            map.append('<');
            AppendHex16(map, pairs[j].first);
            map.append("> <");
            AppendHex16(map, pairs[j].second);
            map.append(">\n");
        }
        map += "endbfchar\n";
    }
    map += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend";
    return map;
}

} // namespace

// The matrix written here turns canvas units into points, so everything after it can use canvas
// coordinates as they are. For a device 200 units high at 0.75 points a unit, y = 0 lands at 150
// points, the top of the page, and y = 200 at 0.
CPdfBackEnd::CPdfBackEnd(const CRect& rcDevice, double dPointsPerUnit)
    : m_rcDevice(rcDevice), m_dPointsPerUnit(dPointsPerUnit) {
    m_content.reserve(1 << 16);
    // Units are pixels, y downwards; the page's y runs upwards from its bottom. Pens keep the
    // toolkit's miter limit, so that sharp arrow tips look as they do on the screen.
    PutNum(dPointsPerUnit);
    Put("0 0 ");
    PutNum(-dPointsPerUnit);
    Put("0 ");
    PutNum(rcDevice.Height() * dPointsPerUnit);
    Put("cm 2 M\n");
}

CPdfBackEnd::~CPdfBackEnd() = default;

// The flag is not reset by any method here, so one failure costs the whole PDF and not just one
// text. Half-written operators may be left in m_content when this is called, which is why it is
// thrown away.
void CPdfBackEnd::Refuse() {
    m_bRefused = true;
    m_content = QByteArray();
}

// ---- output ----

void CPdfBackEnd::Put(const char* psz) {
    // Stops at the first NUL, so glyph bytes, which may be zero, must be put one character at a
    // time.
    m_content.append(psz);
}

// to_chars ignores the locale and adds no terminator, so the length comes from the returned
// pointer. No space follows the number, unlike in PutNum: callers write their own separator.
void CPdfBackEnd::PutInt(ll n) {
    char sz[24];
    const auto result = std::to_chars(sz, sz + sizeof sz, n);
    m_content.append(sz, result.ptr - sz);
}

// Works in fixed point, which avoids formatting a double for each coordinate. With three decimals
// -1.25 becomes -1250; the sign goes out first, then 1250 / 1000 = 1, then the fraction 250 as
// ".25", then a space.
void CPdfBackEnd::PutNum(double d, int nDecimals) {
    static constexpr ll POWERS[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    nDecimals = std::clamp(nDecimals, 0, 6);
    const ll nOne = POWERS[nDecimals];
    const double dRounded = std::round(d * static_cast<double>(nOne));
    // NaN, infinity and huge values become 0. Casting them to an integer would be undefined or
    // lose digits, and a PDF has no way to write the first two.
    if (!std::isfinite(dRounded) || std::abs(dRounded) > 1e15) {
        Put("0 ");
        return;
    }
    ll n = static_cast<ll>(dRounded);
    // Whole numbers, zero included, need no fraction. Leaving here also guarantees that the
    // fraction below has a digit other than 0.
    if (n % nOne == 0) {
        PutInt(n / nOne);
        Put(' ');
        return;
    }
    // The sign is written by itself because -0.5 has a whole part of 0, which would lose it.
    if (n < 0) {
        Put('-');
        n = -n;
    }
    PutInt(n / nOne);
    char sz[8];
    ll nFraction = n % nOne;
    int nDigits = nDecimals;
    // Digits are filled from the right into sz[1] to sz[nDecimals], so that leading zeros of the
    // fraction survive: 1.005 gives 0, 0, 5. sz[0] is kept for the point.
    for (int i = nDecimals; i >= 1; --i) {
        sz[i] = static_cast<char>('0' + nFraction % 10);
        nFraction /= 10;
    }
    // This stops before sz[0], since the fraction isn't zero here.
    while (sz[nDigits] == '0') {
        --nDigits;
    }
    sz[0] = '.';
    m_content.append(sz, nDigits + 1);
    Put(' ');
}

void CPdfBackEnd::PutPoint(double x, double y) {
    PutNum(x);
    PutNum(y);
}

// Writes each subpath closed: "h" goes before every later move and after the last element. A curve
// takes three elements in a QPainterPath, two control points and the end, so the loop steps over
// two more after writing it.
void CPdfBackEnd::PutPath(const QPainterPath& path) {
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            if (i > 0) {
                Put("h ");
            }
            PutPoint(e.x, e.y);
            Put("m ");
        } else if (e.isLineTo()) {
            PutPoint(e.x, e.y);
            Put("l ");
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            PutPoint(e.x, e.y);
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            PutPoint(c2.x, c2.y);
            PutPoint(end.x, end.y);
            Put("c ");
            i += 2;
        }
    }
    Put("h ");
}

void CPdfBackEnd::PutRect(double x, double y, double w, double h) {
    PutPoint(x, y);
    PutPoint(w, h);
    Put("re ");
}

// Call this before the path is begun: PDF allows no state operators between building a path and
// painting it. Each setting is written only when it differs from m_state, so m_state must follow
// every change made in the stream.
void CPdfBackEnd::UseStroke(COLORREF cr, int nWidth, int nCap, int nStyle, ll nDashPhase) {
    if (cr != m_state.crStroke) {
        const auto& c = Components();
        m_content.append(c[GetRValue(cr)].data());
        m_content.append(c[GetGValue(cr)].data());
        m_content.append(c[GetBValue(cr)].data());
        Put("RG ");
        m_state.crStroke = cr;
    }
    if (nWidth != m_state.nWidth) {
        PutInt(nWidth);
        Put(" w ");
        m_state.nWidth = nWidth;
    }
    if (nCap != m_state.nCap) {
        PutInt(nCap);
        Put(" J ");
        m_state.nCap = nCap;
    }
    // The phase counts only for dashed lines; a solid one always writes 0. Otherwise solid lines
    // at different dash positions would each repeat the operator.
    if (nStyle != m_state.nStyle || (nStyle != PS_SOLID && nDashPhase != m_state.nDashPhase)) {
        Put(nStyle == PS_DOT ? "[3 3] " : nStyle == PS_DASH ? "[18 6] " : "[] ");
        PutInt(nStyle == PS_SOLID ? 0 : nDashPhase);
        Put(" d ");
        m_state.nStyle = nStyle;
        m_state.nDashPhase = nDashPhase;
    }
}

// The fill colour is separate from the stroke colour in a PDF, and text is painted with it as
// well.
void CPdfBackEnd::UseFill(COLORREF cr) {
    if (cr != m_state.crFill) {
        const auto& c = Components();
        m_content.append(c[GetRValue(cr)].data());
        m_content.append(c[GetGValue(cr)].data());
        m_content.append(c[GetBValue(cr)].data());
        Put("rg ");
        m_state.crFill = cr;
    }
}

// ---- primitives ----

template <class F>
void CPdfBackEnd::StrokeThin(const CDrawAttributes& attrs, ll nDashPhase, F&& writePath) {
    // One canvas unit wide in the picture's own units, never a device hairline; dashes count
    // in units too, so they scale with it.
    const int nStyle = attrs.m_pen.m_nStyle == PS_DOT || attrs.m_pen.m_nStyle == PS_DASH
                           ? attrs.m_pen.m_nStyle
                           : PS_SOLID;
    // An opaque background shows in the gaps of a dashed line, so a solid line in the background
    // colour goes underneath first. Painting uses up the path, so writePath is called again and
    // must write the same path both times.
    if (nStyle != PS_SOLID && attrs.m_nBkMode == OPAQUE) {
        UseStroke(attrs.m_crBk, 1, 0, PS_SOLID, 0);
        writePath();
        Put("S\n");
    }
    UseStroke(attrs.m_pen.m_crColor, 1, 0, nStyle, nDashPhase);
    writePath();
    Put("S\n");
}

void CPdfBackEnd::Stroke(const CDrawAttributes& attrs, const CDevicePoint* pPoints, int nCount,
                         bool bClosed, ll nDashPos) {
    // The +0.5 below puts points at the centres of their pixels. A closed path, like a wide one,
    // keeps them all there; only the two ends of an open thin line are moved.
    const CPen& pen = attrs.m_pen;
    if (pen.m_nStyle == PS_NULL || nCount < 2) {
        return;
    }
    const bool bWide = pen.m_nWidth > 1;
    const auto writePath = [&] {
        for (int i = 0; i < nCount; ++i) {
            double x = static_cast<double>(pPoints[i].x) + 0.5;
            double y = static_cast<double>(pPoints[i].y) + 0.5;
            if (!bWide && !bClosed && (i == 0 || i == nCount - 1)) {
                // A thin line covers its first pixel and stops before its last one: both
                // ends move half a pixel back along their segment.
                const CDevicePoint& a = i == 0 ? pPoints[0] : pPoints[nCount - 2];
                const CDevicePoint& b = i == 0 ? pPoints[1] : pPoints[nCount - 1];
                const double dx = static_cast<double>(b.x - a.x);
                const double dy = static_cast<double>(b.y - a.y);
                const double len = std::hypot(dx, dy);
                // A line from (10, 5) to (20, 5) is written from x = 10 to x = 20 at y = 5.5,
                // which covers pixels 10 to 19. A segment of no length has no direction to move
                // along and would divide by zero.
                if (len > 0.0) {
                    x -= 0.5 * dx / len;
                    y -= 0.5 * dy / len;
                }
            }
            PutPoint(x, y);
            Put(i == 0 ? "m " : "l ");
        }
        if (bClosed) {
            Put("h ");
        }
    };
    if (bWide) {
        // A wide pen is a square of its width at every pixel, always solid.
        UseStroke(pen.m_crColor, pen.m_nWidth, 2, PS_SOLID, 0);
        writePath();
        Put("S\n");
        return;
    }
    // The dot pattern repeats every 3 + 3 = 6 units and the dash pattern every 18 + 6 = 24, so the
    // remainder by 24 keeps the phase of both. It also lets more lines share the phase already
    // set.
    StrokeThin(attrs, nDashPos % 24, writePath);
}

// nDashPos is how far into the pattern the line starts, so a line drawn in pieces can carry its
// dashes on from piece to piece. A line of no length draws nothing.
void CPdfBackEnd::Line(const CDrawAttributes& attrs, CDevicePoint a, CDevicePoint b, ll nDashPos) {
    if (!Draws(attrs) || (a.x == b.x && a.y == b.y)) {
        return;
    }
    const CDevicePoint points[2] = {a, b};
    Stroke(attrs, points, 2, false, nDashPos);
}

// The dashes start afresh at the first point and run on around the corners, because the points
// form a single path.
void CPdfBackEnd::Polyline(const CDrawAttributes& attrs, const CDevicePoint* pPoints, int nCount) {
    if (!Draws(attrs) || pPoints == nullptr) {
        return;
    }
    Stroke(attrs, pPoints, nCount, false, 0);
}

void CPdfBackEnd::DrawShape(const CDrawAttributes& attrs, const CDeviceRect& rc, EShape shape,
                            ll ew, ll eh) {
    if (!Draws(attrs)) {
        return;
    }
    // Corners may come in any order: left 30 and right 10 give L = 10 and w = 20. A box without
    // width or height draws neither fill nor outline.
    const ll L = std::min(rc.left, rc.right);
    const ll T = std::min(rc.top, rc.bottom);
    const ll w = std::max(rc.left, rc.right) - L;
    const ll h = std::max(rc.top, rc.bottom) - T;
    if (w <= 0 || h <= 0) {
        return;
    }
    // ew and eh are the full width and height of the corner ellipse, halved below to get the
    // radii. Their sign is ignored and they can't exceed the box; if either is 0, a round box is
    // drawn as a plain rectangle.
    ew = std::clamp<ll>(ew < 0 ? -ew : ew, 0, w);
    eh = std::clamp<ll>(eh < 0 ? -eh : eh, 0, h);
    const bool bRound = shape == EShape::ROUND && ew > 0 && eh > 0;
    // The box inset by dInset on every side, corners shrunk to match.
    const auto writeOutline = [&](double dInset) {
        const double x = static_cast<double>(L) + dInset;
        const double y = static_cast<double>(T) + dInset;
        // With L = 10, w = 20 and an inset of 0.5, the outline runs from 10.5 to 29.5, the centres
        // of pixels 10 and 29.
        const double cx = static_cast<double>(w) - 2 * dInset;
        const double cy = static_cast<double>(h) - 2 * dInset;
        if (shape == EShape::RECT || (shape == EShape::ROUND && !bRound)) {
            PutRect(x, y, cx, cy);
            return;
        }
        QPainterPath path;
        if (shape == EShape::ELLIPSE) {
            path.addEllipse(QRectF(x, y, cx, cy));
        } else {
            path.addRoundedRect(QRectF(x, y, cx, cy), std::max(0.0, ew / 2.0 - dInset),
                                std::max(0.0, eh / 2.0 - dInset));
        }
        PutPath(path);
    };
    // The fill takes the whole box without inset and comes first, so that the outline is painted
    // over its edge.
    if (!attrs.m_brush.m_bNull) {
        UseFill(attrs.m_brush.m_crColor);
        writeOutline(0.0);
        Put("f*\n");
    }
    const CPen& pen = attrs.m_pen;
    if (pen.m_nStyle == PS_NULL) {
        return;
    }
    // The outline runs through the centres of the box's edge pixels.
    const auto writePath = [&] { writeOutline(0.5); };
    if (pen.m_nWidth > 1) {
        // The toolkit's default cap for a wide outline.
        UseStroke(pen.m_crColor, pen.m_nWidth, 2, PS_SOLID, 0);
        writePath();
        Put("S\n");
        return;
    }
    StrokeThin(attrs, 0, writePath);
}

// Two points are enough for an outline, while FillRegion ignores fewer than three. The outline
// follows the fill, or the fill would cover the inner half of it.
void CPdfBackEnd::Polygon(const CDrawAttributes& attrs, const CDevicePoint* pPoints, int nCount) {
    if (!Draws(attrs) || pPoints == nullptr || nCount < 2) {
        return;
    }
    if (!attrs.m_brush.m_bNull) {
        FillRegion(attrs, pPoints, nCount, ALTERNATE, attrs.m_brush.m_crColor);
    }
    Stroke(attrs, pPoints, nCount, true, 0);
}

// The colour is the caller's cr; the brush in attrs is not used.
void CPdfBackEnd::FillRegion(const CDrawAttributes& attrs, const CDevicePoint* pPoints, int nCount,
                             int nFillMode, COLORREF cr) {
    if (!Draws(attrs) || pPoints == nullptr || nCount < 3) {
        return;
    }
    UseFill(cr);
    // The raster fill takes the pixels whose top-left corners lie inside, so the corners, not
    // the centres, are the points here.
    for (int i = 0; i < nCount; ++i) {
        PutInt(pPoints[i].x);
        Put(' ');
        PutInt(pPoints[i].y);
        Put(i == 0 ? " m " : " l ");
    }
    // "f" fills by the nonzero winding rule and "f*" by the even-odd rule. They differ where the
    // outline crosses itself: the middle of a five-pointed star drawn in one stroke is filled only
    // by the first.
    Put(nFillMode == WINDING ? "h f\n" : "h f*\n");
}

// The rectangle is cut by arithmetic and not by a clip path, so the graphics state needn't be
// saved. Filling 0 to 100 with a clip of 40 to 60 writes x = 40 and width 20. R2_NOT draws
// nothing, and any other nROP2 paints cr as it is.
void CPdfBackEnd::SolidFill(const CDeviceRect& rc, COLORREF cr, int nROP2, const CRect* pClip) {
    if (m_bRefused || nROP2 == R2_NOT) {
        return;
    }
    const CRect rcCut = pClip != nullptr ? *pClip : m_rcDevice;
    const ll l = std::max<ll>(std::min(rc.left, rc.right), rcCut.left);
    const ll t = std::max<ll>(std::min(rc.top, rc.bottom), rcCut.top);
    const ll r = std::min<ll>(std::max(rc.left, rc.right), rcCut.right);
    const ll b = std::min<ll>(std::max(rc.top, rc.bottom), rcCut.bottom);
    if (l >= r || t >= b) {
        return;
    }
    UseFill(cr);
    PutInt(l);
    Put(' ');
    PutInt(t);
    Put(' ');
    PutInt(r - l);
    Put(' ');
    PutInt(b - t);
    Put(" re f\n");
}

// ---- text ----

CPdfBackEnd::CFontEntry* CPdfBackEnd::FontFor(const QFont& font) {
    // Entries made by FontForLayout are skipped: they have no font to compare and no glyphOf
    // table. An entry's place in m_fonts is its number in the PDF, so entries are only appended.
    // Being held by pointer, they stay put when the vector grows, which m_pFont and m_state.pFont
    // rely on.
    for (const auto& pEntry : m_fonts) {
        if (!pEntry->bLaidOut && pEntry->font == font) {
            return pEntry.get();
        }
    }
    auto pEntry = std::make_unique<CFontEntry>();
    pEntry->font = font;
    pEntry->raw = QRawFont::fromFont(font);
    pEntry->pFace = std::make_unique<CTrueTypeFont>(pEntry->raw);
    if (!pEntry->raw.isValid() || !pEntry->pFace->IsValid() || !PlainFace(font, *pEntry->pFace) ||
        !(pEntry->raw.pixelSize() > 0) || !CTrueTypeFont::MayEmbed(pEntry->raw)) {
        return nullptr;
    }
    // Only a face with this table makes DrawGlyphs ask for kerned advances.
    pEntry->bKerned = !pEntry->raw.fontTable("kern").isEmpty();
    // One slot for each UTF-16 unit: -1 means not looked up yet, and 0 that the face lacks the
    // character. textOf and used are indexed by glyph instead.
    pEntry->glyphOf.assign(0x10000, -1);
    pEntry->textOf.assign(static_cast<std::size_t>(pEntry->pFace->GetGlyphCount()), 0);
    pEntry->used.assign(pEntry->textOf.size(), false);
    m_fonts.push_back(std::move(pEntry));
    return m_fonts.back().get();
}

// This may return an entry that FontFor made, and then shaped and plain text share one embedded
// subset. New entries get no glyphOf table, so they must never be passed to DrawGlyphs.
CPdfBackEnd::CFontEntry* CPdfBackEnd::FontForLayout(const QRawFont& raw) {
    // The layout's own handle on a face is another than the font's.
    for (const auto& pEntry : m_fonts) {
        if (pEntry->raw.familyName() == raw.familyName() &&
            pEntry->raw.styleName() == raw.styleName() &&
            pEntry->raw.pixelSize() == raw.pixelSize()) {
            return pEntry.get();
        }
    }
    auto pEntry = std::make_unique<CFontEntry>();
    pEntry->raw = raw;
    pEntry->bLaidOut = true;
    pEntry->pFace = std::make_unique<CTrueTypeFont>(raw);
    if (!raw.isValid() || !pEntry->pFace->IsValid() || !(raw.pixelSize() > 0) ||
        !CTrueTypeFont::MayEmbed(raw)) {
        return nullptr;
    }
    pEntry->textOf.assign(static_cast<std::size_t>(pEntry->pFace->GetGlyphCount()), 0);
    pEntry->used.assign(pEntry->textOf.size(), false);
    m_fonts.push_back(std::move(pEntry));
    return m_fonts.back().get();
}

// A false return can come after part of the text has been written, inside an open BT or BDC. The
// caller must then call Refuse, which drops the content.
bool CPdfBackEnd::DrawLaidOut(const QString& strText, double x, double y, int nWidth,
                              double dFitted) {
    // Shaped by the toolkit, with the faces it falls back to: glyphs need not match
    // characters one to one, so the whole text is carried as the text's own.
    QTextLayout layout(strText, m_pFont->font);
    // Without wrapping, the single line created below holds the whole text.
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid()) {
        return false;
    }
    const double dNatural = QFontMetricsF(m_pFont->font).horizontalAdvance(strText);
    // A positive dFitted is used as it is. Otherwise the run is stretched to nWidth: 100 measured
    // pixels over a natural 98 give 1.020408. With neither width usable the scale stays 1.
    double dScale = dFitted > 0.0 ? dFitted : dNatural > 0 && nWidth > 0 ? nWidth / dNatural : 1.0;
    if (std::abs(dScale - 1.0) < 1e-3) {
        dScale = 1.0;
    }
    Put("/Span <</ActualText ");
    m_content.append(TextString(strText));
    Put(">> BDC\n");
    UseFill(m_crText);
    for (const QGlyphRun& run : line.glyphRuns()) {
        CFontEntry* pFont = FontForLayout(run.rawFont());
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        if (pFont == nullptr || positions.size() != glyphs.size()) {
            return false;
        }
        Put("BT ");
        UseFont(*pFont);
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            if (glyphs[i] >= pFont->used.size()) {
                return false;
            }
            // Without this mark the glyph's outline would be missing from the embedded subset.
            pFont->used[glyphs[i]] = true;
            PutNum(dScale, 6);
            Put("0 0 -1 ");
            // Each glyph gets its own matrix, as the layout may place it anywhere. Only x is
            // scaled, and the -1 turns the glyph upright again, because the page matrix points y
            // downwards. The layout counts y from the top of the line and here y is the baseline,
            // so the ascent comes off: with an ascent of 12, a glyph at 12 lands on y.
            PutPoint(x + positions[i].x() * dScale, y + positions[i].y() - line.ascent());
            Put("Tm (");
            PutGlyph(glyphs[i]);
            Put(") Tj ");
        }
        Put("ET\n");
    }
    Put("EMC\n");
    return true;
}

// The code of a glyph is its index in two bytes, high byte first, as Identity-H expects.
// Parentheses and backslashes would end or alter the string, and a reader takes a bare carriage
// return for a line feed, so these are escaped: glyph 0x28 is a zero byte followed by "\(".
void CPdfBackEnd::PutGlyph(unsigned nGlyph) {
    for (const unsigned nByte : {nGlyph >> 8, nGlyph & 0xFF}) {
        const char ch = static_cast<char>(nByte);
        switch (ch) {
        case '(':
        case ')':
        case '\\':
            Put('\\');
            Put(ch);
            break;
        case '\r':
            Put("\\r");
            break;
        case '\n':
            Put("\\n");
            break;
        default:
            Put(ch);
        }
    }
}

// The number after /F is the entry's position plus one, the same count TakePdf uses for the page's
// font resources. The size is in canvas units, which the page matrix scales.
void CPdfBackEnd::UseFont(const CFontEntry& font) {
    if (m_state.pFont == &font) {
        return;
    }
    const auto it = std::find_if(m_fonts.begin(), m_fonts.end(),
                                 [&](const auto& p) { return p.get() == &font; });
    Put("/F");
    PutInt(static_cast<ll>(it - m_fonts.begin()) + 1);
    Put(' ');
    PutNum(font.raw.pixelSize());
    Put("Tf ");
    m_state.pFont = &font;
}

// Nothing is written or marked as used until every character has a glyph, so after a false return
// DrawLaidOut can take over the same text. An empty text counts as drawn.
bool CPdfBackEnd::DrawGlyphs(CFontEntry& font, const QString& strText, double x, double y,
                             int nWidth, double dFitted) {
    m_glyphs.clear();
    bool bOwnText = false;
    for (const QChar ch : strText) {
        if (!Unshaped(ch)) {
            return false;
        }
        // The lookup result is kept in the font's entry, a failed one as 0, so each character is
        // looked up once per font.
        int& nGlyph = font.glyphOf[ch.unicode()];
        if (nGlyph < 0) {
            quint32 nIndex = 0;
            int nGlyphs = 1;
            if (!font.raw.glyphIndexesForChars(&ch, 1, &nIndex, &nGlyphs) || nGlyphs != 1) {
                nIndex = 0;
            }
            nGlyph = static_cast<int>(nIndex);
        }
        if (nGlyph <= 0 || nGlyph >= font.pFace->GetGlyphCount()) {
            return false; // a character the face lacks: the toolkit would find another face
        }
        m_glyphs.push_back(static_cast<unsigned>(nGlyph));
    }
    if (m_glyphs.empty()) {
        return true;
    }
    // The text map can hold one character for each glyph. In a face where Latin A and Greek
    // capital alpha share a glyph, the first one drawn takes the map entry, and a run with the
    // other carries its own text so that copying and searching still find it. m_glyphs has one
    // glyph per character, so one index serves both.
    for (qsizetype i = 0; i < strText.size(); ++i) {
        const auto nGlyph = static_cast<std::size_t>(m_glyphs[static_cast<std::size_t>(i)]);
        char16_t& text = font.textOf[nGlyph];
        if (text == 0) {
            text = strText[i].unicode();
        } else if (text != strText[i].unicode()) {
            bOwnText = true;
        }
        font.used[nGlyph] = true;
    }
    // Where the glyphs go in pixels: the face's advances, moved where the toolkit kerns a
    // pair. Its advances are rounded to 1/64 pixel, which is no kerning.
    const double dSize = font.raw.pixelSize();
    const double dUnit = dSize / font.pFace->GetUnitsPerEm();
    constexpr double MIN_KERNING = 2.0; // thousandths of the size
    std::vector<double> adjustments;
    double dNatural = 0.0;
    if (font.bKerned) {
        const QList<quint32> glyphs(m_glyphs.begin(), m_glyphs.end());
        const QList<QPointF> advances =
            font.raw.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
        for (qsizetype i = 0; i < advances.size(); ++i) {
            const double dDesign =
                font.pFace->GetAdvance(m_glyphs[static_cast<std::size_t>(i)]) * dUnit;
            // The adjustment is in thousandths of the size and pulls the next glyph back when
            // positive. At size 16, a design advance of 10 pixels kerned to 9 gives 62.5, and 62.5
            // * 16 / 1000 takes 1 pixel off the natural width. A difference of 1/64 pixel would
            // give about 0.98, under the limit of 2.
            const double dAdjust = (dDesign - advances[i].x()) * 1000.0 / dSize;
            adjustments.push_back(std::abs(dAdjust) >= MIN_KERNING ? dAdjust : 0.0);
            dNatural -= adjustments.back() * dSize / 1000.0;
        }
    }
    // A run without kerning goes out as one plain string. This also holds when no advances were
    // asked for.
    if (std::all_of(adjustments.begin(), adjustments.end(), [](double d) { return d == 0.0; })) {
        adjustments.clear();
    }
    for (const unsigned nGlyph : m_glyphs) {
        dNatural += font.pFace->GetAdvance(nGlyph) * dUnit;
    }
    // A viewer places glyphs by the face's own advances, which run wider or narrower than the
    // hinted ones the layout measured: the run is fitted to the measured width.
    double dScale = dFitted > 0.0 ? dFitted : dNatural > 0 && nWidth > 0 ? nWidth / dNatural : 1.0;
    // Under one part in a thousand, a run of 200 pixels is off by less than 0.2 pixel.
    if (std::abs(dScale - 1.0) < 1e-3) {
        dScale = 1.0;
    }
    if (bOwnText) {
        Put("/Span <</ActualText ");
        m_content.append(TextString(strText));
        Put(">> BDC\n");
    }
    UseFill(m_crText);
    Put("BT ");
    UseFont(font);
    // Six decimals, because the scale acts on the whole run: rounded to three, it could put the
    // end of a run 2,000 pixels long out by a pixel.
    PutNum(dScale, 6);
    Put("0 0 -1 ");
    PutPoint(x, y);
    Put("Tm ");
    Put(adjustments.empty() ? "(" : "[(");
    // adjustments[i - 1] belongs between glyph i - 1 and glyph i, so the one for the last glyph is
    // never written. A pair kerned by 62.5 becomes a string, the number and a second string inside
    // one TJ array.
    for (std::size_t i = 0; i < m_glyphs.size(); ++i) {
        if (i > 0 && i - 1 < adjustments.size() && adjustments[i - 1] != 0.0) {
            Put(")");
            PutNum(adjustments[i - 1]);
            Put("(");
        }
        PutGlyph(m_glyphs[i]);
    }
    Put(adjustments.empty() ? ") Tj ET\n" : ")] TJ ET\n");
    if (bOwnText) {
        Put("EMC\n");
    }
    return true;
}

void CPdfBackEnd::TextCell(const CDrawAttributes& attrs, const CTextCell& cell,
                           const CString& line) {
    if (!Draws(attrs)) {
        return;
    }
    // The background fills the whole cell, even for an empty line, and comes before the text so as
    // not to cover it.
    if (attrs.m_nBkMode == OPAQUE) {
        const CDeviceRect rc{cell.x, cell.y, static_cast<ll>(cell.x) + cell.size.cx,
                             static_cast<ll>(cell.y) + cell.size.cy};
        SolidFill(rc, attrs.m_crBk, R2_COPYPEN, &cell.rcClip);
    }
    if (line.IsEmpty()) {
        return;
    }
    // m_pFont remembers the last font, which spares successive cells in one font the search. A
    // font that can't be embedded refuses the picture.
    if (m_pFont == nullptr || !(m_pFont->font == attrs.m_font.m_font)) {
        m_pFont = FontFor(attrs.m_font.m_font);
        if (m_pFont == nullptr) {
            Refuse();
            return;
        }
    }
    const CRect& clip = cell.rcClip;
    // Glyphs may overhang their advance by a few pixels; clip only what may pass the clip.
    const bool bClip = cell.x - 4 < clip.left || cell.x + cell.size.cx + 4 > clip.right ||
                       cell.y < clip.top || cell.y + cell.nHeight > clip.bottom;
    // "q" and "Q" save and restore the reader's graphics state, so m_state has to go back with
    // them. Otherwise a colour or font set inside the clip would be taken as still in force after
    // it, and the next text would skip setting it.
    const CGraphicsState saved = m_state;
    if (bClip) {
        Put("q ");
        PutInt(clip.left);
        Put(' ');
        PutInt(clip.top);
        Put(' ');
        PutInt(clip.Width());
        Put(' ');
        PutInt(clip.Height());
        Put(" re W n\n");
    }
    m_crText = attrs.m_crText;
    const double x = cell.x;
    const double y = static_cast<double>(cell.y) + cell.nAscent;
    if (IsLongLine(line.Bytes())) {
        // Only the runs that can reach the clip are written. The layout measured the line
        // with the same advances, to a pixel in tens of thousands: it needs no fitting, and
        // measuring it again would cost as much as laying it out.
        const QFontMetricsF metrics(m_pFont->font);
        const std::string& bytes = line.Bytes();
        ForEachVisibleRun(metrics, bytes, clip.left - x, clip.right - x,
                          [&](const QString& strRun, double dStart) {
                              // The callback may still be called for later runs after a refusal,
                              // hence the first test. A width of 0 and a fit of 1.0 keep both
                              // methods from scaling the run.
                              if (!m_bRefused &&
                                  !DrawGlyphs(*m_pFont, strRun, x + dStart, y, 0, 1.0) &&
                                  !DrawLaidOut(strRun, x + dStart, y, 0, 1.0)) {
                                  Refuse();
                              }
                          });
        if (m_bRefused) {
            return;
        }
    } else if (const QString strText = line.ToUnicode();
               !DrawGlyphs(*m_pFont, strText, x, y, cell.size.cx, 0.0) &&
               !DrawLaidOut(strText, x, y, cell.size.cx, 0.0)) {
        Refuse();
        return;
    }
    if (bClip) {
        Put("Q\n");
        m_state = saved;
    }
}

// ---- the file ----

bool CPdfBackEnd::FontObjects(const CFontEntry& font, int nFirst, const CObjectSink& object) {
    // Writes the five objects numbered from nFirst: the composite font, its descendant, the
    // descriptor, the font program and the text map. Failure is found before any of them is passed
    // to object.
    const CTrueTypeFont& face = *font.pFace;
    const std::vector<bool>& used = font.used;
    QByteArray widths("[");
    unsigned nHash = 0;
    // Starting at -2 makes glyph 0 open a group of its own; with -1 it would look like the
    // successor of an earlier glyph.
    int nLast = -2;
    for (std::size_t i = 0; i < used.size(); ++i) {
        if (!used[i]) {
            continue;
        }
        nHash = nHash * 31 + static_cast<unsigned>(i);
        const int nGlyph = static_cast<int>(i);
        if (nGlyph != nLast + 1) {
            // Glyphs in a row share a group. Glyphs 3, 4 and 7 with widths 500, 600 and 250 give
            // "[3 [500 600] 7 [250]]", and a font without used glyphs gives "[]".
            widths += (nLast >= 0 ? "] " : "") + QByteArray::number(nGlyph) + " [";
        } else {
            widths += ' ';
        }
        // PDF widths are in thousandths of the em: an advance of 1229 in a face of 2048 units is
        // written as 600.098.
        widths += Number(face.GetAdvance(static_cast<unsigned>(i)) * 1000.0 / face.GetUnitsPerEm());
        nLast = nGlyph;
    }
    widths += nLast >= 0 ? "]]" : "]";
    // The content refers to glyphs by their index in the full face, and /CIDToGIDMap /Identity
    // passes that index straight on. The subset therefore has to keep the face's glyph numbers.
    const QByteArray subset = face.Subset(used);
    // Small next to the page: worth the best compression.
    const QByteArray program = Deflate(subset, Z_BEST_COMPRESSION);
    const QByteArray map = Deflate(ToUnicodeMap(font.textOf), Z_BEST_COMPRESSION);
    if (program.isEmpty() || map.isEmpty()) {
        return false;
    }
    // A subset's name starts with six capitals of its own.
    QByteArray name;
    // The tag comes from the used glyphs, so the same set in a face gives the same name on every
    // export. With only glyph 3 used the hash is 3 and the tag "DAAAAA".
    for (int i = 0; i < 6; ++i) {
        name.append(static_cast<char>('A' + nHash % 26));
        nHash /= 26;
    }
    name += '+' + NameOf(font.bLaidOut ? font.raw.familyName() : QFontInfo(font.font).family());
    const auto ref = [&](int n) { return QByteArray::number(nFirst + n) + " 0 R"; };
    const auto units = [&](int n) { return Number(n * 1000.0 / face.GetUnitsPerEm()); };
    const int* bbox = face.GetBBox();
    object(nFirst, "<</Type /Font /Subtype /Type0 /BaseFont /" + name +
                       " /Encoding /Identity-H /DescendantFonts [" + ref(1) + "] /ToUnicode " +
                       ref(4) + ">>");
    object(nFirst + 1, "<</Type /Font /Subtype /CIDFontType2 /BaseFont /" + name +
                           " /CIDSystemInfo <</Registry (Adobe) /Ordering (Identity) /Supplement "
                           "0>> /FontDescriptor " +
                           ref(2) + " /CIDToGIDMap /Identity /W " + widths + ">>");
    object(nFirst + 2, "<</Type /FontDescriptor /FontName /" + name + " /Flags 4 /FontBBox [" +
                           units(bbox[0]) + ' ' + units(bbox[1]) + ' ' + units(bbox[2]) + ' ' +
                           units(bbox[3]) + "] /ItalicAngle 0 /Ascent " + units(face.GetAscent()) +
                           " /Descent " + units(face.GetDescent()) + " /CapHeight " +
                           units(face.GetAscent()) + " /StemV 80 /FontFile2 " + ref(3) + ">>");
    // /Length1 is the size of the font program before compression, which StreamObject can't know.
    object(nFirst + 3, StreamObject(" /Length1 " + QByteArray::number(subset.size()), program));
    object(nFirst + 4, StreamObject(QByteArray(), map));
    return true;
}

// Returns the complete file, or an empty array when the picture was refused or a stream could not
// be compressed.
QByteArray CPdfBackEnd::TakePdf(const QString& strCreator) {
    if (m_bRefused) {
        return QByteArray();
    }
    const QByteArray content = Deflate(m_content);
    // The uncompressed content is let go before the file is put together, to hold less in memory.
    m_content = QByteArray();
    if (content.isEmpty()) {
        return QByteArray();
    }
    // Objects 1 to 5, then five for each font.
    QByteArray out("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    std::vector<qsizetype> offsets;
    const CObjectSink object = [&](int nObject, const QByteArray& body) {
        offsets.resize(std::max<std::size_t>(offsets.size(), static_cast<std::size_t>(nObject)));
        // The offset must be taken before the object is appended, as the cross-reference table
        // points at its first byte. Every number from 1 up to the highest has to be written, since
        // the table below has one entry for each.
        offsets[static_cast<std::size_t>(nObject - 1)] = out.size();
        out += QByteArray::number(nObject) + " 0 obj\n" + body + "\nendobj\n";
    };
    constexpr int FIRST_FONT = 6;
    QByteArray fonts;
    for (std::size_t i = 0; i < m_fonts.size(); ++i) {
        // /F1 is object 6 and /F2 object 11. The step of 5 has to match the number of objects
        // FontObjects writes, and the numbering has to match UseFont.
        fonts += "/F" + QByteArray::number(static_cast<qulonglong>(i + 1)) + ' ' +
                 QByteArray::number(FIRST_FONT + 5 * static_cast<int>(i)) + " 0 R ";
    }
    const QByteArray box = "[0 0 " +
                           QByteArray::number(m_rcDevice.Width() * m_dPointsPerUnit, 'f', 6) + ' ' +
                           QByteArray::number(m_rcDevice.Height() * m_dPointsPerUnit, 'f', 6) + ']';
    object(1, "<</Type /Catalog /Pages 2 0 R>>");
    object(2, "<</Type /Pages /Kids [3 0 R] /Count 1>>");
    object(3, "<<\n/Type /Page\n/Parent 2 0 R\n/MediaBox " + box +
                  "\n/Resources <</ProcSet [/PDF /Text] /Font <<" + fonts +
                  ">>>>\n/Contents 4 0 R\n>>");
    object(4, StreamObject(QByteArray(), content));
    object(5,
           "<</Creator " + TextString(strCreator) + " /Producer " + TextString(strCreator) + ">>");
    for (std::size_t i = 0; i < m_fonts.size(); ++i) {
        if (!FontObjects(*m_fonts[i], FIRST_FONT + 5 * static_cast<int>(i), object)) {
            return QByteArray();
        }
    }
    const qsizetype nXref = out.size();
    // The count includes entry 0, the head of the list of free objects, which every table starts
    // with.
    out += "xref\n0 " + QByteArray::number(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype nOffset : offsets) {
        char sz[24];
        // Each entry must be exactly 20 bytes, because readers find one by multiplying: ten
        // digits, a space, five digits, a space, "n", a space and the line feed.
        std::snprintf(sz, sizeof sz, "%010lld 00000 n \n", static_cast<long long>(nOffset));
        out += sz;
    }
    out += "trailer\n<</Size " + QByteArray::number(offsets.size() + 1) +
           " /Root 1 0 R /Info 5 0 R>>\nstartxref\n" + QByteArray::number(nXref) + "\n%%EOF\n";
    // m_pFont and m_state.pFont point into these entries, so no text may be drawn after this.
    m_fonts.clear();
    return out;
}
