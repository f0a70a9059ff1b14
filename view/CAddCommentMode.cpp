#include "view/CAddCommentMode.h"

#include "core/Cursors.h"
#include "document/CTesseraDoc.h"

void CAddCommentMode::Activate() {
    SetCursor(IDC_CROSS);
}

BOOL CAddCommentMode::OnLButtonDown(CDC*, UINT, int x, int y) {
    SetCursor(IDC_ARROW);
    GetDocument()->AddComment(CString("comment"), x, y);
    return TRUE;
}

BOOL CAddCommentMode::OnMouseMove(CDC*, UINT, int, int, BOOL) {
    SetCursor(IDC_CROSS);
    return FALSE;
}
