/*
 * Implements the code page 932 string over raw bytes: Unicode conversion is handed to Cp932Codec,
 * while searching and case-blind comparison walk the text from a character's start through
 * CharWidth. Positions and lengths are bytes throughout, so an index from Find can go straight
 * into Mid. The cutting methods do not look at character boundaries, and WholeCharacters repairs a
 * character cut at the end.
 */
#include "core/CString.h"

#include "core/Cp932Codec.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

CString CString::FromUtf8(const char* pszUtf8) {
    return FromUnicode(QString::fromUtf8(pszUtf8));
}

CString CString::FromUnicode(const QString& str) {
    return CString(Cp932Codec::FromUnicode(str));
}

QString CString::ToUnicode() const {
    return Cp932Codec::ToUnicode(m_str.data(), m_str.size());
}

namespace {

// Width in bytes of the character at p[i]; a lead byte at the very end stands alone.
std::size_t CharWidth(const std::string& str, std::size_t i) {
    return Cp932Codec::IsLeadByte(str[i]) && i + 1 < str.size() ? 2 : 1;
}

// nWidth must come from CharWidth at the same i: a width of 2 promises that str[i + 1] exists. "A"
// gives 0x61, the bytes 0x95 0x5C give 0x955C.
unsigned CharCodeNoCase(const std::string& str, std::size_t i, std::size_t nWidth) {
    auto c = static_cast<unsigned char>(str[i]);
    if (nWidth == 2) {
        return (unsigned{c} << 8) | static_cast<unsigned char>(str[i + 1]);
    }
    return (c >= 'A' && c <= 'Z') ? c + 32u : c;
}

} // namespace

CString CString::WholeCharacters() const {
    std::size_t i = 0;
    // Stops at the start of the last character instead of past it. Looking at the last byte alone
    // would not do, since a trail byte can have a lead byte's value.
    while (i < m_str.size() && i + CharWidth(m_str, i) < m_str.size()) {
        i += CharWidth(m_str, i);
    }
    if (i < m_str.size() && Cp932Codec::IsLeadByte(m_str[i]) && CharWidth(m_str, i) == 1) {
        CString str(*this);
        str.m_str[i] = '?';
        return str;
    }
    return *this;
}

int CString::CompareNoCase(const CString& other) const {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < m_str.size() && j < other.m_str.size()) {
        std::size_t wa = CharWidth(m_str, i);
        std::size_t wb = CharWidth(other.m_str, j);
        unsigned a = CharCodeNoCase(m_str, i, wa);
        unsigned b = CharCodeNoCase(other.m_str, j, wb);
        if (a != b) {
            return a < b ? -1 : 1;
        }
        i += wa;
        j += wb;
    }
    if (i == m_str.size() && j == other.m_str.size()) {
        return 0;
    }
    // One text is a prefix of the other, and the shorter sorts first.
    return i == m_str.size() ? -1 : 1;
}

int CString::Find(const CString& sub, int nStart) const {
    if (nStart < 0 || nStart > GetLength()) {
        return -1;
    }
    // An empty sub matches at once, so nStart itself is returned, even when it equals the length.
    const std::size_t nSub = sub.m_str.size();
    for (auto i = static_cast<std::size_t>(nStart); i + nSub <= m_str.size();
         i += CharWidth(m_str, i)) {
        if (m_str.compare(i, nSub, sub.m_str) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int CString::Find(char ch, int nStart) const {
    if (nStart < 0) {
        return -1;
    }
    for (auto i = static_cast<std::size_t>(nStart); i < m_str.size(); i += CharWidth(m_str, i)) {
        if (m_str[i] == ch) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int CString::ReverseFind(char ch) const {
    int nFound = -1;
    // Runs forward and keeps the last match, because going backwards a byte cannot be told to be a
    // trail byte.
    for (std::size_t i = 0; i < m_str.size(); i += CharWidth(m_str, i)) {
        if (m_str[i] == ch) {
            nFound = static_cast<int>(i);
        }
    }
    return nFound;
}

CString CString::Mid(int nFirst) const {
    if (nFirst < 0) {
        nFirst = 0;
    }
    return Mid(nFirst, GetLength() - nFirst);
}

CString CString::Mid(int nFirst, int nCount) const {
    if (nFirst < 0) {
        nFirst = 0;
    }
    // substr throws when the start lies past the end, and a negative count would turn into a huge
    // unsigned one. A count that is merely too large is cut to what remains.
    if (nFirst >= GetLength() || nCount <= 0) {
        return CString();
    }
    return CString(
        m_str.substr(static_cast<std::size_t>(nFirst), static_cast<std::size_t>(nCount)));
}

CString CString::Left(int nCount) const {
    return Mid(0, nCount);
}

CString CString::Right(int nCount) const {
    if (nCount <= 0) {
        return CString();
    }
    if (nCount >= GetLength()) {
        return *this;
    }
    return Mid(GetLength() - nCount, nCount);
}

namespace {

// Trail bytes start at 0x40, so a white-space byte is always a character of its own.
bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

void CString::TrimLeft() {
    std::size_t i = 0;
    while (i < m_str.size() && IsSpace(m_str[i])) {
        ++i;
    }
    m_str.erase(0, i);
}

void CString::TrimRight() {
    while (!m_str.empty() && IsSpace(m_str.back())) {
        m_str.pop_back();
    }
}

void CString::Format(const char* pszFormat, ...) {
    va_list args;
    va_start(args, pszFormat);
    va_list copy;
    // The measuring pass uses up its argument list, so it gets a copy and args stays fresh for the
    // second pass.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, pszFormat, copy);
    va_end(copy);
    if (n < 0) {
        m_str.clear();
    } else {
        // One byte more than n for the terminator, which assign then leaves out. Formatting into a
        // separate buffer lets an argument point into this string's own bytes.
        std::vector<char> buf(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(buf.data(), buf.size(), pszFormat, args);
        m_str.assign(buf.data(), static_cast<std::size_t>(n));
    }
    va_end(args);
}
