#include "framework/CCmdUI.h"

#include "framework/CCmdTarget.h"

#include <QAction>

void CCmdUI::Enable(BOOL bOn) {
    m_bEnabled = bOn ? TRUE : FALSE;
    m_bEnableChanged = TRUE;
    if (m_pAction) {
        m_pAction->setEnabled(m_bEnabled);
    }
}

void CCmdUI::SetCheck(int nCheck) {
    m_nCheck = nCheck;
    m_bCheckChanged = TRUE;
    if (m_pAction) {
        m_pAction->setCheckable(true);
        m_pAction->setChecked(nCheck != 0);
    }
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
        Enable(pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
    }
    // A command nobody checks must not keep a stale check mark.
    if (m_pAction && !m_bCheckChanged && m_pAction->isCheckable()) {
        m_pAction->setChecked(false);
        m_pAction->setCheckable(false);
    }
}
