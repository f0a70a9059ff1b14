#include "shell/CChildFrame.h"

#include "platform/CWinApp.h"

void CChildFrame::ActivateFrame(int /*nCmdShow*/) {
    CMDIChildWnd::ActivateFrame(SW_SHOWMAXIMIZED);
}
