#pragma once

#include "core/CString.h"
#include "core/Types.h"
#include "framework/CDialog.h"

// One line of text, such as a new stereotype name.
class CTextEntryDlg : public CDialog {
public:
    explicit CTextEntryDlg(QWidget* pParentWnd = nullptr);

    // OK refuses a text with a line break, with a prompt.
    CString m_strText;
    // OK refuses a text that is empty or only blanks, with a prompt. A stored stereotype list
    // ends at its first empty name, so such a name would hide every name after it.
    BOOL m_bRequireText = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
