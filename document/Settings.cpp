/*
 * Reads and writes the program's settings in an ini file and decides where that file lives. The
 * file beside the executable is used if it can be written, otherwise one in the user's
 * configuration folder; in the second case the file beside the executable still supplies values
 * the user's file lacks. Readers go through CLayeredSettings, which picks the file key by key.
 * Writers change only the file at the path they are given, so the defaults are not copied into it.
 * Nothing is cached between calls: each read loads the files again.
 */
#include "document/Settings.h"

#include "core/CProfile.h"
#include "core/ModulePath.h"
#include "core/SystemError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace {

const char* const SECTION_CONFIG = "config";
const char* const SECTION_STEREOTYPE = "stereotype";

CString IntText(int n) {
    CString str;
    str.Format("%d", n);
    return str;
}

// ItemIndex is the inverse and must change together with this format.
CString ItemKey(int nIndex) {
    CString str;
    str.Format("item%d", nIndex);
    return str;
}

// n for a key that a lookup of "item%d" with n finds (letters in any case), else -1.
int ItemIndex(std::string_view key) {
    // "ITEM12" gives 12, while "item", "item07" and "item1x" give -1.
    constexpr std::string_view PREFIX = "item";
    // At most nine digits are let through, so the largest result is 999999999 and the sum below
    // cannot overflow an int.
    if (key.size() <= PREFIX.size() || key.size() > PREFIX.size() + 9) {
        return -1;
    }
    for (std::size_t i = 0; i < PREFIX.size(); ++i) {
        const char ch = key[i];
        if ((ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch + 32) : ch) != PREFIX[i]) {
            return -1;
        }
    }
    const std::string_view digits = key.substr(PREFIX.size());
    // "%d" writes no sign and no leading zero.
    if (digits.size() > 1 && digits.front() == '0') {
        return -1;
    }
    int n = 0;
    for (char ch : digits) {
        if (ch < '0' || ch > '9') {
            return -1;
        }
        n = n * 10 + (ch - '0');
    }
    return n;
}

// Changes a copy, so the caller's string keeps its case. Only ASCII letters are converted,
// independent of the locale.
CString Upper(CString str) {
    for (char& ch : str.Bytes()) {
        if (ch >= 'a' && ch <= 'z') {
            ch = static_cast<char>(ch - 32);
        }
    }
    return str;
}

// Makes strFolder and any missing parents; 0 or the errno of the mkdir that failed, so that a
// full disk is reported as such and not as the missing folder the write then meets.
int MakeFolders(const QString& strFolder, mode_t mode) {
    const QByteArray path = QFile::encodeName(strFolder);
    // A folder that is already there counts as success, also when another process makes it between
    // two steps here.
    if (::mkdir(path.constData(), mode) == 0 || errno == EEXIST) {
        return 0;
    }
    const QString strParent = QFileInfo(strFolder).absolutePath();
    // Only a missing parent is worth another try. The root is its own parent, and comparing the
    // two ends the recursion there.
    if (errno != ENOENT || strParent == strFolder) {
        return errno;
    }
    // Parents get the ordinary mode, narrowed by the umask; the caller's mode is for the last
    // folder only. With ~/.config missing, ~/.config is made with 0777 and ~/.config/tessera then
    // with 0700.
    if (const int nError = MakeFolders(strParent, 0777)) {
        return nError;
    }
    return ::mkdir(path.constData(), mode) == 0 || errno == EEXIST ? 0 : errno;
}

// The user's folder is made on the first write, readable by the user alone.
BOOL PrepareFolder(const QString& strIniPath, QString* pstrError) {
    // Folders for other paths are not created; if one is missing, the write that follows has to
    // fail and report it.
    if (strIniPath != GetUserIniPath()) {
        return TRUE;
    }
    const QString strFolder = QFileInfo(strIniPath).absolutePath();
    // An existing folder keeps the permissions it has.
    if (QFileInfo::exists(strFolder)) {
        return TRUE;
    }
    const int nError = MakeFolders(strFolder, 0700);
    if (nError != 0 && pstrError) {
        *pstrError = DescribeSystemError(nError);
    }
    return nError == 0 ? TRUE : FALSE;
}

// Several keys go into one save, so they persist together or not at all.
BOOL Commit(CProfile& profile, const QString& strIniPath, QString* pstrError) {
    // Without a change neither the folder nor the file is touched, and the call counts as a
    // success.
    if (!profile.IsModified()) {
        return TRUE;
    }
    return PrepareFolder(strIniPath, pstrError) && profile.Save(strIniPath, pstrError);
}

// For a single key. The folder comes first because the write needs it, and if that fails the write
// is not tried, so pstrError keeps the folder's error.
BOOL WriteOne(const CString& strSection, const CString& strKey, const CString& strValue,
              const QString& strIniPath, QString* pstrError) {
    return PrepareFolder(strIniPath, pstrError) &&
           WritePrivateProfileString(strSection, strKey, strValue, strIniPath, pstrError);
}

// A file's keys over its defaults' keys: a key the file has (even empty) wins.
class CLayeredSettings {
public:
    explicit CLayeredSettings(const QString& strIniPath) {
        m_file.Load(strIniPath);
        const QString strDefaults = GetIniDefaultsPath(strIniPath);
        // Stays false if the path has no defaults or they cannot be loaded; all lookups then go to
        // the file alone.
        m_bDefaults = !strDefaults.isEmpty() && m_defaults.Load(strDefaults);
    }
    // Chooses per key, not per section. With "gridSize=" in the file and "gridSize=8" in the
    // defaults, the file is chosen and the reader sees an empty value. If neither has the key, the
    // defaults are returned and the caller's default applies. The reference points into this
    // object and must not outlive it.
    const CProfile& Holder(const CString& strSection, const CString& strKey) const {
        CString strValue;
        return !m_bDefaults || m_file.Lookup(strSection, strKey, strValue) ? m_file : m_defaults;
    }
    CString GetString(const CString& strSection, const CString& strKey,
                      const CString& strDefault) const {
        return Holder(strSection, strKey).GetString(strSection, strKey, strDefault);
    }
    int GetInt(const CString& strSection, const CString& strKey, int nDefault) const {
        return Holder(strSection, strKey).GetInt(strSection, strKey, nDefault);
    }

private:
    CProfile m_file;
    CProfile m_defaults;
    bool m_bDefaults = false;
};

// Writers leave through here when loading fails, before Save, so that a file they could not read
// is not replaced by one holding just the new keys.
BOOL Unreadable(QString* pstrError) {
    if (pstrError) {
        *pstrError = DescribeUnreadableProfile();
    }
    return FALSE;
}

} // namespace

// "/opt/app/tessera.exe" gives "/opt/app/tessera.ini". In "/opt/v1.2/tessera" the last dot lies
// before the name, so the extension is appended: "/opt/v1.2/tessera.ini". An empty path gives a
// null string, which ChooseIniPath takes as no file beside the executable.
QString GetIniPath(const QString& strExePath) {
    if (strExePath.isEmpty()) {
        return QString();
    }
    qsizetype nName = strExePath.lastIndexOf(QLatin1Char('/')) + 1;
    qsizetype nDot = strExePath.lastIndexOf(QLatin1Char('.'));
    // A leading dot names a hidden file, not an extension.
    if (nDot > nName) {
        return strExePath.left(nDot) + QStringLiteral(".ini");
    }
    return strExePath + QStringLiteral(".ini");
}

// Writability is tested on every call, so the answer can change while the program runs if
// permissions do.
QString GetIniPath() {
    const QString strBeside = GetIniPath(GetModuleFileName());
    return ChooseIniPath(strBeside, CanWriteIniPath(strBeside), GetUserIniPath());
}

QString GetUserIniPath() {
    QString strBase = qEnvironmentVariable("XDG_CONFIG_HOME");
    // Unset, empty and relative values all fail this test and fall back to ~/.config.
    if (!QDir::isAbsolutePath(strBase)) {
        strBase = QDir::homePath() + QStringLiteral("/.config");
    }
    return strBase + QStringLiteral("/tessera/tessera.ini");
}

QString ChooseIniPath(const QString& strBesideExe, bool bBesideWritable,
                      const QString& strUserIni) {
    return !strBesideExe.isEmpty() && bBesideWritable ? strBesideExe : strUserIni;
}

bool CanWriteIniPath(const QString& strIniPath) {
    if (strIniPath.isEmpty()) {
        return false;
    }
    const QFileInfo info(strIniPath);
    // The safe writer puts a temporary file beside the target, so the folder must take one.
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    // Creating an entry in a folder takes both write and search permission. AT_EACCESS asks for
    // the effective user, whose rights the later write is subject to, instead of the real one. A
    // missing folder fails here too.
    if (::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) != 0) {
        return false;
    }
    // A missing file is fine, as it can be created. An existing one is tested by itself, because
    // replacing a file through a rename needs rights on the folder only and would ignore that the
    // file is read-only.
    return !info.exists() ||
           ::faccessat(AT_FDCWD, QFile::encodeName(strIniPath).constData(), W_OK, AT_EACCESS) == 0;
}

// Only the user's file has defaults. The second test keeps a file from being its own defaults when
// both paths are the same.
QString GetIniDefaultsPath(const QString& strIniPath) {
    const QString strBeside = GetIniPath(GetModuleFileName());
    return strIniPath == GetUserIniPath() && strBeside != strIniPath ? strBeside : QString();
}

// Loads the files for this one value. To read several that belong together, hold one
// CLayeredSettings, as ReadFont does.
CString ReadIniString(const QString& strIniPath, const CString& strSection, const CString& strKey,
                      const CString& strDefault) {
    return CLayeredSettings(strIniPath).GetString(strSection, strKey, strDefault);
}

// " PUML, ,Json" gives "puml" and "json". Order and duplicates are kept, and names are not checked
// against the known formats here.
QStringList ReadExportOnSave(const QString& strIniPath) {
    const CString str = ReadIniString(strIniPath, SECTION_CONFIG, "exportOnSave", "");
    QStringList names;
    for (const QString& strItem : str.ToUnicode().split(QLatin1Char(','))) {
        const QString strName = strItem.trimmed().toLower();
        if (!strName.isEmpty()) {
            names.append(strName);
        }
    }
    return names;
}

BOOL ReadEndLabels(const QString& strIniPath) {
    // Read as text: a number reader would take a mistyped value for 0 and hide every label.
    return ReadIniString(strIniPath, SECTION_CONFIG, "endLabels", "1").ToUnicode().trimmed() != "0"
               ? TRUE
               : FALSE;
}

int ReadGridSize(const QString& strIniPath) {
    bool bOk = false;
    const int n =
        ReadIniString(strIniPath, SECTION_CONFIG, "gridSize", "").ToUnicode().trimmed().toInt(&bOk);
    // Empty, mistyped and out-of-range values all give the default; a number outside the range is
    // not moved to the nearest limit.
    return bOk && n >= SETTINGS_MIN_GRID_SIZE && n <= SETTINGS_MAX_GRID_SIZE
               ? n
               : SETTINGS_DEFAULT_GRID_SIZE;
}

// A missing key means TRUE, but a key with other text, such as "1" or nothing, means FALSE. Case
// does not matter.
BOOL ReadUndoFinite(const QString& strIniPath) {
    CString str = ReadIniString(strIniPath, SECTION_CONFIG, "undo", "TRUE");
    return Upper(str) == "TRUE" ? TRUE : FALSE;
}

// No range is enforced here; the caller gets the number as read.
int ReadUndoMax(const QString& strIniPath) {
    return CLayeredSettings(strIniPath)
        .GetInt(SECTION_CONFIG, "undoMax", SETTINGS_DEFAULT_UNDO_MAX);
}

CSize ReadDefaultCanvasSize(const QString& strIniPath) {
    const CLayeredSettings profile(strIniPath);
    // Width and height are looked up separately, so one may come from the user's file and the
    // other from the defaults.
    return CSize(profile.GetInt(SECTION_CONFIG, "defaultScreenSizeX", SETTINGS_DEFAULT_CANVAS_CX),
                 profile.GetInt(SECTION_CONFIG, "defaultScreenSizeY", SETTINGS_DEFAULT_CANVAS_CY));
}

void ReadFont(const QString& strIniPath, int& nFontSize, CString& strFontName) {
    const CLayeredSettings profile(strIniPath);
    strFontName = profile.GetString(SECTION_CONFIG, "fontName", SETTINGS_DEFAULT_FONT_NAME);
    nFontSize = profile.GetInt(SECTION_CONFIG, "fontSize", SETTINGS_DEFAULT_FONT_SIZE);
}

// Appends to the caller's list without clearing it.
void ReadStereotypes(const QString& strIniPath, CStringList& stereotypes) {
    // The list is one value: the user's own list, once it has one, replaces the defaults'.
    const CLayeredSettings layered(strIniPath);
    // The first key decides for the whole list, so entries of two files are not mixed. An empty
    // item0 in the user's file also counts, which lets a user have no stereotypes although the
    // defaults list some. The reference lives in layered, which must stay in scope.
    const CProfile& profile = layered.Holder(SECTION_STEREOTYPE, ItemKey(0));
    // One pass over the section instead of a search for each key; the first of equal keys
    // wins, as a lookup finds it.
    std::unordered_map<int, CString> names;
    profile.ForEachKey(SECTION_STEREOTYPE, [&names](std::string_view key, const CString& value) {
        const int nIndex = ItemIndex(key);
        if (nIndex >= 0) {
            names.try_emplace(nIndex, value);
        }
    });
    // Stops at the first missing or empty item: with item0, item1 and item3 stored, only the first
    // two are returned.
    for (int i = 0;; ++i) {
        auto it = names.find(i);
        if (it == names.end() || it->second.IsEmpty()) {
            break;
        }
        stereotypes.AddTail(it->second);
    }
}

BOOL WriteUndoFinite(const QString& strIniPath, BOOL bFinite, QString* pstrError) {
    return WriteOne(SECTION_CONFIG, "undo", bFinite ? "TRUE" : "FALSE", strIniPath, pstrError);
}

BOOL WriteUndoMax(const QString& strIniPath, int nMax, QString* pstrError) {
    return WriteIniInt(strIniPath, SECTION_CONFIG, "undoMax", nMax, pstrError);
}

// Both keys are set in memory and saved at once, so a failed save cannot leave a new width with an
// old height.
BOOL WriteDefaultCanvasSize(const QString& strIniPath, int cx, int cy, QString* pstrError) {
    CProfile profile;
    if (!profile.Load(strIniPath)) {
        return Unreadable(pstrError);
    }
    profile.SetString(SECTION_CONFIG, "defaultScreenSizeX", IntText(cx));
    profile.SetString(SECTION_CONFIG, "defaultScreenSizeY", IntText(cy));
    return Commit(profile, strIniPath, pstrError);
}

BOOL WriteFont(const QString& strIniPath, int nFontSize, const CString& strFontName,
               QString* pstrError) {
    CProfile profile;
    if (!profile.Load(strIniPath)) {
        return Unreadable(pstrError);
    }
    // A name that cannot be stored ends the call before anything is saved, so the old size stays
    // in the file as well.
    if (!profile.SetString(SECTION_CONFIG, "fontName", strFontName)) {
        if (pstrError) {
            *pstrError = DescribeUnwritableValue();
        }
        return FALSE;
    }
    profile.SetString(SECTION_CONFIG, "fontSize", IntText(nFontSize));
    return Commit(profile, strIniPath, pstrError);
}

// Blank names are skipped without an error, so TRUE does not mean that every name was stored.
BOOL WriteStereotypes(const QString& strIniPath, const CStringList& stereotypes,
                      QString* pstrError) {
    CProfile profile;
    if (!profile.Load(strIniPath)) {
        return Unreadable(pstrError);
    }
    std::vector<std::pair<CString, CString>> entries;
    for (POSITION pos = stereotypes.GetHeadPosition(); pos;) {
        CString strName = stereotypes.GetNext(pos);
        CString strTrimmed = strName;
        strTrimmed.Trim();
        // Names with line breaks cannot be stored; those are left out as well.
        const CString strKey = ItemKey(static_cast<int>(entries.size()));
        if (!strTrimmed.IsEmpty() && CProfile::CanStore(SECTION_STEREOTYPE, strKey, strName)) {
            entries.emplace_back(strKey, strName);
        }
    }
    // The empty value ends the list; higher keys from a longer list stay, unread.
    entries.emplace_back(ItemKey(static_cast<int>(entries.size())), CString(""));
    profile.SetStrings(SECTION_STEREOTYPE, entries);
    return Commit(profile, strIniPath, pstrError);
}

// The value is written without a range check; limits are up to the caller or the matching reader.
BOOL WriteIniInt(const QString& strIniPath, const CString& strSection, const CString& strKey, int n,
                 QString* pstrError) {
    return WriteOne(strSection, strKey, IntText(n), strIniPath, pstrError);
}
