#include "CFixedMetricsDC.h"

#include <algorithm>
#include <climits>

CSize CFixedMetricsDC::MeasureLine(const CString& line) {
    long long cx = static_cast<long long>(FIXED_CHAR_WIDTH) * line.GetLength();
    return CSize(static_cast<int>(std::min<long long>(cx, INT_MAX)), FIXED_LINE_HEIGHT);
}

void CFixedMetricsDC::PaintLine(int x, int y, const CString& line, const CSize& size,
                                const CRect* pClip) {
    CRect cell(x, y, x + size.cx, y + size.cy);
    if (GetBkMode() == OPAQUE) {
        // Inverted, the cell already covers its blocks: each pixel must flip only once.
        FillDeviceRect(cell, GetBkColor(), pClip);
        if (GetROP2() == R2_NOT) {
            return;
        }
    }
    if (IsScaled()) {
        // The same blocks, scaled with the cell; zoomed tests see where text went, not how fast.
        for (long long i = 0; i < line.GetLength(); ++i) {
            const long long nCell = i * FIXED_CHAR_WIDTH;
            const int cx = x + static_cast<int>(ScaleLength(0, nCell));
            FillDeviceRect(CRect(cx + static_cast<int>(ScaleLength(nCell, 2)),
                                 y + static_cast<int>(ScaleLength(0, 4)),
                                 cx + static_cast<int>(ScaleLength(nCell, 5)),
                                 y + static_cast<int>(ScaleLength(0, 12))),
                           GetTextColor(), pClip);
        }
        return;
    }
    // Only the cells that can reach the clip.
    long long first = 0;
    long long last = line.GetLength();
    if (pClip != nullptr) {
        first = std::max<long long>(
            0, (static_cast<long long>(pClip->left) - x) / FIXED_CHAR_WIDTH - 1);
        last = std::min<long long>(
            last, (static_cast<long long>(pClip->right) - x) / FIXED_CHAR_WIDTH + 1);
    }
    for (long long i = first; i < last; ++i) {
        int cx = x + static_cast<int>(i) * FIXED_CHAR_WIDTH;
        FillDeviceRect(CRect(cx + 2, y + 4, cx + 5, y + 12), GetTextColor(), pClip);
    }
}
