/*
 * Edits a comment's text and its two colours on two tab pages of a fixed-size dialog. OnInitDialog
 * copies the comment into the members and UpdateData(FALSE) shows them; the caller later reads
 * m_strText, GetColor and GetTextColor. The colours live in the dialog as red, green and blue
 * members, which the shared colour row helpers reach through the dialog object itself.
 */
#include "dialogs/CCommentPropDlg.h"

#include "core/CCatalogue.h"

#include "dialogs/ColorRows.h"
#include "dialogs/DialogResources.h"
#include "dialogs/PropertyPages.h"
#include "elements/CComment.h"
#include "framework/DataExchange.h"

#include <QTabWidget>

CCommentPropDlg::CCommentPropDlg(QWidget* pParentWnd) : CDialog(IDD_COMMENT_PROP, pParentWnd) {
    SetTemplate(164, 93, DIALOG_FACE_GOTHIC, 12, FALSE);
    AddTabControl(IDC_TAB, 4, 4, 156, 70);
    AddEdit(IDC_NAME, 10, 24, 144, 14);
    AddColorRows(this);
    AddButton(IDOK, Tr("button.ok"), 52, 77, 50, 14, TRUE);
    AddButton(IDCANCEL, Tr("button.cancel"), 107, 77, 50, 14);

    connect(qobject_cast<QTabWidget*>(GetDlgItem(IDC_TAB)), &QTabWidget::currentChanged, this,
            [this] { RunHandler([this] { OnSelChangeTab(); }); });
    OnClicked(IDC_COLOR_BUTTON, [this] { OnColor(); });
    OnClicked(IDC_TEXT_COLOR_BUTTON, [this] { OnTextColor(); });
}

void CCommentPropDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TAB, m_tab);
    DDX_Text(pDX, IDC_NAME, m_strText);
    DDX_ColorRows(pDX, *this);
}

COLORREF CCommentPropDlg::GetColor() const {
    return FillColorOf(*this);
}

COLORREF CCommentPropDlg::GetTextColor() const {
    return TextColorOf(*this);
}

BOOL CCommentPropDlg::OnInitDialog() {
    // The base call comes first because m_tab is bound to its control by DDX_Control during data
    // exchange, and InsertPageTabs needs it bound.
    CDialog::OnInitDialog();
    InsertPageTabs(m_tab, 2);
    ShowBasicPage(SW_SHOW);
    ShowDisplayPage(SW_HIDE);
    // Without a comment the members keep their own values, and UpdateData(FALSE) shows those.
    if (m_pComment) {
        m_strText = m_pComment->m_strText;
        SplitColors(*this, m_pComment->m_crColor, m_pComment->m_crTextColor);
    }
    UpdateData(FALSE);
    return TRUE;
}

void CCommentPropDlg::OnSelChangeTab() {
    int nSel = m_tab.GetCurSel();
    // The page numbers follow the tab order: selecting tab 1 hides the text and shows the colour
    // rows.
    ShowBasicPage(PageShowState(nSel, 0));
    ShowDisplayPage(PageShowState(nSel, 1));
}

void CCommentPropDlg::ShowBasicPage(int nCmdShow) {
    ShowGroup(this, {IDC_NAME}, nCmdShow);
}

void CCommentPropDlg::ShowDisplayPage(int nCmdShow) {
    // No minimum height is passed, since this dialog cannot be made shorter.
    ShowGroup(this, FILL_COLOR_ROW, nCmdShow);
    ShowGroup(this, TEXT_COLOR_ROW, nCmdShow);
}

void CCommentPropDlg::OnColor() {
    OnFillColorButton(*this);
}

void CCommentPropDlg::OnTextColor() {
    OnTextColorButton(*this);
}
