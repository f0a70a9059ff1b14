/*
 * Turns the escapes of a PlantUML text into the characters they stand for, in one pass from left
 * to right. Each decoded escape is skipped whole, so its result is not decoded again; anything
 * unrecognised is copied as it stands.
 */
#include "readers/PlantUmlText.h"

QString UnescapePlantUml(const QString& str, bool bDisplay) {
    if (!str.contains(QLatin1Char('&')) && !str.contains(QLatin1Char('\\'))) {
        return str;
    }
    QString out;
    out.reserve(str.size());
    const qsizetype n = str.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = str[i];
        if (c == QLatin1Char('\\') && i + 1 < n) {
            const QChar d = str[i + 1];
            // Taken before the other escapes, so that two backslashes and an n give a backslash
            // and the letter n, not a line break.
            if (d == QLatin1Char('\\')) {
                out += QLatin1Char('\\');
                ++i;
                continue;
            }
            if (bDisplay && (d == QLatin1Char('n') || d == QLatin1Char('r'))) {
                // "\r" and "\l" break the line too, aligned differently.
                out += QStringLiteral("\r\n");
                ++i;
                continue;
            }
            if (bDisplay && d == QLatin1Char('l')) {
                out += QStringLiteral("\r\n");
                ++i;
                continue;
            }
            if (d == QLatin1Char('t')) {
                out += QLatin1Char('\t');
                ++i;
                continue;
            }
        }
        if (c == QLatin1Char('&') && i + 2 < n && str[i + 1] == QLatin1Char('#')) {
            const qsizetype nSemi = str.indexOf(QLatin1Char(';'), i + 2);
            // Needs at least one character between "&#" and ";". The limit keeps a distant
            // semicolon from counting, yet the longest code point fits: in "&#1114111;" the
            // distance is 9.
            if (nSemi > i + 2 && nSemi - i <= 10) {
                bool bOk = false;
                const bool bHex = str[i + 2] == QLatin1Char('x') || str[i + 2] == QLatin1Char('X');
                const uint nCode = bHex ? str.mid(i + 3, nSemi - i - 3).toUInt(&bOk, 16)
                                        : str.mid(i + 2, nSemi - i - 2).toUInt(&bOk, 10);
                // Zero, surrogates and values past the Unicode range stay as written.
                if (bOk && nCode > 0 && nCode <= 0x10FFFF && (nCode < 0xD800 || nCode > 0xDFFF)) {
                    const char32_t cp = nCode;
                    out += QString::fromUcs4(&cp, 1);
                    i = nSemi;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}
