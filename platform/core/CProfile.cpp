#include "core/CProfile.h"

#include "core/CCatalogue.h"

#include "core/CSafeFile.h"
#include "core/FileRead.h"
#include "core/NoRestrictWarning.h"

#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <new>
#include <string_view>
#include <unordered_map>

namespace {

bool IsLeadByte(char ch) {
    // Where char is signed, the byte 0x81 would compare as -127 and miss both ranges; the cast
    // prevents that.
    auto c = static_cast<unsigned char>(ch);
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// Independent of the locale: 'A' (65) becomes 'a' (97), and bytes outside A to Z pass through.
char FoldAscii(char ch) {
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch + 32) : ch;
}

// Folds ASCII letters only, and never the trail byte of a double-byte character, which may
// fall in the letter range.
bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (IsLeadByte(a[i])) {
            // Both bytes of a double-byte character must match exactly. The length check covers a
            // lead byte that ends the string with no partner.
            if (a[i] != b[i] || (i + 1 < a.size() && a[i + 1] != b[i + 1])) {
                return false;
            }
            ++i;
        } else if (FoldAscii(a[i]) != FoldAscii(b[i])) {
            return false;
        }
    }
    return true;
}

// Finds a single-byte character, skipping double-byte characters whose trail byte may equal it.
bool ContainsChar(std::string_view s, char ch) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (IsLeadByte(s[i])) {
            ++i;
        } else if (s[i] == ch) {
            return true;
        }
    }
    return false;
}

bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t';
}

std::string_view TrimLeft(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) {
        s.remove_prefix(1);
    }
    return s;
}

std::string_view Trim(std::string_view s) {
    s = TrimLeft(s);
    while (!s.empty() && IsBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// The line without its line end (LF or CR LF).
std::string_view Content(const std::string& line) {
    std::string_view s(line);
    if (!s.empty() && s.back() == '\n') {
        s.remove_suffix(1);
        if (!s.empty() && s.back() == '\r') {
            s.remove_suffix(1);
        }
    }
    return s;
}

// Accepts a line whose first non-blank character is an opening bracket. The name runs to the last
// closing bracket and is trimmed, and text behind that bracket is ignored: "[ Main ] x" gives
// "Main". The name is a view into the line and lives only as long as the line is unchanged.
bool ParseSection(std::string_view content, std::string_view& name) {
    content = TrimLeft(content);
    if (content.empty() || content.front() != '[') {
        return false;
    }
    std::size_t close = content.rfind(']');
    if (close == std::string_view::npos || close == 0) {
        return false;
    }
    name = Trim(content.substr(1, close - 1));
    return true;
}

// Splits at the first equals sign, so "a = b=c" gives key "a" and value "b=c". Comment lines,
// section lines and lines without an equals sign are no keys. Both results are views into the
// line.
bool ParseKey(std::string_view content, std::string_view& key, std::string_view& value) {
    content = TrimLeft(content);
    if (content.empty() || content.front() == ';' || content.front() == '[') {
        return false;
    }
    std::size_t eq = content.find('=');
    if (eq == std::string_view::npos) {
        return false;
    }
    key = Trim(content.substr(0, eq));
    value = Trim(content.substr(eq + 1));
    return true;
}

// Cuts to the read buffer's size without splitting a double-byte character.
CString CutValue(std::string_view s) {
    if (s.size() > static_cast<std::size_t>(CProfile::PROFILE_MAX_VALUE)) {
        std::size_t n = 0;
        // Steps by whole characters. If the limit were 5 and a double-byte character began at
        // offset 4, it would end at 6, so the cut falls at 4 and drops both its bytes.
        while (n < s.size()) {
            std::size_t step = IsLeadByte(s[n]) ? 2 : 1;
            if (n + step > static_cast<std::size_t>(CProfile::PROFILE_MAX_VALUE)) {
                break;
            }
            n += step;
        }
        s = s.substr(0, n);
    }
    return CString(std::string(s));
}

// The value as read: without one pair of enclosing quotes, cut to the read buffer.
CString StoredValue(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        // Only the outer pair goes, and only if both quotes are the same kind. Blanks inside the
        // quotes survive, which is how a value can keep leading or trailing ones.
        value = value.substr(1, value.size() - 2);
    }
    return CutValue(value);
}

bool HasLineBreak(std::string_view s) {
    return s.find('\r') != std::string_view::npos || s.find('\n') != std::string_view::npos;
}

} // namespace

BOOL CProfile::Load(const QString& strPath) {
    m_lines.clear();
    m_strEol = "\r\n";
    m_bModified = FALSE;

    if (!QFile::exists(strPath)) {
        return TRUE;
    }
    // A FIFO, a device or a file too large for settings reads as unreadable, never waits.
    QByteArray data;
    if (!ReadRegularFile(strPath, READ_MAX_PROFILE_SIZE, data).isEmpty()) {
        return FALSE;
    }

    std::string_view all(data.constData(), static_cast<std::size_t>(data.size()));
    std::size_t firstLf = all.find('\n');
    if (firstLf != std::string_view::npos && (firstLf == 0 || all[firstLf - 1] != '\r')) {
        TESSERA_NO_RESTRICT_WARNING_BEGIN
        m_strEol = "\n";
        TESSERA_NO_RESTRICT_WARNING_END
    }
    try {
        while (!all.empty()) {
            std::size_t lf = all.find('\n');
            std::size_t n = (lf == std::string_view::npos) ? all.size() : lf + 1;
            m_lines.emplace_back(all.substr(0, n));
            all.remove_prefix(n);
        }
    } catch (const std::bad_alloc&) {
        m_lines.clear();
        return FALSE;
    }
    return TRUE;
}

// Returns the index of the first matching header, or -1. A later section of the same name is
// therefore not reached by lookups or setters.
int CProfile::FindSection(const CString& strSection) const {
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        std::string_view name;
        if (ParseSection(Content(m_lines[i]), name) && EqualNoCase(name, strSection.Bytes())) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Searches from the line after the header up to the next header. nSection must be a valid index
// from FindSection; callers sort out -1 beforehand. The first of several equal keys wins.
int CProfile::FindKey(int nSection, const CString& strKey) const {
    for (std::size_t i = static_cast<std::size_t>(nSection) + 1; i < m_lines.size(); ++i) {
        std::string_view content = Content(m_lines[i]);
        std::string_view name, value;
        if (ParseSection(content, name)) {
            break;
        }
        if (ParseKey(content, name, value) && EqualNoCase(name, strKey.Bytes())) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Where a new key of the section goes: after its last non-blank line, so the blank lines
// that separate it from the next section stay after it.
int CProfile::SectionEnd(int nSection) const {
    // Starting right behind the header covers a section with no entries. With the header at 0,
    // "a=1" at 1, a blank line at 2 and the next header at 3, the result is 2.
    int nEnd = nSection + 1;
    for (std::size_t i = static_cast<std::size_t>(nSection) + 1; i < m_lines.size(); ++i) {
        std::string_view content = Content(m_lines[i]);
        std::string_view name;
        if (ParseSection(content, name)) {
            break;
        }
        if (!Trim(content).empty()) {
            nEnd = static_cast<int>(i) + 1;
        }
    }
    return nEnd;
}

// Needed before anything is inserted after a line: the file's last line may lack its line end, and
// the new text would otherwise run on in the same line.
void CProfile::TerminateLine(int nLine) {
    std::string& line = m_lines[static_cast<std::size_t>(nLine)];
    if (line.empty() || line.back() != '\n') {
        line += m_strEol;
    }
}

BOOL CProfile::Lookup(const CString& strSection, const CString& strKey, CString& strValue) const {
    int nSection = FindSection(strSection);
    int nKey = nSection < 0 ? -1 : FindKey(nSection, strKey);
    if (nKey < 0) {
        return FALSE;
    }
    std::string_view name, value;
    // The line is known to parse, since FindKey has just matched it; this second pass only fetches
    // the value.
    ParseKey(Content(m_lines[static_cast<std::size_t>(nKey)]), name, value);
    strValue = StoredValue(value);
    return TRUE;
}

// Calls fn with the line index, key and raw value of each key line in the section. The views point
// into m_lines, so fn must not change the lines. A negative section means there is nothing to
// visit.
void CProfile::ForEachKeyLine(
    int nSection, const std::function<void(int, std::string_view, std::string_view)>& fn) const {
    if (nSection < 0) {
        return;
    }
    for (std::size_t i = static_cast<std::size_t>(nSection) + 1; i < m_lines.size(); ++i) {
        std::string_view content = Content(m_lines[i]);
        std::string_view name, value;
        if (ParseSection(content, name)) {
            break;
        }
        if (ParseKey(content, name, value)) {
            fn(static_cast<int>(i), name, value);
        }
    }
}

// Unlike Lookup, this reports a repeated key once for every line it stands on. Values arrive
// unquoted and cut, as GetString would return them.
void CProfile::ForEachKey(const CString& strSection,
                          const std::function<void(std::string_view, const CString&)>& fn) const {
    ForEachKeyLine(FindSection(strSection),
                   [&fn](int, std::string_view name, std::string_view value) {
                       fn(name, StoredValue(value));
                   });
}

CString CProfile::GetString(const CString& strSection, const CString& strKey,
                            const CString& strDefault) const {
    CString strValue;
    if (Lookup(strSection, strKey, strValue)) {
        return strValue;
    }
    // The default is cut to the same limit as a stored value, but its quotes are kept.
    return CutValue(strDefault.Bytes());
}

// Reads an optional sign and the digits that follow, stopping at the first other character: "12px"
// gives 12 and "abc" gives 0. The default is used only when the key is missing or its value is
// empty.
int CProfile::GetInt(const CString& strSection, const CString& strKey, int nDefault) const {
    CString strValue;
    if (!Lookup(strSection, strKey, strValue) || strValue.IsEmpty()) {
        return nDefault;
    }
    const std::string& s = strValue.Bytes();
    std::size_t i = 0;
    bool bNegative = false;
    // Index 0 exists because an empty value has already returned.
    if (s[i] == '+' || s[i] == '-') {
        bNegative = s[i] == '-';
        ++i;
    }
    // Unsigned arithmetic wraps as the system's reader does, without overflow.
    std::uint32_t n = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        // Keeps the low 32 bits: 4294967297 ends up as 1.
        n = n * 10u + static_cast<std::uint32_t>(s[i] - '0');
    }
    if (bNegative) {
        n = 0u - n;
    }
    return static_cast<int>(n);
}

// Tells whether an entry can be written and found again. The order of the tests matters: front()
// on the trimmed key is reached only after the key is known not to be blank.
BOOL CProfile::CanStore(const CString& strSection, const CString& strKey, const CString& strValue) {
    std::string_view section = strSection.Bytes();
    std::string_view key = strKey.Bytes();
    // A line break would inject lines of its own; these names could never be found again.
    return !(Trim(section).empty() || HasLineBreak(section) || ContainsChar(section, ']') ||
             Trim(key).empty() || HasLineBreak(key) || ContainsChar(key, '=') ||
             TrimLeft(key).front() == ';' || TrimLeft(key).front() == '[' ||
             HasLineBreak(strValue.Bytes()));
}

// Writes several entries into one section. Existing keys are changed in place, new ones are
// gathered and inserted together at the end, and a key repeated in the list ends with its last
// value.
BOOL CProfile::SetStrings(const CString& strSection,
                          const std::vector<std::pair<CString, CString>>& entries) {
    // All entries are checked before the first change, so a refused one leaves the profile
    // untouched.
    for (const auto& [strKey, strValue] : entries) {
        if (!CanStore(strSection, strKey, strValue)) {
            return FALSE;
        }
    }
    // One pass over the section finds every existing key, so a long list costs no search
    // and no insertion per key.
    const int nSection = FindSection(strSection);
    std::unordered_map<std::string, int> lineOfKey;
    // Keys equal under EqualNoCase fold to the same string.
    auto folded = [](std::string_view key) {
        std::string s(key);
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (IsLeadByte(s[i])) {
                ++i;
            } else {
                s[i] = FoldAscii(s[i]);
            }
        }
        return s;
    };
    ForEachKeyLine(nSection, [&](int nLine, std::string_view name, std::string_view) {
        // emplace keeps the first line for a repeated key, the same one FindKey would choose.
        lineOfKey.emplace(folded(name), nLine);
    });
    std::vector<std::string> added;
    std::unordered_map<std::string, std::size_t> addedOfKey;
    for (const auto& [strKey, strValue] : entries) {
        const std::string strFolded = folded(strKey.Bytes());
        std::string_view value = strValue.Bytes();
        if (auto it = lineOfKey.find(strFolded); it != lineOfKey.end()) {
            // The stored index is still right because no line is inserted until this loop is over.
            std::string& line = m_lines[static_cast<std::size_t>(it->second)];
            std::string_view content = Content(line);
            std::string_view oldKey, oldValue;
            ParseKey(content, oldKey, oldValue);
            if (oldValue != value) {
                // Copied before the assignment below, which replaces the text that content and
                // oldKey point into.
                std::string strEol = line.substr(content.size());
                line = std::string(oldKey) + "=" + std::string(value) + strEol;
                m_bModified = TRUE;
            }
        } else if (auto at = addedOfKey.find(strFolded); at != addedOfKey.end()) {
            std::string& line = added[at->second];
            // The key cannot contain an equals sign, as CanStore refused that, so the first one is
            // the separator.
            line = line.substr(0, line.find('=') + 1) + std::string(value) + m_strEol;
        } else {
            addedOfKey.emplace(strFolded, added.size());
            added.push_back(std::string(strKey.Bytes()) + "=" + std::string(value) + m_strEol);
        }
    }
    // Only changes in place, if any, were made, and those have already set the modified flag.
    if (added.empty()) {
        return TRUE;
    }
    if (nSection < 0) {
        if (!m_lines.empty()) {
            TerminateLine(static_cast<int>(m_lines.size()) - 1);
        }
        m_lines.push_back("[" + std::string(strSection.Bytes()) + "]" + m_strEol);
        m_lines.insert(m_lines.end(), added.begin(), added.end());
    } else {
        const int nAt = SectionEnd(nSection);
        // nAt is at least one past the header, so the line before it always exists.
        TerminateLine(nAt - 1);
        m_lines.insert(m_lines.begin() + nAt, added.begin(), added.end());
    }
    m_bModified = TRUE;
    return TRUE;
}

BOOL CProfile::SetString(const CString& strSection, const CString& strKey,
                         const CString& strValue) {
    if (!CanStore(strSection, strKey, strValue)) {
        return FALSE;
    }
    std::string_view section = strSection.Bytes();
    std::string_view key = strKey.Bytes();
    std::string_view value = strValue.Bytes();

    std::string strLine = std::string(key) + "=" + std::string(value);
    int nSection = FindSection(strSection);
    if (nSection < 0) {
        if (!m_lines.empty()) {
            TerminateLine(static_cast<int>(m_lines.size()) - 1);
        }
        TESSERA_NO_RESTRICT_WARNING_BEGIN
        m_lines.push_back("[" + std::string(section) + "]" + m_strEol);
        TESSERA_NO_RESTRICT_WARNING_END
        m_lines.push_back(strLine + m_strEol);
        m_bModified = TRUE;
        return TRUE;
    }

    int nKey = FindKey(nSection, strKey);
    if (nKey >= 0) {
        std::string& line = m_lines[static_cast<std::size_t>(nKey)];
        std::string_view content = Content(line);
        std::string_view oldKey, oldValue;
        ParseKey(content, oldKey, oldValue);
        if (oldValue == value) {
            return TRUE;
        }
        // The stored spelling of the key stays; the line keeps its own line end.
        std::string strEol = line.substr(content.size());
        line = std::string(oldKey) + "=" + std::string(value) + strEol;
        m_bModified = TRUE;
        return TRUE;
    }

    int nAt = SectionEnd(nSection);
    TerminateLine(nAt - 1);
    m_lines.insert(m_lines.begin() + nAt, strLine + m_strEol);
    m_bModified = TRUE;
    return TRUE;
}

BOOL CProfile::Save(const QString& strPath, QString* pstrError) const {
    // Read-only files, folders and targets that are not files are refused by CSafeFile.
    CSafeFile file(strPath);
    bool bWritten = file.Open();
    // Stops at the first failed write; Commit is then not called, and the error text is taken from
    // the file object.
    for (std::size_t i = 0; bWritten && i < m_lines.size(); ++i) {
        bWritten = file.Write(m_lines[i].data(), static_cast<qint64>(m_lines[i].size()));
    }
    if (bWritten && file.Commit()) {
        return TRUE;
    }
    if (pstrError) {
        *pstrError = file.ErrorString();
    }
    return FALSE;
}

// Loads the file anew on each call. An unreadable file gives the default, just as a missing key
// does.
CString GetPrivateProfileString(const CString& strSection, const CString& strKey,
                                const CString& strDefault, const QString& strFile) {
    CProfile profile;
    if (!profile.Load(strFile)) {
        return CutValue(strDefault.Bytes());
    }
    return profile.GetString(strSection, strKey, strDefault);
}

int GetPrivateProfileInt(const CString& strSection, const CString& strKey, int nDefault,
                         const QString& strFile) {
    CProfile profile;
    if (!profile.Load(strFile)) {
        return nDefault;
    }
    return profile.GetInt(strSection, strKey, nDefault);
}

BOOL WritePrivateProfileString(const CString& strSection, const CString& strKey,
                               const CString& strValue, const QString& strFile,
                               QString* pstrError) {
    CProfile profile;
    // Giving up here matters: after a failed load the profile is empty, and saving it would
    // replace the file's contents with this one entry.
    if (!profile.Load(strFile)) {
        if (pstrError) {
            *pstrError = DescribeUnreadableProfile();
        }
        return FALSE;
    }
    if (!profile.SetString(strSection, strKey, strValue)) {
        if (pstrError) {
            *pstrError = DescribeUnwritableValue();
        }
        return FALSE;
    }
    // The value was already there, so the file is not rewritten and success does not depend on it
    // being writable.
    if (!profile.IsModified()) {
        return TRUE;
    }
    return profile.Save(strFile, pstrError);
}

QString DescribeUnreadableProfile() {
    return Tr("settings.unreadable");
}

QString DescribeUnwritableValue() {
    return Tr("settings.valueHasLineBreak");
}
