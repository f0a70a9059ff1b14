#include "view/CAddFreeLineMode.h"

#include "document/CTesseraDoc.h"
#include "platform/Cursors.h"
#include "view/Feedback.h"

void CAddFreeLineMode::Activate() {
    m_points.RemoveAll();
    SetCursor(IDC_CROSS);
}

BOOL CAddFreeLineMode::OnLButtonDown(CDC*, UINT, int x, int y) {
    if (AppendPoint(x, y)) {
        m_ptLast = CPoint(x, y);
    }
    SetCursor(IDC_CROSS);
    return FALSE;
}

BOOL CAddFreeLineMode::OnLButtonUp(CDC*, UINT, int x, int y) {
    AppendPoint(x, y);
    SetCursor(IDC_ARROW);
    return FALSE;
}

BOOL CAddFreeLineMode::OnMouseMove(CDC* pDC, UINT, int x, int y, BOOL) {
    // The rubber band follows the pointer whether or not the button is down.
    if (!m_points.IsEmpty()) {
        MoveInvertedLine(pDC, m_points.GetTail(), m_ptLast, x, y);
    }
    SetCursor(IDC_CROSS);
    return FALSE;
}

BOOL CAddFreeLineMode::OnLButtonDblClk(CDC*, UINT, int x, int y) {
    AppendPoint(x, y);
    Finish();
    SetCursor(IDC_ARROW);
    return TRUE;
}

BOOL CAddFreeLineMode::OnKeyDown(UINT, UINT, UINT) {
    Finish();
    SetCursor(IDC_ARROW);
    return TRUE;
}

void CAddFreeLineMode::SetToolParams(int nStyle, BOOL bArrowStart, BOOL bArrowEnd) {
    m_nStyle = nStyle;
    m_bArrowStart = bArrowStart;
    m_bArrowEnd = bArrowEnd;
}

bool CAddFreeLineMode::AppendPoint(int x, int y) {
    const CPoint pt(x, y);
    if (!m_points.IsEmpty() && m_points.GetTail() == pt) {
        return false;
    }
    m_points.AddTail(pt);
    return true;
}

void CAddFreeLineMode::Finish() {
    if (m_points.GetCount() < 2) {
        // Nothing to create; the repaint takes the rubber band away.
        GetDocument()->UpdateAllViews(nullptr);
        return;
    }
    GetDocument()->AddFreeLine(m_nStyle, m_bArrowStart, m_bArrowEnd, m_points);
}
