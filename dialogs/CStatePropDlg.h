#pragma once

#include "core/CRect.h"
#include "core/CString.h"
#include "core/Types.h"
#include "dialogs/CIconPropDlg.h"
#include "elements/IconKinds.h"
#include "framework/CTabCtrl.h"

class CClassIcon;

// Properties of a state or activity icon: name, action text, which of the eight
// symbols it is, colours and related document.
class CStatePropDlg : public CIconPropDlg<CStatePropDlg> {
public:
    explicit CStatePropDlg(QWidget* pParentWnd = nullptr);

    // The kind of the selected button, in the order of the kind table; none selected counts as
    // a state.
    IconKind GetKind() const;

    void ShowBasicPage(int nCmdShow);
    void ShowDisplayPage(int nCmdShow);
    void ShowDocumentPage(int nCmdShow);
    void LayoutControls(int cx, int cy);

    BOOL OnInitDialog() override;

    const CClassIcon* m_pIcon = nullptr;
    BOOL m_bInitialized = FALSE;
    CRect m_rcWindow;
    CTabCtrl m_tab;
    BOOL m_bShowAttributes = FALSE;
    CString m_strDocument;
    CString m_strName;
    // The action or activity text.
    CString m_strAttributes;
    int m_nGreen = 0;
    int m_nRed = 0;
    int m_nBlue = 0;
    int m_nTextRed = 0;
    int m_nTextGreen = 0;
    int m_nTextBlue = 0;
    int m_nKindRadio = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
