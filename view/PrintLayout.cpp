/*
 * Decides by arithmetic alone which part of the picture each page shows and at what scale. Fitting
 * yields a single page; tiling converts the printable area to canvas units and cuts the picture
 * into a grid of that size.
 */
#include "view/PrintLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// Parts of a canvas unit that a page's rounding may leave over; no page for them.
constexpr double TILE_SLACK = 1e-6;

// With tiles 700 wide, 1400 takes 2 and 1401 takes 3, while a quotient of 2.0000001 left by
// rounding still takes 2.
double TileCount(double dPicture, double dTile) {
    return std::max(1.0, std::ceil(dPicture / dTile - TILE_SLACK));
}

} // namespace

std::vector<CPrintPage> LayOutPrint(const QSizeF& sizePicture, const QSizeF& sizePrintable,
                                    double dDeviceDpi, bool bTile) {
    std::vector<CPrintPage> pages;
    // Written as a negated "all positive" so that a NaN is refused too.
    if (!(sizePicture.width() > 0 && sizePicture.height() > 0 && sizePrintable.width() > 0 &&
          sizePrintable.height() > 0 && dDeviceDpi > 0)) {
        return pages;
    }
    const double dFull = dDeviceDpi / PRINT_UNITS_PER_INCH;
    if (!bTile) {
        // For 1400 x 500 units on 700 x 1000 at 96 dpi this is min(1, 0.5, 2) = 0.5.
        const double dScale = std::min({dFull, sizePrintable.width() / sizePicture.width(),
                                        sizePrintable.height() / sizePicture.height()});
        const double dLeft = (sizePrintable.width() - sizePicture.width() * dScale) / 2;
        pages.push_back(CPrintPage{QRectF(QPointF(0, 0), sizePicture), dScale,
                                   QPointF(std::max(0.0, dLeft), 0)});
        return pages;
    }
    const double dTileWidth = sizePrintable.width() / dFull;
    const double dTileHeight = sizePrintable.height() / dFull;
    const double dColumns = TileCount(sizePicture.width(), dTileWidth);
    const double dRows = TileCount(sizePicture.height(), dTileHeight);
    // Compared as doubles, before the casts, since a huge count would not fit an int.
    if (dColumns * dRows > MAX_PRINT_PAGES) {
        return pages;
    }
    const int nColumns = static_cast<int>(dColumns);
    const int nRows = static_cast<int>(dRows);
    pages.reserve(static_cast<size_t>(nColumns) * static_cast<size_t>(nRows));
    for (int nRow = 0; nRow < nRows; ++nRow) {
        for (int nColumn = 0; nColumn < nColumns; ++nColumn) {
            const double x = nColumn * dTileWidth;
            const double y = nRow * dTileHeight;
            // The last column and row take only what is left: 1500 units on tiles of 700 end with
            // a part 100 wide.
            const QRectF rc(x, y, std::min(dTileWidth, sizePicture.width() - x),
                            std::min(dTileHeight, sizePicture.height() - y));
            pages.push_back(CPrintPage{rc, dFull, QPointF(0, 0)});
        }
    }
    return pages;
}
