#include "view/CAddLinkMode.h"

#include "core/Cursors.h"
#include "document/CTesseraDoc.h"
#include "elements/CClassIcon.h"
#include "view/CTesseraView.h"
#include "view/Feedback.h"

void CAddLinkMode::Activate() {
    m_nPhase = PHASE_SOURCE;
    m_pSource = nullptr;
    m_points.RemoveAll();
    SetCursor(IDC_CROSS);
}

BOOL CAddLinkMode::OnLButtonDown(CDC* pDC, UINT, int x, int y) {
    CClassIcon* pIcon = GetDocument()->IconAt(x, y);
    if (m_nPhase == PHASE_SOURCE) {
        if (pIcon) {
            m_pSource = pIcon;
            m_ptLast = pIcon->GetCenter();
            m_points.AddTail(m_ptLast);
            m_nPhase = PHASE_POINTS;
        }
        return FALSE;
    }
    if (m_nPhase == PHASE_POINTS) {
        if (pIcon) {
            CompleteLine(pIcon);
            return TRUE;
        }
        const CPoint pt = m_pView->GetSnap().SnapPoint(CPoint(x, y));
        AppendPoint(pDC, pt.x, pt.y);
        return FALSE;
    }
    SetCursor(IDC_ARROW);
    return TRUE;
}

BOOL CAddLinkMode::OnLButtonUp(CDC* pDC, UINT, int x, int y) {
    if (m_nPhase != PHASE_POINTS) {
        // A press that found no source icon ends the tool here.
        SetCursor(IDC_ARROW);
        return TRUE;
    }
    CClassIcon* pIcon = GetDocument()->IconAt(x, y);
    if (!pIcon) {
        const CPoint pt = m_pView->GetSnap().SnapPoint(CPoint(x, y));
        AppendPoint(pDC, pt.x, pt.y);
        return FALSE;
    }
    if (pIcon == m_pSource && m_points.GetCount() == 1) {
        // The release of the press that chose the source.
        return FALSE;
    }
    CompleteLine(pIcon);
    return TRUE;
}

BOOL CAddLinkMode::OnMouseMove(CDC* pDC, UINT, int x, int y, BOOL) {
    if (HasFeedback()) {
        // The rubber band ends where a click would put the bend.
        const CPoint pt = m_pView->GetSnap().SnapPoint(CPoint(x, y));
        MoveInvertedLine(pDC, m_points.GetTail(), m_ptLast, pt.x, pt.y);
    }
    SetCursor(IDC_CROSS);
    return FALSE;
}

void CAddLinkMode::OnDraw(CDC* pDC) {
    // A repaint while the line is collected shows it again, as the moves left it.
    if (HasFeedback()) {
        DrawInvertedPath(pDC, m_points, m_ptLast);
    }
}

bool CAddLinkMode::HasFeedback() const {
    return m_nPhase == PHASE_POINTS && m_pSource && !m_points.IsEmpty();
}

void CAddLinkMode::SetToolParams(int nLinkKind, int nLineStyle) {
    m_nLinkKind = nLinkKind;
    m_nLineStyle = nLineStyle;
}

void CAddLinkMode::AppendPoint(CDC* pDC, int x, int y) {
    const CPoint pt(x, y);
    if (m_points.IsEmpty() || m_points.GetTail() != pt) {
        // The rubber band becomes the segment to the new point, wherever the last move left
        // it, and goes on from there.
        if (HasFeedback()) {
            MoveInvertedLine(pDC, m_points.GetTail(), m_ptLast, x, y);
        }
        m_points.AddTail(pt);
        m_ptLast = pt;
    }
}

void CAddLinkMode::CompleteLine(CClassIcon* pTarget) {
    // Only the bend points go to the document; the ends are the icons' centres.
    if (!m_points.IsEmpty()) {
        m_points.RemoveHead();
    }
    SetCursor(IDC_ARROW);
    CClassIcon* pSource = m_pSource;
    m_pSource = nullptr;
    GetDocument()->AddLink(pSource, pTarget, m_points, m_nLinkKind, m_nLineStyle);
}
