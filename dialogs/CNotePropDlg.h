#pragma once

#include "core/CRect.h"
#include "core/CString.h"
#include "core/Types.h"
#include "dialogs/CIconPropDlg.h"
#include "framework/CTabCtrl.h"

class CClassIcon;

// Properties of a note icon: its text, colours and related document.
class CNotePropDlg : public CIconPropDlg<CNotePropDlg> {
public:
    explicit CNotePropDlg(QWidget* pParentWnd = nullptr);

    void ShowBasicPage(int nCmdShow);
    void ShowDisplayPage(int nCmdShow);
    void ShowDocumentPage(int nCmdShow);
    void LayoutControls(int cx, int cy);

    BOOL OnInitDialog() override;

    const CClassIcon* m_pIcon = nullptr;
    BOOL m_bInitialized = FALSE;
    CRect m_rcWindow;
    CTabCtrl m_tab;
    CString m_strName;
    int m_nRed = 0;
    int m_nGreen = 0;
    int m_nBlue = 0;
    int m_nTextRed = 0;
    int m_nTextGreen = 0;
    int m_nTextBlue = 0;
    CString m_strDocument;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
