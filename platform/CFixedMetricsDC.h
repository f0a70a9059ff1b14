#pragma once

#include "platform/CDC.h"

// A surface whose text metrics are the same on every machine: each byte is 7 units wide and
// each line 16 high, the empty string included. A line of text paints its cells in the
// background colour and a 3 x 8 block in the text colour in the middle of each cell, so tests
// can find where text went and in which colours.
class CFixedMetricsDC : public CDC {
public:
    static constexpr int CHAR_WIDTH = 7;
    static constexpr int LINE_HEIGHT = 16;

    using CDC::CDC;

protected:
    CSize MeasureLine(const CString& line) override;
    void PaintLine(int x, int y, const CString& line, const CSize& size,
                   const CRect* pClip) override;
};
