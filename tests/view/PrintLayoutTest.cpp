/*
 * Checks LayOutPrint, which turns a picture size, a printable area and a device resolution into a
 * list of pages. The tests compare the source rectangle, scale and target point of the returned
 * pages with worked values. The last argument picks the mode: false fits the picture on one page,
 * true cuts it into full-size tiles. Empty sizes, a zero resolution or too many tiles must give an
 * empty list.
 */
#include "view/PrintLayout.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct CFitCase {
    const char* pszName;
    QSizeF sizePicture;
    QSizeF sizePrintable;
    double dDpi;
    double dScale;
    QPointF ptTarget;
};

// The scale is the smallest of three ratios: dpi over 96, printable width over picture width, and
// height over height. For 1440 x 480 on 720 x 960 these are 1, 0.5 and 2, so 0.5 wins. The room
// left across is halved for the target: at 300 dpi 200 units become 625, and (2000 - 625) / 2 is
// 687.5.
TEST(PrintLayoutTest, FittedPicturesShrinkToThePageButNeverGrow) {
    const CFitCase cases[] = {
        {"small stays at 100 %, centred across", {200, 100}, {720, 960}, 96, 1.0, {260, 0}},
        {"100 % at 300 dpi is 3.125 device units a unit",
         {200, 100},
         {2000, 3000},
         300,
         3.125,
         {687.5, 0}},
        {"too wide: the width decides", {1440, 480}, {720, 960}, 96, 0.5, {0, 0}},
        {"too tall: the height decides", {480, 1920}, {720, 960}, 96, 0.5, {240, 0}},
        {"exactly the page", {720, 960}, {720, 960}, 96, 1.0, {0, 0}},
    };
    for (const CFitCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        const std::vector<CPrintPage> pages =
            LayOutPrint(c.sizePicture, c.sizePrintable, c.dDpi, false);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_DOUBLE_EQ(pages[0].dScale, c.dScale);
        EXPECT_EQ(pages[0].rcSource, QRectF(QPointF(0, 0), c.sizePicture));
        EXPECT_DOUBLE_EQ(pages[0].ptTarget.x(), c.ptTarget.x());
        EXPECT_DOUBLE_EQ(pages[0].ptTarget.y(), c.ptTarget.y());
        // Never beyond the printable area.
        EXPECT_LE(pages[0].ptTarget.x() + c.sizePicture.width() * c.dScale,
                  c.sizePrintable.width() + 1e-9);
        EXPECT_LE(c.sizePicture.height() * c.dScale, c.sizePrintable.height() + 1e-9);
    }
}

struct CTileCase {
    const char* pszName;
    QSizeF sizePicture;
    QSizeF sizePrintable;
    double dDpi;
    std::vector<QRectF> sources;
};

// 1500 units over pages of 720 need three columns, the last 1500 - 1440 = 60 wide; 1000 over 960
// need two rows, the last 40 high. Pages are compared by index, so their order counts too.
TEST(PrintLayoutTest, TilesCoverThePictureAtFullSizeRowByRow) {
    const CTileCase cases[] = {
        {"one page", {300, 200}, {720, 960}, 96, {QRectF(0, 0, 300, 200)}},
        {"three across, two down, partial last ones",
         {1500, 1000},
         {720, 960},
         96,
         {QRectF(0, 0, 720, 960), QRectF(720, 0, 720, 960), QRectF(1440, 0, 60, 960),
          QRectF(0, 960, 720, 40), QRectF(720, 960, 720, 40), QRectF(1440, 960, 60, 40)}},
        {"exactly two pages: no empty third",
         {1440, 960},
         {720, 960},
         96,
         {QRectF(0, 0, 720, 960), QRectF(720, 0, 720, 960)}},
        {"a finer device holds the same part of the canvas",
         {1000, 500},
         {1440, 1920},
         192,
         {QRectF(0, 0, 720, 500), QRectF(720, 0, 280, 500)}},
    };
    for (const CTileCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        const std::vector<CPrintPage> pages =
            LayOutPrint(c.sizePicture, c.sizePrintable, c.dDpi, true);
        ASSERT_EQ(pages.size(), c.sources.size());
        for (size_t i = 0; i < pages.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(pages[i].rcSource, c.sources[i]);
            EXPECT_DOUBLE_EQ(pages[i].dScale, c.dDpi / PRINT_UNITS_PER_INCH);
            EXPECT_EQ(pages[i].ptTarget, QPointF(0, 0));
        }
    }
}

TEST(PrintLayoutTest, NothingToLayOutGivesNoPages) {
    for (bool bTile : {false, true}) {
        SCOPED_TRACE(bTile);
        EXPECT_TRUE(LayOutPrint(QSizeF(0, 100), QSizeF(720, 960), 96, bTile).empty());
        EXPECT_TRUE(LayOutPrint(QSizeF(100, 100), QSizeF(720, 0), 96, bTile).empty());
        EXPECT_TRUE(LayOutPrint(QSizeF(100, 100), QSizeF(720, 960), 0, bTile).empty());
    }
    // A canvas far beyond any sensible printout is refused, not laid on millions of pages.
    EXPECT_EQ(LayOutPrint(QSizeF(720.0 * MAX_PRINT_PAGES, 10), QSizeF(720, 960), 96, true).size(),
              static_cast<size_t>(MAX_PRINT_PAGES));
    // One unit past the limit needs one more page than MAX_PRINT_PAGES, and the answer is then no
    // pages at all, not the first ones.
    EXPECT_TRUE(
        LayOutPrint(QSizeF(720.0 * MAX_PRINT_PAGES + 1, 10), QSizeF(720, 960), 96, true).empty());
    // About 2.8 million columns times 2.1 million rows is more than a 32-bit int can count.
    EXPECT_TRUE(LayOutPrint(QSizeF(2e9, 2e9), QSizeF(720, 960), 96, true).empty());
    EXPECT_EQ(LayOutPrint(QSizeF(2e9, 2e9), QSizeF(720, 960), 96, false).size(), 1u);
}

} // namespace
