#pragma once

#include "core/CString.h"
#include "core/Types.h"

#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A private profile file ("[section]" lines followed by "key=value" lines) held as its raw
// lines, so that changing one key leaves every other byte of the file as it was. Sections
// and keys compare without regard to ASCII case; values are code page 932 bytes.
class CProfile {
public:
    // Values longer than this are cut, as a 256-byte read buffer would cut them.
    static constexpr int PROFILE_MAX_VALUE = 255;

    // A missing file loads as empty; FALSE when the file exists but cannot be read.
    BOOL Load(const QString& strPath);

    // The first matching key of the first matching section: TRUE and the value, trimmed and
    // without one pair of enclosing quotes, at most PROFILE_MAX_VALUE bytes.
    BOOL Lookup(const CString& strSection, const CString& strKey, CString& strValue) const;
    CString GetString(const CString& strSection, const CString& strKey,
                      const CString& strDefault) const;
    // Leading decimal digits with an optional sign; the default when the key is missing or
    // its value is empty.
    int GetInt(const CString& strSection, const CString& strKey, int nDefault) const;
    // Every key of the first matching section in file order, with its value as Lookup gives
    // it, in one pass: reading many keys this way costs no search per key.
    void ForEachKey(const CString& strSection,
                    const std::function<void(std::string_view, const CString&)>& fn) const;

    // Replaces the first matching key or adds it (and the section) in memory. FALSE, with
    // nothing changed, for names or values that would break the file's line structure.
    BOOL SetString(const CString& strSection, const CString& strKey, const CString& strValue);
    // Many keys of one section at once, in one pass, each as SetString would set it; FALSE,
    // with nothing changed, when any of them cannot be stored.
    BOOL SetStrings(const CString& strSection,
                    const std::vector<std::pair<CString, CString>>& entries);
    static BOOL CanStore(const CString& strSection, const CString& strKey, const CString& strValue);

    BOOL IsModified() const { return m_bModified; }
    // Writes through a temporary file beside the target, so a failure leaves the old file
    // whole. FALSE, and why in pstrError, when the file is read-only, the folder cannot take
    // it or the disk is full.
    BOOL Save(const QString& strPath, QString* pstrError = nullptr) const;

private:
    int FindSection(const CString& strSection) const;
    int FindKey(int nSection, const CString& strKey) const;
    // Every key line of the section at nSection (none when negative), with its raw value.
    void
    ForEachKeyLine(int nSection,
                   const std::function<void(int, std::string_view, std::string_view)>& fn) const;
    int SectionEnd(int nSection) const;
    void TerminateLine(int nLine);

    // Each line with its own line end, so untouched lines are written back unchanged.
    std::vector<std::string> m_lines;
    std::string m_strEol = "\r\n";
    BOOL m_bModified = FALSE;
};

// The system's profile functions, on a file given by its full path.
CString GetPrivateProfileString(const CString& strSection, const CString& strKey,
                                const CString& strDefault, const QString& strFile);
int GetPrivateProfileInt(const CString& strSection, const CString& strKey, int nDefault,
                         const QString& strFile);
// Creates the file and the section when missing; FALSE, with the file unchanged, when it
// cannot be written.
BOOL WritePrivateProfileString(const CString& strSection, const CString& strKey,
                               const CString& strValue, const QString& strFile,
                               QString* pstrError = nullptr);
// Why a settings write failed when the file could not be read first, or the value cannot be
// stored on one line.
QString DescribeUnreadableProfile();
QString DescribeUnwritableValue();
