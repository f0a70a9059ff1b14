#pragma once

#include "surface/CDC.h"

// A surface whose text metrics are the same on every machine: each byte is 7 units wide and
// each line 16 high, the empty string included. A line of text paints its cells in the
// background colour and a 3 x 8 block in the text colour in the middle of each cell, so tests
// can find where text went and in which colours. Centring, clipping and DT_NOCLIP work as on
// the real surface.
class CFixedMetricsDC : public CDC {
public:
    // Not CHAR_WIDTH: glibc's <limits.h> defines that as a macro.
    static constexpr int FIXED_CHAR_WIDTH = 7;
    static constexpr int FIXED_LINE_HEIGHT = 16;

    using CDC::CDC;

protected:
    CSize MeasureLine(const CString& line) override;
    void PaintLine(int x, int y, const CString& line, const CSize& size,
                   const CRect* pClip) override;
};
