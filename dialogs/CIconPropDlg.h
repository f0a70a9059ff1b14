#pragma once

#include "core/CRect.h"
#include "core/CString.h"
#include "core/Types.h"
#include "dialogs/ColorRows.h"
#include "dialogs/DialogResources.h"
#include "dialogs/PropertyPages.h"
#include "framework/CDialog.h"
#include "framework/CTabCtrl.h"

#include <QTabWidget>

class CClassIcon;

// What the resizable tabbed icon dialogs have and do alike: the icon they start from, the
// name, colours and related document they edit, the three pages, the colour and document "..."
// buttons, the layout on every size change and the window rectangle kept on OK and Cancel.
// TDlg provides ShowBasicPage, ShowDisplayPage, ShowDocumentPage and LayoutControls.
template <class TDlg> class CIconPropDlg : public CDialog {
public:
    // Only read; the caller takes the results from the members after IDOK.
    const CClassIcon* m_pIcon = nullptr;
    BOOL m_bInitialized = FALSE;
    CRect m_rcWindow;
    CTabCtrl m_tab;
    CString m_strName;
    int m_nRed = 0;
    int m_nGreen = 0;
    int m_nBlue = 0;
    int m_nTextRed = 0;
    int m_nTextGreen = 0;
    int m_nTextBlue = 0;
    CString m_strDocument;

    COLORREF GetColor() const { return FillColorOf(Self()); }
    COLORREF GetTextColor() const { return TextColorOf(Self()); }

    void OnOK() override {
        m_rcWindow = GetWindowRect();
        CDialog::OnOK();
    }
    void OnCancel() override {
        m_rcWindow = GetWindowRect();
        CDialog::OnCancel();
    }

protected:
    CIconPropDlg(UINT nIDTemplate, QWidget* pParentWnd) : CDialog(nIDTemplate, pParentWnd) {}

    // Once the tab control and the buttons exist.
    void ConnectHandlers() {
        connect(qobject_cast<QTabWidget*>(GetDlgItem(IDC_TAB)), &QTabWidget::currentChanged, this,
                [this] { RunHandler([this] { OnSelChangeTab(); }); });
        OnClicked(IDC_COLOR_BUTTON, [this] { OnColor(); });
        OnClicked(IDC_TEXT_COLOR_BUTTON, [this] { OnTextColor(); });
        OnClicked(IDC_BROWSE_DOCUMENT, [this] { OnBrowseDocument(); });
    }

    // The start of OnInitDialog: read the initial values back, then open on the basic page.
    void BeginInitDialog() {
        CDialog::OnInitDialog();
        UpdateData(TRUE);
        InsertPageTabs(m_tab, 3);
        Self().ShowBasicPage(SW_SHOW);
        Self().ShowDisplayPage(SW_HIDE);
        Self().ShowDocumentPage(SW_HIDE);
    }

    // The end of OnInitDialog: the move to the kept rectangle gives the first layout.
    BOOL EndInitDialog() {
        m_bInitialized = TRUE;
        MoveWindow(m_rcWindow, TRUE);
        return TRUE;
    }

    // The size message that arrives while the window is created finds no placed controls yet.
    void OnSize(UINT nType, int cx, int cy) override {
        CDialog::OnSize(nType, cx, cy);
        if (m_bInitialized) {
            Self().LayoutControls(cx, cy);
        }
    }

    // After a layout, so that the current page's height thresholds follow the new size.
    void ReshowCurrentPage() {
        int nSel = m_tab.GetCurSel();
        if (nSel == 1) {
            Self().ShowDisplayPage(SW_SHOW);
        } else if (nSel == 2) {
            Self().ShowDocumentPage(SW_SHOW);
        }
    }

    void OnSelChangeTab() {
        int nSel = m_tab.GetCurSel();
        Self().ShowBasicPage(PageShowState(nSel, 0));
        Self().ShowDisplayPage(PageShowState(nSel, 1));
        Self().ShowDocumentPage(PageShowState(nSel, 2));
    }

    void OnColor() { OnFillColorButton(Self()); }
    void OnTextColor() { OnTextColorButton(Self()); }

    void OnBrowseDocument() {
        if (BrowseDocument(this, m_strDocument)) {
            UpdateData(FALSE);
        }
    }

private:
    TDlg& Self() { return static_cast<TDlg&>(*this); }
    const TDlg& Self() const { return static_cast<const TDlg&>(*this); }
};
