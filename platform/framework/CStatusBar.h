#pragma once

#include "core/Types.h"

#include <QStatusBar>
#include <vector>

class CCmdTarget;
class CFrameWnd;
class QLabel;

// The status bar: a stretching message pane (ID_SEPARATOR) and fixed indicator panes whose
// text, from the string with the indicator's id, shows only while the lock is on.
class CStatusBar : public QStatusBar {
    Q_OBJECT

public:
    CStatusBar() = default;

    BOOL Create(CFrameWnd* pParentWnd, DWORD dwStyle, UINT nID);
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
    // The indicator panes' texts again from the resources, after the language changed.
    void Retranslate();

    int GetCount() const { return static_cast<int>(m_panes.size()); }
    UINT GetItemID(int nIndex) const { return m_panes.at(static_cast<std::size_t>(nIndex)).nID; }
    int CommandToIndex(UINT nIDFind) const;
    BOOL SetPaneText(int nIndex, const QString& strText);
    QString GetPaneText(int nIndex) const;
    // An indicator that is off keeps its width and shows nothing.
    void SetIndicatorOn(UINT nID, bool bOn);
    bool IsIndicatorOn(UINT nID) const;
    // Panes other than the message pane and the keyboard-lock indicators show what their
    // update handlers set through pTarget; without a handler they stay empty.
    void UpdatePanes(CCmdTarget* pTarget);

    UINT GetDlgCtrlID() const { return m_nID; }

private:
    struct CPane {
        UINT nID;
        QLabel* pLabel;
        QString strText;
        bool bOn;
    };
    std::vector<CPane> m_panes;
    UINT m_nID = 0;
};
