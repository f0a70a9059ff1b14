/*
 * Asks how much of the drawing a picture export should cover and keeps the choice in m_nArea.
 */
#include "dialogs/CPictureExportDlg.h"

#include "dialogs/DialogResources.h"
#include "framework/DataExchange.h"

CPictureExportDlg::CPictureExportDlg(QWidget* pParentWnd)
    : CDialog(IDD_PICTURE_EXPORT, pParentWnd) {
    SetTemplate(160, 70, DIALOG_FACE_PGOTHIC, 9, FALSE);
    setWindowTitle(QString::fromUtf8("図の出力"));
    AddGroupBox(IDC_STATIC, "出力する範囲", 7, 4, 146, 40);
    AddRadioButton(IDC_PICTURE_WHOLE_CANVAS, "ｷｬﾝﾊﾞｽ全体(&W)", 15, 16, 130, 10, TRUE);
    AddRadioButton(IDC_PICTURE_CONTENT_ONLY, "図の部分のみ(&D)", 15, 29, 130, 10, FALSE);
    AddButton(IDOK, "OK", 47, 50, 50, 14, TRUE);
    AddButton(IDCANCEL, "ｷｬﾝｾﾙ", 103, 50, 50, 14);
}

void CPictureExportDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // Position in the radio group, so the order of the two buttons fixes the meaning: 0 whole
    // canvas, 1 diagram part.
    DDX_Radio(pDX, IDC_PICTURE_WHOLE_CANVAS, m_nArea);
}
