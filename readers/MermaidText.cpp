/*
 * Turns a label's markup into plain characters in two passes: break tags first, then entities that
 * begin with # or &, read as a number or looked up in a small name table. A text with neither sign
 * returns after the first pass. Whatever does not decode stays as typed, so an ordinary # or &
 * survives.
 */
#include "readers/MermaidText.h"

#include <QRegularExpression>

namespace {

const struct {
    const char* pszName;
    char16_t c;
} NAMED[] = {{"quot", u'"'},   {"amp", u'&'},  {"lt", u'<'},   {"gt", u'>'},
             {"apos", u'\''},  {"nbsp", 0xA0}, {"num", u'#'},  {"colon", u':'},
             {"semi", u';'},   {"lpar", u'('}, {"rpar", u')'}, {"lbrace", u'{'},
             {"rbrace", u'}'}, {"lsqb", u'['}, {"rsqb", u']'}, {"tilde", u'~'}};

} // namespace

QString UnescapeMermaid(const QString& str) {
    static const QRegularExpression BREAK(QStringLiteral("<br\\s*/?>"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString in = str;
    if (in.contains(QLatin1Char('<'))) {
        in.replace(BREAK, QStringLiteral("\r\n"));
    }
    if (!in.contains(QLatin1Char('#')) && !in.contains(QLatin1Char('&'))) {
        return in;
    }
    QString out;
    out.reserve(in.size());
    const qsizetype n = in.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = in[i];
        if (c != QLatin1Char('#') && c != QLatin1Char('&')) {
            out += c;
            continue;
        }
        qsizetype nStart = i + 1;
        if (c == QLatin1Char('&') && nStart < n && in[nStart] == QLatin1Char('#')) {
            ++nStart;
        }
        const qsizetype nSemi = in.indexOf(QLatin1Char(';'), nStart);
        // The name must be one to eight characters long, so a stray sign does not reach for a
        // distant semicolon. In "#35;" nStart is 1 and nSemi is 3, which gives "35".
        if (nSemi <= nStart || nSemi - nStart > 8) {
            out += c;
            continue;
        }
        const QString strName = in.mid(nStart, nSemi - nStart);
        bool bOk = false;
        uint nCode = 0;
        if (strName.startsWith(QLatin1Char('x')) || strName.startsWith(QLatin1Char('X'))) {
            nCode = strName.mid(1).toUInt(&bOk, 16);
        } else {
            nCode = strName.toUInt(&bOk, 10);
        }
        if (!bOk) {
            for (const auto& named : NAMED) {
                if (strName == QLatin1String(named.pszName)) {
                    nCode = named.c;
                    bOk = true;
                    break;
                }
            }
        }
        // Zero, surrogates and values above 0x10FFFF stand for no character of a text and are left
        // as typed.
        if (bOk && nCode > 0 && nCode <= 0x10FFFF && (nCode < 0xD800 || nCode > 0xDFFF)) {
            const char32_t cp = nCode;
            out += QString::fromUcs4(&cp, 1);
            // The loop's own step then passes the semicolon.
            i = nSemi;
        } else {
            out += c;
        }
    }
    return out;
}
