/*
 * Switches the editor's language by menu command and by stored setting, and reads the result back
 * from menus, tips, status bar and settings file. The catalogue's language and the stored choice
 * both outlive a window, so each test starts the application itself and the fixture resets the
 * catalogue afterwards.
 */
#include "ShellTestSupport.h"

#include "core/CCatalogue.h"
#include "framework/CStatusBar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

namespace {

QStringList MenuBarTitles(QMainWindow* pWnd) {
    QStringList titles;
    for (QAction* pAction : pWnd->menuBar()->actions()) {
        titles << pAction->text();
    }
    return titles;
}

QString U(const char* psz) {
    return QString::fromUtf8(psz);
}

class LanguageSwitchTest : public ShellTest {
protected:
    void TearDown() override {
        ShellTest::TearDown();
        // The language belongs to the process, not to the window just closed, and would otherwise
        // leak into the next test.
        CCatalogue::SetLanguage(ELanguage::Japanese);
    }
    QString Stored() const {
        // Opens the settings anew at each call; an absent key reads as an empty string, which
        // stands for "follow the system".
        return QSettings(QStringLiteral("Lanterna-Tessera"), QStringLiteral("Tessera"))
            .value(QStringLiteral("Settings/Language"))
            .toString();
    }
    QAction* Action(UINT nID) const { return Main()->GetCommandAction(nID); }
};

TEST_F(LanguageSwitchTest, TheChoiceTakesEffectAtOnceInMenusToolbarsAndStatusBar) {
    ASSERT_TRUE(Start());
    const QStringList japanese = MenuBarTitles(Main());
    ASSERT_EQ(japanese.front(), U("ﾌｧｲﾙ(&F)"));

    Command(ID_LANGUAGE_ENGLISH);
    EXPECT_EQ(CCatalogue::GetLanguage(), ELanguage::English);
    EXPECT_EQ(MenuBarTitles(Main()),
              (QStringList{"&File", "&Edit", "&Configure", "&View", "&Window", "&Help"}));
    EXPECT_EQ(Action(ID_FILE_NEW)->text(), "&New\tCtrl+N");
    EXPECT_EQ(Action(ID_FILE_NEW)->toolTip(), "New");
    EXPECT_EQ(Action(ID_FILE_NEW)->statusTip(), "Create a new document");
    EXPECT_EQ(Main()->GetMessageBar()->GetPaneText(0), "Ready");
    EXPECT_EQ(Stored(), "en");
    // The shortcuts stay bound as they are.
    EXPECT_TRUE(Command(ID_FILE_NEW));
    // The document opened at the start and the new one.
    EXPECT_EQ(m_pApp->GetOpenDocumentCount(), 2);

    Command(ID_LANGUAGE_JAPANESE);
    // Compared with the titles taken before the switch, so nothing may be lost on the way there
    // and back.
    EXPECT_EQ(MenuBarTitles(Main()), japanese);
    EXPECT_EQ(Action(ID_FILE_NEW)->text(), U("新規作成(&N)\tCtrl+N"));
    EXPECT_EQ(Action(ID_FILE_NEW)->toolTip(), U("新規ﾌｧｲﾙ"));
    EXPECT_EQ(Stored(), "ja");

    // System: the test runs in the C locale, which is Japanese; nothing is stored.
    Command(ID_LANGUAGE_SYSTEM);
    EXPECT_EQ(CCatalogue::GetLanguage(), CCatalogue::SystemLanguage());
    EXPECT_TRUE(Stored().isEmpty());
}

TEST_F(LanguageSwitchTest, TheStoredChoiceIsTheNextStartsLanguage) {
    QSettings(QStringLiteral("Lanterna-Tessera"), QStringLiteral("Tessera"))
        .setValue(QStringLiteral("Settings/Language"), QStringLiteral("en"));
    ASSERT_TRUE(Start());
    EXPECT_EQ(CCatalogue::GetLanguage(), ELanguage::English);
    EXPECT_EQ(MenuBarTitles(Main()).front(), "&File");
    IsEnabled(ID_LANGUAGE_ENGLISH);
    CCmdUI cmdUI(ID_LANGUAGE_ENGLISH);
    cmdUI.DoUpdate(Main(), TRUE);
    EXPECT_EQ(cmdUI.m_nCheck, 1);
    // The choice shows in the submenu as soon as the View menu opens.
    QMenu* pView = Main()->menuBar()->actions().value(3)->menu();
    // Sends the signal Qt emits before a menu shows, so the check marks are updated without
    // opening it. Index 3 is View, after File, Edit and Configure.
    emit pView->aboutToShow();
    EXPECT_TRUE(Action(ID_LANGUAGE_ENGLISH)->isChecked());
    EXPECT_FALSE(Action(ID_LANGUAGE_SYSTEM)->isChecked());
}

} // namespace
