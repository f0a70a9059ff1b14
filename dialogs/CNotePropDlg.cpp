/*
 * Edits a note's text, colours and related document in a resizable dialog with three pages.
 * CIconPropDlg supplies the handlers and the opening and closing steps; this class adds the
 * controls, the data exchange and the layout. OnInitDialog must copy the icon after
 * BeginInitDialog, which reads the controls into the members and would overwrite earlier values.
 */
#include "dialogs/CNotePropDlg.h"

#include "dialogs/ColorRows.h"
#include "dialogs/DialogResources.h"
#include "dialogs/PropertyPages.h"
#include "elements/CClassIcon.h"
#include "framework/DataExchange.h"

CNotePropDlg::CNotePropDlg(QWidget* pParentWnd) : CIconPropDlg(IDD_NOTE_PROP, pParentWnd) {
    SetTemplate(252, 195, DIALOG_FACE_GOTHIC, 12, TRUE);
    // Smallest client area whose name edit still shows a line between its scroll bars.
    setMinimumSize(160, 115);
    AddTabControl(IDC_TAB, 0, 0, 0, 0);
    AddMultiLineEdit(IDC_NAME, 0, 0, 0, 0, ES_AUTOVSCROLL);
    AddColorRows(this);
    AddDocumentPage(this);
    AddFrameButtons(this);

    ConnectHandlers();
}

void CNotePropDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TAB, m_tab);
    DDX_Text(pDX, IDC_NAME, m_strName);
    DDX_ColorRows(pDX, *this);
    DDX_Text(pDX, IDC_DOCUMENT, m_strDocument);
}

BOOL CNotePropDlg::OnInitDialog() {
    BeginInitDialog();

    if (m_pIcon) {
        m_strName = m_pIcon->m_strName;
        SplitColors(*this, m_pIcon->m_crColor, m_pIcon->m_crTextColor);
        m_strDocument = m_pIcon->m_strDocument;
    }
    UpdateData(FALSE);

    return EndInitDialog();
}

void CNotePropDlg::ShowBasicPage(int nCmdShow) {
    ShowGroup(this, {IDC_NAME}, nCmdShow);
}

void CNotePropDlg::ShowDisplayPage(int nCmdShow) {
    ShowColorRows(this, nCmdShow);
}

void CNotePropDlg::ShowDocumentPage(int nCmdShow) {
    // Needs a client height above 120, so at the minimum of 115 these controls stay hidden.
    ShowGroup(this, DOCUMENT_PAGE, nCmdShow, 120);
}

void CNotePropDlg::LayoutControls(int cx, int cy) {
    LayoutFrame(this, cx, cy);
    // Leaves 7 pixels at the right and 40 at the bottom: a client area of 400 by 300 gives an edit
    // of 387 by 230.
    MoveDlgItem(IDC_NAME, 6, 30, cx - 13, cy - 70);
    ReshowCurrentPage();
}
