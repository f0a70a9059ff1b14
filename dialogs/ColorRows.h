#pragma once

#include "core/Types.h"
#include "dialogs/DialogResources.h"
#include "dialogs/PropertyPages.h"

class CDataExchange;

// The two colour rows every element dialog with colours has, over the dialog's six public
// members m_nRed, m_nGreen, m_nBlue, m_nTextRed, m_nTextGreen and m_nTextBlue.

enum class EColorOrder {
    RED_FIRST,
    // The state dialog exchanges, and so validates, green before red.
    GREEN_FIRST,
};

// Fill row, then text row; a value outside 0 to 255 stops the exchange at its edit.
template <class TDlg>
void DDX_ColorRows(CDataExchange* pDX, TDlg& dlg, EColorOrder order = EColorOrder::RED_FIRST) {
    if (order == EColorOrder::GREEN_FIRST) {
        DDX_ColorPart(pDX, IDC_GREEN, dlg.m_nGreen);
        DDX_ColorPart(pDX, IDC_RED, dlg.m_nRed);
    } else {
        DDX_ColorPart(pDX, IDC_RED, dlg.m_nRed);
        DDX_ColorPart(pDX, IDC_GREEN, dlg.m_nGreen);
    }
    DDX_ColorPart(pDX, IDC_BLUE, dlg.m_nBlue);
    DDX_ColorPart(pDX, IDC_TEXT_RED, dlg.m_nTextRed);
    DDX_ColorPart(pDX, IDC_TEXT_GREEN, dlg.m_nTextGreen);
    DDX_ColorPart(pDX, IDC_TEXT_BLUE, dlg.m_nTextBlue);
}

template <class TDlg> void SplitColors(TDlg& dlg, COLORREF crColor, COLORREF crTextColor) {
    SplitColor(crColor, dlg.m_nRed, dlg.m_nGreen, dlg.m_nBlue);
    SplitColor(crTextColor, dlg.m_nTextRed, dlg.m_nTextGreen, dlg.m_nTextBlue);
}

template <class TDlg> COLORREF FillColorOf(const TDlg& dlg) {
    return MakeColor(dlg.m_nRed, dlg.m_nGreen, dlg.m_nBlue);
}

template <class TDlg> COLORREF TextColorOf(const TDlg& dlg) {
    return MakeColor(dlg.m_nTextRed, dlg.m_nTextGreen, dlg.m_nTextBlue);
}

// The "..." buttons: the colour dialog preset with the row's colour; on OK the row shows the
// chosen one.
template <class TDlg> void OnFillColorButton(TDlg& dlg) {
    if (ChooseColor(&dlg, FillColorOf(dlg), dlg.m_nRed, dlg.m_nGreen, dlg.m_nBlue)) {
        dlg.UpdateData(FALSE);
    }
}

template <class TDlg> void OnTextColorButton(TDlg& dlg) {
    if (ChooseColor(&dlg, TextColorOf(dlg), dlg.m_nTextRed, dlg.m_nTextGreen, dlg.m_nTextBlue)) {
        dlg.UpdateData(FALSE);
    }
}
