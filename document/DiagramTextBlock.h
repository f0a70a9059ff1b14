#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CTesseraDoc;

// Where the diagram text says one element: its first line (1-based), how many lines, and a
// hash of exactly those bytes. A reader that finds the same bytes there knows the element was
// not edited by hand. nLines 0: the text does not say it at all.
struct CTextSpan {
    int nFirstLine = 0;
    int nLines = 0;
    std::uint32_t nHash = 0;
};

// The spans of every element, in document order.
struct CTextSpans {
    std::vector<CTextSpan> icons;
    std::vector<CTextSpan> links;
    std::vector<CTextSpan> comments;
};

// FNV-1a of the bytes, which the readers compute again on the lines they read.
std::uint32_t TextSpanHash(const char* pData, std::size_t nSize);

// Appends, one comment line each, what a diagram text cannot hold so that reading it back
// gives the same document: canvas size; each element's stored fields (texts as base64 of their
// code page 932 bytes), rectangles and points; and where the text says each element. Lines
// start with strPrefix ("'" or "%%") and the word "tessera".
void AppendLayoutBlock(std::string& out, const std::string& strPrefix, const CTesseraDoc& doc,
                       const CTextSpans& spans);

// The word after the comment sign that marks the block's lines.
constexpr const char* LAYOUT_BLOCK_WORD = "tessera";
constexpr int LAYOUT_BLOCK_VERSION = 1;
