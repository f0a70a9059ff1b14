#pragma once

#include "core/CString.h"
#include "framework/CDialog.h"

// A whole link line: the kinds and qualifier texts of both ends and the line style. The icon
// names are shown for orientation only.
class CLinkPropDlg : public CDialog {
public:
    explicit CLinkPropDlg(QWidget* pParentWnd = nullptr);

    BOOL OnInitDialog() override;

    CString m_strNameA;
    CString m_strNameB;
    int m_nLineStyle = -1;
    int m_nKindA = -1;
    int m_nKindB = -1;
    CString m_strTextA;
    CString m_strTextB;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnKindAClicked();
    void OnKindBClicked();
};
