/*
 * Exercises a CDC whose logical coordinates are multiplied by a fraction given to SetScale and
 * then moved by a viewport origin in device pixels. Positions and wide pens follow the scale,
 * one-wide pens stay one pixel, and text is measured in logical units but drawn at the scaled
 * size. Most tests draw on a white image and read single pixels or count rows; DrawSample supplies
 * a mixed figure for those that compare whole images.
 */
#include "CFixedMetricsDC.h"
#include "surface/CDC.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr COLORREF WHITE = RGB(255, 255, 255);
constexpr COLORREF BLACK = RGB(0, 0, 0);

QImage Blank(int cx = 200, int cy = 120) {
    QImage image(cx, cy, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A little of everything the elements draw.
void DrawSample(CDC& dc) {
    CPen wide(PS_SOLID, 2, RGB(255, 0, 0));
    CPen dotted(PS_DOT, 1, BLACK);
    CBrush brush(RGB(255, 255, 200));
    dc.SelectObject(&brush);
    dc.Rectangle(10, 10, 60, 40);
    dc.Ellipse(70, 10, 110, 40);
    dc.RoundRect(120, 10, 170, 40, 10, 10);
    CPen* pOld = dc.SelectObject(&wide);
    const CPoint pts[] = {CPoint(10, 50), CPoint(60, 70), CPoint(100, 50)};
    dc.Polyline(pts, 3);
    dc.SelectObject(&dotted);
    dc.MoveTo(10, 80);
    dc.LineTo(150, 95);
    // The triangle is outlined with the pen that was selected before the sample began.
    dc.SelectObject(pOld);
    const CPoint tri[] = {CPoint(150, 50), CPoint(190, 50), CPoint(170, 75)};
    dc.Polygon(tri, 3);
    dc.FillSolidRect(CRect(120, 80, 140, 90), RGB(0, 0, 255));
    dc.DrawText(CString("Abc"), CRect(20, 90, 90, 110), DT_CENTER);
}

// Counts the rows holding at least one pixel that is not white, ignoring the alpha byte; one such
// pixel settles a row.
int InkRows(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                ++n;
                break;
            }
        }
    }
    return n;
}

} // namespace

TEST(ScaledSurfaceTest, MapsPointsBothWaysRoundingDown) {
    struct CCase {
        int nNum;
        int nDen;
        CPoint ptOrg;
        CPoint ptLogical;
        CPoint ptDevice;
    };
    // The origin is not scaled: at 3/2, x 11 gives 16.5, rounded down to 16, and 16 - 30 = -14.
    // Rounding goes down, not towards zero: at 1/4, y -3 gives -0.75 and so -1.
    for (const CCase& c : {CCase{2, 1, CPoint(0, 0), CPoint(7, -3), CPoint(14, -6)},
                           CCase{1, 4, CPoint(0, 0), CPoint(7, -3), CPoint(1, -1)},
                           CCase{3, 2, CPoint(-30, 5), CPoint(11, 4), CPoint(-14, 11)},
                           CCase{100, 100, CPoint(-30, 5), CPoint(11, 4), CPoint(-19, 9)}}) {
        QImage image = Blank();
        CDC dc(&image);
        dc.SetScale(c.nNum, c.nDen);
        dc.SetViewportOrg(c.ptOrg);
        SCOPED_TRACE(testing::Message() << c.nNum << "/" << c.nDen);
        EXPECT_EQ(dc.IsScaled(), c.nNum != c.nDen);
        EXPECT_EQ(dc.LPtoDP(c.ptLogical), c.ptDevice);
        // The device pixel shows the logical point that maps onto or just before it.
        const CPoint pt = dc.DPtoLP(c.ptDevice);
        // These two checks pin pt.x to the last logical column that maps onto the device column or
        // before it.
        EXPECT_LE(dc.LPtoDP(pt).x, c.ptDevice.x);
        EXPECT_GT(dc.LPtoDP(CPoint(pt.x + 1, pt.y + 1)).x, c.ptDevice.x);
        // Only without shrinking does each logical point have a device pixel to itself. At 1/4,
        // logical -4 to -1 all land on device -1, so -3 cannot be told apart from its neighbours.
        if (c.nNum >= c.nDen) {
            EXPECT_EQ(pt, c.ptLogical);
        }
    }
}

TEST(ScaledSurfaceTest, IdentityScaleDrawsTheSamePixels) {
    QImage plain = Blank();
    {
        CDC dc(&plain);
        dc.SetViewportOrg(-3, 2);
        DrawSample(dc);
    }
    QImage identity = Blank();
    {
        CDC dc(&identity);
        dc.SetScale(3, 1);
        // A new scale replaces the earlier one instead of multiplying it, and equal terms mean no
        // scaling at all.
        dc.SetScale(250, 250);
        dc.SetViewportOrg(-3, 2);
        DrawSample(dc);
    }
    EXPECT_EQ(plain, identity);
}

TEST(ScaledSurfaceTest, CoordinatesScaleAndThinPensStayOnePixel) {
    QImage image = Blank();
    CDC dc(&image);
    dc.SetScale(3, 1);
    dc.Rectangle(10, 10, 20, 20);
    // The box 30..60 device pixels, its outline one pixel wide.
    EXPECT_EQ(dc.GetPixel(30, 45), BLACK);
    EXPECT_EQ(dc.GetPixel(31, 45), WHITE);
    // The right edge is excluded after scaling: 20 maps to 60, so the outline lies in column 59,
    // not at 57 where logical column 19 begins.
    EXPECT_EQ(dc.GetPixel(59, 45), BLACK);
    EXPECT_EQ(dc.GetPixel(58, 45), WHITE);
    EXPECT_EQ(dc.GetPixel(60, 45), WHITE);
    EXPECT_EQ(dc.GetPixel(45, 29), WHITE);
    EXPECT_EQ(dc.GetPixel(45, 30), BLACK);
}

TEST(ScaledSurfaceTest, WidePensScaleWithAtLeastOnePixel) {
    struct CCase {
        int nNum;
        int nDen;
        int nWidth;
        int nPixels;
    };
    // Width 3 at 4/1 gives 12 pixels, and width 2 at 1/4 would be half a pixel and is raised to
    // one. Width 1 stays one pixel even at 4/1.
    for (const CCase& c : {CCase{1, 1, 2, 2}, CCase{2, 1, 2, 4}, CCase{4, 1, 3, 12},
                           CCase{1, 4, 2, 1}, CCase{1, 2, 1, 1}, CCase{4, 1, 1, 1}}) {
        QImage image = Blank(200, 200);
        CDC dc(&image);
        dc.SetScale(c.nNum, c.nDen);
        CPen pen(PS_SOLID, c.nWidth, BLACK);
        dc.SelectObject(&pen);
        // A horizontal line through the middle of the image, in device terms.
        const int y = 100 * c.nDen / c.nNum;
        dc.MoveTo(0, y);
        // Ends at device column 40 at every scale, so column 10, read below, is always crossed by
        // the line.
        dc.LineTo(40 * c.nDen / c.nNum, y);
        int nRows = 0;
        for (int yy = 0; yy < 200; ++yy) {
            nRows += dc.GetPixel(10, yy) == BLACK ? 1 : 0;
        }
        EXPECT_EQ(nRows, c.nPixels) << c.nNum << "/" << c.nDen << " width " << c.nWidth;
    }
}

TEST(ScaledSurfaceTest, TextIsMeasuredInLogicalUnitsAndDrawnAtTheScaledSize) {
    QImage small = Blank(400, 200);
    QImage large = Blank(400, 200);
    CSize sizeSmall;
    CSize sizeLarge;
    {
        CDC dc(&small);
        sizeSmall = dc.GetTextExtent(CString("Tessera"));
        dc.DrawText(CString("Tessera"), CRect(0, 0, 200, 60), DT_LEFT);
    }
    {
        CDC dc(&large);
        dc.SetScale(2, 1);
        sizeLarge = dc.GetTextExtent(CString("Tessera"));
        dc.DrawText(CString("Tessera"), CRect(0, 0, 200, 60), DT_LEFT);
        // Clipped to the scaled box.
        for (int y = 0; y < 200; ++y) {
            // A column just past twice the measured width must be free of ink from top to bottom.
            EXPECT_EQ(dc.GetPixel(sizeLarge.cx * 2 + 6, y), WHITE);
        }
    }
    EXPECT_EQ(sizeLarge, sizeSmall);
    // Glyphs drawn at double size need not be exactly twice as many rows high, so the ratio only
    // has to lie near 2.
    const double dRatio = static_cast<double>(InkRows(large)) / InkRows(small);
    EXPECT_GT(dRatio, 1.6);
    EXPECT_LT(dRatio, 2.4);

    // The fixed-metrics surface scales its cells too, so zoomed tests see where text went.
    QImage fixed = Blank(400, 200);
    CFixedMetricsDC fdc(&fixed);
    fdc.SetScale(2, 1);
    fdc.SetBkColor(RGB(0, 255, 0));
    fdc.DrawText(CString("ab"), CRect(10, 10, 100, 100), DT_LEFT);
    // The box starts at logical 10, device 20. The two characters cover 14 by 16 logical units, so
    // 28 by 32 pixels: offset (27, 31) is the last background pixel and (28, 32) is already
    // outside.
    EXPECT_EQ(fdc.GetPixel(20, 20), RGB(0, 255, 0));
    EXPECT_EQ(fdc.GetPixel(20 + 27, 20 + 31), RGB(0, 255, 0));
    EXPECT_EQ(fdc.GetPixel(20 + 28, 20 + 32), WHITE);
    EXPECT_EQ(fdc.GetPixel(20 + 4, 20 + 8), BLACK);
}

TEST(ScaledSurfaceTest, InvertingTwiceRestoresThePixelsAtAnyScale) {
    for (const auto& [nNum, nDen] :
         std::vector<std::pair<int, int>>{{1, 4}, {1, 3}, {2, 3}, {3, 2}, {4, 1}}) {
        // Four times the default 200 by 120, so that the sample has the same room at 4/1.
        QImage image = Blank(800, 480);
        CDC dc(&image);
        dc.SetScale(nNum, nDen);
        DrawSample(dc);
        // A deep copy, as the surface goes on drawing on the image's own pixels.
        const QImage before = image.copy();
        dc.SetROP2(R2_NOT);
        for (int i = 0; i < 2; ++i) {
            // The solid fill in the sample does not invert; it repaints the same blue where the
            // copy already has it.
            DrawSample(dc);
        }
        EXPECT_EQ(image, before) << nNum << "/" << nDen;
    }
}
