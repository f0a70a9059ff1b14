/*
 * Presents a state icon's texts, symbol, colours and document on the pages of one resizable
 * dialog. OnInitDialog copies the icon into members and an exchange puts those into the controls;
 * nothing here writes back to the icon. The controls are all created in the constructor, the page
 * methods only show or hide them, and LayoutControls places those that follow the window size.
 */
#include "dialogs/CStatePropDlg.h"

#include "core/CCatalogue.h"

#include "dialogs/ColorRows.h"
#include "dialogs/DialogResources.h"
#include "dialogs/PropertyPages.h"
#include "elements/CClassIcon.h"
#include "elements/IconKindTable.h"
#include "framework/DataExchange.h"

namespace {

// Shared by the constructor and ShowDisplayPage, so the buttons created are exactly those shown
// and hidden.
const int KIND_RADIOS = IconKindRadioCount(ICON_DIALOG_STATE);

} // namespace

CStatePropDlg::CStatePropDlg(QWidget* pParentWnd) : CIconPropDlg(IDD_STATE_PROP, pParentWnd) {
    SetTemplate(220, 214, DIALOG_FACE_GOTHIC, 12, TRUE);
    // Smallest client area that still holds the document page moved up as far as it goes.
    setMinimumSize(230, 120);
    AddTabControl(IDC_TAB, 0, 0, 0, 0);
    AddMultiLineEdit(IDC_ATTRIBUTES, 0, 0, 0, 0);
    AddMultiLineEdit(IDC_OPERATIONS, 0, 0, 0, 0);
    AddColorRows(this);
    // The group box ends inside the page from a client height of 381 and the two-line check box
    // from 411, the heights at which each of them appears.
    AddGroupBox(IDC_ICON_GROUP, Tr("dlg.iconGroup"), 9, 71, 100, 95);
    // With eight kinds the last button starts at 82 + 70 = 152 and ends at 162, inside the group
    // box, which ends at 166.
    for (int i = 0; i < KIND_RADIOS; ++i) {
        AddRadioButton(IDC_KIND_FIRST + i, Tr(IconKindOfRadio(ICON_DIALOG_STATE, i)->pszTitle), 17,
                       82 + 10 * i, 88, 10, i == 0);
    }
    AddCheckBox(IDC_SHOW_ATTRIBUTES, Tr("dlg.showActions"), 11, 168, 90, 18);
    AddDocumentPage(this);
    AddFrameButtons(this);

    ConnectHandlers();
}

void CStatePropDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TAB, m_tab);
    DDX_Check(pDX, IDC_SHOW_ATTRIBUTES, m_bShowAttributes);
    DDX_Text(pDX, IDC_DOCUMENT, m_strDocument);
    DDX_Text(pDX, IDC_ATTRIBUTES, m_strName);
    DDX_Text(pDX, IDC_OPERATIONS, m_strAttributes);
    // Green is exchanged before red, in the order of the members.
    DDX_ColorRows(pDX, *this, EColorOrder::GREEN_FIRST);
    DDX_Radio(pDX, IDC_KIND_FIRST, m_nKindRadio);
}

IconKind CStatePropDlg::GetKind() const {
    const CIconKind* pKind = IconKindOfRadio(ICON_DIALOG_STATE, m_nKindRadio);
    return pKind ? pKind->nKind : ICON_STATE;
}

BOOL CStatePropDlg::OnInitDialog() {
    BeginInitDialog();

    if (m_pIcon) {
        m_strName = m_pIcon->m_strName;
        m_strAttributes = m_pIcon->m_strAttributes;
        const CIconKind& kind = IconKindOf(m_pIcon->m_nKind);
        // The radio index of a kind from another dialog would select an unrelated symbol here, so
        // m_nKindRadio then keeps its value.
        if (kind.nDialog == ICON_DIALOG_STATE) {
            m_nKindRadio = kind.nDialogRadio;
        }
        m_bShowAttributes = m_pIcon->m_bShowAttributes;
        SplitColors(*this, m_pIcon->m_crColor, m_pIcon->m_crTextColor);
        m_strDocument = m_pIcon->m_strDocument;
    }
    UpdateData(FALSE);

    return EndInitDialog();
}

void CStatePropDlg::ShowBasicPage(int nCmdShow) {
    ShowGroup(this, {IDC_ATTRIBUTES, IDC_OPERATIONS}, nCmdShow);
}

void CStatePropDlg::ShowDisplayPage(int nCmdShow) {
    // At a client height of 400, for example, the symbols are shown but this check box is not.
    ShowGroup(this, {IDC_SHOW_ATTRIBUTES}, nCmdShow, 410);
    ShowRadioGroup(this, IDC_ICON_GROUP, IDC_KIND_FIRST, KIND_RADIOS, nCmdShow, 380);
    ShowColorRows(this, nCmdShow);
}

void CStatePropDlg::ShowDocumentPage(int nCmdShow) {
    ShowGroup(this, DOCUMENT_PAGE, nCmdShow);
}

void CStatePropDlg::LayoutControls(int cx, int cy) {
    LayoutFrame(this, cx, cy);
    // 40 is the button strip of LayoutFrame, 30 the top of the first edit. With cy = 300, half is
    // 115 and the edits span 30 to 145 and 145 to 260.
    const int half = (cy - 40 - 30) / 2;
    MoveDlgItem(IDC_ATTRIBUTES, 6, 30, cx - 13, half);
    MoveDlgItem(IDC_OPERATIONS, 6, (cy - 40) - half, cx - 13, (cy - 40) - (30 + half));
    // A new height can cross a hiding threshold, so visibility is worked out again.
    ReshowCurrentPage();
}
