#include "framework/CMDIChildWnd.h"

#include "core/CCatalogue.h"
#include "core/CDocument.h"
#include "core/FileName.h"
#include "core/FrameworkIds.h"
#include "framework/CCreateContext.h"
#include "framework/CFrameworkDocumentHost.h"
#include "framework/CMDIFrameWnd.h"
#include "framework/CResources.h"
#include "framework/CView.h"
#include "framework/CWinApp.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStatusTipEvent>

namespace {
// The subwindow's system menu in Qt's order, with the prompts of the matching commands.
void SetSystemMenuPrompts(QMenu* pMenu) {
    const UINT prompts[] = {AFX_IDS_SCRESTORE,
                            AFX_IDS_SCMOVE,
                            AFX_IDS_SCSIZE,
                            AFX_IDS_SCMINIMIZE,
                            AFX_IDS_SCMAXIMIZE,
                            0,
                            0,
                            AFX_IDS_SCCLOSE};
    int i = 0;
    for (QAction* pAction : pMenu->actions()) {
        if (i < static_cast<int>(std::size(prompts)) && prompts[i] != 0) {
            pAction->setStatusTip(CResources::LoadString(prompts[i]));
        }
        ++i;
    }
}
} // namespace

CMDIChildWnd::CMDIChildWnd() {
    // The bars belong to the main frame; the View menu's items must reach it.
    UnmapCommand(ID_VIEW_TOOLBAR);
    UnmapCommand(ID_VIEW_STATUS_BAR);
}

CMDIChildWnd::~CMDIChildWnd() = default;

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, CFrameWnd* pParentWnd, CCreateContext* pContext,
                             DWORD dwStyle) {
    m_nIDHelp = nIDResource;
    m_dwStyle = dwStyle;
    m_pMDIFrame = dynamic_cast<CMDIFrameWnd*>(pParentWnd ? pParentWnd : AfxGetMainWnd());
    if (!m_pMDIFrame) {
        m_bDestroyed = true;
        deleteLater();
        return FALSE;
    }
    m_pSubWindow = m_pMDIFrame->GetMDIArea()->addSubWindow(this);
    m_pSubWindow->setAttribute(Qt::WA_DeleteOnClose);
    m_pSubWindow->setWindowIcon(CResources::GetIcon(nIDResource));
    if (QMenu* pSystemMenu = m_pSubWindow->systemMenu()) {
        m_pSystemMenu = pSystemMenu;
        SetSystemMenuPrompts(pSystemMenu);
        // The next window, as the document windows' menu on the desktop offers it.
        pSystemMenu->addSeparator();
        QAction* pNext = pSystemMenu->addAction(Tr("window.next"));
        pNext->setStatusTip(CResources::LoadString(AFX_IDS_SCNEXTWINDOW));
        QObject::connect(pNext, &QAction::triggered, this, [this]() {
            if (!m_bDestroyed && m_pMDIFrame) {
                m_pMDIFrame->MDINext();
            }
        });
        m_pMDIFrame->PrepareMenu(pSystemMenu);
        // The menu pops up on its own, so its prompts would stop at it: they go to the frame.
        pSystemMenu->installEventFilter(this);
    }
    // The main caption shows the document only while the window is not maximized.
    QObject::connect(m_pSubWindow, &QMdiSubWindow::windowStateChanged, this,
                     [this](Qt::WindowStates, Qt::WindowStates newState) {
                         if (m_bDestroyed || !m_pMDIFrame) {
                             return;
                         }
                         // Opened maximized, the window has no size of its own yet: the
                         // first restore gives it the usual place of a document window. The
                         // area tells of a passing restore while it maximizes a new window
                         // beside a maximized one, when that window is maximized again
                         // already: only a window restored now gets the place.
                         if (!(newState & (Qt::WindowMaximized | Qt::WindowMinimized))) {
                             PlaceIfRestored();
                         }
                         if (m_pMDIFrame->MDIGetActive() == this) {
                             m_pMDIFrame->OnUpdateFrameTitle(TRUE);
                         }
                     });
    if (OnCreate(pContext) == -1) {
        DestroyWindow();
        return FALSE;
    }
    OnUpdateFrameTitle(TRUE);
    return TRUE;
}

void CMDIChildWnd::PlaceIfRestored() {
    if (m_bDestroyed || m_bNormalPlaced || !m_pMDIFrame || !m_pSubWindow ||
        (m_pSubWindow->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))) {
        return;
    }
    m_bNormalPlaced = true;
    m_pMDIFrame->PlaceChild(this);
}

void CMDIChildWnd::ActivateFrame(int nCmdShow) {
    if (!m_pSubWindow) {
        return;
    }
    if (nCmdShow == -1) {
        CMDIChildWnd* pActive = m_pMDIFrame->MDIGetActive();
        nCmdShow =
            pActive && pActive != this && pActive->IsMaximized() ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    }
    show();
    switch (nCmdShow) {
    case SW_SHOWMAXIMIZED:
        m_pSubWindow->showMaximized();
        break;
    case SW_SHOWMINIMIZED:
        m_pSubWindow->showMinimized();
        break;
    case SW_HIDE:
        m_pSubWindow->hide();
        return;
    default:
        if (m_pSubWindow->isMinimized() || m_pSubWindow->isMaximized()) {
            m_pSubWindow->showNormal();
        } else {
            m_pSubWindow->show();
        }
        break;
    }
    MDIActivate();
}

void CMDIChildWnd::MDIActivate() {
    if (m_pSubWindow && m_pMDIFrame) {
        m_pMDIFrame->GetMDIArea()->setActiveSubWindow(m_pSubWindow);
        m_pMDIFrame->OnChildActivated();
    }
}

bool CMDIChildWnd::IsMaximized() const {
    return m_pSubWindow && m_pSubWindow->isMaximized();
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL /*bAddToTitle*/) {
    CDocument* pDoc = GetActiveDocument();
    if (!pDoc) {
        return;
    }
    QString title = ShowableText(pDoc->GetTitle());
    if (m_nWindow > 0) {
        title += QStringLiteral(":%1").arg(m_nWindow);
    }
    setWindowTitle(title);
    if (m_pSubWindow) {
        m_pSubWindow->setWindowTitle(title);
    }
    if (m_pMDIFrame && m_pMDIFrame->MDIGetActive() == this) {
        m_pMDIFrame->OnUpdateFrameTitle(TRUE);
    }
}

void CMDIChildWnd::DestroyWindow() {
    if (m_bDestroyed) {
        return;
    }
    CFrameWnd::DestroyWindow(); // detaches the views; this widget goes with its subwindow
    if (m_pSubWindow) {
        if (!m_bInClose) {
            m_pSubWindow->close();
        }
        m_pSubWindow->deleteLater();
    }
    if (m_pMDIFrame) {
        m_pMDIFrame->OnChildActivated();
    }
}

BOOL CMDIChildWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CView* pView = GetActiveView();
        pView && pView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) {
        return TRUE;
    }
    return DispatchOwnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIChildWnd::OnClose() {
    CDocument* pDoc = GetActiveDocument();
    if (pDoc && !AfxCanCloseFrame(pDoc, this)) {
        return FALSE;
    }
    // Taking the last view off its document closes the document too.
    DestroyWindow();
    return TRUE;
}

bool CMDIChildWnd::eventFilter(QObject* pWatched, QEvent* e) {
    // Only the two events of an open menu: the subwindow may be halfway destroyed otherwise.
    if ((e->type() == QEvent::StatusTip || e->type() == QEvent::Hide) && pWatched &&
        pWatched == m_pSystemMenu && m_pMDIFrame && !m_bDestroyed) {
        if (e->type() == QEvent::StatusTip) {
            m_pMDIFrame->SetMessageText(static_cast<QStatusTipEvent*>(e)->tip());
            return true;
        }
        if (e->type() == QEvent::Hide) {
            m_pMDIFrame->SetMessageText(QString());
        }
    }
    return CFrameWnd::eventFilter(pWatched, e);
}

void CMDIChildWnd::closeEvent(QCloseEvent* e) {
    if (m_bDestroyed) {
        e->accept();
        return;
    }
    m_bInClose = true;
    BOOL bClose = OnClose();
    m_bInClose = false;
    if (bClose) {
        e->accept();
    } else {
        e->ignore();
    }
}
