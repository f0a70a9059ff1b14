/*
 * Stores text as code page 932 bytes and converts to and from Unicode only through Cp932Codec.
 * Lengths and positions count bytes, so a double-byte character counts as two. Left and Right are
 * built on Mid, which clamps its range.
 */
#include "platform/CString.h"

#include "platform/Cp932Codec.h"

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

int CString::CompareNoCase(const CString& other) const {
    // Folds only A to Z, independent of the locale.
    auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; };
    std::size_t n = std::min(m_str.size(), other.m_str.size());
    for (std::size_t i = 0; i < n; ++i) {
        int a = lower(static_cast<unsigned char>(m_str[i]));
        int b = lower(static_cast<unsigned char>(other.m_str[i]));
        if (a != b) {
            return a < b ? -1 : 1;
        }
    }
    // With an equal common prefix the shorter string sorts first: "ab" comes before "ABC".
    if (m_str.size() == other.m_str.size()) {
        return 0;
    }
    return m_str.size() < other.m_str.size() ? -1 : 1;
}

int CString::Find(const CString& sub, int nStart) const {
    // A start equal to the length is accepted; only an empty sub can be found there.
    if (nStart < 0 || nStart > GetLength()) {
        return -1;
    }
    std::size_t pos = m_str.find(sub.m_str, static_cast<std::size_t>(nStart));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(char ch, int nStart) const {
    if (nStart < 0 || nStart > GetLength()) {
        return -1;
    }
    std::size_t pos = m_str.find(ch, static_cast<std::size_t>(nStart));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

// A negative nFirst makes the count larger than the string, which the other overload absorbs: at
// length 5, Mid(-2) asks for 7 bytes from 0 and gets all 5.
CString CString::Mid(int nFirst) const { return Mid(nFirst, GetLength() - nFirst); }

CString CString::Mid(int nFirst, int nCount) const {
    if (nFirst < 0) {
        nFirst = 0;
    }
    if (nFirst >= GetLength() || nCount <= 0) {
        return CString();
    }
    return CString(m_str.substr(static_cast<std::size_t>(nFirst), static_cast<std::size_t>(nCount)));
}

CString CString::Left(int nCount) const { return Mid(0, nCount); }

CString CString::Right(int nCount) const {
    if (nCount <= 0) {
        return CString();
    }
    if (nCount >= GetLength()) {
        return *this;
    }
    return Mid(GetLength() - nCount, nCount);
}

void CString::TrimLeft() {
    std::size_t i = 0;
    while (i < m_str.size() && (m_str[i] == ' ' || m_str[i] == '\t' || m_str[i] == '\r' || m_str[i] == '\n')) {
        ++i;
    }
    m_str.erase(0, i);
}

void CString::TrimRight() {
    while (!m_str.empty()) {
        char c = m_str.back();
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            break;
        }
        m_str.pop_back();
    }
}

void CString::Format(const char* pszFormat, ...) {
    va_list args;
    va_start(args, pszFormat);
    // Measuring consumes an argument list, so the first pass runs on a copy and args stays fresh
    // for the second.
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, pszFormat, copy);
    va_end(copy);
    if (n < 0) {
        m_str.clear();
    } else {
        // One extra byte for the terminating null, which n does not count.
        std::vector<char> buf(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(buf.data(), buf.size(), pszFormat, args);
        // The old bytes stay intact until the result is complete, so an argument may point into
        // this string.
        m_str.assign(buf.data(), static_cast<std::size_t>(n));
    }
    va_end(args);
}
