/*
 * Looks up interface texts by id in two Qt translators, one per language, which are loaded
 * together at the first lookup. Tr asks the translator of the current language, then the Japanese
 * one, and at last hands back the id; TrC passes that result on as a CString. The current language
 * is one shared atomic value, so changing it only redirects later lookups and loads nothing.
 * Separately, the environment's locale names are turned into one of the two languages without
 * touching the current one.
 */
#include "core/CCatalogue.h"

#include <QTranslator>
#include <atomic>

// The catalogues live in a static library, whose resource registration nothing else pulls in.
static void InitCatalogueResources() {
    // The macro declares an outside function, so it must be expanded outside any namespace.
    Q_INIT_RESOURCE(catalogue);
}

namespace {
std::atomic<ELanguage> s_language{ELanguage::Japanese};

struct CCatalogues {
    QTranslator ja;
    QTranslator en;
    CCatalogues() {
        // Must come before the loads, because ":/" paths resolve only once the resource is
        // registered.
        InitCatalogueResources();
        // A catalogue that fails to load answers every id with itself, which the tests see.
        (void)ja.load(QStringLiteral(":/i18n/tessera_ja.qm"));
        (void)en.load(QStringLiteral(":/i18n/tessera_en.qm"));
    }
    const QTranslator& Of(ELanguage language) const {
        switch (language) {
        case ELanguage::Japanese:
            return ja;
        case ELanguage::English:
            return en;
        }
        return ja;
    }
};

const CCatalogues& Catalogues() {
    static const CCatalogues catalogues;
    return catalogues;
}

QString Find(ELanguage language, const char* pszId) {
    return Catalogues().Of(language).translate(nullptr, pszId);
}

bool IsJapaneseLocale(const QString& strName) {
    const QString str = strName.trimmed();
    if (str.isEmpty() || str == QLatin1String("C") || str == QLatin1String("POSIX") ||
        str.startsWith(QLatin1String("C."))) {
        return true;
    }
    // The separator belongs to each prefix: "ja_JP.UTF-8" matches, "jav" does not.
    return str == QLatin1String("ja") || str.startsWith(QLatin1String("ja_")) ||
           str.startsWith(QLatin1String("ja-")) || str.startsWith(QLatin1String("ja."));
}
} // namespace

QString Tr(const char* pszId) {
    if (pszId == nullptr) {
        return QString();
    }
    QString str = Find(s_language.load(std::memory_order_relaxed), pszId);
    if (str.isEmpty()) {
        str = Find(ELanguage::Japanese, pszId);
    }
    return str.isEmpty() ? QString::fromUtf8(pszId) : str;
}

CString TrC(const char* pszId) {
    return CString::FromUnicode(Tr(pszId));
}

ELanguage CCatalogue::GetLanguage() {
    return s_language.load(std::memory_order_relaxed);
}

void CCatalogue::SetLanguage(ELanguage language) {
    s_language.store(language, std::memory_order_relaxed);
}

ELanguage CCatalogue::LanguageOfEnvironment(const QString& strLanguage, const QString& strLcAll,
                                            const QString& strLcMessages, const QString& strLang) {
    QString strName;
    // "en:ja" gives "en"; empty parts are skipped, so ":ja" gives "ja".
    for (const QString& strEntry : strLanguage.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        strName = strEntry;
        break;
    }
    // A variable counts only while the name is still empty: LC_MESSAGES=en_US beats LANG=ja_JP.
    for (const QString* pstr : {&strLcAll, &strLcMessages, &strLang}) {
        if (strName.isEmpty()) {
            strName = *pstr;
        }
    }
    return IsJapaneseLocale(strName) ? ELanguage::Japanese : ELanguage::English;
}

ELanguage CCatalogue::SystemLanguage() {
    return LanguageOfEnvironment(qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
                                 qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG"));
}

QString CCatalogue::Code(ELanguage language) {
    switch (language) {
    case ELanguage::Japanese:
        return QStringLiteral("ja");
    case ELanguage::English:
        return QStringLiteral("en");
    }
    return QStringLiteral("ja");
}

bool CCatalogue::Has(ELanguage language, const char* pszId) {
    return !Find(language, pszId).isEmpty();
}
