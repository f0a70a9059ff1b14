// Draws every toolbar button image, at the button size (<id>.png) and at twice it
// (<id>@2x.png) for screens of two device pixels per pixel, into the folder given.
//
// Each image is a set of shapes on the button's own pixel grid. At 1x the shapes are set
// pixel by pixel; at 2x the same shapes are drawn again at double resolution with strokes of
// two pixels, so diagonals, curves and letters get finer steps instead of doubled blocks.

#include "resources/CTesseraResources.h"
#include "resources/Resource.h"

#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygon>
#include <cstdio>

namespace {
// The 16-colour palette.
const QColor BLACK(0, 0, 0);
const QColor OLIVE(128, 128, 0);
const QColor NAVY(0, 0, 128);
const QColor GRAY(128, 128, 128);
const QColor SILVER(192, 192, 192);
const QColor RED(255, 0, 0);
const QColor YELLOW(255, 255, 0);
const QColor BLUE(0, 0, 255);
const QColor AQUA(0, 255, 255);
const QColor WHITE(255, 255, 255);

// Shapes in button pixels; rectangles include both corners. nScale device pixels per pixel.
class CImagePen {
public:
    // The painter is open on the image from here until this object is destroyed, so the image must
    // outlive the pen. With antialiasing off, the edges of shapes get no blended colours: a device
    // pixel is either painted or left alone.
    CImagePen(QImage* pImage, int nScale) : m_p(pImage), m_k(nScale) {
        m_p.setRenderHint(QPainter::Antialiasing, false);
    }

    // Both end pixels are painted. At 2x the path runs between pixel centres and the square cap
    // adds half the stroke width at each end. Line(1, 5, 14, 5) runs from (3, 11) to (29, 11), and
    // with a stroke of 2 it covers x 2 to 30 and y 10 to 12, exactly button pixels 1 to 14 of row
    // 5.
    void Line(int x1, int y1, int x2, int y2, const QColor& c) {
        if (m_k == 1) {
            m_p.setPen(QPen(c, 1, Qt::SolidLine, Qt::SquareCap));
            m_p.drawLine(x1, y1, x2, y2);
            return;
        }
        QPainterPath path(Centre(x1, y1));
        path.lineTo(Centre(x2, y2));
        Stroke(path, c, Qt::SquareCap);
    }
    // Walks from one end to the other a whole pixel at a time, leaving out every third one. The
    // line must be horizontal, vertical or at 45 degrees: with any other slope x and y do not
    // reach the end together, and the loop has no other way out.
    void Dotted(int x1, int y1, int x2, int y2, const QColor& c) {
        int dx = (x2 > x1) - (x2 < x1);
        int dy = (y2 > y1) - (y2 < y1);
        for (int i = 0, x = x1, y = y1;; ++i, x += dx, y += dy) {
            if (i % 3 != 2) {
                Dot(x, y, c);
            }
            // Tested after the drawing, so the end pixel belongs to the line and a line of a
            // single pixel still gets its dot.
            if (x == x2 && y == y2) {
                break;
            }
        }
    }
    // One button pixel becomes a block of m_k by m_k device pixels: at 2x, Dot(12, 1) paints
    // columns 24 and 25 of rows 2 and 3.
    void Dot(int x, int y, const QColor& c) {
        m_p.setPen(Qt::NoPen);
        m_p.fillRect(m_k * x, m_k * y, m_k, m_k, c);
    }
    void Fill(int x1, int y1, int x2, int y2, const QColor& c) {
        // The + 1 is there because the second corner is included: Fill(4, 2, 11, 6) is 8 by 5
        // button pixels, which at 2x is 16 by 10 device pixels starting at (8, 4).
        m_p.fillRect(m_k * x1, m_k * y1, m_k * (x2 - x1 + 1), m_k * (y2 - y1 + 1), c);
    }
    // The fill covers the whole rectangle, edge pixels included, so the four edges must be drawn
    // after it. The inside that keeps the fill colour is two pixels narrower and lower than the
    // box: a box needs at least three rows and three columns to show any.
    void Box(int x1, int y1, int x2, int y2, const QColor& edge, const QColor& fill) {
        Fill(x1, y1, x2, y2, fill);
        Line(x1, y1, x2, y1, edge);
        Line(x2, y1, x2, y2, edge);
        Line(x2, y2, x1, y2, edge);
        Line(x1, y2, x1, y1, edge);
    }
    void Ellipse(int x1, int y1, int x2, int y2, const QColor& edge, const QBrush& fill) {
        if (m_k == 1) {
            m_p.setPen(QPen(edge, 1));
            m_p.setBrush(fill);
            // A one-pixel pen draws the outline of a QRect one pixel beyond its width and height,
            // hence the - 1. For corners 2 and 7 the QRect holds columns 2 to 6, and the outline
            // reaches column 7.
            m_p.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
            return;
        }
        QPainterPath path;
        path.addEllipse(Outline(x1, y1, x2, y2));
        FillAndStroke(path, edge, fill);
    }
    void RoundBox(int x1, int y1, int x2, int y2, const QColor& edge, const QColor& fill) {
        if (m_k == 1) {
            m_p.setPen(QPen(edge, 1));
            m_p.setBrush(fill);
            m_p.drawRoundedRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), 3, 3);
            return;
        }
        QPainterPath path;
        // The corner radius grows with the scale, 3 at 1x and 6 at 2x, so the corners keep their
        // shape.
        path.addRoundedRect(Outline(x1, y1, x2, y2), 3 * m_k, 3 * m_k);
        FillAndStroke(path, edge, fill);
    }
    void Poly(const QPolygon& poly, const QColor& edge, const QBrush& fill) {
        if (m_k == 1) {
            m_p.setPen(QPen(edge, 1));
            m_p.setBrush(fill);
            m_p.drawPolygon(poly);
            return;
        }
        QPolygonF centres;
        for (const QPoint& pt : poly) {
            centres << Centre(pt.x(), pt.y());
        }
        QPainterPath path;
        path.addPolygon(centres);
        // The polygon does not repeat its first point, so without this the stroke would lack the
        // edge from the last corner back to the first, and those two corners would get caps
        // instead of a join.
        path.closeSubpath();
        FillAndStroke(path, edge, fill);
    }
    // Baseline at row y: the letters stand on the row above it.
    void Text(int x, int y, const char* psz, const QColor& c, int nPixel, bool bBold = true) {
        const QString text = QString::fromUtf8(psz);
        QFont font = TextFont(nPixel * m_k, bBold);
        if (m_k > 1) {
            // Small sizes are hinted narrower than large ones: without this the letters would
            // outgrow the 1x drawing's width and be cut at the button's edge.
            const int nWide = QFontMetrics(font).tightBoundingRect(text).width();
            const int nFit =
                m_k * QFontMetrics(TextFont(nPixel, bBold)).tightBoundingRect(text).width();
            if (nWide > nFit) {
                // Whole-number division rounds down, so the letters are not asked to be wider than
                // the space. If the 1x text is 13 wide and the 2x text 30, nFit is 26 and the
                // stretch 100 * 26 / 30 = 86 percent. Text that already fits keeps its natural
                // width. The test above also keeps nWide from being zero here.
                font.setStretch(100 * nFit / nWide);
            }
        }
        m_p.setFont(font);
        m_p.setPen(c);
        m_p.drawText(m_k * x, m_k * y, text);
    }

private:
    // Both the measuring and the drawing in Text take their fonts from here, so the widths
    // compared belong to the letters drawn. The size is in pixels, which keeps it independent of
    // the screen's resolution. Smoothing is switched off on the font because the painter's
    // Antialiasing hint does not govern text. The family name is resolved by the system, so the
    // letters depend on the fonts installed.
    static QFont TextFont(int nPixel, bool bBold) {
        QFont font(QStringLiteral("Sans"));
        font.setPixelSize(nPixel);
        font.setBold(bBold);
        font.setStyleStrategy(QFont::NoAntialias);
        return font;
    }
    // The middle of a button pixel, in device pixels.
    QPointF Centre(int x, int y) const { return QPointF(m_k * (x + 0.5), m_k * (y + 0.5)); }
    // The path through the middle of the outer ring of pixels x1..x2 - 1, y1..y2 - 1 wide and
    // high, which is where the 1x drawing puts its one-pixel outline.
    QRectF Outline(int x1, int y1, int x2, int y2) const {
        // The far corner falls on Centre(x2, y2). For corners (2, 9) and (7, 14) at 2x the
        // rectangle starts at (5, 19) and is 10 by 10, ending at (15, 29). A stroke of 2 around it
        // spans x 4 to 16, which is button columns 2 to 7 in full.
        return QRectF(Centre(x1, y1), QSizeF(m_k * (x2 - x1), m_k * (y2 - y1)));
    }
    // Turns the line into an area one button pixel wide and fills that, without touching the
    // painter's pen or brush. Mitred joins keep the corners of boxes and diamonds pointed. The cap
    // matters only for paths with open ends.
    void Stroke(const QPainterPath& path, const QColor& c, Qt::PenCapStyle cap) {
        QPainterPathStroker stroker;
        stroker.setWidth(m_k);
        stroker.setCapStyle(cap);
        stroker.setJoinStyle(Qt::MiterJoin);
        m_p.fillPath(stroker.createStroke(path), c);
    }
    // The fill reaches the middle of the edge pixels, so the stroke has to come second to cover
    // its rim. With Qt::NoBrush the inside keeps whatever was there before. The paths given here
    // are closed, so the flat cap never shows.
    void FillAndStroke(const QPainterPath& path, const QColor& edge, const QBrush& fill) {
        if (fill.style() != Qt::NoBrush) {
            m_p.fillPath(path, fill);
        }
        Stroke(path, edge, Qt::FlatCap);
    }

    QPainter m_p;
    // Device pixels per button pixel. A value of 1 selects drawing with the painter's own pen, a
    // larger one the path drawing.
    int m_k;
};

// A sheet 10 pixels wide and 13 high with its top left corner at (x, y) and the top right corner
// folded over by 3 pixels. It is filled with white, so it hides what was drawn beneath it; the
// copy and paste images rely on that to stack their sheets.
void DrawPage(CImagePen& pen, int x, int y) {
    pen.Poly(QPolygon({QPoint(x, y), QPoint(x + 6, y), QPoint(x + 9, y + 3), QPoint(x + 9, y + 12),
                       QPoint(x, y + 12)}),
             BLACK, WHITE);
    pen.Line(x + 6, y, x + 6, y + 3, BLACK);
    pen.Line(x + 6, y + 3, x + 9, y + 3, BLACK);
}

// Draws only the two barbs, each running 3 pixels back from the tip at (x, y). The caller draws
// the shaft and ends it at the same point.
void DrawArrowHeadRight(CImagePen& pen, int x, int y, const QColor& c) {
    pen.Line(x - 3, y - 3, x, y, c);
    pen.Line(x - 3, y + 3, x, y, c);
}

// Shapes are painted in the order written and later ones cover earlier ones, so the order within a
// case is part of the picture. A new toolbar button needs a case here: an id without one leaves
// the image fully transparent, and main saves it without any error.
void DrawCommand(CImagePen& pen, UINT nID) {
    switch (nID) {
    case ID_FILE_NEW:
        DrawPage(pen, 3, 1);
        pen.Dot(12, 1, YELLOW);
        pen.Dot(14, 2, YELLOW);
        pen.Dot(13, 0, YELLOW);
        break;
    case ID_FILE_OPEN:
        pen.Poly(QPolygon({QPoint(1, 3), QPoint(5, 3), QPoint(6, 4), QPoint(11, 4), QPoint(11, 12),
                           QPoint(1, 12)}),
                 BLACK, YELLOW);
        // The front is drawn over the back and shares its bottom corners (1, 12) and (11, 12), so
        // only the upper part of the back stays visible.
        pen.Poly(QPolygon({QPoint(3, 7), QPoint(14, 7), QPoint(11, 12), QPoint(1, 12)}), BLACK,
                 OLIVE);
        pen.Line(10, 1, 13, 1, BLACK);
        pen.Line(13, 1, 14, 3, BLACK);
        break;
    case ID_FILE_SAVE:
        pen.Box(1, 1, 14, 13, BLACK, NAVY);
        pen.Fill(4, 2, 11, 6, WHITE);
        pen.Fill(5, 9, 10, 12, SILVER);
        pen.Fill(6, 10, 7, 11, NAVY);
        break;
    case ID_EDIT_CUT:
        pen.Line(5, 1, 9, 9, BLACK);
        pen.Line(10, 1, 6, 9, BLACK);
        // The rings are unfilled, so the toolbar's background shows through them.
        pen.Ellipse(2, 9, 7, 14, NAVY, Qt::NoBrush);
        pen.Ellipse(8, 9, 13, 14, NAVY, Qt::NoBrush);
        break;
    case ID_EDIT_COPY:
        DrawPage(pen, 1, 0);
        DrawPage(pen, 5, 2);
        pen.Line(7, 7, 12, 7, NAVY);
        pen.Line(7, 9, 12, 9, NAVY);
        break;
    case ID_EDIT_PASTE:
        pen.Box(1, 2, 10, 13, BLACK, OLIVE);
        pen.Box(4, 1, 7, 3, BLACK, SILVER);
        DrawPage(pen, 6, 2);
        break;
    case ID_SET_COLOR:
        // A paint bucket pouring red.
        pen.Poly(QPolygon({QPoint(2, 6), QPoint(7, 1), QPoint(12, 6), QPoint(7, 11)}), BLACK,
                 SILVER);
        pen.Fill(12, 7, 13, 12, RED);
        pen.Fill(11, 8, 14, 10, RED);
        pen.Box(1, 13, 14, 14, BLACK, RED);
        break;
    case ID_SET_TEXT_COLOR:
        pen.Text(3, 11, "A", BLACK, 12);
        // Three rows high, so the blue is visible on row 13 only, between the black edges on rows
        // 12 and 14.
        pen.Box(1, 12, 14, 14, BLACK, BLUE);
        break;
    case ID_PROPERTIES:
        pen.Box(1, 1, 14, 13, BLACK, WHITE);
        pen.Fill(2, 2, 13, 3, NAVY);
        for (int y : {6, 9}) {
            pen.Box(3, y, 4, y + 1, BLACK, WHITE);
            pen.Line(6, y, 12, y, GRAY);
        }
        pen.Dot(4, 6, BLACK);
        break;
    case ID_RELATED_DOCUMENT:
        DrawPage(pen, 1, 1);
        pen.Line(6, 9, 14, 9, RED);
        DrawArrowHeadRight(pen, 14, 9, RED);
        break;
    case ID_ALIGN_LEFT:
        // The boxes share the edge facing the bar, column 3, and end at different columns, 13 and
        // 9. The other three align images work the same way: one clear pixel row or column beside
        // the bar, and sizes that differ on the far side.
        pen.Line(1, 0, 1, 14, BLACK);
        pen.Box(3, 2, 13, 5, NAVY, AQUA);
        pen.Box(3, 8, 9, 11, NAVY, AQUA);
        break;
    case ID_ALIGN_RIGHT:
        pen.Line(14, 0, 14, 14, BLACK);
        pen.Box(2, 2, 12, 5, NAVY, AQUA);
        pen.Box(6, 8, 12, 11, NAVY, AQUA);
        break;
    case ID_ALIGN_TOP:
        pen.Line(0, 1, 15, 1, BLACK);
        pen.Box(2, 3, 6, 13, NAVY, AQUA);
        pen.Box(9, 3, 13, 8, NAVY, AQUA);
        break;
    case ID_ALIGN_BOTTOM:
        pen.Line(0, 13, 15, 13, BLACK);
        pen.Box(2, 1, 6, 11, NAVY, AQUA);
        pen.Box(9, 6, 13, 11, NAVY, AQUA);
        break;
    case ID_ARRANGE:
        // A parent above two children, joined.
        pen.Box(5, 0, 10, 4, NAVY, AQUA);
        // The joining lines run from the parent's lower edge on row 4 to the children's upper edge
        // on row 9, at columns 3 and 12, the middle of each child. The children are drawn last and
        // cover the line ends.
        pen.Line(7, 4, 7, 7, BLACK);
        pen.Line(3, 7, 12, 7, BLACK);
        pen.Line(3, 7, 3, 9, BLACK);
        pen.Line(12, 7, 12, 9, BLACK);
        pen.Box(0, 9, 6, 13, NAVY, AQUA);
        pen.Box(9, 9, 15, 13, NAVY, AQUA);
        break;
    case ID_SPACE_EVENLY_H:
        pen.Line(0, 1, 0, 13, BLACK);
        pen.Line(15, 1, 15, 13, BLACK);
        pen.Box(2, 3, 4, 11, NAVY, AQUA);
        pen.Box(7, 5, 9, 9, NAVY, AQUA);
        pen.Box(11, 3, 13, 11, NAVY, AQUA);
        break;
    case ID_SPACE_EVENLY_V:
        pen.Line(1, 0, 14, 0, BLACK);
        pen.Line(1, 14, 14, 14, BLACK);
        // The bars on rows 0 and 14 and the three boxes between them leave single clear rows at 1,
        // 5, 9 and 13.
        pen.Box(3, 2, 12, 4, NAVY, AQUA);
        pen.Box(5, 6, 10, 8, NAVY, AQUA);
        pen.Box(3, 10, 12, 12, NAVY, AQUA);
        break;
    case ID_APP_ABOUT:
        pen.Ellipse(1, 0, 15, 14, NAVY, QColor(YELLOW));
        pen.Text(5, 12, "?", NAVY, 12);
        break;

    case ID_ADD_ACTOR:
        pen.Ellipse(6, 0, 11, 5, BLACK, QColor(WHITE));
        pen.Line(8, 5, 8, 9, BLACK);
        pen.Line(4, 7, 12, 7, BLACK);
        pen.Line(8, 9, 5, 14, BLACK);
        pen.Line(8, 9, 11, 14, BLACK);
        break;
    case ID_ADD_USECASE:
        pen.Ellipse(0, 3, 16, 12, BLACK, QColor(YELLOW));
        break;
    case ID_ADD_CLASS:
        pen.Box(1, 1, 14, 13, BLACK, YELLOW);
        pen.Line(1, 5, 14, 5, BLACK);
        pen.Line(1, 9, 14, 9, BLACK);
        break;
    case ID_ADD_INTERFACE:
        pen.Ellipse(1, 1, 9, 9, BLACK, QColor(WHITE));
        pen.Line(5, 9, 5, 13, BLACK);
        pen.Line(9, 5, 14, 5, BLACK);
        pen.Line(2, 13, 8, 13, BLACK);
        break;
    case ID_ADD_OBJECT:
        pen.Box(1, 2, 14, 12, BLACK, AQUA);
        pen.Line(4, 8, 11, 8, BLACK);
        pen.Line(4, 5, 11, 5, BLACK);
        break;
    case ID_ADD_PACKAGE:
        pen.Box(1, 1, 7, 4, BLACK, OLIVE);
        // The body starts on row 4, the tab's last row, so the two share one black line instead of
        // showing a double one.
        pen.Box(1, 4, 14, 13, BLACK, OLIVE);
        break;
    case ID_ADD_NOTE:
        pen.Poly(
            QPolygon({QPoint(1, 1), QPoint(10, 1), QPoint(14, 5), QPoint(14, 13), QPoint(1, 13)}),
            BLACK, WHITE);
        pen.Line(10, 1, 10, 5, BLACK);
        pen.Line(10, 5, 14, 5, BLACK);
        pen.Line(3, 8, 11, 8, GRAY);
        pen.Line(3, 10, 11, 10, GRAY);
        break;
    case ID_ADD_INITIAL_STATE:
        pen.Ellipse(3, 2, 13, 12, BLACK, QColor(BLACK));
        break;
    case ID_ADD_FINAL_STATE:
        pen.Ellipse(2, 1, 14, 13, BLACK, QColor(WHITE));
        // Drawn after the white disc, which would otherwise hide it; it leaves 3 pixels on each
        // side for the outer ring.
        pen.Ellipse(5, 4, 11, 10, BLACK, QColor(BLACK));
        break;
    case ID_ADD_STATE:
        pen.RoundBox(1, 3, 15, 12, BLACK, YELLOW);
        break;
    case ID_ADD_DECISION:
        pen.Poly(QPolygon({QPoint(8, 0), QPoint(15, 7), QPoint(8, 14), QPoint(1, 7)}), BLACK,
                 YELLOW);
        break;
    case ID_ADD_SIGNAL_SEND:
        pen.Poly(
            QPolygon({QPoint(1, 3), QPoint(10, 3), QPoint(14, 7), QPoint(10, 11), QPoint(1, 11)}),
            BLACK, YELLOW);
        break;
    case ID_ADD_SIGNAL_RECEIVE:
        // The last point, (5, 7), lies inside the rectangle of the other four and cuts the notch
        // into the left side.
        pen.Poly(
            QPolygon({QPoint(1, 3), QPoint(14, 3), QPoint(14, 11), QPoint(1, 11), QPoint(5, 7)}),
            BLACK, YELLOW);
        break;
    case ID_ADD_FORK_V:
        pen.Fill(6, 1, 9, 13, BLACK);
        pen.Line(1, 4, 5, 4, GRAY);
        pen.Line(10, 4, 14, 4, GRAY);
        pen.Line(10, 10, 14, 10, GRAY);
        break;
    case ID_ADD_FORK_H:
        pen.Fill(1, 6, 14, 8, BLACK);
        pen.Line(4, 1, 4, 5, GRAY);
        pen.Line(4, 9, 4, 13, GRAY);
        pen.Line(11, 9, 11, 13, GRAY);
        break;

    case ID_ADD_ASSOCIATION:
        // The boxes end at column 3 and begin again at column 12, so the line from 4 to 11 just
        // fills the gap.
        pen.Box(0, 5, 3, 9, BLACK, YELLOW);
        pen.Box(12, 5, 15, 9, BLACK, YELLOW);
        pen.Line(4, 7, 11, 7, BLACK);
        break;
    case ID_ADD_DIRECTED_ASSOCIATION:
        pen.Line(1, 7, 14, 7, BLACK);
        DrawArrowHeadRight(pen, 14, 7, BLACK);
        break;
    case ID_ADD_DEPENDENCY:
        // The 14 pixels leave gaps at columns 3, 6, 9 and 12, so the last one, at 14, is painted
        // and meets the arrow's tip.
        pen.Dotted(1, 7, 14, 7, BLACK);
        DrawArrowHeadRight(pen, 14, 7, BLACK);
        break;
    case ID_ADD_GENERALIZATION:
        pen.Line(1, 7, 8, 7, BLACK);
        // Drawn after the line, so the triangle's edge covers the line's end at column 8.
        pen.Poly(QPolygon({QPoint(8, 2), QPoint(14, 7), QPoint(8, 12)}), BLACK, WHITE);
        break;
    case ID_ADD_AGGREGATION:
        pen.Line(1, 7, 7, 7, BLACK);
        pen.Poly(QPolygon({QPoint(7, 7), QPoint(11, 3), QPoint(15, 7), QPoint(11, 11)}), BLACK,
                 WHITE);
        break;
    case ID_ADD_COMPOSITION:
        pen.Line(1, 7, 7, 7, BLACK);
        // Same shape as the aggregation image; the black fill is the only difference, so a change
        // to one outline belongs in both.
        pen.Poly(QPolygon({QPoint(7, 7), QPoint(11, 3), QPoint(15, 7), QPoint(11, 11)}), BLACK,
                 BLACK);
        break;
    case ID_ADD_FREELINE_ARROW:
        pen.Line(1, 13, 13, 1, BLUE);
        pen.Line(13, 1, 8, 1, BLUE);
        pen.Line(13, 1, 13, 6, BLUE);
        break;
    case ID_ADD_FREELINE:
        pen.Line(1, 13, 6, 4, BLUE);
        pen.Line(6, 4, 14, 4, BLUE);
        break;
    case ID_ADD_TEXT:
        pen.Text(2, 12, "Ab", BLACK, 11);
        break;
    default:
        break;
    }
}

// Makes one finished image, with the parts no shape covers left transparent.
QImage Draw(UINT nCmdID, int nScale) {
    QImage image(CTesseraResources::BUTTON_WIDTH * nScale,
                 CTesseraResources::BUTTON_HEIGHT * nScale, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be cleared before anything is drawn.
    image.fill(Qt::transparent);
    {
        // The block ends the pen's life, and with it the painter's, before the image is returned;
        // a QPainter must not stay active on an image that is handed on.
        CImagePen pen(&image, nScale);
        DrawCommand(pen, nCmdID);
    }
    return image;
}
} // namespace

// Exits with 0 when every image was written, 1 when at least one could not be, and 2 when called
// with the wrong arguments.
int main(int argc, char** argv) {
    // Needed before any font is used. It also takes Qt's own options, such as -platform, out of
    // argc and argv, so the count below sees only what is left.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_toolbar_images FOLDER\n");
        return 2;
    }
    // The folder must already exist: saving does not create it, and each image would then be
    // reported as a failure.
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const CTesseraResources& resources = CTesseraResources::Instance();
    int nFailed = 0;
    for (UINT nBar : {IDR_MAINFRAME, IDR_ICONBAR, IDR_LINEBAR}) {
        // GetToolBar must give a list for each of the three bars, since its result is dereferenced
        // here. An id that appears more than once is drawn again to the same file name with the
        // same picture.
        for (UINT nID : *resources.GetToolBar(nBar)) {
            if (nID == 0) {
                continue;
            }
            for (int nScale : {1, 2}) {
                const QString name = nScale == 1
                                         ? QStringLiteral("%1.png").arg(nID)
                                         : QStringLiteral("%1@%2x.png").arg(nID).arg(nScale);
                // A failed write is counted and the loop goes on, so a single run names every file
                // that could not be written.
                if (!Draw(nID, nScale).save(folder.filePath(name), "PNG")) {
                    std::fprintf(stderr, "draw_toolbar_images: cannot write %s\n",
                                 qPrintable(folder.filePath(name)));
                    ++nFailed;
                }
            }
        }
    }
    return nFailed == 0 ? 0 : 1;
}
