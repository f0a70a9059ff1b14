/*
 * Builds the settings dialog in code and moves values between its controls and the public members.
 * The numbers and the check box travel through DoDataExchange. The stereotype names are copied by
 * hand instead: into the list box when the dialog starts, and back into m_stereotypes on OK. Until
 * then, adding and deleting touch the list box alone.
 */
#include "dialogs/CSettingsDlg.h"

#include "core/CCatalogue.h"

#include "dialogs/CTextEntryDlg.h"
#include "dialogs/DialogResources.h"
#include "framework/DataExchange.h"

namespace {

constexpr int IDC_UNDO_MAX = 1000;
constexpr int IDC_WIDTH = 1002;
constexpr int IDC_HEIGHT = 1003;
constexpr int IDC_FINITE = 1010;
constexpr int IDC_ADD = 1030;
constexpr int IDC_DELETE = 1031;
constexpr int IDC_STEREOTYPES = 1081;

} // namespace

CSettingsDlg::CSettingsDlg(QWidget* pParentWnd) : CDialog(IDD_SETTINGS, pParentWnd) {
    SetTemplate(123, 207, DIALOG_FACE_PGOTHIC, 9, FALSE);
    AddGroupBox(IDC_STATIC, Tr("settings.group"), 7, 7, 109, 81);
    AddStatic(IDC_STATIC, Tr("settings.canvasSize"), 14, 19, 50, 8);
    AddStatic(IDC_STATIC, Tr("settings.width"), 22, 32, 10, 8);
    AddEdit(IDC_WIDTH, 33, 30, 30, 12);
    AddStatic(IDC_STATIC, Tr("settings.height"), 68, 32, 14, 8);
    AddEdit(IDC_HEIGHT, 82, 30, 30, 12);
    AddStatic(IDC_STATIC, Tr("settings.undoCount"), 14, 47, 50, 8);
    AddCheckBox(IDC_FINITE, Tr("settings.finite"), 22, 58, 40, 10);
    AddStatic(IDC_STATIC, Tr("settings.undoMax"), 22, 72, 40, 8);
    AddEdit(IDC_UNDO_MAX, 62, 70, 30, 12, ES_RIGHT | ES_NUMBER);
    AddGroupBox(IDC_STATIC, Tr("settings.stereotypes"), 7, 93, 109, 85);
    AddListBox(IDC_STEREOTYPES, 14, 105, 62, 66);
    AddButton(IDC_ADD, Tr("settings.add"), 81, 105, 30, 14);
    AddButton(IDC_DELETE, Tr("settings.delete"), 81, 123, 30, 14);
    AddButton(IDOK, Tr("button.ok"), 7, 186, 50, 14, TRUE);
    AddButton(IDCANCEL, Tr("button.cancel"), 66, 186, 50, 14);

    OnClicked(IDC_FINITE, [this] { OnFinite(); });
    OnClicked(IDC_ADD, [this] { OnAddStereotype(); });
    OnClicked(IDC_DELETE, [this] { OnDeleteStereotype(); });
}

void CSettingsDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_STEREOTYPES, m_listBox);
    // The check box is read before the numbers, so m_bFinite is already fresh when a bad number
    // further down stops the exchange.
    DDX_Check(pDX, IDC_FINITE, m_bFinite);
    DDX_Text(pDX, IDC_UNDO_MAX, m_nUndoMax);
    // Checked even while the edit is disabled, since m_bFinite is not consulted here. The member's
    // default of 0 is out of range, so a usable limit has to be set beforehand.
    DDV_MinMaxInt(pDX, m_nUndoMax, 1, 1000);
    DDX_Text(pDX, IDC_WIDTH, m_nWidth);
    DDV_MinMaxInt(pDX, m_nWidth, 1, 10000);
    DDX_Text(pDX, IDC_HEIGHT, m_nHeight);
    DDV_MinMaxInt(pDX, m_nHeight, 1, 10000);
}

BOOL CSettingsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Reading back validates what arrived: a value out of range is reported at once.
    OnFinite();
    UpdateData(FALSE);
    // DDX_Control ties m_listBox to its control, so the names go in only after an exchange has
    // run.
    for (POSITION pos = m_stereotypes.GetHeadPosition(); pos;) {
        m_listBox.AddString(m_stereotypes.GetNext(pos));
    }
    return TRUE;
}

void CSettingsDlg::OnFinite() {
    // Reads the whole dialog, so clicking the check box can also report a bad width or height.
    UpdateData(TRUE);
    EnableDlgItem(IDC_UNDO_MAX, m_bFinite);
}

void CSettingsDlg::OnAddStereotype() {
    CTextEntryDlg dlg(this);
    dlg.m_bRequireText = TRUE;
    if (dlg.DoModal() == IDOK) {
        m_listBox.AddString(dlg.m_strText);
    }
}

void CSettingsDlg::OnDeleteStereotype() {
    int nSel = m_listBox.GetCurSel();
    if (nSel != LB_ERR) {
        m_listBox.DeleteString(nSel);
    }
}

void CSettingsDlg::OnOK() {
    // Emptied first, or the names would be added behind the old ones.
    m_stereotypes.RemoveAll();
    for (int i = 0; i < m_listBox.GetCount(); ++i) {
        m_stereotypes.AddTail(m_listBox.GetText(i));
    }
    CDialog::OnOK();
}
