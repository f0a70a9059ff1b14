/*
 * An integer width and height that start at zero and compare by value.
 */
#pragma once

#include "core/Types.h"

class CSize {
public:
    LONG cx = 0;
    LONG cy = 0;

    constexpr CSize() = default;
    constexpr CSize(int initCX, int initCY) : cx(initCX), cy(initCY) {}

    constexpr bool operator==(const CSize&) const = default;
};
