/*
 * Gives a tool defaults that ignore input and return FALSE, which keeps the tool current, so a
 * tool overrides just the handlers it needs. GetDocument and SetCursor go through m_pView and
 * tolerate its being null.
 */
#include "view/CEditMode.h"

#include "view/CTesseraView.h"

CEditMode::~CEditMode() = default;

void CEditMode::Activate() {}

BOOL CEditMode::OnLButtonDown(CDC*, UINT, int, int) {
    return FALSE;
}

BOOL CEditMode::OnLButtonUp(CDC*, UINT, int, int) {
    return FALSE;
}

BOOL CEditMode::OnMouseMove(CDC*, UINT, int, int, BOOL) {
    return FALSE;
}

BOOL CEditMode::OnKeyDown(UINT, UINT, UINT) {
    return FALSE;
}

void CEditMode::OnDraw(CDC*) {}

BOOL CEditMode::OnLButtonDblClk(CDC*, UINT, int, int) {
    return FALSE;
}

CTesseraDoc* CEditMode::GetDocument() const {
    return m_pView ? m_pView->GetDocument() : nullptr;
}

void CEditMode::SetCursor(UINT nIDCursor) const {
    if (m_pView) {
        m_pView->SetCursor(nIDCursor);
    }
}
