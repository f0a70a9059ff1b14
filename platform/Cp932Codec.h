#pragma once

#include <QString>
#include <string>

// The one place where code page 932 bytes meet Unicode. Everything else keeps the bytes.
namespace Cp932Codec {

// Bytes that do not form a valid code page 932 character become "?".
QString ToUnicode(const char* pData, std::size_t nLength);

// Characters that code page 932 cannot hold become "?".
std::string FromUnicode(const QString& str);

} // namespace Cp932Codec
