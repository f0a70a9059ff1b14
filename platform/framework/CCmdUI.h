#pragma once

#include "core/CCmdUI.h"

class QAction;

// A command's user interface shown on its QAction: the action follows every change.
class CActionCmdUI : public CCmdUI {
public:
    CActionCmdUI(UINT nID, QAction* pAction) : CCmdUI(nID), m_pAction(pAction) {}

    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;

    QAction* m_pAction;

protected:
    // A command nobody checks must not keep a stale check mark.
    void OnCheckUnset() override;
};
