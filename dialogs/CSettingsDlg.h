#pragma once

#include "dialogs/CListBox.h"
#include "platform/CDialog.h"
#include "platform/CStringList.h"
#include "platform/Types.h"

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
