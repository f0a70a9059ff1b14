/*
 * Builds the version box entirely in its constructor, from a fixed template size and fixed control
 * positions.
 */
#include "shell/CAboutDlg.h"

#include "core/CCatalogue.h"

#include "framework/CResources.h"
#include "resources/Resource.h"

#include <QLabel>

namespace {
constexpr int IDC_APPICON = 1000;
}

CAboutDlg::CAboutDlg(QWidget* pParentWnd) : CDialog(IDD_ABOUTBOX, pParentWnd) {
    SetTemplate(235, 55, "ＭＳ Ｐゴシック", 9, FALSE);
    setWindowTitle(Tr("about.title"));
    QLabel* pIcon = AddStatic(IDC_APPICON, "", 11, 17, 20, 20);
    // The label is created with empty text and shows only this pixmap.
    pIcon->setPixmap(CResources::GetIcon(IDR_MAINFRAME).pixmap(32, 32));
    AddStatic(IDC_STATIC, "Tessera Version 0.03", 40, 10, 119, 8);
    AddButton(IDOK, "OK", 178, 7, 50, 14, TRUE);
}
