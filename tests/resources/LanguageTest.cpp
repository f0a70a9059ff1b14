/*
 * Checks that menus and command prompts follow the chosen interface language. One test walks the
 * menus and toolbars in English looking for Japanese characters, and the other compares a few menu
 * texts exactly in both languages. The language is shared state in CCatalogue, so each test
 * creates a guard before its first switch.
 */
#include "core/CCatalogue.h"
#include "framework/CResources.h"
#include "resources/Resource.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Kana, kanji and the full- and half-width forms: what an English interface must not show.
bool HasJapanese(const QString& str) {
    // Half-width kana such as ｱ (U+FF71) fall in the last range. The pattern is static, so it is
    // built once.
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30ff}\\x{3400}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return japanese.match(str).hasMatch();
}

struct CLanguageGuard {
    // Read when the guard is created, so the guard must come before SetLanguage. The destructor
    // restores it on an early return too.
    ELanguage saved = CCatalogue::GetLanguage();
    ~CLanguageGuard() { CCatalogue::SetLanguage(saved); }
};

void ForEachItem(const std::vector<CMenuItem>& items,
                 const std::function<void(const CMenuItem&)>& fn) {
    for (const CMenuItem& item : items) {
        if (!item.IsSeparator()) {
            fn(item);
        }
        // Goes down into submenus after the popup itself has been passed to fn.
        ForEachItem(item.items, fn);
    }
}

// The language menu names each language in its own script, so it is found in either.
bool IsLanguageChoice(const CMenuItem& item) {
    // The popup is recognised by its contents, three entries led by the system choice, so adding a
    // language means changing the count.
    return item.nID == ID_LANGUAGE_JAPANESE || (item.IsPopup() && item.items.size() == 3 &&
                                                item.items.front().nID == ID_LANGUAGE_SYSTEM);
}

TEST(LanguageTest, EveryMenuItemAndCommandStringIsEnglishInEnglish) {
    CLanguageGuard guard;
    CCatalogue::SetLanguage(ELanguage::English);
    int nChecked = 0;
    for (UINT nMenu : CResources::GetTable()->GetMenuIds()) {
        ForEachItem(*CResources::GetMenu(nMenu), [&](const CMenuItem& item) {
            const QString strText = item.Text();
            // A text equal to its own ID counts as missing from the catalogue.
            EXPECT_FALSE(strText.isEmpty() || strText == QString::fromUtf8(item.pszTextId))
                << item.pszTextId << " has no text";
            if (!IsLanguageChoice(item)) {
                EXPECT_FALSE(HasJapanese(strText))
                    << item.pszTextId << ": " << strText.toStdString();
            }
            if (item.nID != 0 && item.nID != ID_LANGUAGE_JAPANESE) {
                const QString strPrompt = CResources::LoadString(item.nID);
                EXPECT_FALSE(HasJapanese(strPrompt)) << item.nID << ": " << strPrompt.toStdString();
            }
            ++nChecked;
        });
    }
    for (UINT nBar : {IDR_MAINFRAME, IDR_ICONBAR, IDR_LINEBAR}) {
        for (UINT nID : *CResources::GetToolBar(nBar)) {
            // Zero is not a command and has no prompt. Unlike menu items, each toolbar command
            // must have one.
            if (nID != 0) {
                const QString strPrompt = CResources::LoadString(nID);
                EXPECT_FALSE(strPrompt.isEmpty()) << nID;
                EXPECT_FALSE(HasJapanese(strPrompt)) << nID << ": " << strPrompt.toStdString();
            }
        }
    }
    // Keeps the test from passing when the menu table is empty or nearly so.
    EXPECT_GT(nChecked, 50);
}

TEST(LanguageTest, JapaneseIsTheSourceAndTheMenusKeepTheirMnemonics) {
    CLanguageGuard guard;
    struct CCase {
        UINT nID;
        const char* pszJapanese;
        const char* pszEnglish;
    };
    // The ampersand marks the mnemonic and the tab sets off the shortcut. "Add Class" has no K, so
    // the key follows in brackets.
    const CCase cases[] = {
        {ID_FILE_NEW, "新規作成(&N)\tCtrl+N", "&New\tCtrl+N"},
        {ID_ADD_CLASS, "クラスの追加(&K)\tCtrl+K", "Add Class (&K)\tCtrl+K"},
        {ID_PROPERTIES, "プロパティ(&P)\tCtrl+P", "&Properties...\tCtrl+P"},
        {ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", "E&xit"},
    };
    for (const CCase& c : cases) {
        // Each text is fetched after a switch, so one kept from the previous language would fail.
        CCatalogue::SetLanguage(ELanguage::Japanese);
        EXPECT_EQ(CResources::FindMenuItemText(c.nID), QString::fromUtf8(c.pszJapanese));
        CCatalogue::SetLanguage(ELanguage::English);
        EXPECT_EQ(CResources::FindMenuItemText(c.nID), QString::fromUtf8(c.pszEnglish));
    }
}

} // namespace
