#include "view/CAddIconMode.h"

#include "core/Cursors.h"
#include "document/CTesseraDoc.h"

CAddIconMode::CAddIconMode() : m_strName("class") {}

CAddIconMode::CAddIconMode(int nKind, const CString& strName, BOOL bShow)
    : m_nKind(nKind), m_strName(strName), m_bShow(bShow) {}

void CAddIconMode::Activate() {
    SetCursor(IDC_CROSS);
}

BOOL CAddIconMode::OnLButtonDown(CDC*, UINT, int x, int y) {
    SetCursor(IDC_ARROW);
    GetDocument()->AddIcon(m_strName, x, y, m_nKind, m_bShow);
    return TRUE;
}

BOOL CAddIconMode::OnMouseMove(CDC*, UINT, int, int, BOOL) {
    SetCursor(IDC_CROSS);
    return FALSE;
}

void CAddIconMode::SetToolParams(int nKind, const CString& strName, BOOL bShow) {
    m_nKind = nKind;
    m_strName = strName;
    m_bShow = bShow;
}
