#include "dialogs/CTextEntryDlg.h"

#include "core/CCatalogue.h"

#include "dialogs/DialogResources.h"
#include "framework/DataExchange.h"

CTextEntryDlg::CTextEntryDlg(QWidget* pParentWnd) : CDialog(IDD_TEXT_ENTRY, pParentWnd) {
    SetTemplate(117, 47, DIALOG_FACE_PGOTHIC, 9, FALSE);
    AddEdit(IDC_NAME, 7, 7, 103, 14);
    AddButton(IDOK, Tr("button.ok"), 7, 26, 50, 14, TRUE);
    AddButton(IDCANCEL, Tr("button.cancel"), 60, 26, 50, 14);
}

void CTextEntryDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NAME, m_strText);
    // A pasted line break would stay in the one-line field, and the settings file cannot
    // hold it: the name would be dropped when the list is saved.
    if (pDX->m_bSaveAndValidate && (m_strText.Find('\r') >= 0 || m_strText.Find('\n') >= 0)) {
        ShowPrompt(TrC("dlg.nameLineBreak"));
        pDX->Fail();
    }
    if (pDX->m_bSaveAndValidate && m_bRequireText) {
        // The settings file drops blanks around a value, so blanks alone read back as empty.
        CString strTrimmed = m_strText;
        strTrimmed.Trim();
        if (strTrimmed.IsEmpty()) {
            ShowPrompt(TrC("dlg.nameRequired"));
            pDX->Fail();
        }
    }
}
