#pragma once

#include "core/CString.h"
#include "core/Types.h"
#include "dialogs/CIconPropDlg.h"
#include "elements/IconKinds.h"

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

    BOOL m_bShowAttributes = FALSE;
    // The action or activity text.
    CString m_strAttributes;
    int m_nKindRadio = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
