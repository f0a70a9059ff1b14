#include "view/CAddFreeLineMode.h"

#include "core/Cursors.h"
#include "document/CTesseraDoc.h"
#include "view/CTesseraView.h"
#include "view/Feedback.h"

void CAddFreeLineMode::Activate() {
    m_points.RemoveAll();
    SetCursor(IDC_CROSS);
}

BOOL CAddFreeLineMode::OnLButtonDown(CDC* pDC, UINT, int x, int y) {
    AppendSnapped(pDC, x, y);
    SetCursor(IDC_CROSS);
    return FALSE;
}

BOOL CAddFreeLineMode::OnLButtonUp(CDC* pDC, UINT, int x, int y) {
    AppendSnapped(pDC, x, y);
    SetCursor(IDC_ARROW);
    return FALSE;
}

BOOL CAddFreeLineMode::OnMouseMove(CDC* pDC, UINT, int x, int y, BOOL) {
    // The rubber band follows the pointer whether or not the button is down.
    if (!m_points.IsEmpty()) {
        const CPoint pt = m_pView->GetSnap().SnapPoint(CPoint(x, y));
        MoveInvertedLine(pDC, m_points.GetTail(), m_ptLast, pt.x, pt.y);
    }
    SetCursor(IDC_CROSS);
    return FALSE;
}

BOOL CAddFreeLineMode::OnLButtonDblClk(CDC* pDC, UINT, int x, int y) {
    AppendSnapped(pDC, x, y);
    Finish();
    SetCursor(IDC_ARROW);
    return TRUE;
}

BOOL CAddFreeLineMode::OnKeyDown(UINT, UINT, UINT) {
    Finish();
    SetCursor(IDC_ARROW);
    return TRUE;
}

void CAddFreeLineMode::OnDraw(CDC* pDC) {
    // A repaint while the line is collected shows it again, as the moves left it.
    if (!m_points.IsEmpty()) {
        DrawInvertedPath(pDC, m_points, m_ptLast);
    }
}

void CAddFreeLineMode::SetToolParams(int nStyle, BOOL bArrowStart, BOOL bArrowEnd) {
    m_nStyle = nStyle;
    m_bArrowStart = bArrowStart;
    m_bArrowEnd = bArrowEnd;
}

void CAddFreeLineMode::AppendPoint(CDC* pDC, int x, int y) {
    const CPoint pt(x, y);
    if (m_points.IsEmpty()) {
        m_points.AddTail(pt);
        m_ptLast = pt;
        return;
    }
    if (m_points.GetTail() == pt) {
        return;
    }
    // The rubber band becomes the segment to the new point, wherever the last move left it.
    MoveInvertedLine(pDC, m_points.GetTail(), m_ptLast, x, y);
    m_points.AddTail(pt);
}

void CAddFreeLineMode::AppendSnapped(CDC* pDC, int x, int y) {
    const CPoint pt = m_pView->GetSnap().SnapPoint(CPoint(x, y));
    AppendPoint(pDC, pt.x, pt.y);
}

void CAddFreeLineMode::Finish() {
    if (m_points.GetCount() < 2) {
        // Nothing to create. The repaint takes the rubber band away when the tool ends here,
        // and shows it again when the tool stays current (Delete from the menu).
        GetDocument()->UpdateAllViews(nullptr);
        return;
    }
    GetDocument()->AddFreeLine(m_nStyle, m_bArrowStart, m_bArrowEnd, m_points);
}
