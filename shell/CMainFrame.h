#pragma once

#include "framework/CMDIFrameWnd.h"
#include "framework/CStatusBar.h"
#include "framework/CToolBar.h"

// The main window: menus, the main, element and line toolbars and the status bar around the
// document windows.
class CMainFrame : public CMDIFrameWnd {
public:
    CMainFrame() = default;

    int OnCreate(CCreateContext* pContext) override;

    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
    CToolBar m_wndIconBar;
    CToolBar m_wndLineBar;
};
