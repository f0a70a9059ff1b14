#pragma once

#include <QString>
#include <cstddef>
#include <string>

// The one place where code page 932 bytes meet Unicode. Everything else keeps the bytes.
namespace Cp932Codec {

// Bytes that do not form a valid code page 932 character become "?".
QString ToUnicode(const char* pData, std::size_t nLength);

// Converts whole characters from the front of at most nMaxBytes of the bytes (one character
// more when nMaxBytes cuts the first) and sets *pnUsed to the bytes taken. A text converted
// piece by piece this way gives what ToUnicode gives for all of it at once.
QString ToUnicodePiece(const char* pData, std::size_t nLength, std::size_t nMaxBytes,
                       std::size_t* pnUsed);

// Characters that code page 932 cannot hold become "?".
std::string FromUnicode(const QString& str);

// The first byte of a two-byte character. Trail bytes overlap ASCII ('\\', letters), so byte
// searches must step over whole characters.
constexpr bool IsLeadByte(char ch) {
    auto c = static_cast<unsigned char>(ch);
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

} // namespace Cp932Codec
