#pragma once

#include "core/CString.h"
#include "framework/CDialog.h"

// One end of a link line: its kind and qualifier text.
class CLinkEndDlg : public CDialog {
public:
    explicit CLinkEndDlg(QWidget* pParentWnd = nullptr);

    BOOL OnInitDialog() override;

    CString m_strName;
    int m_nKind = -1;
    CString m_strText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnKindClicked();
};
