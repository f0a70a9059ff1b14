/*
 * Supplies the package form and sets the caller's title on opening, as m_strTitle is still empty
 * during construction.
 */
#include "dialogs/CPackagePropDlg.h"

#include "dialogs/DialogResources.h"

CPackagePropDlg::CPackagePropDlg(QWidget* pParentWnd)
    : CNamePropDlg({IDD_PACKAGE_PROP, 261, 189, 0, true}, pParentWnd) {}

void CPackagePropDlg::OnTemplateRead() {
    setWindowTitle(m_strTitle.ToUnicode());
}
