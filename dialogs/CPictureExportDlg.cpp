/*
 * Asks which area a picture export covers. The caller reads the answer from m_nArea, which starts
 * at 0 and so preselects the whole canvas.
 */
#include "dialogs/CPictureExportDlg.h"

#include "core/CCatalogue.h"

#include "dialogs/DialogResources.h"
#include "framework/DataExchange.h"

CPictureExportDlg::CPictureExportDlg(QWidget* pParentWnd)
    : CDialog(IDD_PICTURE_EXPORT, pParentWnd) {
    SetTemplate(160, 70, DIALOG_FACE_PGOTHIC, 9, FALSE);
    setWindowTitle(Tr("export.title"));
    AddGroupBox(IDC_STATIC, Tr("export.range"), 7, 4, 146, 40);
    AddRadioButton(IDC_PICTURE_WHOLE_CANVAS, Tr("export.wholeCanvas"), 15, 16, 130, 10, TRUE);
    AddRadioButton(IDC_PICTURE_CONTENT_ONLY, Tr("export.contentOnly"), 15, 29, 130, 10, FALSE);
    AddButton(IDOK, Tr("button.ok"), 47, 50, 50, 14, TRUE);
    AddButton(IDCANCEL, Tr("button.cancel"), 103, 50, 50, 14);
}

void CPictureExportDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // The index follows the order of the buttons, so swapping them would reverse the meaning of 0
    // and 1.
    DDX_Radio(pDX, IDC_PICTURE_WHOLE_CANVAS, m_nArea);
}
