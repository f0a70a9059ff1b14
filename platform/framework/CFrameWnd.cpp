/*
 * Connects a window with its active view, its bars and the command routing. LoadFrame creates the
 * view through the context, attaches it to the document, and then adds shortcuts and a title.
 * Menus, toolbars and shortcuts all end in RouteCommand, which first asks whether the command is
 * enabled and then sends it through OnCmdMsg. Command actions live in the top-level frame, and
 * nested frames pass their requests up to it. Closing goes through OnClose, and DestroyWindow
 * detaches the views at once while deletion waits for the event loop.
 */
#include "framework/CFrameWnd.h"

#include "core/CDocument.h"
#include "core/FileName.h"
#include "core/FrameworkIds.h"
#include "core/GuardedCall.h"
#include "framework/CCmdUI.h"
#include "framework/CCreateContext.h"
#include "framework/CFrameworkDocumentHost.h"
#include "framework/CResources.h"
#include "framework/CStatusBar.h"
#include "framework/CToolBar.h"
#include "framework/CView.h"
#include "framework/CWinApp.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QPointer>
#include <QProxyStyle>
#include <QStatusTipEvent>

namespace {
// The application's style, except that a disabled menu item can be the highlighted one, as
// on the desktop the program comes from: hovering it shows its prompt.
class CMenuStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* pOption, const QWidget* pWidget,
                  QStyleHintReturn* pReturn) const override {
        if (hint == SH_Menu_AllowActiveAndDisabled) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, pOption, pWidget, pReturn);
    }
};
} // namespace

CFrameWnd::CFrameWnd() {
    // These ids serve both as command ids and as control bar ids, which lets one pair of handlers
    // find the bar from the command alone.
    for (UINT nID : {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}) {
        MapCommand(nID, nID, [this](UINT nBarID) { OnBarCheck(nBarID); });
        MapUpdateCommandUI(nID, nID, [this](CCmdUI* pCmdUI) { OnUpdateControlBarMenu(pCmdUI); });
    }
}

CFrameWnd::~CFrameWnd() {
    // Views deleted with this widget must leave their documents first.
    for (CView* pView : findChildren<CView*>()) {
        if (CDocument* pDoc = pView->GetDocument()) {
            pDoc->RemoveView(pView);
        }
    }
    if (CWinApp* pApp = AfxGetApp(); pApp && pApp->m_pMainWnd == this) {
        pApp->m_pMainWnd = nullptr;
    }
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, CFrameWnd* /*pParentWnd*/, CCreateContext* pContext,
                          DWORD dwStyle) {
    // The id and style are stored before OnCreate because OnUpdateFrameTitle reads both and may be
    // called while the view is being attached.
    m_nIDHelp = nIDResource;
    m_dwStyle = dwStyle;
    if (OnCreate(pContext) == -1) {
        // The frame is deleted later, not here, but the caller must drop its pointer after FALSE.
        DestroyWindow();
        return FALSE;
    }
    LoadAccelTable(nIDResource);
    OnUpdateFrameTitle(TRUE);
    return TRUE;
}

int CFrameWnd::OnCreate(CCreateContext* pContext) {
    // A missing context or view factory is no error and leaves a frame without a view. Only a
    // client that was asked for and could not be created gives -1.
    if (pContext && pContext->m_pfnCreateView) {
        if (!OnCreateClient(pContext)) {
            return -1;
        }
    }
    return 0;
}

BOOL CFrameWnd::OnCreateClient(CCreateContext* pContext) {
    return CreateView(pContext) != nullptr ? TRUE : FALSE;
}

CView* CFrameWnd::CreateView(CCreateContext* pContext) {
    if (!pContext || !pContext->m_pfnCreateView) {
        return nullptr;
    }
    CView* pView = pContext->m_pfnCreateView();
    if (!pView) {
        return nullptr;
    }
    // The view becomes a child of this frame before the document hears of it, so code reacting to
    // AddView can already find the frame through the view's parents.
    setCentralWidget(pView);
    if (pContext->m_pCurrentDoc) {
        pContext->m_pCurrentDoc->AddView(pView);
    }
    // The first view becomes active silently, without OnActivateView.
    if (!m_pViewActive) {
        m_pViewActive = pView;
    }
    return pView;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify) {
    CView* pViewOld = m_pViewActive;
    if (pViewNew == pViewOld) {
        return;
    }
    // The new view is stored before the notifications, so a handler that calls GetActiveView
    // already sees it. The old view is told first, and either view may be null.
    m_pViewActive = pViewNew;
    if (bNotify) {
        if (pViewOld) {
            pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
        }
        if (pViewNew) {
            pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
        }
    }
}

CDocument* CFrameWnd::GetActiveDocument() {
    CView* pView = GetActiveView();
    return pView ? pView->GetDocument() : nullptr;
}

void CFrameWnd::ActivateFrame(int nCmdShow) {
    switch (nCmdShow) {
    case SW_SHOWMAXIMIZED:
        showMaximized();
        break;
    case SW_SHOWMINIMIZED:
        showMinimized();
        break;
    case SW_HIDE:
        hide();
        // A hidden frame must not go on to be raised and activated.
        return;
    default:
        show();
        break;
    }
    raise();
    activateWindow();
}

void CFrameWnd::InitialUpdateFrame(CDocument* /*pDoc*/, BOOL bMakeVisible) {
    // The views are initialized before the frame is shown. findChildren searches recursively, so
    // views nested deeper in the frame are included.
    for (CView* pView : findChildren<CView*>()) {
        pView->OnInitialUpdate();
    }
    if (!m_pViewActive) {
        auto views = findChildren<CView*>();
        if (!views.isEmpty()) {
            SetActiveView(views.front());
        }
    }
    if (bMakeVisible) {
        ActivateFrame();
        if (m_pViewActive) {
            m_pViewActive->setFocus();
        }
    }
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    QString title = CResources::LoadString(m_nIDHelp);
    CDocument* pDoc = GetActiveDocument();
    // With the resource text "Editor" and a document titled "Name1" the result is "Editor -
    // Name1". Without the style bit or an active document it stays "Editor".
    if (bAddToTitle && (m_dwStyle & FWS_ADDTOTITLE) && pDoc) {
        title += QStringLiteral(" - ") + ShowableText(pDoc->GetTitle());
    }
    setWindowTitle(title);
}

void CFrameWnd::DestroyWindow() {
    if (m_bDestroyed) {
        return;
    }
    // Set before anything else, so that a call coming back here while views are removed or the
    // window hides returns at once.
    m_bDestroyed = true;
    m_pViewActive = nullptr;
    for (CView* pView : findChildren<CView*>()) {
        if (CDocument* pDoc = pView->GetDocument()) {
            pDoc->RemoveView(pView);
        }
    }
    hide();
    // The application's main window is only hidden here, while other frames, or any frame without
    // an application object, delete themselves once control is back in the event loop.
    if (CWinApp* pApp = AfxGetApp(); !pApp || pApp->m_pMainWnd != this) {
        deleteLater();
    }
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CView* pView = GetActiveView();
        pView && pView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) {
        return TRUE;
    }
    // Handlers mapped on the frame, such as the bar toggles from the constructor, get a command
    // only after the active view has declined it.
    if (DispatchOwnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) {
        return TRUE;
    }
    CWinApp* pApp = AfxGetApp();
    return pApp && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

CFrameWnd* CFrameWnd::GetTopLevelFrame() {
    CFrameWnd* pTop = this;
    // The walk does not stop at the first frame found, so the outermost one wins. A frame with no
    // frame above it returns itself.
    for (QWidget* p = parentWidget(); p; p = p->parentWidget()) {
        if (auto* pFrame = dynamic_cast<CFrameWnd*>(p)) {
            pTop = pFrame;
        }
    }
    return pTop;
}

QAction* CFrameWnd::GetCommandAction(UINT nID) {
    CFrameWnd* pTop = GetTopLevelFrame();
    if (pTop != this) {
        return pTop->GetCommandAction(nID);
    }
    if (auto it = m_actions.find(nID); it != m_actions.end()) {
        return it->second;
    }
    auto* pAction = new QAction(this);
    ApplyCommandTexts(pAction, nID);
    // The id stored here is what UpdateMenuCmdUI and OnIdleUpdateCmdUI read back to know which
    // command to update.
    pAction->setData(nID);
    // Button images belong to the toolbars; the menus show text only.
    pAction->setIconVisibleInMenu(false);
    QObject::connect(pAction, &QAction::triggered, this,
                     [this, nID]() { GuardedCall([&] { RouteCommand(nID); }); });
    m_actions.emplace(nID, pAction);
    return pAction;
}

void CFrameWnd::ApplyCommandTexts(QAction* pAction, UINT nID) {
    QString text = CResources::FindMenuItemText(nID);
    QString prompt = CResources::LoadString(nID);
    // The resource string holds the prompt and then the tip: "Opens a file\nOpen" gives the status
    // "Opens a file" and the tip "Open". A command without a menu text takes the tip as its text,
    // or the status if there is no tip.
    QString status = prompt.section(QLatin1Char('\n'), 0, 0);
    QString tip = prompt.section(QLatin1Char('\n'), 1, 1);
    if (text.isEmpty()) {
        text = !tip.isEmpty() ? tip : status;
    }
    pAction->setText(text);
    pAction->setStatusTip(status);
    // Without a tooltip of its own a button shows nothing rather than its menu text.
    pAction->setToolTip(tip.isEmpty() ? QString() : tip);
}

void CFrameWnd::RetranslateUi() {
    // The existing actions are changed in place, so the menus and toolbars that share them need no
    // rebuilding.
    for (const auto& [nID, pAction] : m_actions) {
        ApplyCommandTexts(pAction, nID);
    }
    if (CStatusBar* pBar = GetMessageBar()) {
        pBar->Retranslate();
    }
    // An empty text makes the message pane fetch the idle message again, now in the new language.
    SetMessageText(QString());
    OnUpdateFrameTitle(TRUE);
}

BOOL CFrameWnd::RouteCommand(UINT nID) {
    CFrameWnd* pTop = GetTopLevelFrame();
    if (pTop != this) {
        return pTop->RouteCommand(nID);
    }
    // The state is asked afresh because a shortcut can fire while the menu or button for the
    // command still shows an older state.
    CCmdUI probe(nID);
    probe.DoUpdate(this, TRUE);
    if (!probe.m_bEnabled) {
        return FALSE;
    }
    // The frame may be gone afterwards (Exit, Close); do not touch it then.
    QPointer<CFrameWnd> guard(this);
    BOOL bDone = OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr);
    // Both tests are needed: after DestroyWindow the object still exists until its delayed
    // deletion, so guard alone would not reveal a closed frame.
    if (guard && !m_bDestroyed) {
        OnIdleUpdateCmdUI();
    }
    return bDone;
}

void CFrameWnd::UpdateMenuCmdUI(QMenu* pMenu) {
    for (QAction* pAction : pMenu->actions()) {
        // A submenu shows its state together with its parent's.
        if (pAction->menu()) {
            UpdateMenuCmdUI(pAction->menu());
            continue;
        }
        if (pAction->isSeparator()) {
            continue;
        }
        bool bOk = false;
        UINT nID = pAction->data().toUInt(&bOk);
        // Entries without a numeric command id are left as they are.
        if (!bOk || nID == 0) {
            continue;
        }
        CActionCmdUI cmdUI(nID, pAction);
        cmdUI.DoUpdate(this, TRUE);
    }
}

void CFrameWnd::PrepareMenu(QMenu* pMenu) {
    CFrameWnd* pTop = GetTopLevelFrame();
    if (!pTop->m_pMenuStyle) {
        pTop->m_pMenuStyle = new CMenuStyle;
        // setStyle does not take ownership, so the style is made a child of the top-level frame,
        // which then frees it. One style serves the menus of all nested frames.
        pTop->m_pMenuStyle->setParent(pTop);
    }
    pMenu->setStyle(pTop->m_pMenuStyle);
}

void CFrameWnd::OnIdleUpdateCmdUI() {
    if (CStatusBar* pStatusBar = GetMessageBar(); pStatusBar && pStatusBar->isVisible()) {
        pStatusBar->UpdatePanes(this);
        UpdateIdleMessage();
    }
    for (const auto& [pBar, nID] : m_controlBars) {
        auto* pToolBar = dynamic_cast<CToolBar*>(pBar);
        // Hidden bars are skipped and catch up on the first pass after they become visible.
        if (!pToolBar || !pToolBar->isVisible()) {
            continue;
        }
        for (QAction* pAction : pToolBar->actions()) {
            bool bOk = false;
            UINT nCmd = pAction->data().toUInt(&bOk);
            if (bOk && nCmd != 0) {
                CActionCmdUI cmdUI(nCmd, pAction);
                cmdUI.DoUpdate(this, TRUE);
            }
        }
    }
}

void CFrameWnd::AddControlBar(QWidget* pBar, UINT nID) {
    // Only the pointer is kept and nothing here removes it again, so a bar has to live as long as
    // the frame uses it.
    m_controlBars.emplace_back(pBar, nID);
}

QWidget* CFrameWnd::GetControlBar(UINT nID) const {
    for (const auto& [pBar, nBarID] : m_controlBars) {
        if (nBarID == nID) {
            return pBar;
        }
    }
    return nullptr;
}

void CFrameWnd::ShowControlBar(QWidget* pBar, BOOL bShow, BOOL /*bDelay*/) {
    if (pBar) {
        pBar->setVisible(bShow != FALSE);
    }
}

void CFrameWnd::EnableDocking(DWORD /*dwDockStyle*/) {
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks);
}

void CFrameWnd::DockControlBar(CToolBar* pBar) {
    if (pBar) {
        // isHidden tells whether the bar itself was hidden. isVisible would also be false while
        // the frame is not shown yet, and the bar would then be hidden for good below.
        bool bVisible = !pBar->isHidden();
        // Each docked bar starts a row of its own along its edge.
        Qt::ToolBarArea area = pBar->GetAlignedArea();
        for (const auto& [pOther, nID] : m_controlBars) {
            // Only another visible, docked bar on the same edge calls for a break, and one break
            // is enough. The first bar on an edge gets none; a second one starts row two.
            auto* pOtherBar = dynamic_cast<QToolBar*>(pOther);
            if (pOtherBar && pOtherBar != pBar && pOtherBar->parentWidget() == this &&
                toolBarArea(pOtherBar) == area && !pOtherBar->isFloating() &&
                pOtherBar->isVisibleTo(this)) {
                addToolBarBreak(area);
                break;
            }
        }
        addToolBar(area, pBar);
        pBar->setVisible(bVisible);
    }
}

CStatusBar* CFrameWnd::GetMessageBar() const {
    return dynamic_cast<CStatusBar*>(GetControlBar(AFX_IDW_STATUS_BAR));
}

void CFrameWnd::SetMessageText(const QString& strText) {
    CStatusBar* pBar = GetMessageBar();
    if (!pBar) {
        return;
    }
    int nIndex = pBar->CommandToIndex(ID_SEPARATOR);
    // Remembers whether the pane shows idle text, so that UpdateIdleMessage does not overwrite a
    // command prompt. A missing separator pane falls back to pane 0.
    m_bIdleMessage = strText.isEmpty();
    pBar->SetPaneText(nIndex < 0 ? 0 : nIndex, strText.isEmpty() ? IdleMessage() : strText);
}

QString CFrameWnd::IdleMessage() const {
    if (CView* pView = GetActiveView()) {
        if (QString strPrompt = pView->GetIdlePrompt(); !strPrompt.isEmpty()) {
            return strPrompt;
        }
    }
    return CResources::LoadString(AFX_IDS_IDLEMESSAGE);
}

void CFrameWnd::UpdateIdleMessage() {
    CStatusBar* pBar = GetMessageBar();
    if (!pBar || !m_bIdleMessage) {
        return;
    }
    const int nIndex = std::max(0, pBar->CommandToIndex(ID_SEPARATOR));
    // This runs on every idle pass while the status bar is visible, so the pane is written only
    // when its text really differs.
    if (const QString strText = IdleMessage(); pBar->GetPaneText(nIndex) != strText) {
        pBar->SetPaneText(nIndex, strText);
    }
}

void CFrameWnd::OnBarCheck(UINT nID) {
    if (QWidget* pBar = GetControlBar(nID)) {
        // Uses the same isHidden test as OnUpdateControlBarMenu, so the check mark and the toggle
        // agree.
        ShowControlBar(pBar, pBar->isHidden() ? TRUE : FALSE, FALSE);
    }
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI) {
    QWidget* pBar = GetControlBar(pCmdUI->m_nID);
    if (!pBar) {
        // Without such a bar the frame gives no answer and lets the update go on to the next
        // target.
        pCmdUI->m_bContinueRouting = TRUE;
        return;
    }
    pCmdUI->SetCheck(pBar->isHidden() ? 0 : 1);
}

bool CFrameWnd::event(QEvent* e) {
    if (e->type() == QEvent::StatusTip && GetMessageBar()) {
        // Qt sends an empty tip when the pointer leaves an item, which brings the idle message
        // back. Returning true keeps QMainWindow from handling the tip as well.
        SetMessageText(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    return QMainWindow::event(e);
}

void CFrameWnd::closeEvent(QCloseEvent* e) {
    // A frame already destroyed closes without asking about its document again.
    if (m_bDestroyed || OnClose()) {
        e->accept();
    } else {
        e->ignore();
    }
}

BOOL CFrameWnd::OnClose() {
    CWinApp* pApp = AfxGetApp();
    if (pApp && pApp->m_pMainWnd == this) {
        // Every document is asked before any is closed, so a refusal leaves them all open.
        if (!pApp->SaveAllModified()) {
            return FALSE;
        }
        pApp->CloseAllDocuments(FALSE);
        return TRUE;
    }
    CDocument* pDoc = GetActiveDocument();
    // A document that is also shown in another frame passes without a save question.
    if (pDoc && !AfxCanCloseFrame(pDoc, this)) {
        return FALSE;
    }
    DestroyWindow();
    return TRUE;
}

void CFrameWnd::LoadAccelTable(UINT nIDResource) {
    const std::vector<CAccelerator>* pTable = CResources::GetAccelerators(nIDResource);
    if (!pTable) {
        return;
    }
    for (const CAccelerator& accel : *pTable) {
        // Each key gets an action of its own, apart from the shared ones in m_actions, so several
        // keys can lead to one command.
        auto* pAction = new QAction(this);
        pAction->setShortcut(accel.key);
        pAction->setShortcutContext(Qt::WindowShortcut);
        UINT nID = accel.nID;
        QObject::connect(pAction, &QAction::triggered, this,
                         [this, nID]() { GuardedCall([&] { RouteCommand(nID); }); });
        // The shortcut works only once its action is added to a widget, here the frame itself.
        addAction(pAction);
        m_accelerators.push_back(pAction);
    }
}
