/*
 * Sizes multi-line text under two line-break rules, one for layout and one for what DrawText
 * paints, and detects texts on which the rules can disagree. Both measurers cut the text into
 * lines, ask the device context for each extent, and sum in 64 bits before capping to int. The
 * results depend on the font selected into the context, so both must run with the same one to be
 * comparable. The two predicates only scan bytes and need no context.
 */
#include "elements/TextMeasure.h"

#include "surface/CDC.h"

#include <algorithm>
#include <cstring>
#include <string_view>

CSize MeasureMultiLine(const CString& str, CDC* pDC) {
    // Split where it stands, as if a CR LF ended it: a huge text is not copied, and one of a
    // single line is measured as it is.
    const std::string_view all(str.Bytes());
    auto measure = [&](std::string_view line) {
        return line.size() == all.size()
                   ? pDC->GetTextExtent(str)
                   : pDC->GetTextExtent(CString(line.data(), static_cast<int>(line.size())));
    };

    long long width = 0;
    long long height = 0;
    long long lineHeight = -1; // what a non-empty line measures; found on demand
    int nLines = 0;
    for (std::size_t start = 0;;) {
        const std::size_t found = all.find("\r\n", start);
        const std::size_t pos = found == std::string_view::npos ? all.size() : found;
        const std::string_view line = all.substr(start, pos - start);
        CSize size(0, 0);
        // The first line is measured even when empty, so an empty text still gets whatever height
        // the context reports for it. Later empty lines add no width and skip the call.
        if (!line.empty() || nLines == 0) {
            size = measure(line);
            if (!line.empty() && lineHeight < 0) {
                lineHeight = size.cy;
            }
        }
        width = std::max<long long>(width, size.cx);
        if (nLines == 0) {
            height = size.cy;
        } else {
            // Reached when only empty lines came before, as in the second line of "\r\n\r\nA"; the
            // height of "X" then serves for the remaining lines too.
            if (lineHeight < 0) {
                lineHeight = pDC->GetTextExtent(CString("X")).cy;
            }
            height += lineHeight;
        }
        ++nLines;
        if (found == std::string_view::npos) {
            break;
        }
        // May land exactly on the end, which yields one last empty line: "A\r\n" counts as two
        // lines here.
        start = pos + 2;
    }
    width = std::min<long long>(width, TEXT_EXTENT_LIMIT);
    height = std::min<long long>(height, TEXT_EXTENT_LIMIT);
    return CSize(static_cast<int>(width), static_cast<int>(height));
}

CSize MeasureDrawnText(const CString& str, CDC* pDC) {
    const std::string& bytes = str.Bytes();
    const std::size_t n = bytes.size();
    long long width = 0;
    long long height = 0;
    auto addLine = [&](std::size_t first, std::size_t len) {
        const CSize size =
            len == n ? pDC->GetTextExtent(str)
                     : pDC->GetTextExtent(CString(bytes.data() + first, static_cast<int>(len)));
        width = std::max<long long>(width, size.cx);
        height += size.cy;
    };
    std::size_t start = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            addLine(start, i - start);
            // Skips the LF of a pair, which would otherwise add an empty line of its own.
            if (bytes[i] == '\r' && i + 1 < n && bytes[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    // A closing break starts no further line, so "A\r\n" is one line here, and an empty text gives
    // 0 by 0.
    if (start < n) {
        addLine(start, n - start);
    }
    width = std::min<long long>(width, TEXT_EXTENT_LIMIT);
    height = std::min<long long>(height, TEXT_EXTENT_LIMIT);
    return CSize(static_cast<int>(width), static_cast<int>(height));
}

bool HasLoneLineBreak(const CString& str) {
    // Layout runs on every paint: memchr hops from break to break.
    const std::string& bytes = str.Bytes();
    const char* const pBegin = bytes.data();
    const char* const pEnd = pBegin + bytes.size();
    for (const char* p = pBegin; (p = static_cast<const char*>(std::memchr(p, '\r', pEnd - p)));
         ++p) {
        // The end test must come first, since a CR as last byte has no successor to read.
        if (p + 1 == pEnd || p[1] != '\n') {
            return true;
        }
    }
    for (const char* p = pBegin; (p = static_cast<const char*>(std::memchr(p, '\n', pEnd - p)));
         ++p) {
        if (p == pBegin || p[-1] != '\r') {
            return true;
        }
    }
    return false;
}

bool HasLineBreak(const CString& str) {
    const std::string& bytes = str.Bytes();
    return std::memchr(bytes.data(), '\r', bytes.size()) ||
           std::memchr(bytes.data(), '\n', bytes.size());
}
