/*
 * A pair of coordinates that starts at the origin, can be shifted, and compares by value.
 */
#pragma once

#include "core/Types.h"

class CPoint {
public:
    LONG x = 0;
    LONG y = 0;

    constexpr CPoint() = default;
    constexpr CPoint(int initX, int initY) : x(initX), y(initY) {}

    void Offset(int dx, int dy) {
        x += dx;
        y += dy;
    }
    constexpr bool operator==(const CPoint&) const = default;
};
