/*
 * Provides the common body of the dialogs that edit a name, two colours and a related document. A
 * CNameDialogForm supplies the template id, size, edit style and exchange order, so a derived
 * class needs little more than its form. OnInitDialog calls the OnTemplateRead hook between the
 * base setup and the copy from the icon.
 */
#include "dialogs/CNamePropDlg.h"

#include "dialogs/ColorRows.h"
#include "dialogs/DialogResources.h"
#include "dialogs/PropertyPages.h"
#include "elements/CClassIcon.h"
#include "framework/DataExchange.h"

// The form may be a temporary: its values are used during construction and only bDocumentFirst is
// kept, as a copy.
CNamePropDlg::CNamePropDlg(const CNameDialogForm& form, QWidget* pParentWnd)
    : CIconPropDlg(form.nIDTemplate, pParentWnd), m_bDocumentFirst(form.bDocumentFirst) {
    SetTemplate(form.cx, form.cy, DIALOG_FACE_GOTHIC, 12, TRUE);
    // Smallest client area whose name edit still shows a line between its scroll bars.
    setMinimumSize(160, 115);
    AddTabControl(IDC_TAB, 0, 0, 0, 0);
    AddMultiLineEdit(IDC_NAME, 0, 0, 0, 0, form.dwNameStyle);
    AddColorRows(this);
    AddDocumentPage(this);
    AddFrameButtons(this);

    ConnectHandlers();
}

void CNamePropDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TAB, m_tab);
    if (m_bDocumentFirst) {
        DDX_Text(pDX, IDC_DOCUMENT, m_strDocument);
        DDX_ColorRows(pDX, *this);
        DDX_Text(pDX, IDC_NAME, m_strName);
    } else {
        DDX_Text(pDX, IDC_NAME, m_strName);
        DDX_ColorRows(pDX, *this);
        DDX_Text(pDX, IDC_DOCUMENT, m_strDocument);
    }
}

BOOL CNamePropDlg::OnInitDialog() {
    BeginInitDialog();
    OnTemplateRead();

    if (m_pIcon) {
        m_strName = m_pIcon->m_strName;
        SplitColors(*this, m_pIcon->m_crColor, m_pIcon->m_crTextColor);
        m_strDocument = m_pIcon->m_strDocument;
    }
    UpdateData(FALSE);

    return EndInitDialog();
}

void CNamePropDlg::ShowBasicPage(int nCmdShow) {
    ShowGroup(this, {IDC_NAME}, nCmdShow);
}

void CNamePropDlg::ShowDisplayPage(int nCmdShow) {
    ShowColorRows(this, nCmdShow);
}

void CNamePropDlg::ShowDocumentPage(int nCmdShow) {
    // Below a height of 120 the document controls are hidden even when their page is selected.
    ShowGroup(this, DOCUMENT_PAGE, nCmdShow, 120);
}

void CNamePropDlg::LayoutControls(int cx, int cy) {
    LayoutFrame(this, cx, cy);
    // At cy 190 the edit starts at 30 and is 120 high, so it ends at 150 and leaves 40 for the
    // frame.
    MoveDlgItem(IDC_NAME, 6, 30, cx - 13, cy - 70);
    ReshowCurrentPage();
}
