#include "framework/CCmdUI.h"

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
