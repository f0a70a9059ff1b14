#pragma once

#include "core/Types.h"
#include "dialogs/CIconPropDlg.h"

// What tells the dialogs that edit only a name, colours and related document apart.
struct CNameDialogForm {
    UINT nIDTemplate;
    // The template's size in dialog units.
    int cx;
    int cy;
    // Extra style of the name edit.
    DWORD dwNameStyle;
    // Data exchange runs document, colours, name instead of name, colours, document.
    bool bDocumentFirst;
};

// A name on the basic page, the colours on the display page and the related document: the
// note, package and use case dialogs.
class CNamePropDlg : public CIconPropDlg<CNamePropDlg> {
public:
    void ShowBasicPage(int nCmdShow);
    void ShowDisplayPage(int nCmdShow);
    void ShowDocumentPage(int nCmdShow);
    void LayoutControls(int cx, int cy);

    BOOL OnInitDialog() override;

protected:
    CNamePropDlg(const CNameDialogForm& form, QWidget* pParentWnd);

    void DoDataExchange(CDataExchange* pDX) override;
    // Once the dialog has read its template, before the icon's values go in.
    virtual void OnTemplateRead() {}

private:
    bool m_bDocumentFirst;
};
