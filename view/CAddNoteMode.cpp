#include "view/CAddNoteMode.h"

#include "document/CTesseraDoc.h"
#include "elements/IconKinds.h"
#include "platform/Cursors.h"

void CAddNoteMode::Activate() {
    SetCursor(IDC_CROSS);
}

BOOL CAddNoteMode::OnLButtonDown(CDC*, UINT, int x, int y) {
    SetCursor(IDC_ARROW);
    GetDocument()->AddIcon(CString("note"), x, y, ICON_NOTE, FALSE);
    return TRUE;
}

BOOL CAddNoteMode::OnMouseMove(CDC*, UINT, int, int, BOOL) {
    SetCursor(IDC_CROSS);
    return FALSE;
}
