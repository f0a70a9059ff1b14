#pragma once

#include "core/CString.h"
#include "core/Types.h"
#include "framework/CDialog.h"
#include "framework/CTabCtrl.h"

class CComment;

// Properties of a text element: the text on the basic page, both colours on the display page.
// Fixed size; no remembered window rectangle.
class CCommentPropDlg : public CDialog {
public:
    explicit CCommentPropDlg(QWidget* pParentWnd = nullptr);

    COLORREF GetColor() const;
    COLORREF GetTextColor() const;

    void ShowBasicPage(int nCmdShow);
    void ShowDisplayPage(int nCmdShow);

    BOOL OnInitDialog() override;

    const CComment* m_pComment = nullptr;
    CTabCtrl m_tab;
    CString m_strText;
    int m_nRed = 0;
    int m_nGreen = 0;
    int m_nBlue = 0;
    int m_nTextRed = 0;
    int m_nTextGreen = 0;
    int m_nTextBlue = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnSelChangeTab();
    void OnColor();
    void OnTextColor();
};
