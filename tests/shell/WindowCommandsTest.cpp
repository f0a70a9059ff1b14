/*
 * Exercises the commands that open, arrange, switch and close document windows, together with the
 * enabled and checked states shown for them. Commands go through Command, which routes them via
 * the main frame and then flushes deferred deletes, so frame pointers and counts are read after
 * closed windows are gone. Window state is read from the MDI child frames and their Qt
 * sub-windows, and captions from windowTitle.
 */
#include "ShellTestSupport.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>
#include <vector>

namespace {
QString U(const char* psz) {
    return QString::fromUtf8(psz);
}
} // namespace

class WindowCommandsTest : public ShellTest {};

TEST_F(WindowCommandsTest, NewWindowsOpenMaximizedEvenAmongRestoredOnes) {
    ASSERT_TRUE(Start());
    // The first window is restored beforehand, so the maximized state of the next one cannot
    // simply be carried over from its neighbour.
    ActiveChild()->GetSubWindow()->showNormal();
    ASSERT_FALSE(ActiveChild()->IsMaximized());
    Command(ID_FILE_NEW);
    EXPECT_TRUE(ActiveChild()->IsMaximized());
    EXPECT_EQ(ActiveDoc()->GetTitle(), U("Tessera2"));

    // New Window: a second maximized window on the same document, both numbered.
    CTestDoc* pDoc = ActiveDoc();
    CMDIChildWnd* pFirst = ActiveChild();
    Command(ID_WINDOW_NEW);
    CMDIChildWnd* pSecond = ActiveChild();
    ASSERT_NE(pSecond, pFirst);
    EXPECT_EQ(pSecond->GetActiveDocument(), pDoc);
    EXPECT_EQ(pDoc->GetViewCount(), 2);
    EXPECT_TRUE(pSecond->IsMaximized());
    // The ":1" and ":2" suffixes exist only while a document has more than one window; the first
    // window is renamed as well when the second appears.
    EXPECT_EQ(pFirst->windowTitle(), U("Tessera2:1"));
    EXPECT_EQ(pSecond->windowTitle(), U("Tessera2:2"));
    // The new view got its initial update like the first one.
    auto* pView = static_cast<CTestView*>(pSecond->GetActiveView());
    // CTestView sets this size in OnInitialUpdate, so the value proves that the call reached the
    // second view.
    EXPECT_EQ(pView->GetTotalSize(), CSize(1000, 2000));

    pSecond->GetSubWindow()->close();
    // The window is closed directly instead of through Command, so its deferred delete must run
    // before the view count and the title without a suffix are checked.
    FlushDeletes();
    EXPECT_EQ(pDoc->GetViewCount(), 1);
    EXPECT_EQ(pFirst->windowTitle(), U("Tessera2"));
}

TEST_F(WindowCommandsTest, ViewToolbarItemTogglesOnlyTheMainToolbar) {
    ASSERT_TRUE(Start());
    QAction* pItem = Main()->GetCommandAction(ID_VIEW_TOOLBAR);
    Main()->UpdateMenuCmdUI(Main()->GetMenuPopups(IDR_TESSERATYPE)[3]);
    EXPECT_TRUE(pItem->isChecked());
    // The toolbar starts out visible, so the first pass hides it and the second shows it again.
    // The other two bars must stay visible in both.
    for (bool bShown : {false, true}) {
        Command(ID_VIEW_TOOLBAR);
        // The check mark is refreshed by a menu update, not read from the bar, so the View popup
        // at index 3 is updated before looking at the item.
        Main()->UpdateMenuCmdUI(Main()->GetMenuPopups(IDR_TESSERATYPE)[3]);
        EXPECT_EQ(Main()->m_wndToolBar.isVisible(), bShown);
        EXPECT_EQ(pItem->isChecked(), bShown);
        EXPECT_TRUE(Main()->m_wndIconBar.isVisible());
        EXPECT_TRUE(Main()->m_wndLineBar.isVisible());
    }
    Command(ID_VIEW_STATUS_BAR);
    EXPECT_FALSE(Main()->m_wndStatusBar.isVisible());
}

// Which commands the menus and buttons offer with a document window and without one.
TEST_F(WindowCommandsTest, CommandsAreEnabledOnlyWithAReachableHandler) {
    // The two flags are the expected enabled state with one document open and after it is closed.
    // Save, for example, goes from true to false, while New stays true.
    struct {
        UINT nID;
        bool bWithDocument;
        bool bWithout;
    } const cases[] = {
        {ID_FILE_NEW, true, true},         {ID_FILE_OPEN, true, true},
        {ID_FILE_CLOSE, true, false},      {ID_FILE_SAVE, true, false},
        {ID_FILE_SAVE_AS, true, false},    {ID_APP_EXIT, true, true},
        {ID_APP_ABOUT, true, true},        {ID_VIEW_TOOLBAR, true, true},
        {ID_VIEW_STATUS_BAR, true, true},  {ID_WINDOW_NEW, true, false},
        {ID_WINDOW_CASCADE, true, false},  {ID_WINDOW_TILE_HORZ, true, false},
        {ID_WINDOW_ARRANGE, true, false},  {ID_NEXT_PANE, true, false},
        {ID_FILE_MRU_FILE1, false, false}, // empty list
        {ID_ADD_CLASS, false, false},      // no view handler in the test view
        {ID_EDIT_COPY, false, false},      {ID_BITMAP_EXPORT, false, false},
    };
    ASSERT_TRUE(Start());
    for (const auto& c : cases) {
        EXPECT_EQ(IsEnabled(c.nID), c.bWithDocument) << c.nID;
    }
    Command(ID_FILE_CLOSE);
    for (const auto& c : cases) {
        EXPECT_EQ(IsEnabled(c.nID), c.bWithout) << c.nID;
    }
    // Toolbar buttons follow on the idle update; disabled ones do not run.
    Main()->OnIdleUpdateCmdUI();
    EXPECT_FALSE(Main()->GetCommandAction(ID_FILE_SAVE)->isEnabled());
    EXPECT_TRUE(Main()->GetCommandAction(ID_FILE_NEW)->isEnabled());
    EXPECT_FALSE(Command(ID_FILE_SAVE));
}

TEST_F(WindowCommandsTest, NextAndPreviousPaneCycleThroughTheWindows) {
    ASSERT_TRUE(Start());
    Command(ID_FILE_NEW);
    Command(ID_FILE_NEW);
    EXPECT_EQ(ActiveDoc()->GetTitle(), U("Tessera3"));
    // Tessera3 is active, so going forward wraps round to Tessera1. Two steps back then wrap to
    // Tessera3 and end on Tessera2.
    Command(ID_NEXT_PANE);
    EXPECT_EQ(ActiveDoc()->GetTitle(), U("Tessera1"));
    Command(ID_PREV_PANE);
    Command(ID_PREV_PANE);
    EXPECT_EQ(ActiveDoc()->GetTitle(), U("Tessera2"));
    EXPECT_EQ(Main()->GetMenuResource(), IDR_TESSERATYPE);
}

TEST_F(WindowCommandsTest, CascadeAndTileRestoreTheWindows) {
    ASSERT_TRUE(Start());
    Command(ID_FILE_NEW);
    Command(ID_WINDOW_TILE_HORZ);
    // Both windows opened maximized, so tiling has to restore the inactive one too.
    for (CMDIChildWnd* pChild : Main()->GetChildFrames()) {
        EXPECT_FALSE(pChild->IsMaximized());
    }
    Command(ID_WINDOW_CASCADE);
    auto children = Main()->GetChildFrames();
    ASSERT_EQ(children.size(), 2u);
    // Only a difference in position is required, not particular coordinates.
    EXPECT_NE(children[0]->GetSubWindow()->pos(), children[1]->GetSubWindow()->pos());
    // With the windows restored the caption names the active document.
    EXPECT_EQ(Main()->windowTitle(), U("Tessera - ") + ActiveDoc()->GetTitle());
}

// What a user sees of the document windows: which one shows, maximized, under which caption.
struct CFrameState {
    QString strActive;
    bool bActiveMaximized;
    bool bActiveFillsTheArea;
    QString strMainCaption;
};

TEST_F(WindowCommandsTest, ANewWindowBesideAMaximizedOneOpensMaximizedWithItsOwnCaption) {
    const QString strOpen = WriteDocFile(QStringLiteral("open.cdg"), 1);
    const QString strRecent = WriteDocFile(QStringLiteral("recent.cdg"), 2);
    ASSERT_TRUE(Start());
    m_pApp->AddToRecentFileList(strRecent);
    QWidget* pViewport = Main()->GetMDIArea()->viewport();
    // Reads the active window afresh on each call. Pending events are processed first, because the
    // geometry is compared with the viewport and layout may still be outstanding.
    auto state = [&]() {
        // The places given once the area has settled.
        QCoreApplication::processEvents();
        CMDIChildWnd* pActive = ActiveChild();
        QMdiSubWindow* pSub = pActive->GetSubWindow();
        return CFrameState{pActive->windowTitle(), pSub->isMaximized(),
                           pSub->geometry() == pViewport->rect(), Main()->windowTitle()};
    };
    CMDIChildWnd* pFirst = ActiveChild();
    ASSERT_TRUE(pFirst->IsMaximized());

    struct CCase {
        const char* pszHow;
        std::function<void()> fnOpen;
        QString strTitle;
    };
    // Order matters: opening open.cdg puts it at the head of the recent list and moves recent.cdg
    // to second place, which is why the last case uses ID_FILE_MRU_FILE1 + 1.
    const CCase cases[] = {
        {"new", [&] { Command(ID_FILE_NEW); }, U("Tessera2")},
        {"open",
         [&] {
             m_pApp->m_fileNames = {strOpen};
             Command(ID_FILE_OPEN);
         },
         U("open.cdg")},
        {"recent", [&] { Command(ID_FILE_MRU_FILE1 + 1); }, U("recent.cdg")},
    };
    std::vector<CMDIChildWnd*> windows{pFirst};
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.pszHow);
        c.fnOpen();
        // Stops if the action opened nothing, since the checks below would otherwise examine the
        // previous window again.
        ASSERT_NE(ActiveChild(), windows.back());
        windows.push_back(ActiveChild());
        const CFrameState now = state();
        EXPECT_EQ(now.strActive, c.strTitle);
        EXPECT_TRUE(now.bActiveMaximized);
        EXPECT_TRUE(now.bActiveFillsTheArea) << ActiveChild()->GetSubWindow()->geometry().x();
        EXPECT_EQ(now.strMainCaption, U("Tessera - [%1]").arg(c.strTitle));
        // The windows behind keep a restored place of their own, not the whole area.
        for (size_t i = 0; i + 1 < windows.size(); ++i) {
            QMdiSubWindow* pSub = windows[i]->GetSubWindow();
            EXPECT_FALSE(pSub->isMaximized());
            // The restored place depends on the window's index in opening order and on its top
            // margin, so the first window must match the rectangle for index 0.
            EXPECT_EQ(pSub->geometry(), Main()->GetDefaultChildRect(static_cast<int>(i),
                                                                    pSub->contentsMargins().top()));
        }
    }

    // Going back to the first window shows it maximized as it was, under its own caption.
    pFirst->MDIActivate();
    const CFrameState back = state();
    EXPECT_EQ(back.strActive, U("Tessera1"));
    EXPECT_TRUE(back.bActiveMaximized);
    EXPECT_TRUE(back.bActiveFillsTheArea);
    EXPECT_EQ(back.strMainCaption, U("Tessera - [Tessera1]"));
}
