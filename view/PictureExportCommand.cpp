// File > picture output: a PNG, SVG or PDF picture, or the diagram as PlantUML or Mermaid text.

#include "core/CString.h"
#include "core/ErrorReport.h"
#include "core/GuardedCall.h"
#include "dialogs/CPictureExportDlg.h"
#include "document/CTesseraDoc.h"
#include "framework/CommonDialogs.h"
#include "headless/Picture.h"
#include "view/COutputSession.h"
#include "view/CTesseraView.h"

#include <QFileInfo>
#include <algorithm>
#include <iterator>

namespace {

// In the order of the dialog's filters.
constexpr EPictureFormat PICTURE_FILTERS[] = {EPictureFormat::PNG, EPictureFormat::SVG,
                                              EPictureFormat::PDF, EPictureFormat::PLANTUML,
                                              EPictureFormat::MERMAID};
constexpr int PICTURE_FILTER_COUNT = static_cast<int>(std::size(PICTURE_FILTERS));
constexpr const char* PICTURE_FILTER_TEXT =
    "PNG ﾌｧｲﾙ (*.png)|*.png|SVG ﾌｧｲﾙ (*.svg)|*.svg|PDF ﾌｧｲﾙ (*.pdf)|*.pdf|"
    "PlantUML ﾌｧｲﾙ (*.puml)|*.puml|Mermaid ﾌｧｲﾙ (*.mmd)|*.mmd||";

bool IsDiagramText(EPictureFormat format) {
    return format == EPictureFormat::PLANTUML || format == EPictureFormat::MERMAID;
}

} // namespace

void CTesseraView::OnPictureExport() {
    CTesseraDoc* pDoc = GetDocument();
    if (!pDoc) {
        return;
    }
    GuardedCall([&] {
        COutputSession& session = GetOutputSession();
        const int nFilter = std::clamp(session.m_nPictureFilter, 1, PICTURE_FILTER_COUNT);
        const EPictureFormat lastFormat = PICTURE_FILTERS[nFilter - 1];
        const QByteArray ext = PictureExtension(lastFormat).toLatin1();
        // The document's name with the format's extension; paths stay Unicode.
        QString strInitial;
        const QString strPath = pDoc->GetPathName();
        if (const qsizetype nDot = strPath.lastIndexOf(QLatin1Char('.')); nDot >= 0) {
            strInitial = strPath.left(nDot + 1) + QLatin1String(ext);
        }
        // The dialog takes its filter in code page 932, as the program's texts are stored.
        const CString strFilter = CString::FromUtf8(PICTURE_FILTER_TEXT);
        CFileDialog dlg(FALSE, ext.constData(), strInitial, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                        strFilter.GetString());
        dlg.m_nFilterIndex = nFilter;
        if (dlg.DoModal() != IDOK) {
            return;
        }
        const QString strFile = dlg.GetPathName();
        session.m_nPictureFilter = std::clamp(dlg.m_nFilterIndex, 1, PICTURE_FILTER_COUNT);
        // The name's own extension wins; a name without a known one takes the filter's format.
        EPictureFormat format = PICTURE_FILTERS[session.m_nPictureFilter - 1];
        PictureFormatOfName(strFile, &format);

        CPictureOptions options;
        if (!IsDiagramText(format)) {
            CPictureExportDlg areaDlg;
            areaDlg.m_nArea = session.m_bContentOnly ? 1 : 0;
            if (areaDlg.DoModal() != IDOK) {
                return;
            }
            session.m_bContentOnly = areaDlg.m_nArea == 1;
            options.bContentOnly = session.m_bContentOnly;
        }
        QString strReason;
        if (!ExportPicture(strFile, pDoc, format, options, &strReason)) {
            ReportErrorText(QString::fromUtf8("図を %1 に出力できませんでした。\n%2")
                                .arg(QFileInfo(strFile).fileName(), strReason));
        }
    });
}
