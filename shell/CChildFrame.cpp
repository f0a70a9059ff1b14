/*
 * Ignores the show command it is given and passes SW_SHOWMAXIMIZED to the base class.
 */
#include "shell/CChildFrame.h"

#include "framework/CWinApp.h"

void CChildFrame::ActivateFrame(int /*nCmdShow*/) {
    CMDIChildWnd::ActivateFrame(SW_SHOWMAXIMIZED);
}
