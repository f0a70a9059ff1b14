/*
 * Checks what a user finds once the application has started: the first document window, captions,
 * menus, bars, shortcuts and the about box. Apart from the about box test, these cases run
 * InitInstance, with or without file arguments, and then read the Qt widgets of the main frame and
 * the counts kept by the application. Command also flushes deferred deletes, so closed windows are
 * gone before the next expectation, while a direct call on the application needs FlushDeletes by
 * hand. A CReportCapture has to exist before the call whose report it should catch.
 */
#include "ShellTestSupport.h"

#include "framework/CRecentFileList.h"
#include "framework/CResources.h"
#include "framework/CStatusBar.h"
#include "framework/CToolBar.h"
#include "shell/CAboutDlg.h"

#include <QFile>
#include <QLabel>

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace {
// Titles come back in menu bar order with their "&" mnemonics, so a moved title or a changed
// mnemonic fails the comparison as well.
QStringList MenuBarTitles(QMainWindow* pWnd) {
    QStringList titles;
    for (QAction* pAction : pWnd->menuBar()->actions()) {
        titles << pAction->text();
    }
    return titles;
}

// nIndex counts titles from 0 and must lie within the bar, because value() yields a null action
// beyond the end. Closing the last document swaps the menus, so fetch the popup again after that.
QMenu* MenuBarPopup(QMainWindow* pWnd, int nIndex) {
    return pWnd->menuBar()->actions().value(nIndex)->menu();
}

// Separators become "-", which lets one list comparison check both grouping and order. Shortcut
// text is part of the action's text, after a tab.
QStringList ItemTexts(QMenu* pMenu) {
    QStringList texts;
    for (QAction* pAction : pMenu->actions()) {
        texts << (pAction->isSeparator() ? QStringLiteral("-") : pAction->text());
    }
    return texts;
}

// The expected texts hold full-width and half-width Japanese characters, so the literals are
// decoded explicitly as UTF-8.
QString U(const char* psz) {
    return QString::fromUtf8(psz);
}
} // namespace

class StartupTest : public ShellTest {};

TEST_F(StartupTest, StartsWithOneNewMaximizedDocument) {
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Main()->isVisible());
    ASSERT_EQ(Main()->GetChildFrames().size(), 1u);
    ASSERT_NE(ActiveDoc(), nullptr);
    EXPECT_EQ(ActiveDoc()->GetTitle(), U("Tessera1"));
    EXPECT_TRUE(ActiveDoc()->GetPathName().isEmpty());
    EXPECT_FALSE(ActiveDoc()->IsModified());
    EXPECT_TRUE(ActiveChild()->IsMaximized());
    // Maximized, the window shares the caption as "[title]".
    EXPECT_EQ(Main()->windowTitle(), U("Tessera - [Tessera1]"));
    // Restoring the child window takes the brackets out of the main caption, although the active
    // document stays the same.
    ActiveChild()->GetSubWindow()->showNormal();
    EXPECT_EQ(Main()->windowTitle(), U("Tessera - Tessera1"));
    EXPECT_EQ(Main()->GetMenuResource(), IDR_TESSERATYPE);
    EXPECT_NE(m_pApp->m_nClipboardFormat, 0u);
    // The same name always gives the same format, so two instances share the clipboard.
    EXPECT_EQ(m_pApp->m_nClipboardFormat, CTesseraApp::RegisterClipboardFormat("Tessera"));
}

// Both named files open and no untitled document is added, hence two frames. The last argument
// ends up active, so title, value and caption must all come from b.cdg.
TEST_F(StartupTest, StartsWithTheFilesNamedOnTheCommandLine) {
    QString first = WriteDocFile(QStringLiteral("a.cdg"), 11);
    QString second = WriteDocFile(QStringLiteral("b.cdg"), 22);
    ASSERT_TRUE(Start({first, second}));
    ASSERT_EQ(Main()->GetChildFrames().size(), 2u);
    EXPECT_EQ(ActiveDoc()->GetTitle(), U("b.cdg"));
    EXPECT_EQ(ActiveDoc()->m_nValue, 22);
    EXPECT_EQ(Main()->windowTitle(), U("Tessera - [b.cdg]"));
}

TEST_F(StartupTest, FileThatCannotBeOpenedEndsStartUp) {
    m_pApp = std::make_unique<CTestApp>();
    m_pApp->SetArguments({FilePath(QStringLiteral("missing.cdg"))});
    CReportCapture reports;
    // InitInstance must return FALSE after a single report. Only the start of that report is
    // compared; whatever follows the line break is left open.
    EXPECT_FALSE(m_pApp->InitInstance());
    ASSERT_EQ(reports.m_reports.size(), 1);
    EXPECT_TRUE(reports.m_reports[0].startsWith(U("missing.cdg を開けませんでした。\n")))
        << reports.m_reports[0].toStdString();
    // Passes when there is no main window at all and also when one was created but never shown.
    EXPECT_FALSE(m_pApp->m_pMainWnd && m_pApp->m_pMainWnd->isVisible());
}

TEST_F(StartupTest, BrokenFileIsReportedAndNotOpened) {
    QString path = FilePath(QStringLiteral("short.cdg"));
    {
        // The inner scope closes the file, which writes its two bytes to disk before the
        // application tries to read it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("ab"); // too short for the number
    }
    // Start-up comes before the capture, so only reports from opening the broken file are counted.
    // It also leaves one untitled document, the baseline for the counts below.
    ASSERT_TRUE(Start());
    CReportCapture reports;
    EXPECT_EQ(m_pApp->OpenDocumentFile(path), nullptr);
    // OpenDocumentFile is called directly here, so a window discarded by deleteLater would
    // otherwise still exist when the frames are counted.
    FlushDeletes();
    ASSERT_EQ(reports.m_reports.size(), 1);
    EXPECT_TRUE(reports.m_reports[0].startsWith(U("short.cdg を開けませんでした。\n")))
        << reports.m_reports[0].toStdString();
    // The counts must be those from before the attempt: one frame, one document, and no
    // recent-file entry for a path that failed to open.
    EXPECT_EQ(Main()->GetChildFrames().size(), 1u);
    EXPECT_EQ(m_pApp->GetOpenDocumentCount(), 1);
    EXPECT_EQ(m_pApp->GetRecentFileList()->GetCount(), 0);
}

TEST_F(StartupTest, MenuBarSwitchesBetweenMenus128And129) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(MenuBarTitles(Main()), (QStringList{U("ﾌｧｲﾙ(&F)"), U("編集(&E)"), U("設定(&C)"),
                                                  U("表示(&V)"), U("ｳｨﾝﾄﾞｳ(&W)"), U("ﾍﾙﾌﾟ(&H)")}));
    // Closing the only document leaves the application running with the shorter menu and a caption
    // without a document part. The next New must bring back the six-title menu.
    Command(ID_FILE_CLOSE);
    EXPECT_EQ(m_pApp->GetOpenDocumentCount(), 0);
    EXPECT_EQ(Main()->GetMenuResource(), IDR_MAINFRAME);
    EXPECT_EQ(MenuBarTitles(Main()), (QStringList{U("ﾌｧｲﾙ(&F)"), U("表示(&V)"), U("ﾍﾙﾌﾟ(&H)")}));
    EXPECT_EQ(Main()->windowTitle(), U("Tessera"));
    Command(ID_FILE_NEW);
    EXPECT_EQ(Main()->GetMenuResource(), IDR_TESSERATYPE);
    EXPECT_EQ(MenuBarTitles(Main()).size(), 6);
}

TEST_F(StartupTest, MenusHoldEveryItemWithItsShortcutText) {
    ASSERT_TRUE(Start());
    QMenu* pFile = MenuBarPopup(Main(), 0);
    // The menu is never popped up here, so the signal Qt sends just before showing one is emitted
    // by hand, letting connected handlers bring the items up to date.
    emit pFile->aboutToShow();
    EXPECT_EQ(ItemTexts(pFile),
              (QStringList{U("新規作成(&N)\tCtrl+N"), U("開く(&O)...\tCtrl+O"), U("閉じる(&C)"),
                           U("上書き保存(&S)\tCtrl+S"), U("名前を付けて保存(&A)..."),
                           U("ﾋﾞｯﾄﾏｯﾌﾟ出力(&B)..."), U("図の出力(&E)..."), U("-"), U("印刷(&P)..."),
                           U("印刷ﾌﾟﾚﾋﾞｭｰ(&V)"), U("ﾍﾟｰｼﾞ設定(&U)..."), U("-"), U("最近使ったﾌｧｲﾙ"),
                           U("-"), U("ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)")}));
    QMenu* pEdit = MenuBarPopup(Main(), 1);
    EXPECT_EQ(ItemTexts(pEdit), (QStringList{U("元に戻す(&U)\tCtrl+Z"),
                                             U("やり直し(&R)\tCtrl+Y"),
                                             U("-"),
                                             U("切り取り(&T)\tCtrl+X"),
                                             U("ｺﾋﾟｰ(&C)\tCtrl+C"),
                                             U("貼り付け(&P)\tCtrl+V"),
                                             U("すべて選択(&A)\tCtrl+A"),
                                             U("-"),
                                             U("クラスの追加(&K)\tCtrl+K"),
                                             U("ユースケースの追加(&U)"),
                                             U("オブジェクトの追加(&O)"),
                                             U("パッケージの追加(&P)"),
                                             U("ノートの追加(&N)"),
                                             U("関連の作成(&L)\tCtrl+L"),
                                             U("文字の追加(&S)"),
                                             U("フリーラインの追加(&F)"),
                                             U("削除(&D)\tDelete"),
                                             U("-"),
                                             U("プロパティ(&P)\tCtrl+P"),
                                             U("関連ドキュメント(&B)\tCtrl+D"),
                                             U("向きを反転(&I)"),
                                             U("自動配置(&Y)...")}));
    EXPECT_EQ(ItemTexts(MenuBarPopup(Main(), 2)),
              (QStringList{U("設定(&I)..."), U("フォント(&F)...")}));
    EXPECT_EQ(ItemTexts(MenuBarPopup(Main(), 3)),
              (QStringList{U("ﾂｰﾙ ﾊﾞｰ(&T)"), U("ｽﾃｰﾀｽ ﾊﾞｰ(&S)"), U("-"), U("拡大(&I)	Ctrl++"),
                           U("縮小(&O)	Ctrl+-"), U("実際のｻｲｽﾞ(&A)	Ctrl+0"),
                           U("ｷｬﾝﾊﾞｽ全体を表示(&W)"), U("図形全体を表示(&F)"), U("-"),
                           U("ｸﾞﾘｯﾄﾞ表示(&G)"), U("ｸﾞﾘｯﾄﾞに合わせる(&N)"), U("ｶﾞｲﾄﾞ(&U)"), U("-"),
                           U("言語 / Language(&L)")}));
    QMenu* pWindow = MenuBarPopup(Main(), 4);
    // Only the four fixed items are compared, since the list of open windows follows them.
    // WindowMenuListsTheDocumentWindows covers that part.
    EXPECT_EQ(ItemTexts(pWindow).mid(0, 4),
              (QStringList{U("新しいｳｨﾝﾄﾞｳを開く(&N)"), U("重ねて表示(&C)"), U("並べて表示(&T)"),
                           U("ｱｲｺﾝの整列(&A)")}));
    EXPECT_EQ(ItemTexts(MenuBarPopup(Main(), 5)), (QStringList{U("Tessera のﾊﾞｰｼﾞｮﾝ情報(&A)...")}));

    Command(ID_FILE_CLOSE);
    // The bar now shows the menu for no open document, so its popup is looked up anew instead of
    // reusing pFile.
    QMenu* pFile128 = MenuBarPopup(Main(), 0);
    emit pFile128->aboutToShow();
    EXPECT_EQ(ItemTexts(pFile128),
              (QStringList{U("新規作成(&N)\tCtrl+N"), U("開く(&O)...\tCtrl+O"), U("-"),
                           U("最近使ったﾌｧｲﾙ"), U("-"), U("ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)")}));
    // The placeholder stays disabled while the list is empty.
    EXPECT_FALSE(pFile128->actions()[3]->isEnabled());
}

TEST_F(StartupTest, WindowMenuListsTheDocumentWindows) {
    ASSERT_TRUE(Start());
    Command(ID_FILE_NEW);
    QMenu* pWindow = MenuBarPopup(Main(), 4);
    emit pWindow->aboutToShow();
    QStringList texts = ItemTexts(pWindow);
    // Four fixed items, one separator and two windows make seven. Index 5 is therefore Tessera1
    // and index 6 is Tessera2, the newest and so the checked one.
    ASSERT_EQ(texts.size(), 7);
    EXPECT_EQ(texts.mid(4), (QStringList{U("-"), U("&1 Tessera1"), U("&2 Tessera2")}));
    EXPECT_TRUE(pWindow->actions()[6]->isChecked());
    EXPECT_EQ(pWindow->actions()[5]->statusTip(), U("指定のｳｨﾝﾄﾞｳを表示"));
    // Triggering a window's item must activate that window; Tessera2 was active until here.
    pWindow->actions()[5]->trigger();
    EXPECT_EQ(ActiveDoc()->GetTitle(), U("Tessera1"));
}

TEST_F(StartupTest, ActionsCarryPromptsAndTooltips) {
    ASSERT_TRUE(Start());
    // A null pszTip means the tooltip is not checked for that command, while the prompt is
    // compared for all rows.
    struct {
        UINT nID;
        const char* pszPrompt;
        const char* pszTip;
    } const cases[] = {
        {ID_FILE_NEW, "新規にﾌｧｲﾙを作成", "新規ﾌｧｲﾙ"},
        {ID_ADD_CLASS, "ｸﾗｽ", "ｸﾗｽ"},
        {ID_ADD_TEXT, "文字の追加", "文字"},
        {ID_ALIGN_BOTTOM, "下を揃える", "下を揃える"},
        {ID_APP_ABOUT, "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示", "ﾊﾞｰｼﾞｮﾝ情報"},
        {ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰの 表示/非表示", "ﾂｰﾙ ﾊﾞｰの表示切り替え"},
        {ID_BITMAP_EXPORT, "作業中のﾌｧｲﾙをﾋﾞｯﾄﾏｯﾌﾟで保存", nullptr},
    };
    for (const auto& c : cases) {
        QAction* pAction = Main()->GetCommandAction(c.nID);
        EXPECT_EQ(pAction->statusTip(), U(c.pszPrompt)) << c.nID;
        if (c.pszTip) {
            EXPECT_EQ(pAction->toolTip(), U(c.pszTip)) << c.nID;
        }
    }
    // Commands without a prompt leave the idle text.
    EXPECT_TRUE(Main()->GetCommandAction(ID_SETTINGS)->statusTip().isEmpty());
    EXPECT_TRUE(Main()->GetCommandAction(ID_DELETE)->statusTip().isEmpty());
}

TEST_F(StartupTest, ToolbarsAndStatusBarAreBuilt) {
    ASSERT_TRUE(Start());
    // Separators are counted apart from buttons, so the main toolbar's 18 and 3 stand for 21
    // actions. A new button or separator on a bar needs its number changed here.
    struct {
        CToolBar* pBar;
        int nButtons;
        int nSeparators;
        Qt::ToolBarArea area;
    } const bars[] = {
        {&Main()->m_wndToolBar, 18, 3, Qt::TopToolBarArea},
        {&Main()->m_wndIconBar, 15, 1, Qt::LeftToolBarArea},
        {&Main()->m_wndLineBar, 9, 1, Qt::LeftToolBarArea},
    };
    for (const auto& bar : bars) {
        int nButtons = 0;
        int nSeparators = 0;
        for (QAction* pAction : bar.pBar->actions()) {
            if (pAction->isSeparator()) {
                ++nSeparators;
            } else {
                ++nButtons;
                // A button without an icon fails, and the message prints the number stored in the
                // action's data to tell which one it was.
                EXPECT_FALSE(pAction->icon().isNull()) << pAction->data().toUInt();
            }
        }
        EXPECT_EQ(nButtons, bar.nButtons);
        EXPECT_EQ(nSeparators, bar.nSeparators);
        EXPECT_EQ(Main()->toolBarArea(bar.pBar), bar.area);
        EXPECT_TRUE(bar.pBar->isVisible());
        // The three bars share one control ID, so that ID alone cannot tell them apart.
        EXPECT_EQ(bar.pBar->GetDlgCtrlID(), AFX_IDW_TOOLBAR);
    }
    // Menu, toolbar and accelerator share one action per command.
    EXPECT_EQ(Main()->m_wndToolBar.actions()[0], Main()->GetCommandAction(ID_FILE_NEW));

    CStatusBar& status = Main()->m_wndStatusBar;
    ASSERT_EQ(status.GetCount(), 6);
    EXPECT_EQ(status.GetPaneText(0), U("ﾚﾃﾞｨ"));
    EXPECT_EQ(status.GetItemID(1), ID_INDICATOR_KANA);
    EXPECT_EQ(status.GetItemID(4), ID_INDICATOR_SCRL);
    EXPECT_EQ(status.GetItemID(5), ID_INDICATOR_ZOOM);
    // An indicator pane shows its text while switched on and is empty while off. CAPS sits in pane
    // 2, between KANA in pane 1 and SCRL in pane 4.
    status.SetIndicatorOn(ID_INDICATOR_CAPS, true);
    EXPECT_EQ(status.GetPaneText(2), U("CAP"));
    status.SetIndicatorOn(ID_INDICATOR_CAPS, false);
    EXPECT_TRUE(status.GetPaneText(2).isEmpty());
}

TEST_F(StartupTest, AcceleratorTableMapsEveryKey) {
    ASSERT_TRUE(Start());
    // Shortcuts found on actions go in with 0 first, and the accelerator table then overwrites
    // them with its command IDs. A key that an action carries but the table lacks keeps its 0 and
    // breaks the final comparison.
    std::map<QString, UINT> keys;
    for (QAction* pAction : Main()->GetAcceleratorActions()) {
        // PortableText spells keys the same way on every platform and in every language, so the
        // map keys can be plain literals.
        keys[pAction->shortcut().toString(QKeySequence::PortableText)] = 0;
    }
    const std::vector<CAccelerator>* pTable = CResources::GetAccelerators(IDR_MAINFRAME);
    ASSERT_NE(pTable, nullptr);
    for (const CAccelerator& accel : *pTable) {
        keys[accel.key.toString(QKeySequence::PortableText)] = accel.nID;
    }
    // Several keys may lead to one command: zooming in has Ctrl++, Ctrl+= and the keypad plus. The
    // map is compared whole, so an additional shortcut fails just like a missing one.
    const std::map<QString, UINT> expected = {
        {"Ctrl+A", ID_EDIT_SELECT_ALL},  {"Ctrl+C", ID_EDIT_COPY},
        {"Ctrl+Ins", ID_EDIT_COPY},      {"Ctrl+D", ID_RELATED_DOCUMENT},
        {"Ctrl+K", ID_ADD_CLASS},        {"Ctrl+L", ID_ADD_ASSOCIATION},
        {"Ctrl+N", ID_FILE_NEW},         {"Ctrl+O", ID_FILE_OPEN},
        {"Ctrl+P", ID_PROPERTIES},       {"Ctrl+S", ID_FILE_SAVE},
        {"Ctrl+V", ID_EDIT_PASTE},       {"Shift+Ins", ID_EDIT_PASTE},
        {"Ctrl+X", ID_EDIT_CUT},         {"Shift+Del", ID_EDIT_CUT},
        {"Ctrl+Y", ID_EDIT_REDO},        {"Ctrl+Z", ID_EDIT_UNDO},
        {"Alt+Backspace", ID_EDIT_UNDO}, {"F6", ID_NEXT_PANE},
        {"Shift+F6", ID_PREV_PANE},      {"Ctrl++", ID_VIEW_ZOOM_IN},
        {"Ctrl+=", ID_VIEW_ZOOM_IN},     {"Ctrl+Num++", ID_VIEW_ZOOM_IN},
        {"Ctrl+-", ID_VIEW_ZOOM_OUT},    {"Ctrl+Num+-", ID_VIEW_ZOOM_OUT},
        {"Ctrl+0", ID_VIEW_ZOOM_100},    {"Ctrl+Num+0", ID_VIEW_ZOOM_100},
    };
    EXPECT_EQ(keys, expected);

    // A shortcut runs its command through the same routing as the menus.
    for (QAction* pAction : Main()->GetAcceleratorActions()) {
        if (pAction->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_N)) {
            pAction->trigger();
        }
    }
    // One document from start-up plus one from Ctrl+N. Two actions carrying that shortcut would
    // give three.
    EXPECT_EQ(m_pApp->GetOpenDocumentCount(), 2);
}

TEST_F(StartupTest, AboutBoxShowsNameAndVersion) {
    // The dialog is built without Start, so it must not depend on a running CTestApp.
    CAboutDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), U("Tesseraのﾊﾞｰｼﾞｮﾝ情報"));
    QStringList texts;
    // findChildren searches nested widgets too, so the labels may move within the layout without
    // breaking this check.
    for (QLabel* pLabel : dlg.findChildren<QLabel*>()) {
        texts << pLabel->text();
    }
    EXPECT_TRUE(texts.contains(U("Tessera Version 0.03")));
    EXPECT_NE(dlg.GetDlgItem(IDOK), nullptr);
}
