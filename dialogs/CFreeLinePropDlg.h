#pragma once

#include "core/Types.h"
#include "framework/CDialog.h"

// A free line: solid or dotted, and an arrowhead at either end.
class CFreeLinePropDlg : public CDialog {
public:
    explicit CFreeLinePropDlg(QWidget* pParentWnd = nullptr);

    int m_nLineStyle = -1;
    BOOL m_bArrowStart = FALSE;
    BOOL m_bArrowEnd = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
