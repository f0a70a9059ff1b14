/*
 * Edits both ends of a link line and its line style in one fixed-size dialog. The members are set
 * by the caller, shown by OnInitDialog and read back through DoDataExchange. Each end has its own
 * radio group, text field and click handler, and a text field is enabled only while its end is of
 * the qualifier kind.
 */
#include "dialogs/CLinkPropDlg.h"

#include "core/CCatalogue.h"

#include "dialogs/DialogResources.h"
#include "dialogs/EndKindRadios.h"
#include "framework/DataExchange.h"

namespace {

constexpr int IDC_NAME_A = 1000;
constexpr int IDC_NAME_B = 1002;
constexpr int IDC_LINE_SOLID = 1016;
constexpr int IDC_LINE_DOTTED = 1017;
// IDC_KIND_A and IDC_KIND_B have to match the first entries of the two id tables below, as the
// data exchange addresses each group by its first button.
constexpr int IDC_KIND_A = 1073;
constexpr int IDC_TEXT_A = 1079;
constexpr int IDC_KIND_B = 1080;
constexpr int IDC_TEXT_B = 1086;
constexpr int KIND_A_IDS[END_KIND_RADIOS] = {1073, 1074, 1075, 1076, 1077, 1078};
constexpr int KIND_B_IDS[END_KIND_RADIOS] = {1080, 1081, 1082, 1083, 1084, 1085};

} // namespace

CLinkPropDlg::CLinkPropDlg(QWidget* pParentWnd) : CDialog(IDD_LINK_PROP, pParentWnd) {
    SetTemplate(116, 158, DIALOG_FACE_GOTHIC, 12, FALSE);
    AddEdit(IDC_NAME_A, 3, 5, 110, 12, ES_READONLY);
    AddEndKindRadios(this, KIND_A_IDS, 3, 20);
    AddEdit(IDC_TEXT_A, 45, 43, 68, 14);
    // End B repeats the controls of end A 54 units lower: 5, 20 and 43 become 59, 74 and 97. Move
    // both blocks together.
    AddEdit(IDC_NAME_B, 3, 59, 110, 12, ES_READONLY);
    AddEndKindRadios(this, KIND_B_IDS, 3, 74);
    AddEdit(IDC_TEXT_B, 45, 97, 68, 14);
    AddStatic(IDC_STATIC, Tr("dlg.lineType"), 3, 114, 60, 8);
    AddRadioButton(IDC_LINE_SOLID, Tr("dlg.lineSolid"), 3, 124, 30, 12, TRUE, TRUE);
    AddRadioButton(IDC_LINE_DOTTED, Tr("dlg.lineDotted"), 35, 124, 30, 12, FALSE, TRUE);
    AddButton(IDOK, Tr("button.ok"), 3, 137, 54, 14, TRUE);
    AddButton(IDCANCEL, Tr("button.cancel"), 59, 137, 54, 14);

    for (int i = 0; i < END_KIND_RADIOS; ++i) {
        OnClicked(KIND_A_IDS[i], [this] { OnKindAClicked(); });
        OnClicked(KIND_B_IDS[i], [this] { OnKindBClicked(); });
    }
}

void CLinkPropDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NAME_A, m_strNameA);
    DDX_Text(pDX, IDC_NAME_B, m_strNameB);
    // Index 0 is solid and 1 is dotted, following the order in which the buttons are added.
    DDX_Radio(pDX, IDC_LINE_SOLID, m_nLineStyle);
    DDX_Radio(pDX, IDC_KIND_A, m_nKindA);
    DDX_Radio(pDX, IDC_KIND_B, m_nKindB);
    DDX_Text(pDX, IDC_TEXT_A, m_strTextA);
    DDX_Text(pDX, IDC_TEXT_B, m_strTextB);
}

BOOL CLinkPropDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    UpdateData(FALSE);
    EnableDlgItem(IDC_TEXT_A, m_nKindA == END_KIND_QUALIFIER);
    EnableDlgItem(IDC_TEXT_B, m_nKindB == END_KIND_QUALIFIER);
    return TRUE;
}

void CLinkPropDlg::OnKindAClicked() {
    // Transfers the whole dialog, end B included, but only this end's text field can change its
    // state, since the click changed only this end's kind.
    UpdateData(TRUE);
    EnableDlgItem(IDC_TEXT_A, m_nKindA == END_KIND_QUALIFIER);
}

void CLinkPropDlg::OnKindBClicked() {
    UpdateData(TRUE);
    EnableDlgItem(IDC_TEXT_B, m_nKindB == END_KIND_QUALIFIER);
}
