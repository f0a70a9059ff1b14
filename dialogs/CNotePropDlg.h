#pragma once

#include "dialogs/CNamePropDlg.h"

// Properties of a note icon: its text, colours and related document.
class CNotePropDlg : public CNamePropDlg {
public:
    explicit CNotePropDlg(QWidget* pParentWnd = nullptr);
};
