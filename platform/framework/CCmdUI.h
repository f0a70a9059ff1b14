#pragma once

#include "core/CString.h"
#include "core/Types.h"

class CCmdTarget;
class QAction;

// The state of one command's user interface, set by update handlers. With an action, the
// action follows every change; without one, the values are only recorded (tests, probes).
class CCmdUI {
public:
    explicit CCmdUI(UINT nID, QAction* pAction = nullptr) : m_nID(nID), m_pAction(pAction) {}
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    // 0 unchecked, 1 checked, 2 indeterminate (shown as checked).
    virtual void SetCheck(int nCheck = 1);
    virtual void SetRadio(BOOL bOn = TRUE) { SetCheck(bOn ? 1 : 0); }

    // Routes the update through pTarget's chain. When no update handler answers and
    // bDisableIfNoHandler is set, the command is enabled exactly when a command handler is
    // reachable.
    void DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler);

    UINT m_nID;
    QAction* m_pAction;
    BOOL m_bEnabled = TRUE;
    int m_nCheck = 0;
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bCheckChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;
};
