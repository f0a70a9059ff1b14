/*
 * Checks what the user sees around the documents: prompts in the status bar, the toolkit's
 * Japanese texts, the placing of document windows, and that menus are deleted with the main frame.
 * The tests work on the real Qt widgets and read the outcome from status bar pane 0 or from window
 * geometry. ItemOf finds menu items by the command ID in their action data. Tests that judge
 * window sizes resize the main frame first, because they compare against the MDI area's viewport.
 */
#include "ShellTestSupport.h"

#include "framework/CStatusBar.h"

#include <QAction>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

class FrameDetailsTest : public ShellTest {};

TEST_F(FrameDetailsTest, MenusGoWithTheMainFrame) {
    ASSERT_TRUE(Start());
    // A QPointer turns null when its object is deleted, so the menus can be checked after the
    // application is gone.
    std::vector<QPointer<QMenu>> menus;
    for (UINT nID : {IDR_MAINFRAME, IDR_TESSERATYPE}) {
        for (QMenu* pMenu : Main()->GetMenuPopups(nID)) {
            menus.emplace_back(pMenu);
        }
    }
    // Fixes the number of popups in both menus together, so that the loop below cannot pass on an
    // empty list.
    ASSERT_EQ(menus.size(), 9u);
    m_pApp.reset();
    FlushDeletes();
    for (const QPointer<QMenu>& pMenu : menus) {
        EXPECT_TRUE(pMenu.isNull());
    }
}

namespace {
QString U(const char* psz) {
    return QString::fromUtf8(psz);
}

// Looks through this menu only, not its submenus, and returns null if no item has the ID.
// Separators are skipped because action data that was never set reads as 0.
QAction* ItemOf(QMenu* pMenu, UINT nID) {
    for (QAction* pAction : pMenu->actions()) {
        if (!pAction->isSeparator() && pAction->data().toUInt() == nID) {
            return pAction;
        }
    }
    return nullptr;
}
} // namespace

TEST_F(FrameDetailsTest, HighlightedMenuItemsShowTheirPromptEnabledOrNot) {
    ASSERT_TRUE(Start());
    // Popups are found by position: index 1 is the Edit menu, so a menu inserted before it would
    // shift this.
    QMenu* pEdit = Main()->GetMenuPopups(IDR_TESSERATYPE)[1];
    // Activating the title in the menu bar opens the popup, as a click would.
    Main()->menuBar()->setActiveAction(pEdit->menuAction());
    ASSERT_TRUE(pEdit->isVisible());
    const struct {
        UINT nID;
        const char* pszPrompt;
    } cases[] = {
        {ID_EDIT_UNDO, "直前に行った動作を元に戻す"},
        {ID_EDIT_CUT, "選択範囲を切り取ってｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存"},
        {ID_EDIT_COPY, "選択範囲をｺﾋﾟｰしてｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存"},
        {ID_EDIT_PASTE, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞの内容を貼り付け"},
    };
    for (const auto& c : cases) {
        QAction* pItem = ItemOf(pEdit, c.nID);
        ASSERT_NE(pItem, nullptr) << c.nID;
        EXPECT_FALSE(pItem->isEnabled()) << c.nID; // the test view handles none of them
        pEdit->setActiveAction(pItem);
        // Tells a highlight that was not taken apart from a prompt that is missing.
        EXPECT_EQ(pEdit->activeAction(), pItem) << c.nID;
        EXPECT_EQ(Main()->m_wndStatusBar.GetPaneText(0), U(c.pszPrompt)) << c.nID;
    }
    pEdit->hide();
    // Closing the menu brings back the idle text.
    EXPECT_EQ(Main()->m_wndStatusBar.GetPaneText(0), U("ﾚﾃﾞｨ"));
}

TEST_F(FrameDetailsTest, SystemMenuItemsShowTheirPrompts) {
    ASSERT_TRUE(Start());
    // The last item of the system menu switches windows, so there has to be a second one to switch
    // to.
    Command(ID_FILE_NEW);
    QMdiSubWindow* pSub = ActiveChild()->GetSubWindow();
    // Document windows open maximized; the system menu is examined for a window in its normal
    // state.
    pSub->showNormal();
    QMenu* pMenu = pSub->systemMenu();
    ASSERT_NE(pMenu, nullptr);
    pMenu->popup(QPoint(0, 0));
    QStringList prompts;
    for (QAction* pAction : pMenu->actions()) {
        // Items without a status tip have no prompt and would leave the previous text in the pane.
        if (pAction->isSeparator() || pAction->statusTip().isEmpty()) {
            continue;
        }
        pMenu->setActiveAction(pAction); // Restore is disabled here
        prompts << Main()->m_wndStatusBar.GetPaneText(0);
    }
    // Compares the whole list, so the order of the items counts as well as their prompts.
    EXPECT_EQ(prompts, (QStringList{U("ｳｨﾝﾄﾞｳを通常のｻｲｽﾞに戻す"), U("ｳｨﾝﾄﾞｳの位置を変更"),
                                    U("ｳｨﾝﾄﾞｳのｻｲｽﾞを変更"), U("ｳｨﾝﾄﾞｳを最小化する"),
                                    U("ｳｨﾝﾄﾞｳを最大化する"),
                                    U("作業中のｳｨﾝﾄﾞｳを閉じ、変更したﾌｧｲﾙの保存を指示"),
                                    U("次のｳｨﾝﾄﾞｳに切り替える")}));
    // The last item goes to the next window.
    CMDIChildWnd* pBefore = ActiveChild();
    pMenu->hide();
    EXPECT_EQ(Main()->m_wndStatusBar.GetPaneText(0), U("ﾚﾃﾞｨ"));
    // trigger runs the action directly, with the menu already closed.
    pMenu->actions().back()->trigger();
    EXPECT_NE(ActiveChild(), pBefore);
}

// Qt's own dialogs and the document window's menu speak Japanese whatever LANG says; this
// fails where Qt's Japanese catalogue is not installed (tools/setup installs it).
TEST_F(FrameDetailsTest, ToolkitSpeaksJapanese) {
    // Set before Start, so that the application comes up under a non-Japanese LANG.
    qputenv("LANG", "C");
    ASSERT_TRUE(Start());
    EXPECT_TRUE(m_pApp->IsToolkitTranslated());
    EXPECT_EQ(QLocale().language(), QLocale::Japanese);
    EXPECT_EQ(QColorDialog().windowTitle(), U("色を選択"));
    EXPECT_EQ(QFontDialog().windowTitle(), U("フォントの選択"));
    // The context and source text have to match Qt's own exactly; translate returns the source
    // text unchanged when it finds no entry.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog",
                                          "%1 already exists.\nDo you want to replace it?"),
              U("%1 は既に存在します。\n置き換えますか?"));
    QFileDialog fileDialog;
    // A native dialog would bring the platform's texts and have no lookInLabel to find.
    fileDialog.setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_EQ(fileDialog.windowTitle(), U("開く"));
    auto* pLookIn = fileDialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    ASSERT_NE(pLookIn, nullptr);
    EXPECT_EQ(pLookIn->text(), U("アドレス:"));
    QMenu* pSystemMenu = ActiveChild()->GetSubWindow()->systemMenu();
    EXPECT_EQ(pSystemMenu->actions().front()->text(), U("元に戻す(&R)"));
    // The index counts every action in the menu, separators included.
    EXPECT_EQ(pSystemMenu->actions().at(7)->text(), U("閉じる(&C)"));
}

// Cascaded windows share one size and are offset by one title bar each, the active one on
// top, so every caption shows; they are large, not Qt's small default.
TEST_F(FrameDetailsTest, CascadeStacksLargeWindowsWithEveryTitleBarShowing) {
    ASSERT_TRUE(Start());
    Command(ID_FILE_NEW);
    Command(ID_FILE_NEW);
    // Gives the MDI area a known, roomy size before the windows are laid out in it.
    Main()->resize(1000, 800);
    Command(ID_WINDOW_CASCADE);
    const QRect area = Main()->GetMDIArea()->viewport()->rect();
    // Stacking order runs from the bottom window to the top one, so back() is the one in front.
    QList<QMdiSubWindow*> stack = Main()->GetMDIArea()->subWindowList(QMdiArea::StackingOrder);
    ASSERT_EQ(stack.size(), 3);
    EXPECT_EQ(stack.back(), ActiveChild()->GetSubWindow());
    // The content starts below the caption, so its y position inside the subwindow is the height
    // of the title bar and frame.
    const int nTitle = stack[0]->widget()->mapTo(stack[0], QPoint(0, 0)).y();
    // With a height of 0 the offsets below would all be 0, and windows piled exactly on each other
    // would pass.
    ASSERT_GT(nTitle, 0);
    for (int i = 0; i < stack.size(); ++i) {
        const QRect rect = stack[i]->geometry();
        SCOPED_TRACE(i);
        EXPECT_FALSE(stack[i]->isMaximized());
        // With a title height of 25, the windows belong at 0, 25 and 50 in both directions, from
        // the bottom of the stack upwards.
        EXPECT_EQ(rect.topLeft(), QPoint(i * nTitle, i * nTitle));
        EXPECT_EQ(rect.size(), stack[0]->size());
        EXPECT_GT(rect.width(), area.width() * 2 / 3);
        EXPECT_GT(rect.height(), area.height() / 2);
        // Even the window moved furthest down has to end inside the visible area.
        EXPECT_LE(rect.bottom(), area.bottom());
    }
    // The window menu still lists them all.
    QMenu* pWindow = Main()->GetMenuPopups(IDR_TESSERATYPE)[4];
    emit pWindow->aboutToShow();
    // Three of the eight entries are the open windows.
    EXPECT_EQ(pWindow->actions().size(), 4 + 1 + 3);
}

// Opened maximized, a window restored for the first time gets the usual size too.
TEST_F(FrameDetailsTest, RestoredWindowGetsTheUsualSize) {
    ASSERT_TRUE(Start());
    Main()->resize(1000, 800);
    QMdiSubWindow* pSub = ActiveChild()->GetSubWindow();
    ASSERT_TRUE(pSub->isMaximized());
    // No normal geometry has been set by hand yet, so this has to pick the default size.
    pSub->showNormal();
    const QRect area = Main()->GetMDIArea()->viewport()->rect();
    EXPECT_EQ(pSub->pos(), QPoint(0, 0));
    EXPECT_GT(pSub->width(), area.width() * 2 / 3);
    EXPECT_GT(pSub->height(), area.height() / 2);
    // Moved and sized by the user, it comes back there after maximizing.
    pSub->setGeometry(30, 40, 300, 250);
    pSub->showMaximized();
    pSub->showNormal();
    // The geometry set by hand now wins over the default one.
    EXPECT_EQ(pSub->geometry(), QRect(30, 40, 300, 250));
}
