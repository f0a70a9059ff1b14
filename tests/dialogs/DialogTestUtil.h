#pragma once

#include "core/CString.h"
#include "framework/CDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

// A dialog whose validation prompts are collected instead of shown.
template <class TDialog> class Quiet : public TDialog {
public:
    using TDialog::TDialog;
    void ShowPrompt(const CString& strPrompt) override { m_prompts.push_back(strPrompt); }
    std::vector<CString> m_prompts;
};

inline CString U(const char* pszUtf8) {
    return CString::FromUtf8(pszUtf8);
}

// Runs fn on the modal dialog of type T that the caller is about to open. A modal dialog of
// another type is rejected so that a failing test cannot hang.
template <class T> void WhenModal(std::function<void(T*)> fn, int nTries = 100) {
    QTimer::singleShot(0, [fn = std::move(fn), nTries] {
        QWidget* pModal = QApplication::activeModalWidget();
        if (auto* pDlg = dynamic_cast<T*>(pModal)) {
            fn(pDlg);
        } else if (nTries > 0) {
            WhenModal<T>(fn, nTries - 1);
        } else {
            ADD_FAILURE() << "no modal dialog of the expected type";
            if (auto* pDialog = qobject_cast<QDialog*>(pModal)) {
                pDialog->reject();
            }
        }
    });
}

inline void Click(CDialog& dlg, int nID) {
    auto* pButton = qobject_cast<QAbstractButton*>(dlg.GetDlgItem(nID));
    ASSERT_NE(pButton, nullptr) << "no button " << nID;
    pButton->click();
}

inline void Type(CDialog& dlg, int nID, const char* pszUtf8) {
    dlg.SetDlgItemText(nID, U(pszUtf8));
}

inline bool Shown(const CDialog& dlg, int nID) {
    QWidget* pWidget = dlg.GetDlgItem(nID);
    return pWidget && pWidget->isVisibleTo(&dlg);
}

inline QRect Geometry(const CDialog& dlg, int nID) {
    QWidget* pWidget = dlg.GetDlgItem(nID);
    return pWidget ? pWidget->geometry() : QRect();
}

// Initialises the dialog and shows it without a modal loop.
inline void Open(CDialog& dlg) {
    ASSERT_TRUE(dlg.Create());
    dlg.show();
}
