#include "view/CAddUseCaseMode.h"

#include "document/CTesseraDoc.h"
#include "elements/IconKinds.h"
#include "platform/Cursors.h"

void CAddUseCaseMode::Activate() {
    SetCursor(IDC_CROSS);
}

BOOL CAddUseCaseMode::OnLButtonDown(CDC*, UINT, int x, int y) {
    SetCursor(IDC_ARROW);
    GetDocument()->AddIcon(CString("usecase"), x, y, ICON_USECASE, FALSE);
    return TRUE;
}

BOOL CAddUseCaseMode::OnMouseMove(CDC*, UINT, int, int, BOOL) {
    SetCursor(IDC_CROSS);
    return FALSE;
}
