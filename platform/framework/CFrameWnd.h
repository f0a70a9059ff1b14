#pragma once

#include "core/CCmdTarget.h"

#include <QMainWindow>
#include <map>
#include <vector>

struct CCreateContext;
class CDocument;
class CStatusBar;
class CView;
class QMenu;

constexpr DWORD WS_OVERLAPPEDWINDOW = 0x00CF0000;
constexpr DWORD FWS_ADDTOTITLE = 0x00008000;

// A frame window: its view, its bars and, for a top-level frame, the actions of every command
// id (one QAction per id, shared by menus, toolbars and the context menu). Triggering an
// action routes its command: the active view, its document, this frame, the application.
class CFrameWnd : public QMainWindow, public CCmdTarget {
    Q_OBJECT

public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Creates the frame from resource nIDResource: OnCreate, then the menu and the
    // accelerators of that id where the frame has them. On failure the frame is destroyed
    // (deleted later) and FALSE returned.
    virtual BOOL LoadFrame(UINT nIDResource, CFrameWnd* pParentWnd = nullptr,
                           CCreateContext* pContext = nullptr,
                           DWORD dwStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE);
    // -1 aborts creation. The base creates the client view from pContext.
    virtual int OnCreate(CCreateContext* pContext);
    virtual BOOL OnCreateClient(CCreateContext* pContext);
    CView* CreateView(CCreateContext* pContext);

    virtual CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();
    // Shows and activates the frame; -1 means the frame's usual way.
    virtual void ActivateFrame(int nCmdShow = -1);
    // Sends OnInitialUpdate to the frame's views and shows the frame.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    // Every text of the frame from the resources again, after the language changed: the
    // commands' texts, prompts and tips (menus and toolbars share them), the status bar's and
    // the title.
    virtual void RetranslateUi();
    // Takes the frame's views off their documents at once and deletes the frame later.
    virtual void DestroyWindow();
    bool IsDestroyed() const { return m_bDestroyed; }

    // The active view (and its document), this frame, then the application.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // The top-level frame's action for nID, created on first use with its menu text,
    // status-bar prompt and tooltip.
    QAction* GetCommandAction(UINT nID);
    CFrameWnd* GetTopLevelFrame();
    // Runs a command from the user interface: only when an update says it is enabled.
    BOOL RouteCommand(UINT nID);
    // Updates every action of pMenu, as before the menu opens.
    void UpdateMenuCmdUI(QMenu* pMenu);
    // Menus of this frame let a disabled item be highlighted, so that its prompt shows too.
    void PrepareMenu(QMenu* pMenu);
    // Updates the toolbar buttons, as on idle.
    virtual void OnIdleUpdateCmdUI();

    // Bars, in creation order; several may share an id and the first one answers for it.
    void AddControlBar(QWidget* pBar, UINT nID);
    QWidget* GetControlBar(UINT nID) const;
    void ShowControlBar(QWidget* pBar, BOOL bShow, BOOL bDelay);
    void EnableDocking(DWORD dwDockStyle);
    void DockControlBar(class CToolBar* pBar);
    CStatusBar* GetMessageBar() const;
    // The message pane's text; an empty text shows the idle message.
    void SetMessageText(const QString& strText);
    // Shows the active view's idle prompt now, if the message pane shows the idle text.
    void UpdateIdleMessage();

    const std::vector<QAction*>& GetAcceleratorActions() const { return m_accelerators; }

    int m_nWindow = 0;  // 0 alone, else the number among the document's windows
    UINT m_nIDHelp = 0; // the resource id the frame was loaded from
    DWORD m_dwStyle = 0;

protected:
    void OnBarCheck(UINT nID);
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);

    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Close: the documents of this frame are offered for saving first.
    virtual BOOL OnClose();

    // Accelerator table nIDResource as shortcuts of this window.
    void LoadAccelTable(UINT nIDResource);

    bool m_bDestroyed = false;

private:
    // The message pane shows the idle text or the active view's idle prompt.
    bool m_bIdleMessage = true;
    QString IdleMessage() const;
    CView* m_pViewActive = nullptr;
    std::vector<std::pair<QWidget*, UINT>> m_controlBars;
    std::map<UINT, QAction*> m_actions;
    static void ApplyCommandTexts(QAction* pAction, UINT nID);
    std::vector<QAction*> m_accelerators;
    class QStyle* m_pMenuStyle = nullptr;
};
