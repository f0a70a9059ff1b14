#include "surface/CPainterBackEnd.h"

#include "surface/LongLine.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRawFont>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using ll = long long;

QColor ToQColor(COLORREF cr) {
    return QColor(GetRValue(cr), GetGValue(cr), GetBValue(cr));
}

QPointF Centre(const CDevicePoint& pt) {
    return QPointF(static_cast<double>(pt.x) + 0.5, static_cast<double>(pt.y) + 0.5);
}

// Half a pixel from a towards b: where a flat-ended thin line must start to cover a's pixel.
QPointF HalfStep(QPointF a, QPointF b) {
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double len = std::hypot(dx, dy);
    if (len == 0.0) {
        return QPointF(0.0, 0.0);
    }
    return QPointF(0.5 * dx / len, 0.5 * dy / len);
}

// The raster back end's patterns, in canvas units: PS_DOT 3 on 3 off, PS_DASH 18 on 6 off.
QList<qreal> DashPattern(int nStyle) {
    if (nStyle == PS_DOT) {
        return {3, 3};
    }
    if (nStyle == PS_DASH) {
        return {18, 6};
    }
    return {};
}

// A font whose text is its glyphs side by side: no decoration and no spacing of its own.
bool PlainGlyphs(const QFont& font) {
    return !font.underline() && !font.strikeOut() && !font.overline() &&
           font.letterSpacing() == 0 && font.wordSpacing() == 0 &&
           (font.stretch() == 0 || font.stretch() == 100) &&
           font.capitalization() == QFont::MixedCase;
}

// Text that needs no shaping: one glyph per character, no marks, no scripts that join or
// reorder. Anything else goes through the painter's own layout.
bool Unshaped(const QString& strText) {
    for (const QChar ch : strText) {
        switch (ch.script()) {
        case QChar::Script_Common:
        case QChar::Script_Latin:
        case QChar::Script_Han:
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana:
            break;
        default:
            return false;
        }
        if (ch.isSurrogate() || ch.isMark() || ch.unicode() < 0x20 ||
            (ch.unicode() >= 0x7F && ch.unicode() < 0xA0)) {
            return false;
        }
    }
    return true;
}

} // namespace

CPainterBackEnd::CPainterBackEnd(QPainter* pPainter, const CRect& rcDevice)
    : m_pPainter(pPainter), m_rcDevice(rcDevice) {}

void CPainterBackEnd::Use(const QPen& pen, const QBrush& brush) {
    // Every change of pen or brush is written out by a vector device; most primitives in a row
    // share them.
    if (!m_bStateSet || !(pen == m_pen)) {
        m_pen = pen;
        m_pPainter->setPen(pen);
    }
    if (!m_bStateSet || !(brush == m_brush)) {
        m_brush = brush;
        m_pPainter->setBrush(brush);
    }
    m_bStateSet = true;
}

void CPainterBackEnd::UseFill(const QColor& color) {
    Use(QPen(Qt::NoPen), QBrush(color));
}

void CPainterBackEnd::StrokePath(const QPainterPath& path, const QPen& pen) {
    // QPainter::strokePath saves and restores the whole state around each path.
    Use(pen, QBrush());
    m_pPainter->drawPath(path);
}

void CPainterBackEnd::FillPath(const QPainterPath& path, const QColor& color) {
    UseFill(color);
    m_pPainter->drawPath(path);
}

bool CPainterBackEnd::DrawGlyphs(const QPointF& ptOrigin, const QString& strText, int nWidth) {
    // drawText shapes every line again, which the measuring already did once; most diagram text
    // maps character to glyph, so the font's own table places it.
    if (!m_rawFont.isValid() || strText.isEmpty() || !Unshaped(strText)) {
        return false;
    }
    const QList<quint32> glyphs = m_rawFont.glyphIndexesForString(strText);
    if (glyphs.size() != strText.size() || glyphs.contains(0u)) {
        return false; // a character the font lacks: the painter finds a fallback font
    }
    const QList<QPointF> advances =
        m_rawFont.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    QPointF pt(0.0, 0.0);
    for (const QPointF& advance : advances) {
        positions.push_back(pt);
        pt += advance;
    }
    QGlyphRun run;
    run.setRawFont(m_rawFont);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    DrawFitted(ptOrigin, pt.x(), nWidth,
               [&](const QPointF& ptAt) { m_pPainter->drawGlyphRun(ptAt, run); });
    return true;
}

template <class F>
void CPainterBackEnd::DrawFitted(const QPointF& ptOrigin, double dNatural, int nWidth, F&& draw) {
    // A viewer places glyphs by the font's own advances, which run wider or narrower than the
    // hinted ones the layout measured: the run is fitted to the measured width, so that its
    // last character stays inside its box.
    const double dScale = dNatural > 0 && nWidth > 0 ? nWidth / dNatural : 1.0;
    if (std::abs(dScale - 1.0) < 1e-3) {
        draw(ptOrigin);
        return;
    }
    const QTransform old = m_pPainter->transform();
    m_pPainter->translate(ptOrigin);
    m_pPainter->scale(dScale, 1.0);
    draw(QPointF(0.0, 0.0));
    m_pPainter->setTransform(old);
}

void CPainterBackEnd::DrawLongLine(const QPointF& ptOrigin, const std::string& bytes,
                                   const CTextCell& cell) {
    // Fitted as a whole, but only the runs that can reach the clip are shaped and drawn.
    const QFontMetricsF metrics(m_font);
    const double dNatural = LongLineAdvance(metrics, bytes, 2.0 * cell.size.cx + 1.0);
    const double dScale = dNatural > 0 && cell.size.cx > 0 ? cell.size.cx / dNatural : 1.0;
    const double dLeft = (cell.rcClip.left - ptOrigin.x()) / dScale;
    const double dRight = (cell.rcClip.right - ptOrigin.x()) / dScale;
    ForEachVisibleRun(metrics, bytes, dLeft, dRight, [&](const QString& strRun, double dStart) {
        DrawFitted(ptOrigin, dNatural, cell.size.cx, [&](const QPointF& ptAt) {
            m_pPainter->drawText(ptAt + QPointF(dStart, 0.0), strRun);
        });
    });
}

bool CPainterBackEnd::Draws(const CDrawAttributes& attrs) const {
    return m_pPainter != nullptr && m_pPainter->isActive() && attrs.m_nROP2 != R2_NOT;
}

void CPainterBackEnd::Stroke(const CDrawAttributes& attrs, const CDevicePoint* pPoints, int nCount,
                             bool bClosed, ll nDashPos) {
    const CPen& pen = attrs.m_pen;
    if (pen.m_nStyle == PS_NULL || nCount < 2) {
        return;
    }
    const bool bWide = pen.m_nWidth > 1;
    std::vector<QPointF> points;
    points.reserve(static_cast<std::size_t>(nCount));
    for (int i = 0; i < nCount; ++i) {
        points.push_back(Centre(pPoints[i]));
    }
    if (!bWide && !bClosed) {
        // A thin line covers its first pixel and stops before its last one.
        points.front() -= HalfStep(points[0], points[1]);
        const std::size_t n = points.size();
        points.back() -= HalfStep(points[n - 2], points[n - 1]);
    }
    QPainterPath path(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        path.lineTo(points[i]);
    }
    if (bClosed) {
        path.closeSubpath();
    }
    QPen qpen(ToQColor(pen.m_crColor));
    qpen.setJoinStyle(Qt::MiterJoin);
    if (bWide) {
        // A wide pen is a square of its width at every pixel, always solid.
        qpen.setWidth(pen.m_nWidth);
        qpen.setCapStyle(Qt::SquareCap);
        StrokePath(path, qpen);
        return;
    }
    qpen.setCapStyle(Qt::FlatCap);
    StrokeThin(attrs, path, qpen, static_cast<qreal>(nDashPos % 24));
}

void CPainterBackEnd::StrokeThin(const CDrawAttributes& attrs, const QPainterPath& path, QPen qpen,
                                 qreal rDashOffset) {
    // One canvas unit wide in the picture's own units, never a device hairline: a printer's
    // dot or a zoomed viewer's pixel is far thinner than the line the view shows. The dash
    // pattern counts in pen widths, so it scales the same way.
    qpen.setWidth(1);
    qpen.setCosmetic(false);
    const QList<qreal> dashes = DashPattern(attrs.m_pen.m_nStyle);
    if (!dashes.isEmpty()) {
        if (attrs.m_nBkMode == OPAQUE) {
            QPen gaps = qpen;
            gaps.setColor(ToQColor(attrs.m_crBk));
            StrokePath(path, gaps);
        }
        qpen.setDashPattern(dashes);
        qpen.setDashOffset(rDashOffset);
        if (m_bOutlinedDashes) {
            // The painter drops dashes outside its device before it places the rest, and the
            // dots then move with a band's origin; the outline of every dash does not.
            QPainterPathStroker stroker(qpen);
            FillPath(stroker.createStroke(path), qpen.color());
            return;
        }
    }
    StrokePath(path, qpen);
}

void CPainterBackEnd::Line(const CDrawAttributes& attrs, CDevicePoint a, CDevicePoint b,
                           ll nDashPos) {
    if (!Draws(attrs) || (a.x == b.x && a.y == b.y)) {
        return;
    }
    const CDevicePoint points[2] = {a, b};
    Stroke(attrs, points, 2, false, nDashPos);
}

void CPainterBackEnd::Polyline(const CDrawAttributes& attrs, const CDevicePoint* pPoints,
                               int nCount) {
    if (!Draws(attrs) || pPoints == nullptr) {
        return;
    }
    Stroke(attrs, pPoints, nCount, false, 0);
}

void CPainterBackEnd::DrawShape(const CDrawAttributes& attrs, const CDeviceRect& rc, EShape shape,
                                ll ew, ll eh) {
    if (!Draws(attrs)) {
        return;
    }
    ll L = rc.left;
    ll T = rc.top;
    ll R = rc.right;
    ll B = rc.bottom;
    if (L > R) {
        std::swap(L, R);
    }
    if (T > B) {
        std::swap(T, B);
    }
    const ll w = R - L;
    const ll h = B - T;
    if (w <= 0 || h <= 0) {
        return;
    }
    ew = std::clamp<ll>(ew < 0 ? -ew : ew, 0, w);
    eh = std::clamp<ll>(eh < 0 ? -eh : eh, 0, h);
    // The path of a box: inset by dInset on every side, corners shrunk to match.
    auto outline = [&](double dInset) {
        const QRectF box(static_cast<double>(L) + dInset, static_cast<double>(T) + dInset,
                         static_cast<double>(w) - 2 * dInset, static_cast<double>(h) - 2 * dInset);
        QPainterPath path;
        if (shape == EShape::ELLIPSE) {
            path.addEllipse(box);
        } else if (shape == EShape::ROUND && ew > 0 && eh > 0) {
            path.addRoundedRect(box, std::max(0.0, ew / 2.0 - dInset),
                                std::max(0.0, eh / 2.0 - dInset));
        } else {
            path.addRect(box);
        }
        return path;
    };
    if (!attrs.m_brush.m_bNull) {
        FillPath(outline(0.0), ToQColor(attrs.m_brush.m_crColor));
    }
    const CPen& pen = attrs.m_pen;
    if (pen.m_nStyle == PS_NULL) {
        return;
    }
    // The outline runs through the centres of the box's edge pixels.
    const QPainterPath path = outline(0.5);
    QPen qpen(ToQColor(pen.m_crColor));
    qpen.setJoinStyle(Qt::MiterJoin);
    if (pen.m_nWidth > 1) {
        qpen.setWidth(pen.m_nWidth);
        StrokePath(path, qpen);
        return;
    }
    StrokeThin(attrs, path, qpen, 0.0);
}

void CPainterBackEnd::Polygon(const CDrawAttributes& attrs, const CDevicePoint* pPoints,
                              int nCount) {
    if (!Draws(attrs) || pPoints == nullptr || nCount < 2) {
        return;
    }
    if (!attrs.m_brush.m_bNull) {
        FillRegion(attrs, pPoints, nCount, ALTERNATE, attrs.m_brush.m_crColor);
    }
    Stroke(attrs, pPoints, nCount, true, 0);
}

void CPainterBackEnd::FillRegion(const CDrawAttributes& attrs, const CDevicePoint* pPoints,
                                 int nCount, int nFillMode, COLORREF cr) {
    if (!Draws(attrs) || pPoints == nullptr || nCount < 3) {
        return;
    }
    // The raster fill takes the pixels whose top-left corners lie inside, so the corners, not
    // the centres, are the points here.
    QPainterPath path(
        QPointF(static_cast<double>(pPoints[0].x), static_cast<double>(pPoints[0].y)));
    for (int i = 1; i < nCount; ++i) {
        path.lineTo(static_cast<double>(pPoints[i].x), static_cast<double>(pPoints[i].y));
    }
    path.closeSubpath();
    path.setFillRule(nFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    FillPath(path, ToQColor(cr));
}

void CPainterBackEnd::SolidFill(const CDeviceRect& rc, COLORREF cr, int nROP2, const CRect* pClip) {
    if (m_pPainter == nullptr || !m_pPainter->isActive() || nROP2 == R2_NOT) {
        return;
    }
    ll l = std::min(rc.left, rc.right);
    ll t = std::min(rc.top, rc.bottom);
    ll r = std::max(rc.left, rc.right);
    ll b = std::max(rc.top, rc.bottom);
    const CRect rcCut = pClip != nullptr ? *pClip : m_rcDevice;
    l = std::max<ll>(l, rcCut.left);
    t = std::max<ll>(t, rcCut.top);
    r = std::min<ll>(r, rcCut.right);
    b = std::min<ll>(b, rcCut.bottom);
    if (l >= r || t >= b) {
        return;
    }
    UseFill(ToQColor(cr));
    m_pPainter->drawRect(QRectF(static_cast<double>(l), static_cast<double>(t),
                                static_cast<double>(r - l), static_cast<double>(b - t)));
}

void CPainterBackEnd::TextCell(const CDrawAttributes& attrs, const CTextCell& cell,
                               const CString& line) {
    if (!Draws(attrs)) {
        return;
    }
    if (attrs.m_nBkMode == OPAQUE) {
        const CDeviceRect rc{cell.x, cell.y, static_cast<ll>(cell.x) + cell.size.cx,
                             static_cast<ll>(cell.y) + cell.size.cy};
        SolidFill(rc, attrs.m_crBk, R2_COPYPEN, &cell.rcClip);
    }
    const CRect& clip = cell.rcClip;
    // Glyphs may overhang their advance by a few pixels; clip only what may pass the clip.
    const bool bClip = cell.x - 4 < clip.left || cell.x + cell.size.cx + 4 > clip.right ||
                       cell.y < clip.top || cell.y + cell.nHeight > clip.bottom;
    if (!m_bFontSet || !(m_font == attrs.m_font.m_font)) {
        m_font = attrs.m_font.m_font;
        m_pPainter->setFont(m_font);
        m_bFontSet = true;
        m_rawFont = m_bGlyphRuns && PlainGlyphs(m_font) ? QRawFont::fromFont(m_font) : QRawFont();
    }
    Use(QPen(ToQColor(attrs.m_crText)), QBrush());
    if (bClip) {
        // Saved after the pen and font are set, so that the restore keeps them; the clip is
        // cut from any the painter already has (a printed page's).
        m_pPainter->save();
        m_pPainter->setClipRect(QRect(clip.left, clip.top, clip.Width(), clip.Height()),
                                Qt::IntersectClip);
    }
    const QPointF ptOrigin(cell.x, static_cast<double>(cell.y) + cell.nAscent);
    if (IsLongLine(line.Bytes())) {
        DrawLongLine(ptOrigin, line.Bytes(), cell);
    } else if (const QString strText = line.ToUnicode();
               !DrawGlyphs(ptOrigin, strText, cell.size.cx)) {
        DrawFitted(ptOrigin, QFontMetricsF(m_font).horizontalAdvance(strText), cell.size.cx,
                   [&](const QPointF& ptAt) { m_pPainter->drawText(ptAt, strText); });
    }
    if (bClip) {
        m_pPainter->restore();
    }
}
