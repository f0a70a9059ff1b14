#pragma once

#include "core/CString.h"
#include "core/CStringList.h"
#include "core/Types.h"
#include "dialogs/CIconPropDlg.h"
#include "elements/IconKinds.h"

// Properties of a class, interface or actor icon, on the pages basic, display and document.
// The icon is only read; the caller takes the results from the members after IDOK.
class CClassPropDlg : public CIconPropDlg<CClassPropDlg> {
public:
    explicit CClassPropDlg(QWidget* pParentWnd = nullptr);

    // The kind of the selected button (class, interface or actor); none selected counts as class.
    IconKind GetKind() const;

    void ShowBasicPage(int nCmdShow);
    // Groups lower on the page disappear first as the dialog gets shorter.
    void ShowDisplayPage(int nCmdShow);
    void ShowDocumentPage(int nCmdShow);
    void LayoutControls(int cx, int cy);

    BOOL OnInitDialog() override;

    const CStringList* m_pStereotypes = nullptr;
    BOOL m_bShowAttributes = FALSE;
    BOOL m_bShowOperations = FALSE;
    CString m_strAttributes;
    CString m_strOperations;
    CString m_strStereotype;
    int m_nKindRadio = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
