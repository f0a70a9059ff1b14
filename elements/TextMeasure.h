#pragma once

#include "platform/CSize.h"
#include "platform/CString.h"

class CDC;

// Measured extents are capped here, so the coordinates that grow from them cannot overflow.
constexpr int TEXT_EXTENT_LIMIT = 1 << 29;

// Extent of a text whose lines are separated by CR LF, measured line by line with the font
// selected into pDC: the widest line, and one line height per line after the first on top of
// the first line's own height.
CSize MeasureMultiLine(const CString& str, CDC* pDC);
