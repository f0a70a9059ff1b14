#pragma once

#include "framework/CMDIChildWnd.h"

// The frame of a document window; document windows always open maximized.
class CChildFrame : public CMDIChildWnd {
public:
    CChildFrame() = default;

    void ActivateFrame(int nCmdShow = -1) override;
};
