/*
 * Edits the name, colours and related document of an icon under a window title chosen by the
 * caller. CIconPropDlg drives the pages, buttons and resizing, and calls back into the page and
 * layout methods here. OnInitDialog fills the members from the icon between BeginInitDialog and
 * EndInitDialog, so that the first read of the controls cannot replace them.
 */
#include "dialogs/CPackagePropDlg.h"

#include "dialogs/ColorRows.h"
#include "dialogs/DialogResources.h"
#include "dialogs/PropertyPages.h"
#include "elements/CClassIcon.h"
#include "framework/DataExchange.h"

CPackagePropDlg::CPackagePropDlg(QWidget* pParentWnd) : CIconPropDlg(IDD_PACKAGE_PROP, pParentWnd) {
    SetTemplate(261, 189, DIALOG_FACE_GOTHIC, 12, TRUE);
    // Smallest client area whose name edit still shows a line between its scroll bars.
    setMinimumSize(160, 115);
    AddTabControl(IDC_TAB, 0, 0, 0, 0);
    AddMultiLineEdit(IDC_NAME, 0, 0, 0, 0);
    AddColorRows(this);
    AddDocumentPage(this);
    AddFrameButtons(this);

    ConnectHandlers();
}

void CPackagePropDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TAB, m_tab);
    DDX_Text(pDX, IDC_DOCUMENT, m_strDocument);
    DDX_ColorRows(pDX, *this);
    DDX_Text(pDX, IDC_NAME, m_strName);
}

BOOL CPackagePropDlg::OnInitDialog() {
    BeginInitDialog();
    // m_strTitle takes no part in the data exchange, so the read in BeginInitDialog leaves it as
    // the caller set it.
    setWindowTitle(m_strTitle.ToUnicode());

    if (m_pIcon) {
        m_strName = m_pIcon->m_strName;
        SplitColors(*this, m_pIcon->m_crColor, m_pIcon->m_crTextColor);
        m_strDocument = m_pIcon->m_strDocument;
    }
    UpdateData(FALSE);

    return EndInitDialog();
}

void CPackagePropDlg::ShowBasicPage(int nCmdShow) {
    ShowGroup(this, {IDC_NAME}, nCmdShow);
}

void CPackagePropDlg::ShowDisplayPage(int nCmdShow) {
    ShowColorRows(this, nCmdShow);
}

void CPackagePropDlg::ShowDocumentPage(int nCmdShow) {
    ShowGroup(this, DOCUMENT_PAGE, nCmdShow, 120);
}

void CPackagePropDlg::LayoutControls(int cx, int cy) {
    LayoutFrame(this, cx, cy);
    MoveDlgItem(IDC_NAME, 6, 30, cx - 13, cy - 70);
    // The document page has a height limit of 120, so a resize can change what the current page
    // shows.
    ReshowCurrentPage();
}
