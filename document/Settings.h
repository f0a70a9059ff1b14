#pragma once

#include "core/CSize.h"
#include "core/CString.h"
#include "core/CStringList.h"
#include "core/Types.h"

#include <QString>
#include <QStringList>

// The settings file: beside the program where that can be written, else the user's own file,
// which reads the one beside the program (if any) as defaults key by key and never writes it.
// Every access opens the files by their paths; nothing is kept between calls. Failed writes
// answer FALSE, with the reason in pstrError, and leave the file as it was.

constexpr int SETTINGS_DEFAULT_UNDO_MAX = 20;
constexpr int SETTINGS_DEFAULT_CANVAS_CX = 1000;
constexpr int SETTINGS_DEFAULT_CANVAS_CY = 2000;
constexpr int SETTINGS_DEFAULT_FONT_SIZE = 140;
constexpr const char* SETTINGS_DEFAULT_FONT_NAME = "System";

// The executable's path with its extension replaced by ".ini", or ".ini" appended when the
// file name has none.
QString GetIniPath(const QString& strExePath);
// Where the running editor reads and writes its settings: ChooseIniPath of the file beside
// the executable and the user's file.
QString GetIniPath();
// $XDG_CONFIG_HOME/tessera/tessera.ini, with ~/.config for a variable that is unset or not an
// absolute path.
QString GetUserIniPath();
// The file beside the executable while it can be written (or created), else the user's.
QString ChooseIniPath(const QString& strBesideExe, bool bBesideWritable, const QString& strUserIni);
bool CanWriteIniPath(const QString& strIniPath);
// The file read for keys that strIniPath lacks: the one beside the executable when
// strIniPath is the user's file, else none.
QString GetIniDefaultsPath(const QString& strIniPath);

CString ReadIniString(const QString& strIniPath, const CString& strSection, const CString& strKey,
                      const CString& strDefault);
BOOL ReadUndoFinite(const QString& strIniPath);
int ReadUndoMax(const QString& strIniPath);
CSize ReadDefaultCanvasSize(const QString& strIniPath);
// Size in tenths of a point.
void ReadFont(const QString& strIniPath, int& nFontSize, CString& strFontName);
// Appends the stored names in order, up to the first empty or missing one.
void ReadStereotypes(const QString& strIniPath, CStringList& stereotypes);
// "exportOnSave" of the config section: the comma-separated names of what to write beside a
// saved document, trimmed and in lower case, empty items left out, in the order given. None
// when the key is missing or empty.
QStringList ReadExportOnSave(const QString& strIniPath);
// "endLabels" of the config section: whether the texts of link ends that are no qualifiers are
// drawn beside their ends. On unless the key is 0.
BOOL ReadEndLabels(const QString& strIniPath);
// "gridSize" of the config section: the spacing of the view's grid in canvas units, 2 to 200;
// a missing, malformed or out-of-range value gives the default.
constexpr int SETTINGS_DEFAULT_GRID_SIZE = 10;
constexpr int SETTINGS_MIN_GRID_SIZE = 2;
constexpr int SETTINGS_MAX_GRID_SIZE = 200;
int ReadGridSize(const QString& strIniPath);

BOOL WriteUndoFinite(const QString& strIniPath, BOOL bFinite, QString* pstrError = nullptr);
BOOL WriteUndoMax(const QString& strIniPath, int nMax, QString* pstrError = nullptr);
BOOL WriteDefaultCanvasSize(const QString& strIniPath, int cx, int cy,
                            QString* pstrError = nullptr);
BOOL WriteFont(const QString& strIniPath, int nFontSize, const CString& strFontName,
               QString* pstrError = nullptr);
// Blank names are left out: stored, they would end the list and hide the names after them.
BOOL WriteStereotypes(const QString& strIniPath, const CStringList& stereotypes,
                      QString* pstrError = nullptr);
BOOL WriteIniInt(const QString& strIniPath, const CString& strSection, const CString& strKey, int n,
                 QString* pstrError = nullptr);
