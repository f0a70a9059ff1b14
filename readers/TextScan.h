#pragma once

#include "core/Types.h"

#include <QString>
#include <QStringView>

// Small helpers both readers share for scanning one line of diagram text.
namespace TextScan {

// Skips spaces and tabs from i on.
qsizetype SkipSpace(QStringView line, qsizetype i);
// A word at i that ends at a space, the end or one of the given signs.
bool StartsWithWord(QStringView line, QStringView word);
bool StartsWithWord(QStringView line, const char* pszWord);
// A colour by #RRGGBB, #RGB or a colour name (with or without #); false for none.
bool ParseColour(QStringView text, COLORREF* pColour);
// Texts that code page 932 cannot hold, which become "?".
bool FitsCodePage(const QString& str);
// Joins lines with CR LF, as the document keeps texts.
QString JoinLines(const QStringList& lines);

} // namespace TextScan
