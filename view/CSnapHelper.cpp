#include "view/CSnapHelper.h"

#include <algorithm>
#include <climits>

int CSnapHelper::SnapCoord(int n) const {
    if (!IsActive()) {
        return n;
    }
    // Floor division, so negative coordinates snap the same way as positive ones.
    const long long g = m_nGridSize;
    const long long v = static_cast<long long>(n) + g / 2;
    const long long q = v >= 0 ? v / g : -((-v + g - 1) / g);
    return static_cast<int>(std::clamp<long long>(q * g, INT_MIN, INT_MAX));
}
