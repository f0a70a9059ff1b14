#include "document/CSettingsCommands.h"

#include "dialogs/CSettingsDlg.h"
#include "document/CTesseraDoc.h"
#include "document/Settings.h"
#include "surface/CGdiObject.h"
#include "framework/CScrollView.h"
#include "core/CStringList.h"
#include "framework/CWinApp.h"
#include "framework/CommonDialogs.h"
#include "core/ErrorReport.h"

#include <QFileInfo>

namespace {

// A settings file that could not be written is said so: the values hold for this document
// but not for the next one.
void ReportWriteFailure(const QString& strIniPath, const QString& strReason) {
    const QString strText = QString::fromUtf8("設定ファイル %1 を保存できませんでした。\n%2")
                                .arg(QFileInfo(strIniPath).fileName(), strReason);
    ReportErrorText(strText);
}

} // namespace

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
    // The first failure ends the writes: the same disk would refuse the rest.
    QString strReason;
    const bool bWritten = WriteUndoFinite(doc.m_strIniPath, dlg.m_bFinite, &strReason) &&
                          WriteDefaultCanvasSize(doc.m_strIniPath, doc.m_sizeCanvas.cx,
                                                 doc.m_sizeCanvas.cy, &strReason) &&
                          WriteStereotypes(doc.m_strIniPath, dlg.m_stereotypes, &strReason) &&
                          WriteUndoMax(doc.m_strIniPath, dlg.m_nUndoMax, &strReason);
    for (POSITION pos = doc.GetFirstViewPosition(); pos;) {
        if (auto* pView = dynamic_cast<CScrollView*>(doc.GetNextView(pos))) {
            pView->SetScrollSizes(MM_TEXT, doc.m_sizeCanvas);
        }
    }
    doc.UpdateAllViews(nullptr);
    if (!bWritten) {
        ReportWriteFailure(doc.m_strIniPath, strReason);
    }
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
    QString strReason;
    const bool bWritten =
        WriteFont(doc.m_strIniPath, doc.m_nFontSize, doc.m_strFontName, &strReason);
    doc.UpdateAllViews(nullptr);
    if (!bWritten) {
        ReportWriteFailure(doc.m_strIniPath, strReason);
    }
}
