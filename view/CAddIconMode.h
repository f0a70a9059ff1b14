#pragma once

#include "core/CString.h"
#include "elements/IconKinds.h"
#include "view/CEditMode.h"

// Places one icon of a kind at a press: the view's icon tool takes the kind its command sets,
// the single-kind tools (CAddKindMode) keep theirs.
class CAddIconMode : public CEditMode {
public:
    CAddIconMode();
    // Places the kind with the name and compartment switch its row in the kind table gives.
    explicit CAddIconMode(IconKind nKind);

    void Activate() override;
    BOOL OnLButtonDown(CDC* pDC, UINT nFlags, int x, int y) override;
    BOOL OnMouseMove(CDC* pDC, UINT nFlags, int x, int y, BOOL bButtonDown) override;

    void SetToolParams(IconKind nKind, const CString& strName, BOOL bShow);

    IconKind m_nKind = ICON_CLASS;
    CString m_strName;
    BOOL m_bShow = TRUE;
};
