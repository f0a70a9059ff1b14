#pragma once

#include "core/CString.h"

#include <QString>

// The languages of the interface. Japanese is the catalogue's source language.
enum class ELanguage { Japanese, English };

// Every text a user reads, found by its id in the catalogue of the interface's language
// (translations/tessera_<code>.ts, compiled into the program). A text the chosen language
// lacks comes from the Japanese catalogue; an id neither has comes back as itself, so a missing
// entry shows up in the window and in the catalogue's tests instead of vanishing.
QString Tr(const char* pszId);
// The same text in code page 932, for the paths that carry CString.
CString TrC(const char* pszId);

class CCatalogue {
public:
    static ELanguage GetLanguage();
    // Later lookups answer in this language; windows built before keep their texts until
    // they are built again.
    static void SetLanguage(ELanguage language);

    // What the desktop asks for, as Qt reads it: LANGUAGE's first entry, else the first set
    // of LC_ALL, LC_MESSAGES and LANG. Japanese for "ja" and for the C and POSIX locales (where
    // nobody chose a language), English for every other.
    static ELanguage LanguageOfEnvironment(const QString& strLanguage, const QString& strLcAll,
                                           const QString& strLcMessages, const QString& strLang);
    static ELanguage SystemLanguage();

    // "ja" or "en": the suffix of the catalogue and of Qt's own translations.
    static QString Code(ELanguage language);
    // True when the id has a text in that language's own catalogue (not by falling back).
    static bool Has(ELanguage language, const char* pszId);
};
