#pragma once

#include "view/CEditMode.h"

// Places one text, its top-left corner at the press.
class CAddCommentMode : public CEditMode {
public:
    void Activate() override;
    BOOL OnLButtonDown(CDC* pDC, UINT nFlags, int x, int y) override;
    BOOL OnMouseMove(CDC* pDC, UINT nFlags, int x, int y, BOOL bButtonDown) override;
};
