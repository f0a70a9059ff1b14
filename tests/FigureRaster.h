#pragma once

#include "surface/CDC.h"

#include <QImage>
#include <functional>

// A figure drawn on a surface, and the raster back end's pixels of it on white: what the other
// back ends' pictures are compared with.
using Figure = std::function<void(CDC&)>;

inline QImage RasterFigure(const Figure& draw, int nWidth, int nHeight) {
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    CDC dc(&image);
    draw(dc);
    return image;
}
