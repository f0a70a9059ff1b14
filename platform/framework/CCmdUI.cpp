/*
 * Carries a command's state to its QAction or status bar pane: the setters update the base class
 * first, then what is on screen.
 */
#include "framework/CCmdUI.h"

#include "framework/CStatusBar.h"

#include <QAction>

void CActionCmdUI::Enable(BOOL bOn) {
    CCmdUI::Enable(bOn);
    if (m_pAction) {
        m_pAction->setEnabled(m_bEnabled);
    }
}

void CActionCmdUI::SetCheck(int nCheck) {
    CCmdUI::SetCheck(nCheck);
    if (m_pAction) {
        // An action that is not checkable shows no check state, even for 0.
        m_pAction->setCheckable(true);
        m_pAction->setChecked(nCheck != 0);
    }
}

void CActionCmdUI::OnCheckUnset() {
    if (m_pAction && m_pAction->isCheckable()) {
        m_pAction->setChecked(false);
        m_pAction->setCheckable(false);
    }
}

void CStatusPaneCmdUI::Enable(BOOL bOn) {
    CCmdUI::Enable(bOn);
    m_pBar->SetIndicatorOn(m_nID, bOn != FALSE);
}

void CStatusPaneCmdUI::SetText(const QString& strText) {
    CCmdUI::SetText(strText);
    const int nIndex = m_pBar->CommandToIndex(m_nID);
    // An unchanged text is not written again, unless the indicator is off.
    if (m_pBar->GetPaneText(nIndex) != strText || !m_pBar->IsIndicatorOn(m_nID)) {
        m_pBar->SetPaneText(nIndex, strText);
    }
}
