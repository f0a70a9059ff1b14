#pragma once

#include "core/CString.h"
#include "elements/IconKinds.h"
#include "view/CEditMode.h"

// Places one icon of a chosen kind (class, interface, actor and the state symbols) at a press.
class CAddIconMode : public CEditMode {
public:
    CAddIconMode();
    CAddIconMode(int nKind, const CString& strName, BOOL bShow);

    void Activate() override;
    BOOL OnLButtonDown(CDC* pDC, UINT nFlags, int x, int y) override;
    BOOL OnMouseMove(CDC* pDC, UINT nFlags, int x, int y, BOOL bButtonDown) override;

    void SetToolParams(int nKind, const CString& strName, BOOL bShow);

    int m_nKind = ICON_CLASS;
    CString m_strName;
    BOOL m_bShow = TRUE;
};
