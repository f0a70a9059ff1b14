/*
 * Forwards Windows-style list box calls to a QListWidget that is attached from outside and not
 * owned here. Until one is attached, calls do nothing and answer with LB_ERR, a count of 0 or an
 * empty string.
 */
#include "framework/CListBox.h"

#include <QListWidget>

QWidget* CListBox::GetSafeWidget() const {
    return m_pList;
}

void CListBox::Attach(QWidget* pWidget) {
    // qobject_cast gives null for any other kind of widget, which leaves the list unattached.
    m_pList = qobject_cast<QListWidget*>(pWidget);
}

int CListBox::AddString(const CString& str) {
    if (!m_pList) {
        return LB_ERR;
    }
    m_pList->addItem(str.ToUnicode());
    return m_pList->count() - 1;
}

int CListBox::DeleteString(int nIndex) {
    if (!m_pList || nIndex < 0 || nIndex >= m_pList->count()) {
        return LB_ERR;
    }
    // takeItem hands ownership to the caller, so the item must be deleted here.
    delete m_pList->takeItem(nIndex);
    // The entry that moves up is not selected in its place.
    m_pList->clearSelection();
    return m_pList->count();
}

int CListBox::GetCount() const {
    return m_pList ? m_pList->count() : 0;
}

int CListBox::GetCurSel() const {
    if (!m_pList) {
        return LB_ERR;
    }
    // The selection is asked, not the current row, because clearSelection leaves a current row
    // behind.
    const QList<QListWidgetItem*> selected = m_pList->selectedItems();
    return selected.isEmpty() ? LB_ERR : m_pList->row(selected.constFirst());
}

int CListBox::SetCurSel(int nIndex) {
    if (!m_pList) {
        return LB_ERR;
    }
    if (nIndex < 0 || nIndex >= m_pList->count()) {
        // An index out of range, such as -1, is the way to deselect, even though it returns
        // LB_ERR.
        m_pList->clearSelection();
        return LB_ERR;
    }
    m_pList->setCurrentRow(nIndex, QItemSelectionModel::ClearAndSelect);
    return nIndex;
}

CString CListBox::GetText(int nIndex) const {
    if (!m_pList || nIndex < 0 || nIndex >= m_pList->count()) {
        return CString();
    }
    return CString::FromUnicode(m_pList->item(nIndex)->text());
}
