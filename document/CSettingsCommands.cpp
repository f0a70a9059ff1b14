#include "document/CSettingsCommands.h"

#include "dialogs/CSettingsDlg.h"
#include "document/CTesseraDoc.h"
#include "document/Settings.h"
#include "platform/CGdiObject.h"
#include "platform/CScrollView.h"
#include "platform/CStringList.h"
#include "platform/CWinApp.h"
#include "platform/CommonDialogs.h"

void CSettingsCommands::OnSettings(CTesseraDoc& doc) {
    CSettingsDlg dlg(AfxGetMainWnd());
    dlg.m_bFinite = doc.m_history.m_bFiniteUndo;
    dlg.m_nUndoMax = doc.m_history.m_nMaxUndo;
    dlg.m_nWidth = doc.m_sizeCanvas.cx;
    dlg.m_nHeight = doc.m_sizeCanvas.cy;
    CStringList stereotypes;
    ReadStereotypes(doc.m_strIniPath, stereotypes);
    dlg.m_stereotypes.AddTail(stereotypes);

    if (dlg.DoModal() != IDOK) {
        return;
    }

    // A lower limit trims the history at its next step, not now.
    doc.m_history.m_bFiniteUndo = dlg.m_bFinite;
    doc.m_history.m_nMaxUndo = dlg.m_nUndoMax;
    doc.m_sizeCanvas = CSize(dlg.m_nWidth, dlg.m_nHeight);
    WriteUndoFinite(doc.m_strIniPath, dlg.m_bFinite);
    WriteDefaultCanvasSize(doc.m_strIniPath, doc.m_sizeCanvas.cx, doc.m_sizeCanvas.cy);
    WriteStereotypes(doc.m_strIniPath, dlg.m_stereotypes);
    WriteUndoMax(doc.m_strIniPath, dlg.m_nUndoMax);
    for (POSITION pos = doc.GetFirstViewPosition(); pos;) {
        if (auto* pView = dynamic_cast<CScrollView*>(doc.GetNextView(pos))) {
            pView->SetScrollSizes(MM_TEXT, doc.m_sizeCanvas);
        }
    }
    doc.UpdateAllViews(nullptr);
}

void CSettingsCommands::OnFont(CTesseraDoc& doc, const FontRunner& run) {
    CFont font;
    font.CreatePointFont(doc.m_nFontSize, doc.m_strFontName);
    CFontDialog dlg(font.m_strFaceName, font.m_nPointSize, CF_SCREENFONTS, AfxGetMainWnd());
    if ((run ? run(dlg) : dlg.DoModal()) != IDOK) {
        return;
    }
    doc.m_nFontSize = dlg.GetSize();
    doc.m_strFontName = dlg.GetFaceName();
    WriteFont(doc.m_strIniPath, doc.m_nFontSize, doc.m_strFontName);
    doc.UpdateAllViews(nullptr);
}
