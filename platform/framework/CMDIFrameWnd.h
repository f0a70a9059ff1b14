#pragma once

#include "framework/CFrameWnd.h"

#include <map>
#include <vector>

class CMDIChildWnd;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

// The main window of the multiple-document interface: child frames live in its MDI area.
// Its menu bar shows menu nIDResource (128) while no child is active and the active child's
// menu (the template's, 129) otherwise. Commands go to the active child (view, document,
// child frame) first, then this frame, then the application.
class CMDIFrameWnd : public CFrameWnd {
    Q_OBJECT

public:
    CMDIFrameWnd();
    ~CMDIFrameWnd() override;

    BOOL LoadFrame(UINT nIDResource, CFrameWnd* pParentWnd = nullptr,
                   CCreateContext* pContext = nullptr,
                   DWORD dwStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE) override;

    QMdiArea* GetMDIArea() const { return m_pMdiArea; }
    CMDIChildWnd* MDIGetActive() const;
    // Live child frames in the area's order.
    std::vector<CMDIChildWnd*> GetChildFrames() const;
    void MDIActivate(CMDIChildWnd* pChild);
    void MDINext(bool bPrevious = false);

    CView* GetActiveView() const override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    // The menus are built again from the resources, the shown one put back.
    void RetranslateUi() override;

    // The menu resource now in the menu bar.
    UINT GetMenuResource() const { return m_nMenuShown; }
    // The popups of menu resource nID, built once from the resources with this frame's actions.
    const std::vector<QMenu*>& GetMenuPopups(UINT nID);

    // Files dropped on the window are opened as documents.
    void DragAcceptFiles(BOOL bAccept = TRUE);
    void OnDropFiles(const QStringList& files);

    // Called when the active child changes: menu, caption and buttons follow.
    void OnChildActivated();

    // Where document window n (in creation order) goes when restored or cascaded: windows
    // offset by one title bar each, all of one size, so that several captions show.
    QRect GetDefaultChildRect(int n, int nSpacing) const;
    // Gives a restored child that place.
    void PlaceChild(CMDIChildWnd* pChild);
    // Restores every window that is not minimized and stacks them so every title bar shows.
    void CascadeChildren();

    // Window commands.
    void OnWindowNew();
    void OnMDIWindowCmd(UINT nID);
    void OnUpdateMDIWindowCmd(CCmdUI* pCmdUI);

protected:
    void ShowMenu(UINT nID);
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool eventFilter(QObject* pWatched, QEvent* e) override;

private:
    void ArrangeIcons();
    void FillWindowList(QMenu* pMenu);
    void FillRecentFiles(QMenu* pMenu);

    QMdiArea* m_pMdiArea;
    std::map<UINT, std::vector<QMenu*>> m_menus;
    UINT m_nMenuShown = 0;
    QMdiSubWindow* m_pLastActive = nullptr;
    class QTimer* m_pIdleTimer = nullptr;
};
