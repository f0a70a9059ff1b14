#pragma once

#include "core/CSize.h"
#include "core/CString.h"

class CDC;

// Measured extents are capped here, so the coordinates that grow from them cannot overflow.
constexpr int TEXT_EXTENT_LIMIT = 1 << 29;

// Extent of a text whose lines are separated by CR LF, measured line by line with the font
// selected into pDC: the widest line, and one line height per line after the first on top of
// the first line's own height.
CSize MeasureMultiLine(const CString& str, CDC* pDC);

// Extent of a text as an unclipped DrawText paints it: a new line at every CR, LF or CR LF,
// the widest line, and the lines' heights added up.
CSize MeasureDrawnText(const CString& str, CDC* pDC);

// Whether DrawText breaks the text where MeasureMultiLine does not: at a CR or LF that is not
// part of a CR LF.
bool HasLoneLineBreak(const CString& str);

// Whether the text holds any line break at all.
bool HasLineBreak(const CString& str);
