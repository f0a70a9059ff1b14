#pragma once

#include "view/CEditMode.h"

// Places one use case icon centred on the press.
class CAddUseCaseMode : public CEditMode {
public:
    void Activate() override;
    BOOL OnLButtonDown(CDC* pDC, UINT nFlags, int x, int y) override;
    BOOL OnMouseMove(CDC* pDC, UINT nFlags, int x, int y, BOOL bButtonDown) override;
};
