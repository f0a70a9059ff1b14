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

class CStatusBar;

// An indicator pane of the status bar: enabled it shows the text its handler sets, disabled
// it stays empty and keeps its width.
class CStatusPaneCmdUI : public CCmdUI {
public:
    CStatusPaneCmdUI(UINT nID, CStatusBar* pBar) : CCmdUI(nID), m_pBar(pBar) {}

    void Enable(BOOL bOn = TRUE) override;
    void SetText(const QString& strText) override;

    CStatusBar* m_pBar;
};
