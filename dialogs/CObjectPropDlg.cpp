/*
 * Edits an object icon: its name and class name side by side, two compartments, their visibility,
 * the colours and the related document. OnInitDialog copies the icon into the members between
 * BeginInitDialog and EndInitDialog, and the window move in the latter triggers the first layout.
 * The class name has no field of its own in the icon; it is taken from the stereotype and edited
 * in the IDC_STEREOTYPE control.
 */
#include "dialogs/CObjectPropDlg.h"

#include "core/CCatalogue.h"

#include "dialogs/ColorRows.h"
#include "dialogs/DialogResources.h"
#include "dialogs/PropertyPages.h"
#include "elements/CClassIcon.h"
#include "framework/DataExchange.h"

#include <QLabel>

CObjectPropDlg::CObjectPropDlg(QWidget* pParentWnd) : CIconPropDlg(IDD_OBJECT_PROP, pParentWnd) {
    SetTemplate(273, 229, DIALOG_FACE_GOTHIC, 12, TRUE);
    // Smallest client area that holds the name row; the two compartments are squeezed to
    // nothing there.
    setMinimumSize(160, 95);
    AddTabControl(IDC_TAB, 0, 0, 0, 0);
    AddEdit(IDC_NAME, 0, 0, 0, 0);
    AddStatic(IDC_COLON, ":", 0, 0, 0, 0)->setAlignment(Qt::AlignCenter);
    AddEdit(IDC_STEREOTYPE, 0, 0, 0, 0);
    AddMultiLineEdit(IDC_ATTRIBUTES, 0, 0, 0, 0);
    AddMultiLineEdit(IDC_OPERATIONS, 0, 0, 0, 0);
    AddColorRows(this);
    AddCheckBox(IDC_SHOW_ATTRIBUTES, Tr("dlg.showAttributes"), 11, 77, 52, 10);
    AddCheckBox(IDC_SHOW_OPERATIONS, Tr("dlg.showOperations"), 11, 90, 52, 10);
    AddDocumentPage(this);
    AddFrameButtons(this);

    ConnectHandlers();
}

void CObjectPropDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TAB, m_tab);
    DDX_Text(pDX, IDC_STEREOTYPE, m_strClassName);
    DDX_Text(pDX, IDC_NAME, m_strName);
    DDX_Text(pDX, IDC_ATTRIBUTES, m_strAttributes);
    DDX_Text(pDX, IDC_OPERATIONS, m_strOperations);
    DDX_Check(pDX, IDC_SHOW_ATTRIBUTES, m_bShowAttributes);
    DDX_Check(pDX, IDC_SHOW_OPERATIONS, m_bShowOperations);
    DDX_ColorRows(pDX, *this);
    DDX_Text(pDX, IDC_DOCUMENT, m_strDocument);
}

BOOL CObjectPropDlg::OnInitDialog() {
    BeginInitDialog();

    // Has to follow BeginInitDialog, which reads the controls into these same members. With no
    // icon set, the values read there are shown again.
    if (m_pIcon) {
        m_strClassName = m_pIcon->m_strStereotype;
        m_strName = m_pIcon->m_strName;
        m_strAttributes = m_pIcon->m_strAttributes;
        m_strOperations = m_pIcon->m_strOperations;
        m_bShowAttributes = m_pIcon->m_bShowAttributes;
        m_bShowOperations = m_pIcon->m_bShowOperations;
        SplitColors(*this, m_pIcon->m_crColor, m_pIcon->m_crTextColor);
        m_strDocument = m_pIcon->m_strDocument;
    }
    UpdateData(FALSE);

    return EndInitDialog();
}

void CObjectPropDlg::ShowBasicPage(int nCmdShow) {
    // The colon belongs to this page too; left out, it would stay visible over the other pages.
    ShowGroup(this, {IDC_STEREOTYPE, IDC_NAME, IDC_ATTRIBUTES, IDC_OPERATIONS, IDC_COLON},
              nCmdShow);
}

void CObjectPropDlg::ShowDisplayPage(int nCmdShow) {
    // The check boxes need a height of 240, so at 200 they are hidden even on the selected page.
    ShowGroup(this, {IDC_SHOW_ATTRIBUTES, IDC_SHOW_OPERATIONS}, nCmdShow, 240);
    ShowColorRows(this, nCmdShow);
}

void CObjectPropDlg::ShowDocumentPage(int nCmdShow) {
    ShowGroup(this, DOCUMENT_PAGE, nCmdShow, 120);
}

void CObjectPropDlg::LayoutControls(int cx, int cy) {
    LayoutFrame(this, cx, cy);
    // At cx 410 w is 200: the name spans 6 to 199, the colon 201 to 211 and the class name 211 to
    // 403, the same right edge as the compartments.
    const int w = (cx - 10) / 2;
    // At cy 295 half is 100: attributes span 55 to 155 and operations 155 to 255. At the minimum
    // of 95 both heights are 0.
    const int half = (cy - 40 - 55) / 2;
    MoveDlgItem(IDC_NAME, 6, 30, w - 7, 25);
    MoveDlgItem(IDC_COLON, w + 1, 32, 10, 20);
    MoveDlgItem(IDC_STEREOTYPE, w + 11, 30, (cx - 7) - (w + 11), 25);
    MoveDlgItem(IDC_ATTRIBUTES, 6, 55, cx - 13, half);
    MoveDlgItem(IDC_OPERATIONS, 6, (cy - 40) - half, cx - 13, (cy - 40) - (55 + half));
    ReshowCurrentPage();
}
