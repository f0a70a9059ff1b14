#pragma once

#include "core/NoRestrictWarning.h"

#include <QString>
#include <compare>
#include <string>

// A byte string in code page 932. Files, clipboard data and snapshots carry these bytes
// unchanged; conversion to Unicode happens only where text meets the user interface.
class CString {
public:
    CString() = default;
    CString(const char* psz) : m_str(psz ? psz : "") {}
    CString(const char* pch, int nLength)
        : m_str(pch && nLength > 0 ? std::string(pch, static_cast<std::size_t>(nLength))
                                   : std::string()) {}
    CString(char ch, int nRepeat = 1)
        : m_str(nRepeat > 0 ? static_cast<std::size_t>(nRepeat) : 0, ch) {}
    explicit CString(std::string str) : m_str(std::move(str)) {}

    // Literals in our sources are UTF-8; resources use this to reach code page 932.
    static CString FromUtf8(const char* pszUtf8);
    static CString FromUnicode(const QString& str);
    QString ToUnicode() const;
    // The same bytes, but a lead byte that ends the text alone becomes "?": what is appended
    // for display (a closing bracket) would otherwise be read as its trail byte and vanish.
    CString WholeCharacters() const;

    int GetLength() const { return static_cast<int>(m_str.size()); }
    bool IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }
    const char* GetString() const { return m_str.c_str(); }
    const std::string& Bytes() const { return m_str; }
    std::string& Bytes() { return m_str; }
    char GetAt(int nIndex) const { return m_str[static_cast<std::size_t>(nIndex)]; }
    char operator[](int nIndex) const { return GetAt(nIndex); }

    CString& operator=(const char* psz) {
        TESSERA_NO_RESTRICT_WARNING_BEGIN
        m_str = psz ? psz : "";
        TESSERA_NO_RESTRICT_WARNING_END
        return *this;
    }
    CString& operator+=(const CString& str) {
        m_str += str.m_str;
        return *this;
    }
    CString& operator+=(const char* psz) {
        m_str += psz ? psz : "";
        return *this;
    }
    CString& operator+=(char ch) {
        m_str += ch;
        return *this;
    }
    friend CString operator+(const CString& a, const CString& b) {
        return CString(a.m_str + b.m_str);
    }
    friend CString operator+(const CString& a, const char* b) {
        return CString(a.m_str + (b ? b : ""));
    }
    friend CString operator+(const char* a, const CString& b) {
        return CString((a ? a : "") + b.m_str);
    }

    bool operator==(const CString& other) const = default;
    std::strong_ordering operator<=>(const CString& other) const = default;
    bool operator==(const char* psz) const { return m_str == (psz ? psz : ""); }

    int Compare(const CString& other) const { return m_str.compare(other.m_str); }
    // ASCII letters only: code page 932 trail bytes must never be folded. Orders by
    // character codes, a two-byte character counting as lead * 256 + trail.
    int CompareNoCase(const CString& other) const;
    // Searches match whole characters only, never inside a two-byte character whose trail
    // byte happens to equal the sought one ("表" ends in '\'). nStart counts bytes and is
    // taken as the start of a character.
    int Find(const CString& sub, int nStart = 0) const;
    int Find(char ch, int nStart = 0) const;
    int ReverseFind(char ch) const;
    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    CString Left(int nCount) const;
    CString Right(int nCount) const;
    void TrimLeft();
    void TrimRight();
    void Trim() {
        TrimRight();
        TrimLeft();
    }
    // printf-style, for numbers in resources and messages.
    void Format(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));

private:
    std::string m_str;
};
