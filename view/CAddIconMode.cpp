/*
 * A press places one icon of the current kind, name and compartment switch, which come from the
 * kind table until SetToolParams replaces them.
 */
#include "view/CAddIconMode.h"

#include "core/Cursors.h"
#include "document/CTesseraDoc.h"
#include "elements/CClassIcon.h"
#include "elements/IconKindTable.h"
#include "view/CTesseraView.h"

CAddIconMode::CAddIconMode() : CAddIconMode(ICON_CLASS) {}

CAddIconMode::CAddIconMode(IconKind nKind)
    : m_nKind(nKind), m_strName(IconKindOf(nKind).pszDefaultName),
      m_bShow(IconKindOf(nKind).bDefaultShow ? TRUE : FALSE) {}

void CAddIconMode::Activate() {
    SetCursor(IDC_CROSS);
}

BOOL CAddIconMode::OnLButtonDown(CDC*, UINT, int x, int y) {
    SetCursor(IDC_ARROW);
    // The icon is made around the point; with snapping its top-left corner goes on the grid.
    const CClassIcon probe(m_strName, x, y, m_nKind, m_bShow);
    // Snapping is measured at the corner of a trial icon, since the corner depends on the icon's
    // size. If the corner needs -3 to reach the grid, a press at x 150 creates the icon at 147.
    const CPoint ptOffset = m_pView->GetSnap().OffsetToGrid(probe.GetRect().TopLeft());
    GetDocument()->AddIcon(m_strName, x + ptOffset.x, y + ptOffset.y, m_nKind, m_bShow);
    return TRUE;
}

BOOL CAddIconMode::OnMouseMove(CDC*, UINT, int, int, BOOL) {
    SetCursor(IDC_CROSS);
    return FALSE;
}

void CAddIconMode::SetToolParams(IconKind nKind, const CString& strName, BOOL bShow) {
    m_nKind = nKind;
    m_strName = strName;
    m_bShow = bShow;
}
