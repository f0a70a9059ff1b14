/*
 * Checks text lookup by id and language, the choice of a language from locale values, and the
 * wording of system errors. The current language sits behind static calls and outlives a test, so
 * each test that switches it first makes a CLanguageGuard, which puts the old one back. The locale
 * test passes its values as arguments and so touches neither that state nor the real environment.
 */
#include "core/CCatalogue.h"
#include "core/SystemError.h"

#include <cerrno>

#include <gtest/gtest.h>

namespace {

// The initializer reads the language as the guard is made, so a test must declare it before its
// first SetLanguage, or the changed language would be the one put back.
struct CLanguageGuard {
    ELanguage saved = CCatalogue::GetLanguage();
    ~CLanguageGuard() { CCatalogue::SetLanguage(saved); }
};

TEST(CatalogueTest, AnswersInTheChosenLanguageAndFallsBackToTheSource) {
    CLanguageGuard guard;
    CCatalogue::SetLanguage(ELanguage::Japanese);
    EXPECT_EQ(Tr("AFX_IDS_IDLEMESSAGE"), QString::fromUtf8("ﾚﾃﾞｨ"));
    EXPECT_EQ(TrC("AFX_IDS_IDLEMESSAGE"), CString::FromUnicode(QString::fromUtf8("ﾚﾃﾞｨ")));
    CCatalogue::SetLanguage(ELanguage::English);
    EXPECT_EQ(Tr("AFX_IDS_IDLEMESSAGE"), QStringLiteral("Ready"));
    // An id nobody wrote shows itself rather than an empty text.
    EXPECT_EQ(Tr("no.such.text"), QStringLiteral("no.such.text"));
    // A null id has no name to show, so it gives an empty text, unlike an unknown id.
    EXPECT_TRUE(Tr(nullptr).isEmpty());
    EXPECT_TRUE(CCatalogue::Has(ELanguage::English, "AFX_IDS_IDLEMESSAGE"));
    EXPECT_FALSE(CCatalogue::Has(ELanguage::English, "no.such.text"));
}

TEST(CatalogueTest, TheDesktopsLocaleChoosesTheLanguage) {
    struct CCase {
        const char* pszLanguage;
        const char* pszLcAll;
        const char* pszLcMessages;
        const char* pszLang;
        ELanguage expected;
    };
    // "jam_JM" starts with "ja" and still gives English, so the language code has to be compared
    // whole, not by its first two letters. ":ja:en" has an empty first entry, which is passed over
    // for "ja".
    const CCase cases[] = {
        {"", "", "", "", ELanguage::Japanese},
        {"", "", "", "C", ELanguage::Japanese},
        {"", "", "", "C.UTF-8", ELanguage::Japanese},
        {"", "", "", "POSIX", ELanguage::Japanese},
        {"", "", "", "ja_JP.UTF-8", ELanguage::Japanese},
        {"", "", "", "en_US.UTF-8", ELanguage::English},
        {"", "", "", "de_DE.UTF-8", ELanguage::English},
        {"", "", "", "jam_JM", ELanguage::English},
        // LC_ALL beats LC_MESSAGES beats LANG.
        {"", "en_GB.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8", ELanguage::English},
        {"", "", "ja_JP.UTF-8", "en_US.UTF-8", ELanguage::Japanese},
        {"", "C", "", "en_US.UTF-8", ELanguage::Japanese},
        // LANGUAGE's first entry beats them all, as Qt reads it.
        {"en_US:ja", "ja_JP.UTF-8", "", "", ELanguage::English},
        {":ja:en", "", "", "en_US.UTF-8", ELanguage::Japanese},
    };
    for (const CCase& c : cases) {
        EXPECT_EQ(CCatalogue::LanguageOfEnvironment(c.pszLanguage, c.pszLcAll, c.pszLcMessages,
                                                    c.pszLang),
                  c.expected)
            << c.pszLanguage << " | " << c.pszLcAll << " | " << c.pszLcMessages << " | "
            << c.pszLang;
    }
}

// A system error reads in the interface's language, also one the program names no text for,
// which keeps its number so that it can be looked up.
TEST(CatalogueTest, SystemErrorsSpeakTheInterfacesLanguage) {
    CLanguageGuard guard;
    // Kana, kanji and full-width forms lie from U+3000 up, so one such character is enough to call
    // a text Japanese.
    const auto japanese = [](const QString& str) {
        for (QChar ch : str) {
            if (ch.unicode() >= 0x3000) {
                return true;
            }
        }
        return false;
    };
    // 0 is no error at all, yet it too must get a text in either language.
    for (int nErrno : {ENOSPC, EBADF, EPIPE, EBUSY, ENXIO, EXDEV, 0}) {
        CCatalogue::SetLanguage(ELanguage::Japanese);
        const QString strJapanese = DescribeSystemError(nErrno);
        EXPECT_TRUE(japanese(strJapanese)) << nErrno << " " << strJapanese.toStdString();
        CCatalogue::SetLanguage(ELanguage::English);
        const QString strEnglish = DescribeSystemError(nErrno);
        EXPECT_FALSE(japanese(strEnglish)) << nErrno << " " << strEnglish.toStdString();
        // A percent sign left over would be a place marker that was never filled in.
        EXPECT_FALSE(strEnglish.contains(QLatin1Char('%'))) << strEnglish.toStdString();
    }
    EXPECT_TRUE(DescribeSystemError(EXDEV).contains(QString::number(EXDEV)));
}

} // namespace
