/*
 * Builds the class icon's property dialog, loads it from the icon and lays it out again when its
 * size changes. Opening runs through BeginInitDialog, the copy from the icon, UpdateData(FALSE)
 * and EndInitDialog, whose window move brings the first LayoutControls. After that the base
 * switches pages through the Show methods, and DoDataExchange carries edits back to the members,
 * from which GetKind derives the icon kind.
 */
#include "dialogs/CClassPropDlg.h"

#include "core/CCatalogue.h"

#include "dialogs/ColorRows.h"
#include "dialogs/DialogResources.h"
#include "dialogs/PropertyPages.h"
#include "elements/CClassIcon.h"
#include "elements/IconKindTable.h"
#include "framework/DataExchange.h"

#include <QComboBox>

namespace {

const int KIND_RADIOS = IconKindRadioCount(ICON_DIALOG_CLASS);

} // namespace

CClassPropDlg::CClassPropDlg(QWidget* pParentWnd) : CIconPropDlg(IDD_CLASS_PROP, pParentWnd) {
    SetTemplate(220, 190, DIALOG_FACE_GOTHIC, 12, TRUE);
    // Smallest client area that holds the name row and the document page moved up; the two
    // compartments are squeezed to nothing there.
    setMinimumSize(160, 120);
    AddTabControl(IDC_TAB, 0, 0, 0, 0);
    AddComboBox(IDC_STEREOTYPE, 0, 0, 0, 0);
    AddEdit(IDC_NAME, 0, 0, 0, 0);
    AddMultiLineEdit(IDC_ATTRIBUTES, 0, 0, 0, 0);
    AddMultiLineEdit(IDC_OPERATIONS, 0, 0, 0, 0);
    AddColorRows(this);
    AddGroupBox(IDC_ICON_GROUP, Tr("dlg.iconGroup"), 9, 72, 67, 48);
    for (int i = 0; i < KIND_RADIOS; ++i) {
        // Three kinds give tops of 83, 95 and 107, and the last button ends at 117, inside the box
        // that ends at 120. A fourth would reach 129 and run into the check box at 126.
        AddRadioButton(IDC_KIND_FIRST + i, Tr(IconKindOfRadio(ICON_DIALOG_CLASS, i)->pszTitle), 17,
                       83 + 12 * i, 55, 10, i == 0);
    }
    AddCheckBox(IDC_SHOW_ATTRIBUTES, Tr("dlg.showAttributes"), 11, 126, 52, 10);
    AddCheckBox(IDC_SHOW_OPERATIONS, Tr("dlg.showOperations"), 11, 139, 52, 10);
    AddDocumentPage(this);
    AddFrameButtons(this);

    ConnectHandlers();
}

void CClassPropDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TAB, m_tab);
    DDX_Check(pDX, IDC_SHOW_ATTRIBUTES, m_bShowAttributes);
    DDX_Check(pDX, IDC_SHOW_OPERATIONS, m_bShowOperations);
    DDX_Text(pDX, IDC_NAME, m_strName);
    DDX_Text(pDX, IDC_ATTRIBUTES, m_strAttributes);
    DDX_Text(pDX, IDC_OPERATIONS, m_strOperations);
    DDX_ColorRows(pDX, *this);
    DDX_CBString(pDX, IDC_STEREOTYPE, m_strStereotype);
    DDX_Text(pDX, IDC_DOCUMENT, m_strDocument);
    DDV_MaxChars(pDX, m_strDocument, 255);
    DDX_Radio(pDX, IDC_KIND_FIRST, m_nKindRadio);
}

IconKind CClassPropDlg::GetKind() const {
    // With no button selected the index is -1; the null check below turns a failed lookup into
    // ICON_CLASS.
    const CIconKind* pKind = IconKindOfRadio(ICON_DIALOG_CLASS, m_nKindRadio);
    return pKind ? pKind->nKind : ICON_CLASS;
}

BOOL CClassPropDlg::OnInitDialog() {
    BeginInitDialog();

    // The icon's values go in after BeginInitDialog, whose UpdateData(TRUE) would otherwise
    // overwrite them with what the controls hold.
    if (m_pIcon) {
        m_strStereotype = m_pIcon->m_strStereotype;
        m_strName = m_pIcon->m_strName;
        m_strAttributes = m_pIcon->m_strAttributes;
        m_strOperations = m_pIcon->m_strOperations;
        SplitColors(*this, m_pIcon->m_crColor, m_pIcon->m_crTextColor);
        const CIconKind& kind = IconKindOf(m_pIcon->m_nKind);
        // nDialogRadio counts within the kind's own dialog, so a kind from another dialog leaves
        // the index as read from the controls.
        if (kind.nDialog == ICON_DIALOG_CLASS) {
            m_nKindRadio = kind.nDialogRadio;
        }
        m_bShowAttributes = m_pIcon->m_bShowAttributes;
        m_bShowOperations = m_pIcon->m_bShowOperations;
        m_strDocument = m_pIcon->m_strDocument;
    }
    UpdateData(FALSE);

    // The first entry added would become the combo's text; the icon's stereotype stays.
    auto* pCombo = qobject_cast<QComboBox*>(GetDlgItem(IDC_STEREOTYPE));
    if (m_pStereotypes && pCombo) {
        QString text = pCombo->currentText();
        for (POSITION pos = m_pStereotypes->GetHeadPosition(); pos;) {
            pCombo->addItem(m_pStereotypes->GetNext(pos).ToUnicode());
        }
        // A stereotype missing from the list gives index -1, which empties the edit field, so the
        // saved text has to be set last.
        pCombo->setCurrentIndex(pCombo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        pCombo->setEditText(text);
    }

    return EndInitDialog();
}

void CClassPropDlg::ShowBasicPage(int nCmdShow) {
    ShowGroup(this, {IDC_STEREOTYPE, IDC_NAME, IDC_ATTRIBUTES, IDC_OPERATIONS}, nCmdShow);
}

void CClassPropDlg::ShowDisplayPage(int nCmdShow) {
    // The last argument is a minimum height: at 300 the radio group (285) still shows while these
    // check boxes (335) are hidden.
    ShowGroup(this, {IDC_SHOW_ATTRIBUTES, IDC_SHOW_OPERATIONS}, nCmdShow, 335);
    ShowRadioGroup(this, IDC_ICON_GROUP, IDC_KIND_FIRST, KIND_RADIOS, nCmdShow, 285);
    ShowColorRows(this, nCmdShow);
}

void CClassPropDlg::ShowDocumentPage(int nCmdShow) {
    ShowGroup(this, DOCUMENT_PAGE, nCmdShow);
}

void CClassPropDlg::LayoutControls(int cx, int cy) {
    LayoutFrame(this, cx, cy);
    // At cy 320 half is 100: attributes span 80 to 180, operations 180 to 280, and 40 stay for the
    // frame below. At the minimum of 120 both heights are 0.
    const int half = (cy - 40 - 80) / 2;
    MoveDlgItem(IDC_STEREOTYPE, 6, 30, cx - 13, 175);
    MoveDlgItem(IDC_NAME, 6, 55, cx - 13, 25);
    MoveDlgItem(IDC_ATTRIBUTES, 6, 80, cx - 13, half);
    MoveDlgItem(IDC_OPERATIONS, 6, (cy - 40) - half, cx - 13, (cy - 40) - (80 + half));
    ReshowCurrentPage();
}
