#pragma once

#include "core/Types.h"

#include <QString>

class CCmdTarget;

// The state of one command's user interface, set by update handlers. This one only records
// the values (tests, probes, a document without windows); the framework's action-backed one
// also shows them.
class CCmdUI {
public:
    explicit CCmdUI(UINT nID) : m_nID(nID) {}
    CCmdUI(const CCmdUI&) = delete;
    CCmdUI& operator=(const CCmdUI&) = delete;
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    // 0 unchecked, 1 checked, 2 indeterminate (shown as checked).
    virtual void SetCheck(int nCheck = 1);
    virtual void SetRadio(BOOL bOn = TRUE) { SetCheck(bOn ? 1 : 0); }
    // The text of a status-bar pane.
    virtual void SetText(const QString& strText) { m_strText = strText; }

    // Routes the update through pTarget's chain. When no update handler answers and
    // bDisableIfNoHandler is set, the command is enabled exactly when a command handler is
    // reachable.
    void DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler);

    UINT m_nID;
    BOOL m_bEnabled = TRUE;
    int m_nCheck = 0;
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bCheckChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;
    QString m_strText;

protected:
    // The update ended without any handler setting the check.
    virtual void OnCheckUnset() {}
};
