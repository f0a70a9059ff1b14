// File > picture output: a PNG, SVG or PDF picture, or the diagram as PlantUML or Mermaid text.

#include "core/CCatalogue.h"
#include "core/CString.h"
#include "core/ErrorReport.h"
#include "core/GuardedCall.h"
#include "dialogs/CPictureExportDlg.h"
#include "document/CTesseraDoc.h"
#include "framework/CommonDialogs.h"
#include "headless/Picture.h"
#include "view/COutputSession.h"
#include "view/CTesseraView.h"
#include "view/ExportTarget.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <iterator>

namespace {

// In the order of the dialog's filters.
constexpr EPictureFormat PICTURE_FILTERS[] = {EPictureFormat::PNG, EPictureFormat::SVG,
                                              EPictureFormat::PDF, EPictureFormat::PLANTUML,
                                              EPictureFormat::MERMAID};
constexpr int PICTURE_FILTER_COUNT = static_cast<int>(std::size(PICTURE_FILTERS));
constexpr const char* PICTURE_FILTER_TEXT = "export.filters";

bool IsDiagramText(EPictureFormat format) {
    return format == EPictureFormat::PLANTUML || format == EPictureFormat::MERMAID;
}

// ".png, .svg, ..." in the filters' order; a typed ".bmp" is written too.
QString FilterExtensions() {
    QStringList names;
    for (EPictureFormat format : PICTURE_FILTERS) {
        names.append(QLatin1Char('.') + PictureExtension(format));
    }
    names.append(QLatin1Char('.') + PictureExtension(EPictureFormat::BMP));
    return names.join(QStringLiteral(", "));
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
        const CString strFilter = TrC(PICTURE_FILTER_TEXT);
        CFileDialog dlg(FALSE, ext.constData(), strInitial, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                        strFilter.GetString());
        dlg.m_nFilterIndex = nFilter;
        if (dlg.DoModal() != IDOK) {
            return;
        }
        const QString strFile = dlg.GetPathName();
        session.m_nPictureFilter = std::clamp(dlg.m_nFilterIndex, 1, PICTURE_FILTER_COUNT);
        // The dialog adds the filter's extension to a bare name; any other must name a format,
        // or "pic.jpg" would hold PNG bytes.
        const auto reportNotWritten = [&strFile](const QString& strReason) {
            ReportErrorText(
                Tr("export.pictureFailed").arg(QFileInfo(strFile).fileName(), strReason));
        };
        EPictureFormat format = EPictureFormat::PNG;
        if (!PictureFormatOfName(strFile, &format)) {
            reportNotWritten(
                Tr("export.unknownExtension").arg(QFileInfo(strFile).suffix(), FilterExtensions()));
            return;
        }
        if (const QString strInTheWay = OpenDocumentInTheWay(pDoc, strFile);
            !strInTheWay.isEmpty()) {
            reportNotWritten(strInTheWay);
            return;
        }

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
        QString strNotice;
        if (!ExportPicture(strFile, pDoc, format, options, &strReason, &strNotice)) {
            reportNotWritten(strReason);
        } else if (!strNotice.isEmpty()) {
            ReportErrorText(
                Tr("export.writtenWithNotice").arg(QFileInfo(strFile).fileName(), strNotice));
        }
    });
}
