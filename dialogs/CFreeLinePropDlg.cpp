/*
 * Lets the user choose a free line's style and arrowheads. There is no loading step of its own:
 * the caller sets the three members before the dialog opens, and DoDataExchange moves them to the
 * controls and back.
 */
#include "dialogs/CFreeLinePropDlg.h"

#include "core/CCatalogue.h"

#include "dialogs/DialogResources.h"
#include "framework/DataExchange.h"

namespace {

constexpr int IDC_LINE_SOLID = 1062;
constexpr int IDC_LINE_DOTTED = 1063;
constexpr int IDC_ARROW_START = 1010;
constexpr int IDC_ARROW_END = 1029;

} // namespace

CFreeLinePropDlg::CFreeLinePropDlg(QWidget* pParentWnd) : CDialog(IDD_FREELINE_PROP, pParentWnd) {
    SetTemplate(130, 47, DIALOG_FACE_GOTHIC, 12, FALSE);
    AddCheckBox(IDC_ARROW_START, Tr("dlg.arrowStart"), 7, 7, 25, 10);
    AddCheckBox(IDC_ARROW_END, Tr("dlg.arrowEnd"), 34, 7, 25, 10);
    AddRadioButton(IDC_LINE_SOLID, Tr("dlg.lineSolid"), 7, 21, 28, 14, TRUE, TRUE);
    AddRadioButton(IDC_LINE_DOTTED, Tr("dlg.lineDotted"), 37, 21, 28, 14, FALSE, TRUE);
    AddButton(IDOK, Tr("button.ok"), 73, 7, 50, 14, TRUE);
    AddButton(IDCANCEL, Tr("button.cancel"), 73, 24, 50, 14);
}

void CFreeLinePropDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // The value is the button's index in the group that starts at this id: 0 is solid, 1 is
    // dotted, and -1 selects neither.
    DDX_Radio(pDX, IDC_LINE_SOLID, m_nLineStyle);
    DDX_Check(pDX, IDC_ARROW_START, m_bArrowStart);
    DDX_Check(pDX, IDC_ARROW_END, m_bArrowEnd);
}
