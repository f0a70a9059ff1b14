#pragma once

#include "core/CString.h"
#include "core/Types.h"
#include "dialogs/CIconPropDlg.h"

// Properties of an object icon: "name : class", attributes, operations, which compartments
// show, colours and related document.
class CObjectPropDlg : public CIconPropDlg<CObjectPropDlg> {
public:
    explicit CObjectPropDlg(QWidget* pParentWnd = nullptr);

    void ShowBasicPage(int nCmdShow);
    void ShowDisplayPage(int nCmdShow);
    void ShowDocumentPage(int nCmdShow);
    void LayoutControls(int cx, int cy);

    BOOL OnInitDialog() override;

    // The icon's m_strStereotype, which an object shows after the colon.
    CString m_strClassName;
    CString m_strAttributes;
    CString m_strOperations;
    BOOL m_bShowAttributes = FALSE;
    BOOL m_bShowOperations = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
