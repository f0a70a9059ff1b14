// File > bitmap output: asks for a name and writes the whole canvas as a bitmap file.

#include "document/CTesseraDoc.h"
#include "platform/CDialog.h"
#include "platform/CException.h"
#include "platform/CommonDialogs.h"
#include "view/BitmapExport.h"
#include "view/CTesseraView.h"

#include <new>

void CTesseraView::OnBitmapExport() {
    CTesseraDoc* pDoc = GetDocument();
    if (!pDoc) {
        return;
    }
    try {
        // The document's path with its last extension replaced; an unsaved document has none.
        CString strInitial;
        const QString strPath = pDoc->GetPathName();
        const qsizetype nDot = strPath.lastIndexOf(QLatin1Char('.'));
        if (nDot >= 0) {
            strInitial = CString::FromUnicode(strPath.left(nDot) + QStringLiteral(".bmp"));
        }
        CFileDialog dlg(FALSE, "bmp", strInitial, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                        "Windows bitmap file (*.bmp)|*.bmp|all file (*.*)|*.*||");
        if (dlg.DoModal() != IDOK) {
            return;
        }
        // A canvas no bitmap can hold is reported; a file that cannot be written is not.
        const QString strReason = CheckBitmapCanvas(pDoc->m_sizeCanvas.cx, pDoc->m_sizeCanvas.cy);
        if (!strReason.isEmpty()) {
            CFileException(dlg.GetPathName().ToUnicode(), strReason).ReportError();
            return;
        }
        ExportBitmap(dlg.GetPathName().ToUnicode(), pDoc, pDoc->m_sizeCanvas.cx,
                     pDoc->m_sizeCanvas.cy);
    } catch (const CException& e) {
        e.ReportError();
    } catch (const std::bad_alloc&) {
        CMemoryException().ReportError();
    }
}
