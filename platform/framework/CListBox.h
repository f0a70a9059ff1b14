#pragma once

#include "core/CString.h"

class QListWidget;
class QWidget;

constexpr int LB_ERR = -1;

// A plain list of texts in the order they were added.
class CListBox {
public:
    QWidget* GetSafeWidget() const;
    void Attach(QWidget* pWidget);

    int AddString(const CString& str);
    // Removes entry nIndex; returns the number left, or LB_ERR.
    int DeleteString(int nIndex);
    int GetCount() const;
    // The selected entry, or LB_ERR when none is selected.
    int GetCurSel() const;
    int SetCurSel(int nIndex);
    CString GetText(int nIndex) const;

private:
    QListWidget* m_pList = nullptr;
};
