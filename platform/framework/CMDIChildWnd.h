#pragma once

#include "framework/CFrameWnd.h"

#include <QPointer>

class CMDIFrameWnd;
class QMdiSubWindow;
class QMenu;

// A document window inside the main frame's MDI area: a frame holding one view, shown in its
// own MDI subwindow. Closing the last window of a document closes the document, after the
// save prompt.
class CMDIChildWnd : public CFrameWnd {
    Q_OBJECT

public:
    CMDIChildWnd();
    ~CMDIChildWnd() override;

    // pParentWnd must be the MDI frame.
    BOOL LoadFrame(UINT nIDResource, CFrameWnd* pParentWnd = nullptr,
                   CCreateContext* pContext = nullptr,
                   DWORD dwStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE) override;

    CMDIFrameWnd* GetMDIFrame() const { return m_pMDIFrame; }
    QMdiSubWindow* GetSubWindow() const { return m_pSubWindow; }
    // -1 shows the window maximized when the active child is maximized, normal otherwise.
    void ActivateFrame(int nCmdShow = -1) override;
    void MDIActivate();
    bool IsMaximized() const;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    void DestroyWindow() override;

    // The view, its document, this frame; the MDI frame continues the chain.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    BOOL OnClose() override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* pWatched, QEvent* e) override;

private:
    // The first restored place, unless the window is maximized or minimized by now.
    void PlaceIfRestored();

    CMDIFrameWnd* m_pMDIFrame = nullptr;
    QMdiSubWindow* m_pSubWindow = nullptr;
    bool m_bInClose = false;
    bool m_bNormalPlaced = false; // has had a restored size and place
    QPointer<QMenu> m_pSystemMenu;
};
