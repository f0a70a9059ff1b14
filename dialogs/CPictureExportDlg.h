#pragma once

#include "framework/CDialog.h"

constexpr unsigned IDD_PICTURE_EXPORT = 143;
constexpr int IDC_PICTURE_WHOLE_CANVAS = 1090;
constexpr int IDC_PICTURE_CONTENT_ONLY = 1091;

// Asked after the file name of a picture: the whole canvas or only the part the diagram covers.
class CPictureExportDlg : public CDialog {
public:
    explicit CPictureExportDlg(QWidget* pParentWnd = nullptr);

    // 0: the whole canvas, 1: the diagram's part only.
    int m_nArea = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
