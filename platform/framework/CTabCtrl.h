#pragma once

#include "core/CString.h"

class QTabWidget;
class QWidget;

// The tab strip of a tabbed dialog. Its pages hold nothing: the dialog shows and hides its own
// controls when the selection changes.
class CTabCtrl {
public:
    QWidget* GetSafeWidget() const;
    void Attach(QWidget* pWidget);

    // Neither inserting nor selecting from the program notifies the dialog; only the user's
    // choice does.
    int InsertItem(int nItem, const CString& strText);
    int GetItemCount() const;
    int GetCurSel() const;
    int SetCurSel(int nItem);
    CString GetItemText(int nItem) const;

private:
    QTabWidget* m_pTab = nullptr;
};
