#include "view/CAddPackageMode.h"

#include "document/CTesseraDoc.h"
#include "elements/IconKinds.h"
#include "platform/Cursors.h"

void CAddPackageMode::Activate() {
    SetCursor(IDC_CROSS);
}

BOOL CAddPackageMode::OnLButtonDown(CDC*, UINT, int x, int y) {
    SetCursor(IDC_ARROW);
    GetDocument()->AddIcon(CString("package"), x, y, ICON_PACKAGE, FALSE);
    return TRUE;
}

BOOL CAddPackageMode::OnMouseMove(CDC*, UINT, int, int, BOOL) {
    SetCursor(IDC_CROSS);
    return FALSE;
}
