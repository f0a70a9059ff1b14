#include "dialogs/CPackagePropDlg.h"

#include "dialogs/DialogResources.h"
#include "dialogs/PropertyPages.h"
#include "elements/CClassIcon.h"
#include "platform/DataExchange.h"

#include <QTabWidget>

CPackagePropDlg::CPackagePropDlg(QWidget* pParentWnd) : CDialog(IDD_PACKAGE_PROP, pParentWnd) {
    SetTemplate(261, 189, DIALOG_FACE_GOTHIC, 12, TRUE);
    AddTabControl(IDC_TAB, 0, 0, 0, 0);
    AddMultiLineEdit(IDC_NAME, 0, 0, 0, 0);
    AddColorRows(this);
    AddDocumentPage(this);
    AddFrameButtons(this);

    connect(qobject_cast<QTabWidget*>(GetDlgItem(IDC_TAB)), &QTabWidget::currentChanged, this,
            [this] { RunHandler([this] { OnSelChangeTab(); }); });
    OnClicked(IDC_COLOR_BUTTON, [this] { OnColor(); });
    OnClicked(IDC_TEXT_COLOR_BUTTON, [this] { OnTextColor(); });
    OnClicked(IDC_BROWSE_DOCUMENT, [this] { OnBrowseDocument(); });
}

void CPackagePropDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TAB, m_tab);
    DDX_Text(pDX, IDC_DOCUMENT, m_strDocument);
    DDX_ColorPart(pDX, IDC_RED, m_nRed);
    DDX_ColorPart(pDX, IDC_GREEN, m_nGreen);
    DDX_ColorPart(pDX, IDC_BLUE, m_nBlue);
    DDX_ColorPart(pDX, IDC_TEXT_RED, m_nTextRed);
    DDX_ColorPart(pDX, IDC_TEXT_GREEN, m_nTextGreen);
    DDX_ColorPart(pDX, IDC_TEXT_BLUE, m_nTextBlue);
    DDX_Text(pDX, IDC_NAME, m_strName);
}

COLORREF CPackagePropDlg::GetColor() const {
    return MakeColor(m_nRed, m_nGreen, m_nBlue);
}

COLORREF CPackagePropDlg::GetTextColor() const {
    return MakeColor(m_nTextRed, m_nTextGreen, m_nTextBlue);
}

BOOL CPackagePropDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    UpdateData(TRUE);

    InsertPageTabs(m_tab, 3);
    ShowBasicPage(SW_SHOW);
    ShowDisplayPage(SW_HIDE);
    ShowDocumentPage(SW_HIDE);
    setWindowTitle(m_strTitle.ToUnicode());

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

void CPackagePropDlg::OnSelChangeTab() {
    int nSel = m_tab.GetCurSel();
    ShowBasicPage(PageShowState(nSel, 0));
    ShowDisplayPage(PageShowState(nSel, 1));
    ShowDocumentPage(PageShowState(nSel, 2));
}

void CPackagePropDlg::ShowBasicPage(int nCmdShow) {
    ShowGroup(this, {IDC_NAME}, nCmdShow);
}

void CPackagePropDlg::ShowDisplayPage(int nCmdShow) {
    ShowGroup(this, TEXT_COLOR_ROW, nCmdShow, 180);
    ShowGroup(this, FILL_COLOR_ROW, nCmdShow, 130);
}

void CPackagePropDlg::ShowDocumentPage(int nCmdShow) {
    ShowGroup(this, DOCUMENT_PAGE, nCmdShow, 120);
}

void CPackagePropDlg::OnSize(UINT nType, int cx, int cy) {
    CDialog::OnSize(nType, cx, cy);
    if (m_bInitialized) {
        LayoutControls(cx, cy);
    }
}

void CPackagePropDlg::LayoutControls(int cx, int cy) {
    LayoutFrame(this, cx, cy);
    MoveDlgItem(IDC_NAME, 6, 30, cx - 13, cy - 70);
    int nSel = m_tab.GetCurSel();
    if (nSel == 1) {
        ShowDisplayPage(SW_SHOW);
    } else if (nSel == 2) {
        ShowDocumentPage(SW_SHOW);
    }
}

void CPackagePropDlg::OnColor() {
    if (ChooseColor(this, GetColor(), m_nRed, m_nGreen, m_nBlue)) {
        UpdateData(FALSE);
    }
}

void CPackagePropDlg::OnTextColor() {
    if (ChooseColor(this, GetTextColor(), m_nTextRed, m_nTextGreen, m_nTextBlue)) {
        UpdateData(FALSE);
    }
}

void CPackagePropDlg::OnBrowseDocument() {
    if (BrowseDocument(this, m_strDocument)) {
        UpdateData(FALSE);
    }
}

void CPackagePropDlg::OnOK() {
    m_rcWindow = GetWindowRect();
    CDialog::OnOK();
}

void CPackagePropDlg::OnCancel() {
    m_rcWindow = GetWindowRect();
    CDialog::OnCancel();
}
