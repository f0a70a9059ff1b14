#include "framework/CMDIFrameWnd.h"

#include "core/CDocument.h"
#include "core/FileName.h"
#include "core/FrameworkIds.h"
#include "core/GuardedCall.h"
#include "framework/CCmdUI.h"
#include "framework/CDocTemplate.h"
#include "framework/CMDIChildWnd.h"
#include "framework/CRecentFileList.h"
#include "framework/CResources.h"
#include "framework/CStatusBar.h"
#include "framework/CView.h"
#include "framework/CWinApp.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace {
// Marks the actions that FillWindowList adds, so that its next run can tell them from the menu's
// fixed entries and remove them.
const char* const PROP_WINDOW_LIST = "frameWindowList";
constexpr int IDLE_UPDATE_MS = 200;
// X11 key state bits of the lock keys.
constexpr quint32 X_LOCK_MASK = 0x02;
constexpr quint32 X_MOD2_MASK = 0x10; // Num Lock on every common layout
} // namespace

CMDIFrameWnd::CMDIFrameWnd() : m_pMdiArea(new QMdiArea(this)) {
    m_pMdiArea->setActivationOrder(QMdiArea::CreationOrder);
    setCentralWidget(m_pMdiArea);
    // Keeps QMainWindow from offering its built-in popup for hiding bars on a right click.
    setContextMenuPolicy(Qt::NoContextMenu);
    QObject::connect(m_pMdiArea, &QMdiArea::subWindowActivated, this,
                     [this](QMdiSubWindow*) { OnChildActivated(); });

    MapCommand(ID_WINDOW_NEW, &CMDIFrameWnd::OnWindowNew);
    MapCommand(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_HORZ, [this](UINT nID) { OnMDIWindowCmd(nID); });
    MapCommand(ID_NEXT_PANE, ID_PREV_PANE, [this](UINT nID) { MDINext(nID == ID_PREV_PANE); });
    MapUpdateCommandUI(ID_WINDOW_NEW, ID_WINDOW_TILE_HORZ,
                       [this](CCmdUI* pCmdUI) { OnUpdateMDIWindowCmd(pCmdUI); });
    MapUpdateCommandUI(ID_NEXT_PANE, ID_PREV_PANE,
                       [this](CCmdUI* pCmdUI) { OnUpdateMDIWindowCmd(pCmdUI); });

    // Buttons follow the state of their commands while the program is idle.
    m_pIdleTimer = new QTimer(this);
    m_pIdleTimer->setInterval(IDLE_UPDATE_MS);
    QObject::connect(m_pIdleTimer, &QTimer::timeout, this, [this]() {
        // Nothing is updated under an open popup or modal dialog; the menus built here get their
        // own update when they open.
        if (!QApplication::activePopupWidget() && !QApplication::activeModalWidget()) {
            GuardedCall([this] { OnIdleUpdateCmdUI(); });
        }
    });
    m_pIdleTimer->start();
    // Key events go to the widget with the focus, so a filter on the frame alone would miss them;
    // it has to sit on the application.
    qApp->installEventFilter(this);
}

CMDIFrameWnd::~CMDIFrameWnd() {
    qApp->removeEventFilter(this);
    // Child frames and their views go before the area does.
    for (CMDIChildWnd* pChild : findChildren<CMDIChildWnd*>()) {
        // The views must leave their documents in this destructor's body. Qt deletes the child
        // widgets only later, in the base class destructor, when the CMDIFrameWnd part of the
        // frame is already gone. findChildren searches all levels, so views nested in other
        // widgets are reached too.
        for (CView* pView : pChild->findChildren<CView*>()) {
            if (CDocument* pDoc = pView->GetDocument()) {
                pDoc->RemoveView(pView);
            }
        }
    }
}

BOOL CMDIFrameWnd::LoadFrame(UINT nIDResource, CFrameWnd* pParentWnd, CCreateContext* pContext,
                             DWORD dwStyle) {
    m_nIDHelp = nIDResource;
    m_dwStyle = dwStyle;
    if (OnCreate(pContext) == -1) {
        return FALSE;
    }
    (void)pParentWnd;
    // ShowMenu returns nothing and just keeps the old bar when there is no menu, so a missing one
    // has to be detected here for the load to fail.
    if (!CResources::GetMenu(nIDResource)) {
        return FALSE;
    }
    ShowMenu(nIDResource);
    LoadAccelTable(nIDResource);
    // A first window of a generous default size, as a new top-level window gets.
    if (QScreen* pScreen = screen()) {
        QRect area = pScreen->availableGeometry();
        // Four fifths each way: a free screen area of 1920 by 1080 gives a window of 1536 by 864.
        resize(area.width() * 4 / 5, area.height() * 4 / 5);
    }
    setWindowIcon(CResources::GetIcon(nIDResource));
    OnUpdateFrameTitle(TRUE);
    SetMessageText(QString());
    return TRUE;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const {
    // currentSubWindow is asked first because activeSubWindow is null while a window outside the
    // area is the active one, for instance a dialog or another program.
    QMdiSubWindow* pSub = m_pMdiArea->currentSubWindow();
    if (!pSub) {
        pSub = m_pMdiArea->activeSubWindow();
    }
    auto* pChild = pSub ? dynamic_cast<CMDIChildWnd*>(pSub->widget()) : nullptr;
    // A closed child stays in the area until its deferred deletion runs. Callers must not get it
    // in that interval, so it counts as no active window.
    if (pChild && !pChild->IsDestroyed()) {
        return pChild;
    }
    return nullptr;
}

std::vector<CMDIChildWnd*> CMDIFrameWnd::GetChildFrames() const {
    std::vector<CMDIChildWnd*> children;
    // Creation order does not change with activation, so the numbers in the window list, the order
    // of MDINext and the steps of PlaceChild stay put when the user switches windows.
    for (QMdiSubWindow* pSub : m_pMdiArea->subWindowList(QMdiArea::CreationOrder)) {
        auto* pChild = dynamic_cast<CMDIChildWnd*>(pSub->widget());
        if (pChild && !pChild->IsDestroyed()) {
            children.push_back(pChild);
        }
    }
    return children;
}

void CMDIFrameWnd::MDIActivate(CMDIChildWnd* pChild) {
    if (pChild) {
        pChild->MDIActivate();
    }
}

void CMDIFrameWnd::MDINext(bool bPrevious) {
    std::vector<CMDIChildWnd*> children = GetChildFrames();
    if (children.size() < 2) {
        return;
    }
    auto it = std::find(children.begin(), children.end(), MDIGetActive());
    std::size_t n = children.size();
    std::size_t i = it == children.end() ? 0 : static_cast<std::size_t>(it - children.begin());
    // Both directions wrap around. With three windows, next from index 2 gives 3 % 3 = 0, and
    // previous from index 0 gives (0 + 3 - 1) % 3 = 2; n is added first because the unsigned index
    // would otherwise underflow at 0.
    i = bPrevious ? (i + n - 1) % n : (i + 1) % n;
    children[i]->MDIActivate();
}

CView* CMDIFrameWnd::GetActiveView() const {
    CMDIChildWnd* pChild = MDIGetActive();
    return pChild ? pChild->GetActiveView() : nullptr;
}

// The active child comes first, then this frame's own handlers, and the application last. The
// first to handle the command ends the search, so a document window can take over a command that
// the frame handles as well.
BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CMDIChildWnd* pChild = MDIGetActive();
        pChild && pChild->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) {
        return TRUE;
    }
    if (DispatchOwnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) {
        return TRUE;
    }
    CWinApp* pApp = AfxGetApp();
    return pApp && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    QString title = CResources::LoadString(m_nIDHelp);
    CMDIChildWnd* pChild = MDIGetActive();
    CDocument* pDoc = pChild ? pChild->GetActiveDocument() : nullptr;
    // A maximized child shares the caption: the MDI area appends " - [child title]" itself.
    if (bAddToTitle && (m_dwStyle & FWS_ADDTOTITLE) && pDoc && !pChild->IsMaximized()) {
        title += QStringLiteral(" - ") + ShowableText(pDoc->GetTitle());
    }
    if (!pChild || !pChild->IsMaximized()) {
        setWindowTitle(title);
        return;
    }
    // The MDI area follows a maximized child's title only while this frame is shown; a file
    // named at start-up is retitled before that, so the shared caption is written here too.
    const QMdiSubWindow* pSubWindow = pChild->GetSubWindow();
    const QString strChild = pSubWindow ? pSubWindow->windowTitle() : QString();
    const QString strShared =
        strChild.isEmpty() ? title : QStringLiteral("%1 - [%2]").arg(title, strChild);
    if (windowTitle() != strShared) {
        setWindowTitle(strShared);
    }
}

const std::vector<QMenu*>& CMDIFrameWnd::GetMenuPopups(UINT nID) {
    auto it = m_menus.find(nID);
    if (it != m_menus.end()) {
        return it->second;
    }
    // The lookup creates the entry before the resource is read, so an id without a menu is
    // remembered as an empty list and not searched for again.
    std::vector<QMenu*>& popups = m_menus[nID];
    const std::vector<CMenuItem>* pItems = CResources::GetMenu(nID);
    if (!pItems) {
        return popups;
    }
    for (const CMenuItem& popup : *pItems) {
        // Owned by the frame: the menu bar does not take the menus it shows.
        QMenu* pMenu = CResources::BuildMenu(popup, this, this);
        QObject::connect(pMenu, &QMenu::aboutToShow, this, [this, pMenu]() {
            // Both fill steps must come before UpdateMenuCmdUI, so that the entries they insert
            // get their command state too.
            FillRecentFiles(pMenu);
            FillWindowList(pMenu);
            UpdateMenuCmdUI(pMenu);
        });
        // Leaving a menu restores the idle text.
        QObject::connect(pMenu, &QMenu::aboutToHide, this, [this]() { SetMessageText(QString()); });
        popups.push_back(pMenu);
    }
    return popups;
}

void CMDIFrameWnd::RetranslateUi() {
    const UINT nShown = m_nMenuShown;
    menuBar()->clear();
    for (auto& [nID, popups] : m_menus) {
        for (QMenu* pMenu : popups) {
            pMenu->deleteLater();
        }
    }
    m_menus.clear();
    m_nMenuShown = 0;
    CFrameWnd::RetranslateUi();
    if (nShown != 0) {
        ShowMenu(nShown);
    }
}

void CMDIFrameWnd::ShowMenu(UINT nID) {
    // OnChildActivated calls this on every activation; without the test the bar would be cleared
    // and refilled even between windows of the same kind.
    if (nID == m_nMenuShown) {
        return;
    }
    const std::vector<QMenu*>& popups = GetMenuPopups(nID);
    // With no popups for the id, the bar shown so far stays and m_nMenuShown keeps naming it.
    if (popups.empty()) {
        return;
    }
    // Only the bar's entries go. The popups themselves live on and are shown again when their id
    // comes back.
    menuBar()->clear();
    for (QMenu* pMenu : popups) {
        menuBar()->addMenu(pMenu);
    }
    m_nMenuShown = nID;
}

void CMDIFrameWnd::FillRecentFiles(QMenu* pMenu) {
    // This list is a copy, so the removals below do not shift the indexes of the loop.
    QList<QAction*> actions = pMenu->actions();
    int nInsert = -1;
    for (int i = 0; i < actions.size(); ++i) {
        bool bOk = false;
        // Separators and other actions without a number leave bOk false and are passed over.
        UINT nID = actions[i]->data().toUInt(&bOk);
        if (bOk && nID >= ID_FILE_MRU_FILE1 && nID <= ID_FILE_MRU_FILE16) {
            if (nInsert < 0) {
                nInsert = i;
            }
            pMenu->removeAction(actions[i]);
        }
    }
    if (nInsert < 0) {
        return;
    }
    // Everything before nInsert was kept, so the same index now holds the first action after the
    // removed entries. If entries 5 to 8 went, the former 9 is now at 5. At the end of the menu
    // the result is null, and insertAction then appends.
    QAction* pBefore = pMenu->actions().value(nInsert, nullptr);
    CWinApp* pApp = AfxGetApp();
    CRecentFileList* pList = pApp ? pApp->GetRecentFileList() : nullptr;
    QString prompt = CResources::LoadString(ID_FILE_MRU_FILE1).section(QLatin1Char('\n'), 0, 0);
    // An empty list still leaves one entry with its text from the resource. It holds the place:
    // without any entry of this range, the next call would find no nInsert and could not put files
    // back.
    if (!pList || pList->GetCount() == 0) {
        QAction* pAction = GetCommandAction(ID_FILE_MRU_FILE1);
        pAction->setText(CResources::FindMenuItemText(ID_FILE_MRU_FILE1));
        pMenu->insertAction(pBefore, pAction);
        return;
    }
    int nCount = std::min(pList->GetCount(), pList->GetSize());
    for (int i = 0; i < nCount; ++i) {
        QAction* pAction = GetCommandAction(ID_FILE_MRU_FILE1 + static_cast<UINT>(i));
        pAction->setText(pList->GetDisplayName(i));
        pAction->setStatusTip(prompt);
        pMenu->insertAction(pBefore, pAction);
    }
}

void CMDIFrameWnd::FillWindowList(QMenu* pMenu) {
    bool bWindowMenu = false;
    for (QAction* pAction : pMenu->actions()) {
        // Old entries are removed from whatever menu is opening, before it is known whether this
        // is the window menu.
        if (pAction->property(PROP_WINDOW_LIST).toBool()) {
            pMenu->removeAction(pAction);
            pAction->deleteLater();
            continue;
        }
        // The window menu is recognized by holding ID_WINDOW_NEW, not by its title or position.
        if (pAction->data().toUInt() == ID_WINDOW_NEW) {
            bWindowMenu = true;
        }
    }
    std::vector<CMDIChildWnd*> children = GetChildFrames();
    // By now the old list is gone along with its separator, so nothing remains of it once the last
    // document window has closed.
    if (!bWindowMenu || children.empty()) {
        return;
    }
    QAction* pSeparator = pMenu->addSeparator();
    pSeparator->setProperty(PROP_WINDOW_LIST, true);
    CMDIChildWnd* pActive = MDIGetActive();
    QString prompt = CResources::LoadString(AFX_IDS_MDICHILD);
    int n = 0;
    for (CMDIChildWnd* pChild : children) {
        ++n;
        QString title = pChild->windowTitle();
        // A single ampersand would turn the next letter into a mnemonic. As third window, "R&D"
        // becomes "&3 R&&D", which shows as "3 R&D" with the digit as its key.
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* pAction = pMenu->addAction(QStringLiteral("&%1 %2").arg(n).arg(title));
        pAction->setProperty(PROP_WINDOW_LIST, true);
        pAction->setStatusTip(prompt);
        // Only the active window carries a check mark.
        pAction->setCheckable(pChild == pActive);
        pAction->setChecked(pChild == pActive);
        // The child may be deleted while the action still exists. QPointer turns null then, and
        // IsDestroyed covers the time between closing and deletion.
        QPointer<CMDIChildWnd> target(pChild);
        QObject::connect(pAction, &QAction::triggered, this, [target]() {
            if (target && !target->IsDestroyed()) {
                target->MDIActivate();
            }
        });
    }
}

void CMDIFrameWnd::DragAcceptFiles(BOOL bAccept) {
    setAcceptDrops(bAccept != FALSE);
}

void CMDIFrameWnd::OnDropFiles(const QStringList& files) {
    activateWindow();
    CWinApp* pApp = AfxGetApp();
    if (!pApp) {
        return;
    }
    for (const QString& file : files) {
        pApp->OpenDocumentFile(file);
    }
}

void CMDIFrameWnd::OnChildActivated() {
    CMDIChildWnd* pChild = MDIGetActive();
    // Without a child the frame's own id brings back the menu it was loaded with.
    ShowMenu(pChild ? pChild->m_nIDHelp : m_nIDHelp);
    OnUpdateFrameTitle(TRUE);
    QMdiSubWindow* pSub = pChild ? pChild->GetSubWindow() : nullptr;
    // One activation can arrive here twice, from the area's signal and from
    // CMDIChildWnd::MDIActivate. Comparing with the last subwindow makes sure the views are told
    // only about a real change.
    if (pSub != m_pLastActive) {
        auto* pOld = m_pLastActive ? dynamic_cast<CMDIChildWnd*>(m_pLastActive->widget()) : nullptr;
        CView* pOldView = pOld && !pOld->IsDestroyed() ? pOld->GetActiveView() : nullptr;
        CView* pNewView = pChild ? pChild->GetActiveView() : nullptr;
        // The old view is told before the new one, and both calls carry both views. A view whose
        // frame is already destroyed is left out and passed as null.
        if (pOldView) {
            pOldView->OnActivateView(FALSE, pNewView, pOldView);
        }
        if (pNewView) {
            pNewView->OnActivateView(TRUE, pNewView, pOldView);
        }
        m_pLastActive = pSub;
    }
    // Called directly so that the commands follow the new window at once instead of at the next
    // timer tick, up to 200 ms later.
    OnIdleUpdateCmdUI();
}

void CMDIFrameWnd::OnWindowNew() {
    CMDIChildWnd* pActive = MDIGetActive();
    CDocument* pDoc = pActive ? pActive->GetActiveDocument() : nullptr;
    CDocTemplate* pTemplate = pDoc ? AfxGetDocTemplate(pDoc) : nullptr;
    if (!pTemplate) {
        return;
    }
    // The new frame is built on the existing document, so both windows show the same data; the
    // active child is passed along as the frame to start from.
    CFrameWnd* pFrame = pTemplate->CreateNewFrame(pDoc, pActive);
    if (pFrame) {
        pTemplate->InitialUpdateFrame(pFrame, pDoc);
    }
}

void CMDIFrameWnd::OnMDIWindowCmd(UINT nID) {
    switch (nID) {
    case ID_WINDOW_CASCADE:
        CascadeChildren();
        break;
    case ID_WINDOW_TILE_HORZ:
        m_pMdiArea->tileSubWindows();
        break;
    case ID_WINDOW_ARRANGE:
        ArrangeIcons();
        break;
    default:
        break;
    }
}

void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* pCmdUI) {
    pCmdUI->Enable(MDIGetActive() != nullptr);
}

namespace {
// The height of a restored subwindow's title bar with its frame: the offset that keeps
// the title bar of the window behind visible.
int TitleSpacing(QMdiSubWindow* pSub) {
    int nSpacing = pSub->contentsMargins().top();
    // The margins can still be zero, in which case the height is worked out from the style's title
    // bar and frame metrics.
    if (nSpacing <= 0) {
        QStyleOptionTitleBar option;
        option.initFrom(pSub);
        nSpacing = pSub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, pSub) +
                   pSub->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, pSub);
    }
    // GetDefaultChildRect divides by this value, so it must not be zero.
    return std::max(nSpacing, 1);
}
} // namespace

// With an area of 900 by 600 and a spacing of 30, nStagger is 600 / 90 = 6 and each window
// measures 720 by 420. Window 2 starts at (60, 60), window 6 at (180, 180), where it just reaches
// the far corner, and window 7 starts over at the top left because 7 % 7 is 0.
QRect CMDIFrameWnd::GetDefaultChildRect(int n, int nSpacing) const {
    const QRect area = m_pMdiArea->viewport()->rect();
    // As many steps as a third of the height holds; the window leaves room for all of them.
    const int nStagger = std::max(0, area.height() / (3 * nSpacing));
    const int nStep = nSpacing * (std::max(n, 0) % (nStagger + 1));
    // In a tiny area the size stops shrinking at two spacings each way, and the window may then
    // reach beyond the edge.
    const QSize size(std::max(area.width() - nStagger * nSpacing, 2 * nSpacing),
                     std::max(area.height() - nStagger * nSpacing, 2 * nSpacing));
    return QRect(QPoint(nStep, nStep), size);
}

void CMDIFrameWnd::PlaceChild(CMDIChildWnd* pChild) {
    QMdiSubWindow* pSub = pChild ? pChild->GetSubWindow() : nullptr;
    if (!pSub) {
        return;
    }
    std::vector<CMDIChildWnd*> children = GetChildFrames();
    auto it = std::find(children.begin(), children.end(), pChild);
    // The step is the child's position in creation order, closed windows not counted; a child that
    // is not in the list gets the first place.
    const int n = it == children.end() ? 0 : static_cast<int>(it - children.begin());
    pSub->setGeometry(GetDefaultChildRect(n, TitleSpacing(pSub)));
}

void CMDIFrameWnd::CascadeChildren() {
    QMdiSubWindow* pActive = m_pMdiArea->activeSubWindow();
    // Bottom first, so the active window ends on top with its whole title bar in view.
    QList<QMdiSubWindow*> windows = m_pMdiArea->subWindowList(QMdiArea::StackingOrder);
    if (pActive && windows.removeOne(pActive)) {
        windows.append(pActive);
    }
    int n = 0;
    for (QMdiSubWindow* pSub : windows) {
        auto* pChild = dynamic_cast<CMDIChildWnd*>(pSub->widget());
        // Minimized and hidden windows keep their place and use up no step, as n grows only for
        // windows that are really moved.
        if (!pChild || pChild->IsDestroyed() || pSub->isMinimized() || pSub->isHidden()) {
            continue;
        }
        // The cascade position applies to a restored window, so a maximized one has to leave that
        // state first.
        if (pSub->isMaximized()) {
            pSub->showNormal();
        }
        pSub->setGeometry(GetDefaultChildRect(n++, TitleSpacing(pSub)));
        pSub->raise();
    }
    if (pActive) {
        // Restoring and raising the others can shift the activation, so the window that was active
        // before is activated again.
        m_pMdiArea->setActiveSubWindow(pActive);
    }
}

void CMDIFrameWnd::ArrangeIcons() {
    // Minimized windows line up along the bottom edge of the area, left to right.
    int x = 0;
    QRect area = m_pMdiArea->viewport()->rect();
    // Creation order decides the sequence, so the oldest minimized window is placed first, at the
    // left edge.
    for (CMDIChildWnd* pChild : GetChildFrames()) {
        QMdiSubWindow* pSub = pChild->GetSubWindow();
        if (!pSub || !pSub->isMinimized()) {
            continue;
        }
        QSize size = pSub->size();
        if (x > 0 && x + size.width() > area.width()) {
            x = 0;
        }
        pSub->move(x, area.height() - size.height());
        x += size.width();
    }
}

void CMDIFrameWnd::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasUrls()) {
        for (const QUrl& url : e->mimeData()->urls()) {
            // One local file among the urls is enough to accept the drag; dropEvent sorts out the
            // rest.
            if (url.isLocalFile()) {
                e->acceptProposedAction();
                return;
            }
        }
    }
    e->ignore();
}

void CMDIFrameWnd::dropEvent(QDropEvent* e) {
    QStringList files;
    for (const QUrl& url : e->mimeData()->urls()) {
        if (url.isLocalFile()) {
            files.append(LocalFileOfUrl(url));
        }
    }
    if (files.isEmpty()) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    GuardedCall([&] { OnDropFiles(files); });
}

bool CMDIFrameWnd::eventFilter(QObject* pWatched, QEvent* e) {
    // The masks above are X11 bits, and nativeModifiers means something else on other platforms,
    // so the indicators are touched only under xcb.
    if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) &&
        QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (CStatusBar* pBar = GetMessageBar()) {
            // X reports the state from just before the event, so the press of a lock key still
            // carries the old state and the change shows with a later key event.
            quint32 state = static_cast<QKeyEvent*>(e)->nativeModifiers();
            pBar->SetIndicatorOn(ID_INDICATOR_CAPS, (state & X_LOCK_MASK) != 0);
            pBar->SetIndicatorOn(ID_INDICATOR_NUM, (state & X_MOD2_MASK) != 0);
        }
    }
    // The keys are only observed here; the base class still decides whether the event goes on to
    // its receiver.
    return CFrameWnd::eventFilter(pWatched, e);
}
