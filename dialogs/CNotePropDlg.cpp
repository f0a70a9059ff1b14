#include "dialogs/CNotePropDlg.h"

#include "dialogs/DialogResources.h"
#include "dialogs/PropertyPages.h"
#include "elements/CClassIcon.h"
#include "platform/DataExchange.h"

#include <QTabWidget>

CNotePropDlg::CNotePropDlg(QWidget* pParentWnd) : CDialog(IDD_NOTE_PROP, pParentWnd) {
    SetTemplate(252, 195, DIALOG_FACE_GOTHIC, 12, TRUE);
    AddTabControl(IDC_TAB, 0, 0, 0, 0);
    AddMultiLineEdit(IDC_NAME, 0, 0, 0, 0, ES_AUTOVSCROLL);
    AddColorRows(this);
    AddDocumentPage(this);
    AddFrameButtons(this);

    connect(qobject_cast<QTabWidget*>(GetDlgItem(IDC_TAB)), &QTabWidget::currentChanged, this,
            [this] { RunHandler([this] { OnSelChangeTab(); }); });
    OnClicked(IDC_COLOR_BUTTON, [this] { OnColor(); });
    OnClicked(IDC_TEXT_COLOR_BUTTON, [this] { OnTextColor(); });
    OnClicked(IDC_BROWSE_DOCUMENT, [this] { OnBrowseDocument(); });
}

void CNotePropDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TAB, m_tab);
    DDX_Text(pDX, IDC_NAME, m_strName);
    DDX_ColorPart(pDX, IDC_RED, m_nRed);
    DDX_ColorPart(pDX, IDC_GREEN, m_nGreen);
    DDX_ColorPart(pDX, IDC_BLUE, m_nBlue);
    DDX_ColorPart(pDX, IDC_TEXT_RED, m_nTextRed);
    DDX_ColorPart(pDX, IDC_TEXT_GREEN, m_nTextGreen);
    DDX_ColorPart(pDX, IDC_TEXT_BLUE, m_nTextBlue);
    DDX_Text(pDX, IDC_DOCUMENT, m_strDocument);
}

COLORREF CNotePropDlg::GetColor() const {
    return MakeColor(m_nRed, m_nGreen, m_nBlue);
}

COLORREF CNotePropDlg::GetTextColor() const {
    return MakeColor(m_nTextRed, m_nTextGreen, m_nTextBlue);
}

BOOL CNotePropDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    UpdateData(TRUE);

    InsertPageTabs(m_tab, 3);
    ShowBasicPage(SW_SHOW);
    ShowDisplayPage(SW_HIDE);
    ShowDocumentPage(SW_HIDE);

    if (m_pIcon) {
        m_strName = m_pIcon->m_strName;
        SplitColor(m_pIcon->m_crColor, m_nRed, m_nGreen, m_nBlue);
        SplitColor(m_pIcon->m_crTextColor, m_nTextRed, m_nTextGreen, m_nTextBlue);
        m_strDocument = m_pIcon->m_strDocument;
    }
    UpdateData(FALSE);

    m_bInitialized = TRUE;
    MoveWindow(m_rcWindow, TRUE);
    return TRUE;
}

void CNotePropDlg::OnSelChangeTab() {
    int nSel = m_tab.GetCurSel();
    ShowBasicPage(PageShowState(nSel, 0));
    ShowDisplayPage(PageShowState(nSel, 1));
    ShowDocumentPage(PageShowState(nSel, 2));
}

void CNotePropDlg::ShowBasicPage(int nCmdShow) {
    ShowGroup(this, {IDC_NAME}, nCmdShow);
}

void CNotePropDlg::ShowDisplayPage(int nCmdShow) {
    ShowGroup(this, TEXT_COLOR_ROW, nCmdShow, 180);
    ShowGroup(this, FILL_COLOR_ROW, nCmdShow, 130);
}

void CNotePropDlg::ShowDocumentPage(int nCmdShow) {
    ShowGroup(this, DOCUMENT_PAGE, nCmdShow, 120);
}

void CNotePropDlg::OnSize(UINT nType, int cx, int cy) {
    CDialog::OnSize(nType, cx, cy);
    if (m_bInitialized) {
        LayoutControls(cx, cy);
    }
}

void CNotePropDlg::LayoutControls(int cx, int cy) {
    LayoutFrame(this, cx, cy);
    MoveDlgItem(IDC_NAME, 6, 30, cx - 13, cy - 70);
    int nSel = m_tab.GetCurSel();
    if (nSel == 1) {
        ShowDisplayPage(SW_SHOW);
    } else if (nSel == 2) {
        ShowDocumentPage(SW_SHOW);
    }
}

void CNotePropDlg::OnColor() {
    if (ChooseColor(this, GetColor(), m_nRed, m_nGreen, m_nBlue)) {
        UpdateData(FALSE);
    }
}

void CNotePropDlg::OnTextColor() {
    if (ChooseColor(this, GetTextColor(), m_nTextRed, m_nTextGreen, m_nTextBlue)) {
        UpdateData(FALSE);
    }
}

void CNotePropDlg::OnBrowseDocument() {
    if (BrowseDocument(this, m_strDocument)) {
        UpdateData(FALSE);
    }
}

void CNotePropDlg::OnOK() {
    m_rcWindow = GetWindowRect();
    CDialog::OnOK();
}

void CNotePropDlg::OnCancel() {
    m_rcWindow = GetWindowRect();
    CDialog::OnCancel();
}
