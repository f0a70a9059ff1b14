// File > bitmap output: asks for a name and writes the whole canvas as a bitmap file.

#include "core/CException.h"

#include "core/CCatalogue.h"
#include "core/GuardedCall.h"
#include "document/CTesseraDoc.h"
#include "framework/CDialog.h"
#include "framework/CWinApp.h"
#include "framework/CommonDialogs.h"
#include "headless/BitmapExport.h"
#include "view/CTesseraView.h"
#include "view/ExportTarget.h"

#include <QFileInfo>

void CTesseraView::OnBitmapExport() {
    CTesseraDoc* pDoc = GetDocument();
    if (!pDoc) {
        return;
    }
    GuardedCall([&] {
        // The document's path with its last extension replaced; an unsaved document has none.
        // Paths stay Unicode: through code page 932 "plané" would become "plan?".
        QString strInitial;
        const QString strPath = pDoc->GetPathName();
        const qsizetype nDot = strPath.lastIndexOf(QLatin1Char('.'));
        if (nDot >= 0) {
            strInitial = strPath.left(nDot) + QStringLiteral(".bmp");
        }
        CFileDialog dlg(FALSE, "bmp", strInitial, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                        "Windows bitmap file (*.bmp)|*.bmp|all file (*.*)|*.*||");
        if (dlg.DoModal() != IDOK) {
            return;
        }
        const QString strFile = dlg.GetPathName();
        QString strReason = OpenDocumentInTheWay(pDoc, strFile);
        if (!strReason.isEmpty() || !ExportBitmap(strFile, pDoc, pDoc->GetCanvasSize().cx,
                                                  pDoc->GetCanvasSize().cy, &strReason)) {
            // The user asked for a file and would otherwise take silence for success.
            const QString strText =
                Tr("export.bitmapFailed").arg(QFileInfo(strFile).fileName(), strReason);
            ReportErrorText(strText);
        }
    });
}
