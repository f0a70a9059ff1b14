#pragma once

#include "framework/CDialog.h"

// The version box of the Help menu: the program's icon, its name and version, and OK.
class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(QWidget* pParentWnd = nullptr);
};
