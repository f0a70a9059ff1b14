#pragma once

#include <QFontMetricsF>
#include <QString>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Shaping a line whole costs tens of bytes for every character, and its fixed-point advances
// overflow past 2^25 pixels. A line of more bytes than this is therefore measured and drawn in
// pieces of whole characters, each shaped after a few characters of the text before it, so
// that what a piece adds is what it adds to the whole line.
constexpr std::size_t LONG_LINE_BYTES = 1 << 15;

// No line measures more than this; measuring a longer one stops here.
constexpr int LINE_EXTENT_LIMIT = 1 << 29;

inline bool IsLongLine(std::string_view bytes) {
    return bytes.size() > LONG_LINE_BYTES;
}

// What a long line is remembered by in a table of measures: a key no shorter line has.
std::string LongLineKey(std::string_view bytes);

// A line of code page 932 bytes in whole pixels, as QFontMetrics gives it for the line shaped
// whole, capped at LINE_EXTENT_LIMIT.
int LineWidth(const QFont& font, std::string_view bytes);

// The advance of a long line in the font's fractional units; stops once past dLimit.
double LongLineAdvance(const QFontMetricsF& metrics, std::string_view bytes, double dLimit);

// Calls draw for consecutive runs of the line's text that hold every glyph reaching
// [dLeft, dRight] (in the font's units from the line's start), each with where it starts.
void ForEachVisibleRun(const QFontMetricsF& metrics, std::string_view bytes, double dLeft,
                       double dRight,
                       const std::function<void(const QString& strRun, double dStart)>& draw);
