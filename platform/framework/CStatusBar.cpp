/*
 * Shows a row of labels as status panes, each with an id, a stored text and an on/off state.
 * SetIndicators builds the row, and the other methods look panes up by index or by id. A label
 * shows its stored text only while the pane is on, so text and state can be set in either order.
 */
#include "framework/CStatusBar.h"

#include "core/FrameworkIds.h"
#include "framework/CCmdUI.h"
#include "framework/CFrameWnd.h"
#include "framework/CResources.h"
#include "framework/CToolBar.h"

#include <QLabel>

BOOL CStatusBar::Create(CFrameWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    if (!pParentWnd) {
        return FALSE;
    }
    m_nID = nID;
    pParentWnd->setStatusBar(this);
    pParentWnd->AddControlBar(this, nID);
    // Visibility follows the WS_VISIBLE bit alone; the other style bits are not used here.
    setVisible((dwStyle & WS_VISIBLE) != 0);
    return TRUE;
}

// Replaces all panes. It stops with FALSE at the first indicator whose string is empty, and the
// panes added before that one stay.
BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
    for (CPane& pane : m_panes) {
        removeWidget(pane.pLabel);
        delete pane.pLabel;
    }
    m_panes.clear();
    for (int i = 0; i < nIDCount; ++i) {
        UINT nID = lpIDArray[i];
        auto* pLabel = new QLabel(this);
        pLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        QString text = nID == ID_SEPARATOR ? QString() : CResources::LoadString(nID);
        if (nID == ID_SEPARATOR) {
            // The stretch factor of 1 gives this pane the spare width; the permanent widgets keep
            // to the right end.
            addWidget(pLabel, 1);
        } else {
            if (text.isEmpty()) {
                return FALSE;
            }
            // Sized for its text whether on or off, as the indicator panes are.
            pLabel->setMinimumWidth(pLabel->fontMetrics().horizontalAdvance(text) + 8);
            pLabel->setAlignment(Qt::AlignCenter);
            addPermanentWidget(pLabel);
        }
        // A separator pane starts on, so that text set into it shows at once. Indicators start
        // off, with their text stored but the label blank.
        m_panes.push_back({nID, pLabel, text, nID == ID_SEPARATOR});
    }
    return TRUE;
}

// Ids and states are copied first because SetIndicators empties m_panes. The message pane starts
// empty again.
void CStatusBar::Retranslate() {
    std::vector<UINT> ids;
    for (const CPane& pane : m_panes) {
        ids.push_back(pane.nID);
    }
    std::vector<bool> on;
    for (const CPane& pane : m_panes) {
        on.push_back(pane.bOn);
    }
    SetIndicators(ids.data(), static_cast<int>(ids.size()));
    // The rebuilt row can be shorter than the old one if a string was not found, hence both
    // limits.
    for (std::size_t i = 0; i < m_panes.size() && i < on.size(); ++i) {
        SetIndicatorOn(m_panes[i].nID, on[i]);
    }
}

// Finds the first pane with the id; with several separators only the first can be reached this
// way.
int CStatusBar::CommandToIndex(UINT nIDFind) const {
    for (std::size_t i = 0; i < m_panes.size(); ++i) {
        if (m_panes[i].nID == nIDFind) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

BOOL CStatusBar::SetPaneText(int nIndex, const QString& strText) {
    if (nIndex < 0 || nIndex >= GetCount()) {
        return FALSE;
    }
    CPane& pane = m_panes[static_cast<std::size_t>(nIndex)];
    pane.strText = strText;
    pane.pLabel->setText(pane.bOn ? strText : QString());
    return TRUE;
}

QString CStatusBar::GetPaneText(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetCount()) {
        return QString();
    }
    return m_panes[static_cast<std::size_t>(nIndex)].pLabel->text();
}

void CStatusBar::SetIndicatorOn(UINT nID, bool bOn) {
    int nIndex = CommandToIndex(nID);
    if (nIndex < 0) {
        return;
    }
    CPane& pane = m_panes[static_cast<std::size_t>(nIndex)];
    pane.bOn = bOn;
    pane.pLabel->setText(bOn ? pane.strText : QString());
}

bool CStatusBar::IsIndicatorOn(UINT nID) const {
    const int nIndex = CommandToIndex(nID);
    return nIndex >= 0 && m_panes[static_cast<std::size_t>(nIndex)].bOn;
}

// The message pane and the four keyboard-lock panes are passed over, so no update handler can
// change their text or state from here.
void CStatusBar::UpdatePanes(CCmdTarget* pTarget) {
    for (std::size_t i = 0; i < m_panes.size(); ++i) {
        const UINT nID = m_panes[i].nID;
        if (nID == ID_SEPARATOR || nID == ID_INDICATOR_CAPS || nID == ID_INDICATOR_NUM ||
            nID == ID_INDICATOR_SCRL || nID == ID_INDICATOR_KANA) {
            continue;
        }
        CStatusPaneCmdUI cmdUI(nID, this);
        cmdUI.DoUpdate(pTarget, TRUE);
    }
}
