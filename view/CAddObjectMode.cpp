#include "view/CAddObjectMode.h"

#include "document/CTesseraDoc.h"
#include "elements/IconKinds.h"
#include "platform/Cursors.h"

void CAddObjectMode::Activate() {
    SetCursor(IDC_CROSS);
}

BOOL CAddObjectMode::OnLButtonDown(CDC*, UINT, int x, int y) {
    SetCursor(IDC_ARROW);
    GetDocument()->AddIcon(CString("a"), x, y, ICON_OBJECT, FALSE);
    return TRUE;
}

BOOL CAddObjectMode::OnMouseMove(CDC*, UINT, int, int, BOOL) {
    SetCursor(IDC_CROSS);
    return FALSE;
}
