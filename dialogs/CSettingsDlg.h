#pragma once

#include "core/CStringList.h"
#include "core/Types.h"
#include "framework/CDialog.h"
#include "framework/CListBox.h"

// The undo limit, the canvas size and the stereotype names, edited together.
class CSettingsDlg : public CDialog {
public:
    explicit CSettingsDlg(QWidget* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    CStringList m_stereotypes;
    CListBox m_listBox;
    BOOL m_bFinite = FALSE;
    int m_nUndoMax = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnFinite();
    void OnAddStereotype();
    void OnDeleteStereotype();
};
