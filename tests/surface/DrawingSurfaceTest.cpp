/*
 * Pins down which pixels the drawing surface paints for lines, shapes, regions and text, and how
 * it keeps its state. A test fills an image with one colour or with noise, draws through a surface
 * on it, and compares sets of pixel positions picked out by colour, so the colours in a test must
 * differ from each other. Text is checked exactly with the fixed-metrics surface and more loosely
 * with real fonts. The inverting tests share one list of figures, drawn once to compare coverage
 * and twice to get the old pixels back. The state tests at the end also cover extreme coordinates,
 * null images and two surfaces on one image.
 */
#include "CFixedMetricsDC.h"
#include "surface/CDC.h"

#include <QFontMetrics>
#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace {

constexpr COLORREF WHITE = RGB(255, 255, 255);
constexpr COLORREF BLACK = RGB(0, 0, 0);
constexpr COLORREF RED = RGB(255, 0, 0);
constexpr COLORREF CYAN = RGB(0, 255, 255);
constexpr COLORREF BLUE = RGB(0, 0, 255);
constexpr COLORREF GREEN = RGB(0, 160, 0);

using PixelSet = std::set<std::pair<int, int>>;

QImage MakeImage(int w, int h, COLORREF cr) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(GetRValue(cr), GetGValue(cr), GetBValue(cr)));
    return image;
}

// Drops the alpha byte and swaps the channel order, so the result compares directly with the
// COLORREF constants. The position must lie inside the image.
COLORREF At(const QImage& image, int x, int y) {
    QRgb px = image.pixel(x, y);
    return RGB(qRed(px), qGreen(px), qBlue(px));
}

PixelSet PixelsWhere(const QImage& image, const std::function<bool(COLORREF)>& pred) {
    PixelSet set;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (pred(At(image, x, y))) {
                set.insert({x, y});
            }
        }
    }
    return set;
}

PixelSet PixelsOf(const QImage& image, COLORREF cr) {
    return PixelsWhere(image, [cr](COLORREF c) { return c == cr; });
}

PixelSet PixelsNot(const QImage& image, COLORREF cr) {
    return PixelsWhere(image, [cr](COLORREF c) { return c != cr; });
}

// Right and bottom are exclusive, as in CRect: (2, 2, 8, 3) gives the six pixels with x from 2 to
// 7 in row 2. A box without width or height gives an empty set.
PixelSet BoxPixels(int l, int t, int r, int b) {
    PixelSet set;
    for (int y = t; y < b; ++y) {
        for (int x = l; x < r; ++x) {
            set.insert({x, y});
        }
    }
    return set;
}

// A background where every pixel differs from its neighbours, so inverting anything shows.
QImage MakeNoise(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Red alone tells neighbours apart: it changes by 37 from column to column and by 11
            // from row to row, modulo 256. Pixel (1, 0) gets red 37, green 5 and blue 7. The same
            // size gives the same image each time.
            image.setPixel(
                x, y,
                qRgb((x * 37 + y * 11) & 0xFF, (x * 5 + y * 71) & 0xFF, (x * y * 13 + 7) & 0xFF));
        }
    }
    return image;
}

// Every pixel of the interior colour has only interior or outline pixels beside it.
bool Enclosed(const QImage& image, COLORREF crInside, COLORREF crOutline) {
    // Looks at the four direct neighbours, not the diagonal ones. An image without any interior
    // pixel passes, so where a fill is expected the caller has to check for one as well.
    for (const auto& [x, y] : PixelsOf(image, crInside)) {
        for (auto [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) {
            // An interior pixel on the border of the image has no outline beyond it and counts as
            // open.
            if (nx < 0 || ny < 0 || nx >= image.width() || ny >= image.height()) {
                return false;
            }
            COLORREF c = At(image, nx, ny);
            if (c != crInside && c != crOutline) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

// ---- lines ----

TEST(DrawingSurfaceLine, CoversItsStartPixelAndNotItsEndPixel) {
    struct Case {
        int x0, y0, x1, y1;
    };
    // Both directions along each axis and diagonal, then shallow and steep slopes, as rounding
    // could differ with the direction.
    const Case cases[] = {
        {2, 5, 12, 5},  {12, 5, 2, 5},  {5, 2, 5, 12}, {5, 12, 5, 2}, {2, 2, 12, 12},
        {12, 2, 2, 12}, {12, 12, 2, 2}, {2, 3, 14, 8}, {14, 8, 2, 3}, {3, 2, 8, 14},
    };
    for (const Case& c : cases) {
        QImage image = MakeImage(20, 20, WHITE);
        CDC dc(&image);
        dc.MoveTo(c.x0, c.y0);
        dc.LineTo(c.x1, c.y1);
        SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1);
        EXPECT_EQ(At(image, c.x0, c.y0), BLACK);
        EXPECT_EQ(At(image, c.x1, c.y1), WHITE);
        // A line takes one step per pixel along its longer axis, and the end pixel is left out:
        // (2,3) to (14,8) paints max(12, 5) = 12 pixels.
        int n = std::max(std::abs(c.x1 - c.x0), std::abs(c.y1 - c.y0));
        EXPECT_EQ(static_cast<int>(PixelsOf(image, BLACK).size()), n);
        EXPECT_EQ(dc.GetCurrentPosition(), CPoint(c.x1, c.y1));
    }
}

TEST(DrawingSurfaceLine, PathOfLineToCallsIsConnectedAndZeroLengthDrawsNothing) {
    QImage image = MakeImage(20, 20, WHITE);
    CDC dc(&image);
    dc.MoveTo(4, 4);
    // The start is also the end, and the end pixel is not painted, so nothing appears.
    dc.LineTo(4, 4);
    EXPECT_TRUE(PixelsOf(image, BLACK).empty());
    dc.LineTo(10, 4);
    dc.LineTo(10, 10);
    dc.LineTo(4, 4);
    // Each leg leaves its last pixel to the next one, and the closing leg leaves (4, 4) to the
    // first. No corner is counted twice, so three legs of 6 make 18.
    EXPECT_EQ(PixelsOf(image, BLACK).size(), 6u + 6u + 6u);
    EXPECT_EQ(At(image, 10, 4), BLACK);
    EXPECT_EQ(At(image, 10, 10), BLACK);
}

TEST(DrawingSurfaceLine, PolylineDrawsEverySegmentAndKeepsTheCurrentPosition) {
    QImage image = MakeImage(20, 20, WHITE);
    CDC dc(&image);
    dc.MoveTo(1, 1);
    const CPoint pts[] = {{2, 2}, {8, 2}, {8, 9}};
    EXPECT_TRUE(dc.Polyline(pts, 3));
    // The first segment covers x from 2 to 7, and the second, from (8, 2) down to y = 8, takes the
    // shared corner. The final point (8, 9) stays unpainted.
    PixelSet expected = BoxPixels(2, 2, 8, 3);
    PixelSet down = BoxPixels(8, 2, 9, 9);
    expected.insert(down.begin(), down.end());
    EXPECT_EQ(PixelsOf(image, BLACK), expected);
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(1, 1));
    // One point makes no segment, and a null array is refused whatever the count says.
    EXPECT_FALSE(dc.Polyline(pts, 1));
    EXPECT_FALSE(dc.Polyline(nullptr, 3));
}

TEST(DrawingSurfaceLine, WidePenCoversTwoRowsAndBothEnds) {
    QImage image = MakeImage(20, 20, WHITE);
    CDC dc(&image);
    CPen pen(PS_SOLID, 2, RED);
    dc.SelectObject(&pen);
    dc.MoveTo(5, 10);
    dc.LineTo(15, 10);
    // Unlike the pen of width 1, this one reaches past both ends: x runs from 4 to 15 in rows 9
    // and 10, which is 12 x 2 pixels.
    EXPECT_EQ(PixelsOf(image, RED), BoxPixels(4, 9, 16, 11));
}

TEST(DrawingSurfaceLine, DottedPenPaintsItsGapsInTheBackgroundColourWhenOpaque) {
    for (int nMode : {OPAQUE, TRANSPARENT}) {
        QImage image = MakeImage(30, 5, RED);
        CDC dc(&image);
        CPen pen(PS_DOT, 1, BLUE);
        dc.SelectObject(&pen);
        dc.SetBkColor(WHITE);
        dc.SetBkMode(nMode);
        dc.MoveTo(0, 2);
        // 24 pixels are four full periods of three on and three off, so the expected pattern ends
        // with a whole gap.
        dc.LineTo(24, 2);
        COLORREF crGap = nMode == OPAQUE ? WHITE : RED;
        std::string pattern;
        for (int x = 0; x < 24; ++x) {
            COLORREF c = At(image, x, 2);
            // A '?' marks a pixel that is neither the pen nor the expected gap colour, so a wrong
            // colour shows in the failure text.
            pattern += c == BLUE ? 'x' : (c == crGap ? '.' : '?');
        }
        EXPECT_EQ(pattern, "xxx...xxx...xxx...xxx...") << "mode " << nMode;
        EXPECT_EQ(At(image, 24, 2), RED);
        // Opaque gaps count as painted, which makes 24 pixels. When transparent, only the 4 * 3
        // dots differ from the red image.
        EXPECT_EQ(PixelsNot(image, RED).size(), nMode == OPAQUE ? 24u : 12u);
    }
}

TEST(DrawingSurfaceLine, NullPenDrawsNothing) {
    QImage image = MakeImage(10, 10, WHITE);
    CDC dc(&image);
    CPen pen(PS_NULL, 1, BLACK);
    dc.SelectObject(&pen);
    dc.MoveTo(0, 0);
    dc.LineTo(9, 9);
    dc.Rectangle(1, 1, 8, 8);
    // The rectangle is still filled with the default white brush, which does not show on white.
    // Only a black pixel would show that the pen drew.
    EXPECT_EQ(PixelsOf(image, BLACK).size(), 0u);
}

// ---- inverting ----

namespace {

// A named drawing step. It is called more than once, also on the same surface, so it must cover
// the same pixels each time, whatever state the last call left.
struct SFigure {
    const char* pszName;
    std::function<void(CDC&)> draw;
};

std::vector<SFigure> Figures() {
    // Static because the lambdas use the points after this function has returned. All the figures
    // are meant for images of 40 x 40.
    static const CPoint star[] = {{20, 2}, {31, 36}, {2, 14}, {38, 14}, {9, 36}};
    return {
        {"line", [](CDC& dc) { dc.MoveTo(1, 2), dc.LineTo(37, 29); }},
        {"path",
         [](CDC& dc) { dc.MoveTo(3, 3), dc.LineTo(30, 3), dc.LineTo(30, 30), dc.LineTo(3, 3); }},
        {"polyline",
         [](CDC& dc) {
             // Ends where it started, so the shared corner must be painted just once. A second
             // inversion would bring the old colour back.
             const CPoint pts[] = {{2, 30}, {20, 4}, {38, 30}, {2, 30}};
             dc.Polyline(pts, 4);
         }},
        {"dotted line",
         [](CDC& dc) {
             CPen pen(PS_DOT, 1, BLUE);
             CPen* pOld = dc.SelectObject(&pen);
             dc.MoveTo(0, 20), dc.LineTo(39, 25);
             // Selects the old pen again, so that the local pen is not left selected and the next
             // drawing starts with the same one.
             dc.SelectObject(pOld);
         }},
        {"wide outline",
         [](CDC& dc) {
             CPen pen(PS_SOLID, 2, GREEN);
             CPen* pOld = dc.SelectObject(&pen);
             // The last two segments cross the closed square, so the wide outline overlaps itself.
             // Inverted segment by segment, the crossings would turn back.
             const CPoint pts[] = {{4, 4}, {30, 4}, {30, 30}, {4, 30}, {4, 4}, {20, 25}, {35, 8}};
             dc.Polyline(pts, 7);
             dc.SelectObject(pOld);
         }},
        {"rectangle", [](CDC& dc) { dc.Rectangle(3, 4, 30, 25); }},
        {"hollow rectangle",
         [](CDC& dc) {
             CBrush brush;
             brush.CreateNullBrush();
             CBrush* pOld = dc.SelectObject(&brush);
             dc.Rectangle(3, 4, 30, 25);
             dc.SelectObject(pOld);
         }},
        {"ellipse", [](CDC& dc) { dc.Ellipse(2, 3, 37, 30); }},
        {"round rect", [](CDC& dc) { dc.RoundRect(2, 3, 37, 30, 10, 10); }},
        {"wide ellipse",
         [](CDC& dc) {
             CPen pen(PS_SOLID, 2, GREEN);
             CPen* pOld = dc.SelectObject(&pen);
             dc.Ellipse(5, 5, 30, 30);
             dc.SelectObject(pOld);
         }},
        {"polygon", [](CDC& dc) { dc.Polygon(star, 5); }},
        {"region",
         [](CDC& dc) {
             CRgn rgn;
             rgn.CreatePolygonRgn(star, 5, ALTERNATE);
             CBrush brush(GREEN);
             dc.FillRgn(&rgn, &brush);
         }},
        {"text",
         [](CDC& dc) {
             // The background colour stays set afterwards. That does no harm when inverting, since
             // the colours then play no part, only the covered cells.
             dc.SetBkColor(GREEN);
             dc.DrawText("Ab\r\nyz", CRect(2, 2, 38, 38), DT_CENTER);
         }},
        {"transparent text",
         [](CDC& dc) {
             dc.SetBkMode(TRANSPARENT);
             // With the fixed metrics the text is 14 wide and the box only 10, so the second
             // block, at x = 11, is cut to one column. Clipped text must invert back as well.
             dc.DrawText("Wg", CRect(2, 2, 12, 38), 0);
         }},
    };
}

} // namespace

TEST(DrawingSurfaceInvert, DrawingAFigureTwiceRestoresThePixels) {
    for (const SFigure& figure : Figures()) {
        for (bool bFixed : {false, true}) {
            // On noise, a pixel that is shifted or inverted once too often differs from the
            // original, which a plain background might hide.
            const QImage original = MakeNoise(40, 40);
            QImage image = original;
            std::unique_ptr<CDC> pDC =
                bFixed ? std::make_unique<CFixedMetricsDC>(&image) : std::make_unique<CDC>(&image);
            EXPECT_EQ(pDC->SetROP2(R2_NOT), R2_COPYPEN);
            figure.draw(*pDC);
            // If the first drawing changed nothing, getting the original back would prove nothing.
            EXPECT_NE(image, original) << figure.pszName;
            figure.draw(*pDC);
            EXPECT_EQ(image, original) << figure.pszName << (bFixed ? " (fixed metrics)" : "");
        }
    }
}

// What an inverted figure covers is exactly what the same figure paints: each pixel once.
TEST(DrawingSurfaceInvert, InvertsExactlyThePixelsTheFigurePaints) {
    for (const SFigure& figure : Figures()) {
        // Red serves as the untouched colour in both images, so no figure may paint with it.
        QImage painted = MakeImage(40, 40, RED);
        {
            CDC dc(&painted);
            CPen pen(PS_SOLID, 1, BLUE);
            dc.SelectObject(&pen);
            figure.draw(dc);
        }
        QImage inverted = MakeImage(40, 40, RED);
        {
            CDC dc(&inverted);
            dc.SetROP2(R2_NOT);
            figure.draw(dc);
        }
        // Inverting red (255, 0, 0) gives cyan (0, 255, 255). A pixel inverted twice would be red
        // again and missing here. The opaque gaps of the dotted line and the whole text cells
        // count as painted, so they have to be inverted too.
        EXPECT_EQ(PixelsOf(inverted, CYAN), PixelsNot(painted, RED)) << figure.pszName;
        // Rules out a third colour: a pixel is either untouched or fully inverted.
        EXPECT_EQ(PixelsNot(inverted, RED), PixelsOf(inverted, CYAN)) << figure.pszName;
    }
}

// ---- fills and shapes ----

TEST(DrawingSurfaceFill, FillSolidRectCoversLeftAndTopOnlyAndSetsTheBackgroundColour) {
    QImage image = MakeImage(12, 12, WHITE);
    CDC dc(&image);
    dc.SetROP2(R2_NOT); // a background fill ignores the drawing mode
    dc.FillSolidRect(CRect(2, 3, 8, 9), BLUE);
    EXPECT_EQ(PixelsOf(image, BLUE), BoxPixels(2, 3, 8, 9));
    EXPECT_EQ(dc.GetBkColor(), BLUE);
    // This overload takes a position and a size, not two corners: 2 wide and 3 high from (1, 1)
    // ends before (3, 4).
    dc.FillSolidRect(1, 1, 2, 3, GREEN);
    EXPECT_EQ(PixelsOf(image, GREEN), BoxPixels(1, 1, 3, 4));
}

TEST(DrawingSurfaceFill, RectangleTakesTheExclusiveBox) {
    QImage image = MakeImage(14, 12, WHITE);
    CDC dc(&image);
    CBrush brush(BLUE);
    dc.SelectObject(&brush);
    EXPECT_TRUE(dc.Rectangle(2, 2, 10, 8));
    // The outline takes columns 2 and 9 and rows 2 and 7, the last ones inside the exclusive box.
    // That leaves 6 x 4 pixels for the brush.
    EXPECT_EQ(PixelsOf(image, BLUE), BoxPixels(3, 3, 9, 7));
    PixelSet outline = BoxPixels(2, 2, 10, 8);
    for (const auto& p : BoxPixels(3, 3, 9, 7)) {
        outline.erase(p);
    }
    EXPECT_EQ(PixelsOf(image, BLACK), outline);

    // Corners given the other way round make the same rectangle.
    QImage swapped = MakeImage(14, 12, WHITE);
    CDC dc2(&swapped);
    dc2.SelectObject(&brush);
    dc2.Rectangle(10, 8, 2, 2);
    EXPECT_EQ(swapped, image);
}

TEST(DrawingSurfaceFill, NullBrushLeavesTheInterior) {
    QImage image = MakeImage(14, 12, RED);
    CDC dc(&image);
    CBrush brush;
    brush.CreateNullBrush();
    dc.SelectObject(&brush);
    dc.Rectangle(2, 2, 10, 8);
    dc.Ellipse(0, 0, 14, 12);
    // (6, 5) lies inside both shapes. The default white brush would have painted it, so red shows
    // that neither filled.
    EXPECT_EQ(At(image, 6, 5), RED);
}

TEST(DrawingSurfaceFill, EllipsesFillTheirBoxSymmetricallyWithAClosedOutline) {
    struct Case {
        int l, t, r, b;
    };
    // A circle, a flat ellipse, boxes three pixels and one pixel wide, and one that takes the
    // whole image.
    const Case cases[] = {
        {2, 2, 22, 22}, {1, 3, 40, 18}, {5, 1, 8, 39}, {3, 3, 4, 9}, {0, 0, 41, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.l << "," << c.t << "," << c.r << "," << c.b);
        QImage image = MakeImage(41, 40, WHITE);
        CDC dc(&image);
        CBrush brush(BLUE);
        dc.SelectObject(&brush);
        dc.Ellipse(c.l, c.t, c.r, c.b);
        PixelSet painted = PixelsNot(image, WHITE);
        int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
        for (const auto& [x, y] : painted) {
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
            // In a box from l to r the column x is mirrored to l + r - 1 - x, because r is
            // exclusive: from 2 to 22, column 2 pairs with 21.
            EXPECT_TRUE(painted.count({c.l + c.r - 1 - x, y})) << "mirror of " << x << "," << y;
            EXPECT_TRUE(painted.count({x, c.t + c.b - 1 - y})) << "mirror of " << x << "," << y;
        }
        // The outline must touch all four sides of the box without leaving it. The far sides are
        // at r - 1 and b - 1.
        EXPECT_EQ(minX, c.l);
        EXPECT_EQ(maxX, c.r - 1);
        EXPECT_EQ(minY, c.t);
        EXPECT_EQ(maxY, c.b - 1);
        EXPECT_TRUE(Enclosed(image, BLUE, BLACK));
    }
}

TEST(DrawingSurfaceFill, RoundRectRoundsItsCornersOnly) {
    QImage image = MakeImage(34, 24, WHITE);
    CDC dc(&image);
    CBrush brush(BLUE);
    dc.SelectObject(&brush);
    dc.RoundRect(CRect(2, 2, 31, 21), CPoint(10, 10));
    // The outermost pixel of each corner is cut off by the rounding and keeps the background.
    for (auto [x, y] : {std::pair{2, 2}, {30, 2}, {2, 20}, {30, 20}}) {
        EXPECT_EQ(At(image, x, y), WHITE) << x << "," << y;
    }
    // The middle of each side, and two points where a corner arc meets its straight side. The
    // corner ellipse is 10 wide, so the arc takes 5 columns: 2 + 5 = 7 on the left and 30 - 5 = 25
    // on the right.
    for (auto [x, y] : {std::pair{16, 2}, {2, 11}, {30, 11}, {16, 20}, {7, 2}, {25, 20}}) {
        EXPECT_EQ(At(image, x, y), BLACK) << x << "," << y;
    }
    EXPECT_EQ(At(image, 16, 11), BLUE);
    EXPECT_EQ(At(image, 31, 11), WHITE);
    EXPECT_EQ(At(image, 16, 21), WHITE);
    EXPECT_TRUE(Enclosed(image, BLUE, BLACK));
}

TEST(DrawingSurfaceFill, PolygonsAndRegionsFillOddEven) {
    const CPoint star[] = {{20, 2}, {31, 36}, {2, 14}, {38, 14}, {9, 36}};
    QImage image = MakeImage(40, 40, WHITE);
    CDC dc(&image);
    CBrush brush(BLUE);
    dc.SelectObject(&brush);
    dc.Polygon(star, 5);
    EXPECT_EQ(At(image, 20, 20), WHITE); // the pentagon in the middle crosses twice
    EXPECT_EQ(At(image, 20, 8), BLUE);   // a point of the star
    EXPECT_EQ(At(image, 20, 2), BLACK);  // a vertex lies on the outline
    EXPECT_EQ(At(image, 31, 36), BLACK);

    // Filled and outlined, slanted edges leave no gap inside the outline and no fill outside.
    QImage diamond = MakeImage(34, 24, WHITE);
    CDC diamondDC(&diamond);
    diamondDC.SelectObject(&brush);
    const CPoint corners[] = {{16, 1}, {26, 11}, {16, 21}, {6, 11}};
    diamondDC.Polygon(corners, 4);
    EXPECT_TRUE(Enclosed(diamond, BLUE, BLACK));
    // Enclosed alone would also pass for an unfilled diamond, so the centre is checked too.
    EXPECT_EQ(At(diamond, 16, 11), BLUE);

    for (int nMode : {ALTERNATE, WINDING}) {
        QImage rgnImage = MakeImage(40, 40, WHITE);
        CDC rgnDC(&rgnImage);
        CRgn rgn;
        ASSERT_TRUE(rgn.CreatePolygonRgn(star, 5, nMode));
        EXPECT_TRUE(rgnDC.FillRgn(&rgn, &brush));
        // The outline runs around the pentagon twice. Odd-even counting leaves it empty, while the
        // winding rule fills it.
        EXPECT_EQ(At(rgnImage, 20, 20), nMode == ALTERNATE ? WHITE : BLUE);
        EXPECT_EQ(At(rgnImage, 20, 8), BLUE);
        // The default black pen is still selected, but filling a region draws no outline.
        EXPECT_EQ(PixelsOf(rgnImage, BLACK).size(), 0u);
    }
}

TEST(DrawingSurfaceFill, RegionsCoverLeftAndTopEdgesOnly) {
    const CPoint box[] = {{2, 3}, {10, 3}, {10, 9}, {2, 9}};
    // A rectangle with its top right corner cut off by a slanted edge from (12, 2) to (18, 8).
    const CPoint fold[] = {{2, 2}, {12, 2}, {18, 8}, {18, 14}, {2, 14}};
    QImage image = MakeImage(20, 16, WHITE);
    CDC dc(&image);
    CRgn rgn;
    rgn.CreatePolygonRgn(box, 4, ALTERNATE);
    CBrush brush(GREEN);
    dc.FillRgn(&rgn, &brush);
    EXPECT_EQ(PixelsOf(image, GREEN), BoxPixels(2, 3, 10, 9));

    // Filled and then outlined, a region leaves no gap and no overlap at its right edges.
    QImage note = MakeImage(20, 16, WHITE);
    CDC noteDC(&note);
    CRgn foldRgn;
    foldRgn.CreatePolygonRgn(fold, 5, ALTERNATE);
    // The fill has to come first, as the outline is then drawn over its left and top edges. At the
    // right and bottom the fill stops just short of the outline.
    noteDC.FillRgn(&foldRgn, &brush);
    noteDC.MoveTo(2, 2);
    for (const CPoint& pt : {fold[1], fold[2], fold[3], fold[4], fold[0]}) {
        noteDC.LineTo(pt);
    }
    EXPECT_TRUE(Enclosed(note, GREEN, BLACK));
    // The straight right edge is at x = 18: the fill ends in column 17 and the outline takes 18.
    EXPECT_EQ(At(note, 17, 13), GREEN);
    EXPECT_EQ(At(note, 18, 13), BLACK);
    // At y = 3 the slanted edge has reached x = 13, so 12 is the last filled pixel and 13 belongs
    // to the outline.
    EXPECT_EQ(At(note, 12, 3), GREEN);
    EXPECT_EQ(At(note, 13, 3), BLACK);
    EXPECT_EQ(At(note, 10, 14), BLACK);
    EXPECT_EQ(At(note, 2, 8), BLACK);
    EXPECT_EQ(At(note, 3, 8), GREEN);

    EXPECT_FALSE(dc.FillRgn(nullptr, &brush));
    CRgn empty;
    EXPECT_FALSE(dc.FillRgn(&empty, &brush));
    // Two points enclose no area, so no region is made from them.
    EXPECT_FALSE(empty.CreatePolygonRgn(box, 2, ALTERNATE));
}

// ---- text, with the fixed metrics ----

namespace {

// Top-left corners of the 3 x 8 blocks the fixed-metrics surface paints for each byte.
PixelSet BlockOrigins(const QImage& image, COLORREF crText) {
    PixelSet origins;
    for (const auto& [x, y] : PixelsOf(image, crText)) {
        // Only the top left pixel of a solid block has no text colour to its left or above it.
        // This works because the blocks stay apart: 3 of 7 columns and 8 of 16 rows are painted
        // per cell. A block cut off by a clip box is reported where its visible part begins.
        if ((x == 0 || At(image, x - 1, y) != crText) &&
            (y == 0 || At(image, x, y - 1) != crText)) {
            origins.insert({x, y});
        }
    }
    return origins;
}

} // namespace

TEST(DrawingSurfaceText, FixedMetricsMeasureSevenPerByteAndSixteenPerLine) {
    QImage image = MakeImage(10, 10, WHITE);
    CFixedMetricsDC dc(&image);
    EXPECT_EQ(dc.GetTextExtent("abc"), CSize(21, 16));
    EXPECT_EQ(dc.GetTextExtent(""), CSize(0, 16));
    // Text is measured in bytes as the string stores them. These two characters take two bytes
    // each, so 4 * 7 = 28.
    EXPECT_EQ(dc.GetTextExtent(CString::FromUtf8("あい")), CSize(28, 16));
}

TEST(DrawingSurfaceText, DrawTextBreaksAtLineBreaksAndReturnsTheHeight) {
    struct Case {
        const char* pszText;
        int nHeight;
        PixelSet blocks; // block origins, box at (10, 10)
    };
    const Case cases[] = {
        {"ab\r\ncde", 32, {{12, 14}, {19, 14}, {12, 30}, {19, 30}, {26, 30}}},
        {"a\nb", 32, {{12, 14}, {12, 30}}},
        {"a\r\n", 16, {{12, 14}}},
        {"\r\n\r\nb", 48, {{12, 46}}},
        {"", 0, {}},
    };
    for (const Case& c : cases) {
        QImage image = MakeImage(60, 70, RED);
        CFixedMetricsDC dc(&image);
        dc.SetBkColor(WHITE);
        EXPECT_EQ(dc.DrawText(c.pszText, CRect(10, 10, 50, 70), DT_LEFT), c.nHeight) << c.pszText;
        EXPECT_EQ(BlockOrigins(image, BLACK), c.blocks) << c.pszText;
    }
}

TEST(DrawingSurfaceText, CellsArePaintedInTheBackgroundColourWhenOpaque) {
    for (int nMode : {OPAQUE, TRANSPARENT}) {
        QImage image = MakeImage(60, 40, RED);
        CFixedMetricsDC dc(&image);
        dc.SetBkColor(WHITE);
        dc.SetTextColor(BLUE);
        dc.SetBkMode(nMode);
        dc.DrawText("ab\r\nc", CRect(5, 5, 55, 40), DT_LEFT);
        // "ab" takes 14 x 16 and "c" below it 7 x 16. The rest of the box beside the shorter line
        // stays red.
        PixelSet cells = BoxPixels(5, 5, 19, 21);
        PixelSet second = BoxPixels(5, 21, 12, 37);
        cells.insert(second.begin(), second.end());
        PixelSet touched = PixelsNot(image, RED);
        if (nMode == OPAQUE) {
            EXPECT_EQ(touched, cells);
        } else {
            EXPECT_EQ(touched, PixelsOf(image, BLUE));
        }
        // Three blocks of 3 x 8 pixels, the same in both modes. Only what lies around them
        // changes.
        EXPECT_EQ(PixelsOf(image, BLUE).size(), 3u * 24u);
    }
}

TEST(DrawingSurfaceText, CentringIsPerLineAndInLogicalUnits) {
    struct Case {
        CRect box;
        CPoint org;
        const char* pszText;
        PixelSet blocks;
    };
    const Case cases[] = {
        // (0 + 50 - 14) / 2 = 18 and (0 + 50 - 21) / 2 = 14
        {CRect(0, 0, 50, 40),
         CPoint(0, 0),
         "ab\r\ncde",
         {{20, 4}, {27, 4}, {16, 20}, {23, 20}, {30, 20}}},
        // Wider than the box: it spills over both sides.
        {CRect(10, 0, 20, 40), CPoint(0, 0), "abcd", {{3, 4}, {10, 4}, {17, 4}, {24, 4}}},
        // (-10 + 1 - 14) / 2 truncates to -11 before the scroll offset moves it to 9.
        {CRect(-10, 0, 1, 40), CPoint(20, 0), "ab", {{11, 4}, {18, 4}}},
    };
    for (const Case& c : cases) {
        QImage image = MakeImage(60, 40, WHITE);
        CFixedMetricsDC dc(&image);
        // In the last case the order shows: centring after the move would give (10 + 21 - 14) / 2
        // = 8, and rounding down -12 + 20 = 8, both with a first block at 10 instead of 11.
        dc.SetViewportOrg(c.org);
        dc.DrawText(c.pszText, c.box, DT_CENTER | DT_NOCLIP);
        EXPECT_EQ(BlockOrigins(image, BLACK), c.blocks) << c.pszText;
    }
}

TEST(DrawingSurfaceText, ClipsToTheBoxUnlessNoClip) {
    for (UINT nFormat : {DT_LEFT, DT_NOCLIP, DT_CENTER, DT_CENTER | DT_NOCLIP}) {
        QImage image = MakeImage(50, 40, RED);
        CFixedMetricsDC dc(&image);
        dc.SetBkColor(WHITE);
        const CRect box(10, 10, 20, 20);
        // The height covers both lines, although the box is only 10 high and the second line lies
        // wholly below it.
        EXPECT_EQ(dc.DrawText("abcd\r\nef", box, nFormat), 32);
        PixelSet touched = PixelsNot(image, RED);
        bool bClipped = (nFormat & DT_NOCLIP) == 0;
        // "abcd" is 28 wide, so when centred it starts at 1, left of the box. The second line, 14
        // wide, starts at 8.
        int left = (nFormat & DT_CENTER) ? (10 + 20 - 28) / 2 : 10;
        PixelSet cells = BoxPixels(left, 10, left + 28, 26);
        int left2 = (nFormat & DT_CENTER) ? (10 + 20 - 14) / 2 : 10;
        PixelSet cells2 = BoxPixels(left2, 26, left2 + 14, 42);
        cells.insert(cells2.begin(), cells2.end());
        PixelSet expected;
        for (const auto& p : cells) {
            // The second line reaches down to y = 41 while the image ends at 39, so the expected
            // cells are cut to the image even without clipping.
            bool bInImage = p.first >= 0 && p.first < 50 && p.second >= 0 && p.second < 40;
            if (bInImage && (!bClipped || box.PtInRect(CPoint(p.first, p.second)))) {
                expected.insert(p);
            }
        }
        EXPECT_EQ(touched, expected) << "format " << nFormat;
    }
}

// ---- text, with the real fonts ----

TEST(DrawingSurfaceText, RealFontPaintsGlyphsOnBackgroundCellsInsideTheBox) {
    QImage image = MakeImage(120, 60, RED);
    CDC dc(&image);
    dc.SetBkColor(WHITE);
    dc.SetTextColor(BLUE);
    CSize ext = dc.GetTextExtent("Hello");
    ASSERT_GT(ext.cx, 0);
    ASSERT_GT(ext.cy, 0);
    EXPECT_EQ(dc.DrawText("Hello\r\nHello", CRect(4, 4, 110, 60), DT_LEFT), 2 * ext.cy);
    // The widths and heights come from the font at run time. The cells are not cut to the box
    // here, so both lines must fit into its 106 x 56 pixels.
    PixelSet cells = BoxPixels(4, 4, 4 + ext.cx, 4 + 2 * ext.cy);
    EXPECT_EQ(PixelsNot(image, RED), cells);
    EXPECT_FALSE(PixelsOf(image, BLUE).empty());
    for (const auto& p : PixelsNot(image, RED)) {
        COLORREF c = At(image, p.first, p.second);
        // Glyph edges must not be blended: a mixed colour would belong neither to the text nor to
        // its background.
        ASSERT_TRUE(c == WHITE || c == BLUE) << "antialiased pixel at " << p.first;
    }

    QImage clipped = MakeImage(120, 60, RED);
    CDC clipDC(&clipped);
    // A 5 x 5 box that the word does not fit into. Something must be painted, and none of it
    // outside the box.
    clipDC.DrawText("Hello", CRect(4, 4, 9, 9), DT_CENTER);
    PixelSet touched = PixelsNot(clipped, RED);
    EXPECT_FALSE(touched.empty());
    for (const auto& p : touched) {
        ASSERT_TRUE(CRect(4, 4, 9, 9).PtInRect(CPoint(p.first, p.second)));
    }
}

TEST(DrawingSurfaceText, ExtentsComeFromTheSelectedFont) {
    QImage image = MakeImage(10, 10, WHITE);
    CDC dc(&image);
    CSize empty = dc.GetTextExtent("");
    EXPECT_EQ(empty.cx, 0);
    // Empty text has no width but keeps the full line height of the font, the same as "x" has.
    EXPECT_EQ(empty.cy, QFontMetrics(dc.GetCurrentFont()->m_font).height());
    EXPECT_EQ(empty.cy, dc.GetTextExtent("x").cy);

    CFont small;
    // The size is given in tenths of a point, so 90 is 9 points and 240 is 24.
    small.CreatePointFont(90, "System");
    CFont large;
    large.CreatePointFont(240, "System");
    dc.SelectObject(&small);
    CSize smallExtent = dc.GetTextExtent("Wide text");
    EXPECT_EQ(smallExtent.cx, QFontMetrics(small.m_font).horizontalAdvance("Wide text"));
    dc.SelectObject(&large);
    CSize largeExtent = dc.GetTextExtent("Wide text");
    EXPECT_EQ(largeExtent.cx, QFontMetrics(large.m_font).horizontalAdvance("Wide text"));
    EXPECT_GT(largeExtent.cx, smallExtent.cx);
    EXPECT_GT(largeExtent.cy, smallExtent.cy);
}

// ---- state ----

TEST(DrawingSurfaceState, SelectObjectReturnsThePreviousObject) {
    QImage image = MakeImage(10, 10, WHITE);
    CDC dc(&image);
    CPen* pStock = dc.GetCurrentPen();
    LOGPEN lp{};
    // Must hold before the pen is used on the next line.
    ASSERT_NE(pStock, nullptr);
    pStock->GetLogPen(&lp);
    EXPECT_EQ(lp.lopnColor, BLACK);
    EXPECT_EQ(lp.lopnWidth.x, 1);

    CPen red(PS_SOLID, 1, RED);
    CPen blue(PS_SOLID, 1, BLUE);
    // The pointer itself comes back, not a copy, which lets callers put the old object back as the
    // figures above do.
    EXPECT_EQ(dc.SelectObject(&red), pStock);
    EXPECT_EQ(dc.SelectObject(&blue), &red);
    EXPECT_EQ(dc.GetCurrentPen(), &blue);
    EXPECT_EQ(dc.SelectObject(pStock), &blue);

    CBrush* pStockBrush = dc.GetCurrentBrush();
    EXPECT_EQ(pStockBrush->m_crColor, WHITE);
    CBrush green(GREEN);
    EXPECT_EQ(dc.SelectObject(&green), pStockBrush);
    EXPECT_EQ(dc.SelectObject(pStockBrush), &green);

    CFont* pStockFont = dc.GetCurrentFont();
    EXPECT_EQ(pStockFont->m_strFaceName, "System");
    EXPECT_EQ(pStockFont->m_nPointSize, 140);
    CFont font;
    font.CreatePointFont(90, "System");
    EXPECT_EQ(dc.SelectObject(&font), pStockFont);
    EXPECT_EQ(dc.SelectObject(pStockFont), &font);

    // Null and deleted objects are refused and change nothing.
    CPen never;
    EXPECT_EQ(dc.SelectObject(&never), nullptr);
    EXPECT_EQ(dc.SelectObject(static_cast<CPen*>(nullptr)), nullptr);
    // After both refusals the stock pen, selected again further up, is still the current one.
    EXPECT_EQ(dc.GetCurrentPen(), pStock);
}

TEST(DrawingSurfaceState, DeletingASelectedObjectKeepsItsValues) {
    QImage image = MakeImage(10, 10, WHITE);
    CDC dc(&image);
    {
        CPen pen(PS_SOLID, 1, RED);
        CBrush brush(BLUE);
        dc.SelectObject(&pen);
        dc.SelectObject(&brush);
        // Both objects are deleted while selected and then go out of scope. The rectangle below
        // can only get its colours from what the surface has kept.
        pen.DeleteObject();
        brush.DeleteObject();
    }
    dc.Rectangle(0, 0, 5, 5);
    EXPECT_EQ(At(image, 0, 0), RED);
    EXPECT_EQ(At(image, 2, 2), BLUE);
}

TEST(DrawingSurfaceState, SettersReturnThePreviousValue) {
    QImage image = MakeImage(4, 4, WHITE);
    CDC dc(&image);
    EXPECT_EQ(dc.SetTextColor(RED), BLACK);
    EXPECT_EQ(dc.SetTextColor(BLUE), RED);
    EXPECT_EQ(dc.SetBkColor(GREEN), WHITE);
    EXPECT_EQ(dc.SetBkColor(WHITE), GREEN);
    EXPECT_EQ(dc.SetBkMode(TRANSPARENT), OPAQUE);
    EXPECT_EQ(dc.SetBkMode(OPAQUE), TRANSPARENT);
    // 99 is no background mode, and the 0 reports the refusal.
    EXPECT_EQ(dc.SetBkMode(99), 0);
    EXPECT_EQ(dc.SetROP2(R2_NOT), R2_COPYPEN);
    EXPECT_EQ(dc.GetROP2(), R2_NOT);
    EXPECT_EQ(dc.SetROP2(99), 0);
    // Getting R2_NOT back shows that the refused 99 left the drawing mode as it was.
    EXPECT_EQ(dc.SetROP2(R2_COPYPEN), R2_NOT);
    EXPECT_EQ(dc.MoveTo(2, 3), CPoint(0, 0));
    EXPECT_EQ(dc.MoveTo(0, 0), CPoint(2, 3));
}

TEST(DrawingSurfaceState, ViewportOriginMovesLogicalCoordinatesNotPixelAccess) {
    QImage image = MakeImage(20, 20, WHITE);
    CDC dc(&image);
    EXPECT_EQ(dc.SetViewportOrg(5, 7), CPoint(0, 0));
    EXPECT_EQ(dc.GetViewportOrg(), CPoint(5, 7));
    dc.MoveTo(0, 0);
    dc.LineTo(3, 0);
    EXPECT_EQ(PixelsOf(image, BLACK), BoxPixels(5, 7, 8, 8));
    // Negative logical coordinates are valid: with the origin at (5, 7) this box lands on
    // (0,0)-(2,2).
    dc.FillSolidRect(CRect(-5, -7, -3, -5), RED);
    EXPECT_EQ(PixelsOf(image, RED), BoxPixels(0, 0, 2, 2));
    EXPECT_EQ(dc.GetPixel(5, 7), BLACK);
    // With the origin applied this would be (6, 26), below the image. It succeeds because pixel
    // access takes device coordinates.
    EXPECT_EQ(dc.SetPixel(1, 19, BLUE), BLUE);
    EXPECT_EQ(At(image, 1, 19), BLUE);
    // The first column past the image has no pixel, so the answer is CLR_INVALID and not a colour.
    EXPECT_EQ(dc.GetPixel(20, 0), CLR_INVALID);
    EXPECT_EQ(dc.SetPixel(-1, 0, BLUE), CLR_INVALID);
    EXPECT_EQ(dc.SetViewportOrg(CPoint(0, 0)), CPoint(5, 7));
}

TEST(DrawingSurfaceState, PointFontSizesDoNotDependOnTheScreen) {
    struct Case {
        int nTenths;
        int nPixels;
    };
    // The pixel sizes match 96 pixels per inch: 14 points * 96 / 72 = 18.67, rounded to 19. A
    // negative size counts by its amount, zero gives the same as 140, and extreme values stop at
    // 1000 pixels. INT_MIN is included because its negative does not fit into an int.
    for (Case c : {Case{140, 19}, Case{90, 12}, Case{120, 16}, Case{-90, 12}, Case{0, 19},
                   Case{INT_MAX, 1000}, Case{INT_MIN, 1000}}) {
        CFont font;
        ASSERT_TRUE(font.CreatePointFont(c.nTenths, "System"));
        EXPECT_EQ(font.m_font.pixelSize(), c.nPixels) << c.nTenths;
    }

    // A font dialog's choice in points takes the same path.
    CFont chosen;
    ASSERT_TRUE(chosen.CreateFromQFont(QFont("IPAPGothic", 12)));
    EXPECT_EQ(chosen.m_nPointSize, 120);
    EXPECT_EQ(chosen.m_font.pixelSize(), 16);
    EXPECT_EQ(chosen.m_strFaceName, "IPAPGothic");
}

// Coordinates from a hostile file reach the surface unchanged; they must neither wrap around
// nor make it walk billions of pixels.
TEST(DrawingSurfaceState, HugeCoordinatesAreClippedExactly) {
    QImage image = MakeImage(30, 20, WHITE);
    CDC dc(&image);
    dc.MoveTo(INT_MIN, 3);
    // The distance between the ends is 4294967295, more than an int can hold, yet exactly the 30
    // visible pixels must come out.
    dc.LineTo(INT_MAX, 3);
    EXPECT_EQ(PixelsOf(image, BLACK), BoxPixels(0, 3, 30, 4));

    QImage diag = MakeImage(30, 20, WHITE);
    CDC diagDC(&diag);
    // The origin is added to both ends: INT_MIN becomes -1, but INT_MAX becomes 4294967294, so
    // device coordinates need more room than an int. A sum that wrapped would move the line off
    // the diagonal.
    diagDC.SetViewportOrg(INT_MAX, INT_MAX);
    diagDC.MoveTo(INT_MIN, INT_MIN);
    diagDC.LineTo(INT_MAX, INT_MAX);
    PixelSet line = PixelsOf(diag, BLACK);
    // The line enters at (0, 0) and leaves through the bottom, so the 20 rows limit it and not the
    // 30 columns.
    EXPECT_EQ(line.size(), 20u);
    for (const auto& [x, y] : line) {
        EXPECT_EQ(x, y);
    }

    // Half way along a shallow line four billion pixels long, it is at y = 5.
    QImage shallow = MakeImage(30, 20, WHITE);
    CDC shallowDC(&shallow);
    shallowDC.MoveTo(INT_MIN, 0);
    shallowDC.LineTo(INT_MAX, 10);
    EXPECT_EQ(PixelsOf(shallow, BLACK), BoxPixels(0, 5, 30, 6));

    QImage shapes = MakeImage(30, 20, WHITE);
    CDC shapeDC(&shapes);
    CBrush brush(BLUE);
    shapeDC.SelectObject(&brush);
    shapeDC.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    // The outline lies far outside, so all 30 x 20 pixels are interior.
    EXPECT_EQ(PixelsOf(shapes, BLUE).size(), 600u);
    shapeDC.Rectangle(INT_MIN, INT_MIN, INT_MAX, 10);
    EXPECT_EQ(PixelsOf(shapes, BLUE).size(), 600u - 30u); // the bottom edge runs along y = 9
    EXPECT_EQ(PixelsOf(shapes, BLACK), BoxPixels(0, 9, 30, 10));
    const CPoint quad[] = {
        {INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}};
    CBrush green(GREEN);
    shapeDC.SelectObject(&green);
    shapeDC.Polygon(quad, 4);
    // The outline of the polygon is out of sight too, and the fill also covers the black row left
    // by the rectangle.
    EXPECT_EQ(PixelsOf(shapes, GREEN).size(), 600u);
    // The text lies far outside the image, but its one line still counts towards the returned
    // height.
    EXPECT_EQ(shapeDC.DrawText("far away", CRect(INT_MAX - 5, INT_MAX - 5, INT_MAX, INT_MAX), 0),
              shapeDC.GetTextExtent("x").cy);
    // Still all green: a position that wrapped around could have brought the text into view.
    EXPECT_EQ(PixelsOf(shapes, GREEN).size(), 600u);
}

TEST(DrawingSurfaceState, NullImageDrawsNothingButStillMeasures) {
    QImage image;
    CDC dc(&image);
    dc.MoveTo(0, 0);
    // Drawing reports success even though there are no pixels to change.
    EXPECT_TRUE(dc.LineTo(10, 10));
    EXPECT_TRUE(dc.Rectangle(0, 0, 5, 5));
    dc.FillSolidRect(CRect(0, 0, 5, 5), RED);
    // Setting the background colour is part of the fill and happens with or without pixels.
    EXPECT_EQ(dc.GetBkColor(), RED);
    EXPECT_EQ(dc.GetPixel(0, 0), CLR_INVALID);
    EXPECT_GT(dc.GetTextExtent("abc").cx, 0);
    EXPECT_GT(dc.DrawText("abc", CRect(0, 0, 10, 10), 0), 0);

    // Here there is no image object at all, not just an empty one. Two lines of 16 still measure
    // 32.
    CFixedMetricsDC fixed(nullptr);
    EXPECT_EQ(fixed.DrawText("ab\r\nc", CRect(0, 0, 10, 10), DT_CENTER), 32);
}

// Drag feedback may open a second surface on the view's image while a paint still holds one.
TEST(DrawingSurfaceState, TwoSurfacesOnOneImageBothDraw) {
    QImage image = MakeImage(120, 60, RED);
    CDC paint(&image);
    paint.SetBkMode(TRANSPARENT);
    paint.DrawText("Hi", CRect(0, 0, 60, 30), DT_LEFT);
    CDC feedback(&image);
    feedback.SetBkMode(TRANSPARENT);
    feedback.SetTextColor(BLUE);
    feedback.DrawText("Hi", CRect(60, 0, 120, 30), DT_LEFT);
    feedback.MoveTo(0, 50);
    feedback.LineTo(10, 50);
    // The first surface draws again after the second has painted, so neither may rely on being the
    // only one.
    paint.DrawText("Hi", CRect(0, 30, 60, 60), DT_LEFT);

    auto shifted = [](const PixelSet& set, int dx, int dy) {
        PixelSet out;
        for (const auto& [x, y] : set) {
            out.insert({x + dx, y + dy});
        }
        return out;
    };
    PixelSet black = PixelsOf(image, BLACK);
    PixelSet blue = PixelsOf(image, BLUE);
    ASSERT_FALSE(blue.empty());
    PixelSet firstHi;
    for (const auto& p : black) {
        // Keeps only the first black word. The second one, in the box from y = 30, and the line at
        // y = 50 are black as well.
        if (p.second < 30) {
            firstHi.insert(p);
        }
    }
    // The second surface starts with the same default font, so its word has the same shape, 60
    // pixels further right.
    EXPECT_EQ(blue, shifted(firstHi, 60, 0));
    EXPECT_EQ(At(image, 5, 50), BLACK);
}

TEST(DrawingSurfaceState, OtherImageFormatsAreConvertedToRgb32) {
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::white);
    CDC dc(&image);
    // Opening the surface converts the caller's own image, so its format has changed afterwards.
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    dc.SetROP2(R2_NOT);
    dc.Rectangle(0, 0, 8, 8);
    // Inverting ignores the colours of pen and brush: the outline and the interior of the 8 x 8
    // box both turn from white to black.
    EXPECT_EQ(PixelsOf(image, BLACK).size(), 64u);
}
