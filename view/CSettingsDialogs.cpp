/*
 * Passes the caller's values through modal dialogs. They are written back only on IDOK; otherwise
 * the result is FALSE and the caller's values stay as they were.
 */
#include "view/CSettingsDialogs.h"

#include "dialogs/CSettingsDlg.h"
#include "framework/CWinApp.h"
#include "framework/CommonDialogs.h"

BOOL CSettingsDialogs::EditSettings(CSettingsValues& rValues) {
    CSettingsDlg dlg(AfxGetMainWnd());
    dlg.m_bFinite = rValues.bFinite;
    dlg.m_nUndoMax = rValues.nUndoMax;
    dlg.m_nWidth = rValues.nWidth;
    dlg.m_nHeight = rValues.nHeight;
    dlg.m_stereotypes.AddTail(rValues.stereotypes);
    if (dlg.DoModal() != IDOK) {
        return FALSE;
    }
    rValues.bFinite = dlg.m_bFinite;
    rValues.nUndoMax = dlg.m_nUndoMax;
    rValues.nWidth = dlg.m_nWidth;
    rValues.nHeight = dlg.m_nHeight;
    // AddTail appends, so the old entries go first; otherwise two stereotypes edited into three
    // would come back as five.
    rValues.stereotypes.RemoveAll();
    rValues.stereotypes.AddTail(dlg.m_stereotypes);
    return TRUE;
}

BOOL CSettingsDialogs::ChooseFont(CString& rstrFaceName, int& rnPointSize) {
    CFontDialog dlg(rstrFaceName, rnPointSize, CF_SCREENFONTS, AfxGetMainWnd());
    if ((m_runFont ? m_runFont(dlg) : dlg.DoModal()) != IDOK) {
        return FALSE;
    }
    rnPointSize = dlg.GetSize();
    rstrFaceName = dlg.GetFaceName();
    return TRUE;
}
