#pragma once

#include "core/CString.h"
#include "dialogs/CNamePropDlg.h"

// Properties of a package or use case icon: name, colours and related document, under the
// title the caller gives.
class CPackagePropDlg : public CNamePropDlg {
public:
    explicit CPackagePropDlg(QWidget* pParentWnd = nullptr);

    CString m_strTitle;

protected:
    void OnTemplateRead() override;
};
