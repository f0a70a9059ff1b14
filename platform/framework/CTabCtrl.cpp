/*
 * Wraps a borrowed QTabWidget behind item calls that answer with -1, 0 or an empty CString until
 * Attach has found one.
 */
#include "framework/CTabCtrl.h"

#include <QSignalBlocker>
#include <QTabWidget>

QWidget* CTabCtrl::GetSafeWidget() const {
    return m_pTab;
}

void CTabCtrl::Attach(QWidget* pWidget) {
    // The cast gives null for a widget of another class, which leaves the control detached.
    m_pTab = qobject_cast<QTabWidget*>(pWidget);
}

int CTabCtrl::InsertItem(int nItem, const CString& strText) {
    if (!m_pTab) {
        return -1;
    }
    // The first tab inserted becomes current, which would emit currentChanged without the blocker.
    QSignalBlocker blocker(m_pTab);
    return m_pTab->insertTab(nItem, new QWidget, strText.ToUnicode());
}

int CTabCtrl::GetItemCount() const {
    return m_pTab ? m_pTab->count() : 0;
}

int CTabCtrl::GetCurSel() const {
    return m_pTab ? m_pTab->currentIndex() : -1;
}

int CTabCtrl::SetCurSel(int nItem) {
    if (!m_pTab || nItem < 0 || nItem >= m_pTab->count()) {
        return -1;
    }
    int nOld = m_pTab->currentIndex();
    QSignalBlocker blocker(m_pTab);
    m_pTab->setCurrentIndex(nItem);
    return nOld;
}

CString CTabCtrl::GetItemText(int nItem) const {
    return m_pTab ? CString::FromUnicode(m_pTab->tabText(nItem)) : CString();
}
