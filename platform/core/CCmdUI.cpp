/*
 * Records what update handlers set; DoUpdate clears the change flags, routes the update, then uses
 * them to see what was left unanswered.
 */
#include "core/CCmdUI.h"

#include "core/CCmdTarget.h"

void CCmdUI::Enable(BOOL bOn) {
    m_bEnabled = bOn ? TRUE : FALSE;
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck) {
    m_nCheck = nCheck;
    m_bCheckChanged = TRUE;
}

void CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler) {
    m_bEnableChanged = FALSE;
    m_bCheckChanged = FALSE;
    if (!pTarget) {
        if (bDisableIfNoHandler) {
            Enable(FALSE);
        }
        return;
    }
    pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    if (bDisableIfNoHandler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info;
        // Passing info makes this a query: the command handler is found but not run.
        Enable(pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
    }
    if (!m_bCheckChanged) {
        OnCheckUnset();
    }
}
