/*
 * Follows a command from the main frame through view, document, child frame, main frame and
 * application, and checks who runs it and whether it is enabled. The fixture builds a real
 * application with one open document, and tests attach handlers to chosen targets before routing.
 * Updating and running are tested side by side, because a command that its update handler disables
 * must not run either. Closing a document leaves windows to a deferred deletion, which the tests
 * carry out by hand as no event loop is running.
 */
#include "ReportCapture.h"
#include "core/CDocument.h"
#include "core/CException.h"
#include "framework/CCmdUI.h"
#include "framework/CMDIChildWnd.h"
#include "framework/CMDIFrameWnd.h"
#include "framework/CMultiDocTemplate.h"
#include "framework/CResources.h"
#include "framework/CView.h"
#include "framework/CWinApp.h"
#include "resources/Resource.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {
constexpr UINT ID_PROBE = 40000;

class CProbeView : public CView {
public:
    void OnDraw(CDC*) override {}
};

// One application with a document window, and a command that any of the five targets of
// the chain may handle.
class FrameworkRoutingTest : public ::testing::Test {
protected:
    // The order matters: the template must be registered and the main window known to the
    // application before a document is opened. The empty path asks for a new document, which
    // brings its child frame and view along. A failed ASSERT here makes GoogleTest skip the test
    // body.
    void SetUp() override {
        m_pApp = std::make_unique<CWinApp>("Probe");
        m_pApp->AddDocTemplate(new CMultiDocTemplate(
            IDR_TESSERATYPE, [] { return new CDocument; }, [] { return new CMDIChildWnd; },
            [] { return new CProbeView; }));
        m_pMain = new CMDIFrameWnd;
        ASSERT_TRUE(m_pMain->LoadFrame(IDR_MAINFRAME));
        m_pApp->m_pMainWnd = m_pMain;
        m_pDoc = m_pApp->OpenDocumentFile(QString());
        ASSERT_NE(m_pDoc, nullptr);
        m_pChild = m_pMain->MDIGetActive();
        ASSERT_NE(m_pChild, nullptr);
        m_pView = m_pChild->GetActiveView();
        ASSERT_NE(m_pView, nullptr);
    }
    void TearDown() override {
        m_pApp.reset();
        // Objects passed to deleteLater are freed by this event; without it they would live on
        // into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The letters v, d, c and m name the four inner targets; any other, such as 'a', gives the
    // application.
    CCmdTarget* Target(char c) const {
        switch (c) {
        case 'v':
            return m_pView;
        case 'd':
            return m_pDoc;
        case 'c':
            return m_pChild;
        case 'm':
            return m_pMain;
        default:
            return m_pApp.get();
        }
    }

    std::unique_ptr<CWinApp> m_pApp;
    // These pointers do not own anything. After a test closes the document, m_pDoc, m_pChild and
    // m_pView must not be used again.
    CMDIFrameWnd* m_pMain = nullptr;
    CDocument* m_pDoc = nullptr;
    CMDIChildWnd* m_pChild = nullptr;
    CView* m_pView = nullptr;
};
} // namespace

// The first target of view, document, child frame, main frame, application that has a
// handler runs the command; with none the command is disabled.
TEST_F(FrameworkRoutingTest, CommandsGoToTheFirstTargetWithAHandler) {
    // For "dm" the document and the main frame both have a handler. The document comes first, so
    // ran must be exactly "d"; "dm" would mean that routing went on after a handler had run.
    struct {
        const char* pszHandlers; // v d c m a
        char cExpected;          // 0: nobody
    } const cases[] = {
        {"vdcma", 'v'}, {"dcma", 'd'}, {"cma", 'c'}, {"ma", 'm'},
        {"a", 'a'},     {"va", 'v'},   {"dm", 'd'},  {"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszHandlers);
        std::string ran;
        for (const char* p = c.pszHandlers; *p; ++p) {
            char who = *p;
            // The handler keeps its own copy of the letter but refers to ran, which ends with this
            // loop pass. That is why the handlers are removed from all five targets below.
            Target(who)->MapCommand(ID_PROBE, ID_PROBE, [&ran, who](UINT) { ran += who; });
        }
        CCmdUI cmdUI(ID_PROBE);
        cmdUI.DoUpdate(m_pMain, TRUE);
        EXPECT_EQ(cmdUI.m_bEnabled != FALSE, c.cExpected != 0);
        EXPECT_EQ(m_pMain->RouteCommand(ID_PROBE) != FALSE, c.cExpected != 0);
        EXPECT_EQ(ran, c.cExpected ? std::string(1, c.cExpected) : std::string());
        for (char who : std::string("vdcma")) {
            Target(who)->UnmapCommand(ID_PROBE);
        }
    }
}

// At first the main frame's update handler disables the command, so RouteCommand refuses it
// although the view could run it. Once the document has an update handler too, it is found before
// the main frame's, and the command is enabled and runs.
TEST_F(FrameworkRoutingTest, UpdateHandlersDecideBeforeCommandHandlers) {
    bool ran = false;
    m_pView->MapCommand(ID_PROBE, ID_PROBE, [&](UINT) { ran = true; });
    // An update handler further along still decides: the view's handler is not enough.
    m_pMain->MapUpdateCommandUI(ID_PROBE, ID_PROBE, [](CCmdUI* p) { p->Enable(FALSE); });
    CCmdUI cmdUI(ID_PROBE);
    cmdUI.DoUpdate(m_pMain, TRUE);
    EXPECT_FALSE(cmdUI.m_bEnabled);
    EXPECT_FALSE(m_pMain->RouteCommand(ID_PROBE));
    EXPECT_FALSE(ran);

    // The first update handler in the chain wins; checking alone leaves enabling to the
    // handlers.
    m_pDoc->MapUpdateCommandUI(ID_PROBE, ID_PROBE, [](CCmdUI* p) { p->SetCheck(1); });
    CCmdUI second(ID_PROBE);
    second.DoUpdate(m_pMain, TRUE);
    EXPECT_TRUE(second.m_bEnabled);
    EXPECT_EQ(second.m_nCheck, 1);
    EXPECT_TRUE(m_pMain->RouteCommand(ID_PROBE));
    EXPECT_TRUE(ran);
}

TEST_F(FrameworkRoutingTest, ActionsFollowTheirUpdates) {
    int nEnabled = 1;
    m_pDoc->MapCommand(ID_PROBE, ID_PROBE, [](UINT) {});
    // nEnabled is captured by reference, so changing it in the loop changes what the next update
    // reports.
    m_pDoc->MapUpdateCommandUI(ID_PROBE, ID_PROBE, [&](CCmdUI* p) {
        p->Enable(nEnabled);
        p->SetCheck(nEnabled);
    });
    QAction* pAction = m_pMain->GetCommandAction(ID_PROBE);
    // Ending with 1 leaves the action enabled and checked, so the update after the document is
    // closed has to clear both states itself.
    for (int n : {0, 1}) {
        nEnabled = n;
        CActionCmdUI cmdUI(ID_PROBE, pAction);
        cmdUI.DoUpdate(m_pMain, TRUE);
        EXPECT_EQ(pAction->isEnabled(), n == 1);
        EXPECT_EQ(pAction->isChecked(), n == 1);
    }
    // Without a document window only the frames and the application are asked.
    m_pDoc->OnCloseDocument();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m_pMain->MDIGetActive(), nullptr);
    CActionCmdUI cmdUI(ID_PROBE, pAction);
    cmdUI.DoUpdate(m_pMain, TRUE);
    EXPECT_FALSE(pAction->isEnabled());
    EXPECT_FALSE(pAction->isChecked());
}

TEST_F(FrameworkRoutingTest, AHandlerMayCloseItsOwnDocument) {
    // The running handler is stored in the very document it closes. Routing must still return TRUE
    // and not touch the document afterwards.
    m_pDoc->MapCommand(ID_PROBE, ID_PROBE, [this](UINT) { m_pDoc->OnCloseDocument(); });
    EXPECT_TRUE(m_pMain->RouteCommand(ID_PROBE));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m_pApp->GetOpenDocumentCount(), 0);
    EXPECT_TRUE(m_pMain->GetChildFrames().empty());
}

// The view's context menu: the edit popup of menu 129, routed like the menu bar.
TEST_F(FrameworkRoutingTest, PopupMenuUsesTheFramesActions) {
    bool ran = false;
    m_pView->MapCommand(ID_EDIT_COPY, ID_EDIT_COPY, [&](UINT) { ran = true; });
    const std::vector<CMenuItem>* pMenuBar = CResources::GetMenu(IDR_TESSERATYPE);
    ASSERT_NE(pMenuBar, nullptr);
    ASSERT_GE(pMenuBar->size(), 2u);
    // The test owns the popup, but the actions in it belong to the main frame: the same QAction
    // that GetCommandAction returns is found in the menu.
    std::unique_ptr<QMenu> pPopup(CResources::BuildMenu((*pMenuBar)[1], m_pMain));
    ASSERT_NE(pPopup, nullptr);
    // Refreshes the actions through the routing chain. Copy has a handler in the view and is
    // enabled; paste has none and is disabled.
    m_pMain->UpdateMenuCmdUI(pPopup.get());
    QAction* pCopy = m_pMain->GetCommandAction(ID_EDIT_COPY);
    ASSERT_TRUE(pPopup->actions().contains(pCopy));
    EXPECT_TRUE(pCopy->isEnabled());
    EXPECT_FALSE(m_pMain->GetCommandAction(ID_EDIT_PASTE)->isEnabled());
    pCopy->trigger();
    EXPECT_TRUE(ran);
}

// A failing command reports its error; it must not leave through Qt's signal delivery.
TEST_F(FrameworkRoutingTest, AFailingCommandIsReportedNotThrownIntoQt) {
    int nRuns = 0;
    // The first run throws a framework exception and the second a standard one. Two runs also show
    // that the action still works after its first failure.
    m_pView->MapCommand(ID_EDIT_COPY, ID_EDIT_COPY, [&](UINT) {
        if (++nRuns == 1) {
            throw CFileException(QStringLiteral("probe"), QStringLiteral("failed"));
        }
        throw std::bad_alloc();
    });
    QAction* pCopy = m_pMain->GetCommandAction(ID_EDIT_COPY);
    ASSERT_NE(pCopy, nullptr);
    CReportCapture reports;
    EXPECT_NO_THROW(pCopy->trigger());
    EXPECT_NO_THROW(pCopy->trigger());
    EXPECT_EQ(nRuns, 2);
    EXPECT_EQ(reports.m_reports, (QStringList{QStringLiteral("probe: failed"),
                                              QString::fromUtf8("メモリが不足しています。")}));
}
