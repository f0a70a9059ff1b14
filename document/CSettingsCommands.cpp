#include "document/CSettingsCommands.h"

#include "core/CCatalogue.h"

#include "core/CStringList.h"
#include "core/ErrorReport.h"
#include "document/CSettingsPrompt.h"
#include "document/CTesseraDoc.h"
#include "document/CTesseraViewBase.h"
#include "document/Settings.h"
#include "surface/CGdiObject.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A settings file that could not be written is said so: the values hold for this document
// but not for the next one.
void ReportWriteFailure(const QString& strIniPath, const QString& strReason) {
    // The user's file goes by its whole path: its name alone is that of the defaults file
    // beside the executable, which is never written.
    const QString strName = strIniPath == GetUserIniPath() ? QDir::toNativeSeparators(strIniPath)
                                                           : QFileInfo(strIniPath).fileName();
    const QString strText = Tr("settings.saveFailed").arg(strName, strReason);
    ReportErrorText(strText);
}

} // namespace

void CSettingsCommands::OnSettings(CTesseraDoc& doc, CSettingsPrompt& prompt) {
    CSettingsPrompt::CSettingsValues values;
    // The prompt works on a copy, so declining leaves the document and the file as they were.
    values.bFinite = doc.m_history.m_bFiniteUndo;
    values.nUndoMax = doc.m_history.m_nMaxUndo;
    values.nWidth = doc.m_sizeCanvas.cx;
    values.nHeight = doc.m_sizeCanvas.cy;
    ReadStereotypes(doc.m_strIniPath, values.stereotypes);

    if (!prompt.EditSettings(values)) {
        return;
    }

    // A lower limit trims the history at its next step, not now.
    doc.m_history.m_bFiniteUndo = values.bFinite;
    doc.m_history.m_nMaxUndo = values.nUndoMax;
    doc.m_sizeCanvas = CSize(values.nWidth, values.nHeight);
    // The first failure ends the writes: the same disk would refuse the rest.
    QString strReason;
    // && stops at the first false: if the canvas size cannot be written, the stereotypes and the
    // undo maximum are not tried, and strReason keeps what the canvas write gave.
    const bool bWritten = WriteUndoFinite(doc.m_strIniPath, values.bFinite, &strReason) &&
                          WriteDefaultCanvasSize(doc.m_strIniPath, doc.m_sizeCanvas.cx,
                                                 doc.m_sizeCanvas.cy, &strReason) &&
                          WriteStereotypes(doc.m_strIniPath, values.stereotypes, &strReason) &&
                          WriteUndoMax(doc.m_strIniPath, values.nUndoMax, &strReason);
    for (POSITION pos = doc.GetFirstViewPosition(); pos;) {
        if (auto* pView = dynamic_cast<CTesseraViewBase*>(doc.GetNextView(pos))) {
            pView->SetCanvasSize(doc.m_sizeCanvas);
        }
    }
    doc.UpdateAllViews(nullptr);
    if (!bWritten) {
        ReportWriteFailure(doc.m_strIniPath, strReason);
    }
}

void CSettingsCommands::OnFont(CTesseraDoc& doc, CSettingsPrompt& prompt) {
    CFont font;
    font.CreatePointFont(doc.m_nFontSize, doc.m_strFontName);
    CString strFaceName = font.m_strFaceName;
    int nPointSize = font.m_nPointSize;
    if (!prompt.ChooseFont(strFaceName, nPointSize)) {
        return;
    }
    doc.m_nFontSize = nPointSize;
    doc.m_strFontName = strFaceName;
    QString strReason;
    const bool bWritten =
        WriteFont(doc.m_strIniPath, doc.m_nFontSize, doc.m_strFontName, &strReason);
    doc.UpdateAllViews(nullptr);
    if (!bWritten) {
        ReportWriteFailure(doc.m_strIniPath, strReason);
    }
}
