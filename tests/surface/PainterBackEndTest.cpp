/*
 * Draws one figure twice, through the raster and through a CPainterBackEnd on a QPainter, and
 * counts the pixels in which the two white images differ. A figure is a callable that draws on
 * whatever CDC it is given, so the same drawing code runs on both paths. Lines and boxes that
 * invert must leave no mark through the painter. The last test scales the painter and measures
 * line thickness and dash patterns in device pixels.
 */
#include "surface/CPainterBackEnd.h"

#include "FigureRaster.h"

#include "surface/CDC.h"
#include "surface/CGdiObject.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int W = 80;
constexpr int H = 60;

QImage Raster(const Figure& draw) {
    return RasterFigure(draw, W, H);
}

// The painter back end on an image, without antialiasing, to compare pixels.
QImage Painted(const Figure& draw) {
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CPainterBackEnd backEnd(&painter, CRect(0, 0, W, H));
    CDC dc(backEnd);
    draw(dc);
    return image;
}

// Reads only the W by H corner, so both images must be at least that large.
int Differing(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return n;
}

TEST(PainterBackEnd, DrawsTheRasterGeometry) {
    CBrush grey;
    grey.CreateSolidBrush(RGB(128, 128, 128));
    const struct {
        const char* pszName;
        Figure draw;
        // Shapes on whole pixel edges must match exactly; the ellipse may differ in up to 40 of
        // the 4800 pixels.
        int nMaxDiffering;
    } CASES[] = {
        {"horizontal line covers its start, not its end",
         [](CDC& dc) {
             dc.MoveTo(10, 10);
             dc.LineTo(50, 10);
         },
         0},
        {"vertical line",
         [](CDC& dc) {
             dc.MoveTo(10, 50);
             dc.LineTo(10, 5);
         },
         0},
        {"box excludes right and bottom",
         [&](CDC& dc) {
             dc.SelectObject(&grey);
             dc.Rectangle(5, 5, 40, 30);
         },
         0},
        {"solid fill", [](CDC& dc) { dc.FillSolidRect(CRect(3, 4, 20, 9), RGB(0, 0, 255)); }, 0},
        {"polygon",
         [&](CDC& dc) {
             dc.SelectObject(&grey);
             const CPoint pts[] = {{10, 10}, {60, 10}, {60, 40}, {10, 40}};
             dc.Polygon(pts, 4);
         },
         0},
        {"dotted line paints its gaps when opaque",
         [](CDC& dc) {
             CPen dot;
             dot.CreatePen(PS_DOT, 1, RGB(0, 0, 0));
             dc.SelectObject(&dot);
             dc.SetBkColor(RGB(255, 0, 0));
             dc.MoveTo(4, 20);
             dc.LineTo(70, 20);
         },
         0},
        {"ellipse",
         [&](CDC& dc) {
             dc.SelectObject(&grey);
             dc.Ellipse(5, 5, 45, 35);
         },
         40},
    };
    const QImage white = Raster([](CDC&) {});
    for (const auto& c : CASES) {
        const QImage raster = Raster(c.draw);
        // Two blank images would also agree, so the raster must first show some ink.
        ASSERT_GT(Differing(raster, white), 0) << c.pszName;
        EXPECT_LE(Differing(raster, Painted(c.draw)), c.nMaxDiffering) << c.pszName;
    }
}

TEST(PainterBackEnd, InvertingDrawsNothing) {
    // The final fill covers the start of the inverted line, so a mark left by the line or the box
    // elsewhere would count as a difference.
    const QImage image = Painted([](CDC& dc) {
        dc.SetROP2(R2_NOT);
        dc.MoveTo(0, 0);
        dc.LineTo(W, H);
        dc.Rectangle(5, 5, 30, 30);
        dc.FillSolidRect(CRect(0, 0, 10, 10), RGB(0, 0, 0));
    });
    // FillSolidRect ignores the drawing mode, as on the raster.
    EXPECT_EQ(Differing(image, Raster([](CDC& dc) {
                            dc.FillSolidRect(CRect(0, 0, 10, 10), RGB(0, 0, 0));
                        })),
              0);
}

// A printed page fitted or a zoomed PDF viewer scales the painter: lines, their dots and dashes
// must grow with it rather than stay one device dot.
TEST(PainterBackEnd, ThinPensAndTheirPatternsScaleWithThePainter) {
    constexpr int SCALE = 4;
    QImage image(W * SCALE, H * SCALE, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter has to finish before the image is read, hence the inner block.
        QPainter painter(&image);
        painter.scale(SCALE, SCALE);
        CPainterBackEnd backEnd(&painter, CRect(0, 0, W, H));
        CDC dc(backEnd);
        dc.MoveTo(2, 10);
        dc.LineTo(70, 10);
        CPen dot(PS_DOT, 1, RGB(0, 0, 0));
        CPen dash(PS_DASH, 1, RGB(0, 0, 0));
        dc.SelectObject(&dot);
        dc.MoveTo(0, 30);
        dc.LineTo(W, 30);
        dc.SelectObject(&dash);
        dc.MoveTo(0, 50);
        dc.LineTo(W, 50);
    }
    auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    int nRows = 0;
    // Logical row 10 becomes device rows 40 to 43, inside the scanned 20 to 59; column 100 is
    // logical 25, well within the line.
    for (int y = 5 * SCALE; y < 15 * SCALE; ++y) {
        nRows += dark(100, y) ? 1 : 0;
    }
    EXPECT_EQ(nRows, SCALE);
    // The runs along each patterned line, in device pixels: the pattern times the scale.
    auto runs = [&](int y) {
        std::vector<int> lengths;
        // Starting with the first pixel's own state keeps a run of length zero out of the list.
        bool bInk = dark(0, y);
        int nRun = 0;
        for (int x = 0; x < image.width(); ++x) {
            if (dark(x, y) != bInk) {
                lengths.push_back(nRun);
                bInk = !bInk;
                nRun = 0;
            }
            ++nRun;
        }
        // The run that reaches the right edge is never pushed; the slice also drops the first and
        // last pushed runs, so it needs at least two of them.
        return std::vector<int>(lengths.begin() + 1, lengths.end() - 1);
    };
    // Device row 122 lies in the middle of logical row 30, which spans 120 to 123. Dots and gaps
    // are three units each, so 12 pixels.
    for (int n : runs(30 * SCALE + SCALE / 2)) {
        EXPECT_EQ(n, 3 * SCALE);
    }
    const std::vector<int> dashes = runs(50 * SCALE + SCALE / 2);
    ASSERT_GE(dashes.size(), 4u);
    // A dash of 18 units gives 72 pixels and its gap of 6 gives 24; max and min make it irrelevant
    // which comes first.
    EXPECT_EQ(std::max(dashes[0], dashes[1]), 18 * SCALE);
    EXPECT_EQ(std::min(dashes[0], dashes[1]), 6 * SCALE);
}

} // namespace
