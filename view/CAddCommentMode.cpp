/*
 * A press adds a comment with a fixed starting text at the snapped point and returns TRUE; moves
 * only keep the cross cursor and return FALSE.
 */
#include "view/CAddCommentMode.h"

#include "core/Cursors.h"
#include "document/CTesseraDoc.h"
#include "view/CTesseraView.h"

void CAddCommentMode::Activate() {
    SetCursor(IDC_CROSS);
}

BOOL CAddCommentMode::OnLButtonDown(CDC*, UINT, int x, int y) {
    SetCursor(IDC_ARROW);
    const CPoint pt = m_pView->GetSnap().SnapPoint(CPoint(x, y));
    GetDocument()->AddComment(CString("comment"), pt.x, pt.y);
    return TRUE;
}

BOOL CAddCommentMode::OnMouseMove(CDC*, UINT, int, int, BOOL) {
    SetCursor(IDC_CROSS);
    return FALSE;
}
