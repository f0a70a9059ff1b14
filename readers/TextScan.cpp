/*
 * Stateless helpers for scanning diagram text: skipping blanks, matching keywords, reading
 * colours, testing whether a text survives the document's code page and joining lines.
 */
#include "readers/TextScan.h"

#include "core/CString.h"

#include <QColor>
#include <QRegularExpression>

namespace TextScan {

qsizetype SkipSpace(QStringView line, qsizetype i) {
    while (i < line.size() && (line[i] == QLatin1Char(' ') || line[i] == QLatin1Char('\t'))) {
        ++i;
    }
    return i;
}

// Ignores case and wants a delimiter after the word: "state" matches "State{" but not "statement".
bool StartsWithWord(QStringView line, QStringView word) {
    if (!line.startsWith(word, Qt::CaseInsensitive)) {
        return false;
    }
    if (line.size() == word.size()) {
        return true;
    }
    const QChar c = line[word.size()];
    return c.isSpace() || c == QLatin1Char('{') || c == QLatin1Char('"') || c == QLatin1Char('(') ||
           c == QLatin1Char(':') || c == QLatin1Char('<') || c == QLatin1Char('#');
}

bool StartsWithWord(QStringView line, const char* pszWord) {
    const QString strWord = QString::fromUtf8(pszWord);
    return StartsWithWord(line, QStringView(strWord));
}

bool ParseColour(QStringView text, COLORREF* pColour) {
    QString str = text.trimmed().toString();
    if (str.startsWith(QLatin1Char('#'))) {
        str.remove(0, 1);
    }
    // A gradient names two colours; the first fills.
    const qsizetype nCut = str.indexOf(QRegularExpression(QStringLiteral("[/\\\\|-]")));
    // "red/blue" becomes "red". A separator in first place is not cut, so such a text stays whole.
    if (nCut > 0) {
        str.truncate(nCut);
    }
    if (str.isEmpty()) {
        return false;
    }
    bool bHex = str.size() == 6 || str.size() == 3;
    for (QChar c : str) {
        // One other character makes it a name: "red" has three letters, but r is no hex digit.
        bHex = bHex && ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                        (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')));
    }
    QColor colour;
    if (bHex) {
        colour = QColor::fromString(QLatin1Char('#') + str);
    } else if (QColor::isValidColorName(str.toLower())) {
        colour = QColor::fromString(str.toLower());
    }
    if (!colour.isValid()) {
        // *pColour keeps its old value on every failure.
        return false;
    }
    *pColour = RGB(colour.red(), colour.green(), colour.blue());
    return true;
}

bool FitsCodePage(const QString& str) {
    for (QChar c : str) {
        if (c.unicode() >= 0x80) {
            // ASCII needs no check. The first other character decides for the whole text by
            // converting it there and back: one replaced by "?" makes the two differ.
            return CString::FromUnicode(str).ToUnicode() == str;
        }
    }
    return true;
}

QString JoinLines(const QStringList& lines) {
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace TextScan
