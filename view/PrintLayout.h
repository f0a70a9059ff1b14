#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <vector>

// Canvas units per inch at 100 %: one unit is one screen pixel at 96 dpi.
constexpr double PRINT_UNITS_PER_INCH = 96.0;

// More than this many pages is taken for a mistake rather than printed.
constexpr int MAX_PRINT_PAGES = 1000;
// More pages than this are printed or previewed only once the user has agreed.
constexpr int ASK_PRINT_PAGES = 100;

// One printed page: which part of the picture it shows, where and how large.
struct CPrintPage {
    // In canvas units, from the picture's top left corner.
    QRectF rcSource;
    // Device units per canvas unit.
    double dScale = 1.0;
    // Where rcSource's top left corner lands, in device units from the printable area's top
    // left corner.
    QPointF ptTarget;
};

// How a picture of sizePicture canvas units is laid on pages whose printable area is
// sizePrintable device units at dDeviceDpi. Fitted: one page, scaled down until it fits (a
// picture that fits already keeps its size), centred across and at the top. Tiled: at 100 %
// over as many pages as it needs, row by row, each page's part at the printable area's top left.
// Empty for an empty picture or printable area, and when tiles would take more than
// MAX_PRINT_PAGES pages.
std::vector<CPrintPage> LayOutPrint(const QSizeF& sizePicture, const QSizeF& sizePrintable,
                                    double dDeviceDpi, bool bTile);
