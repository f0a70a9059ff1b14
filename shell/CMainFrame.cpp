/*
 * Builds the bars of the main window in OnCreate: three toolbars, then the status bar, then the
 * docking. The first step that fails returns -1, which skips all later ones.
 */
#include "shell/CMainFrame.h"

#include "resources/Resource.h"

namespace {
// The order here is the order of the panes, and the array's size gives SetIndicators their count.
const UINT indicators[] = {
    ID_SEPARATOR, // message pane
    ID_INDICATOR_KANA, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL,
    ID_INDICATOR_ZOOM, // the active view's zoom
};

constexpr DWORD BAR_STYLE =
    WS_CHILD | WS_VISIBLE | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
} // namespace

int CMainFrame::OnCreate(CCreateContext* pContext) {
    // The frame itself must exist first, since each bar is created with it as parent.
    if (CMDIFrameWnd::OnCreate(pContext) == -1) {
        return -1;
    }
    // All three bars carry the framework's toolbar id; the View menu's item finds the first.
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, BAR_STYLE | CBRS_TOP, AFX_IDW_TOOLBAR) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME)) {
        return -1;
    }
    if (!m_wndIconBar.CreateEx(this, TBSTYLE_FLAT, BAR_STYLE | CBRS_LEFT, AFX_IDW_TOOLBAR) ||
        !m_wndIconBar.LoadToolBar(IDR_ICONBAR)) {
        return -1;
    }
    if (!m_wndLineBar.CreateEx(this, TBSTYLE_FLAT, BAR_STYLE | CBRS_LEFT, AFX_IDW_TOOLBAR) ||
        !m_wndLineBar.LoadToolBar(IDR_LINEBAR)) {
        return -1;
    }
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(indicators, static_cast<int>(std::size(indicators)))) {
        return -1;
    }

    // Docking is enabled on the bars and on the frame before the first DockControlBar call, which
    // relies on both.
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    m_wndIconBar.EnableDocking(CBRS_ALIGN_ANY);
    m_wndLineBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    DockControlBar(&m_wndIconBar);
    DockControlBar(&m_wndLineBar);
    return 0;
}
