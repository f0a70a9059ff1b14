/*
 * Edits the kind of one link end and the text that belongs to the qualifier kind. The caller fills
 * the members beforehand; the text field is enabled only while the qualifier button is selected,
 * both on opening and after each click on a kind.
 */
#include "dialogs/CLinkEndDlg.h"

#include "core/CCatalogue.h"

#include "dialogs/DialogResources.h"
#include "dialogs/EndKindRadios.h"
#include "framework/DataExchange.h"

namespace {

constexpr int IDC_END_NAME = 1000;
// Has to stay equal to KIND_IDS[0], because the data exchange finds the radio group by its first
// button.
constexpr int IDC_END_KIND = 1044;
constexpr int IDC_END_TEXT = 1072;
// The qualifier button has an id of its own, away from the other five.
constexpr int KIND_IDS[END_KIND_RADIOS] = {1044, 1045, 1046, 1047, 1048, 1071};

} // namespace

CLinkEndDlg::CLinkEndDlg(QWidget* pParentWnd) : CDialog(IDD_LINK_END, pParentWnd) {
    SetTemplate(124, 81, DIALOG_FACE_GOTHIC, 12, FALSE);
    AddEdit(IDC_END_NAME, 7, 7, 110, 12, ES_READONLY);
    AddEndKindRadios(this, KIND_IDS, 7, 22);
    AddEdit(IDC_END_TEXT, 49, 45, 68, 14);
    AddButton(IDOK, Tr("button.ok"), 7, 60, 50, 14, TRUE);
    AddButton(IDCANCEL, Tr("button.cancel"), 67, 60, 50, 14);

    for (int i = 0; i < END_KIND_RADIOS; ++i) {
        OnClicked(KIND_IDS[i], [this] { OnKindClicked(); });
    }
}

void CLinkEndDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_END_NAME, m_strName);
    DDX_Radio(pDX, IDC_END_KIND, m_nKind);
    DDX_Text(pDX, IDC_END_TEXT, m_strText);
}

BOOL CLinkEndDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    UpdateData(FALSE);
    EnableDlgItem(IDC_END_TEXT, m_nKind == END_KIND_QUALIFIER);
    return TRUE;
}

void CLinkEndDlg::OnKindClicked() {
    // Reads the new selection into m_nKind first; without this the test below would use the
    // previous kind. The text is not cleared, so it survives a change of kind.
    UpdateData(TRUE);
    EnableDlgItem(IDC_END_TEXT, m_nKind == END_KIND_QUALIFIER);
}
