/*
 * Builds a separate document to draw from, applying the settings and font before restoring the
 * elements from a snapshot, and selects a document's font into a device context.
 */
#include "headless/PictureCopy.h"

#include "core/CMemFile.h"
#include "document/CTesseraDoc.h"
#include "surface/CDC.h"

std::unique_ptr<CTesseraDoc> CopyForPicture(CTesseraDoc& doc, bool bDocumentFont) {
    auto pCopy = std::make_unique<CTesseraDoc>(doc.GetIniPath());
    // The unique_ptr alone owns the copy.
    pCopy->m_bAutoDelete = FALSE;
    pCopy->TakeDrawingSettings(doc);
    if (!bDocumentFont) {
        pCopy->UseDefaultFont();
    }
    CMemFile snapshot = doc.TakeSnapshot();
    pCopy->RestoreSnapshot(snapshot);
    return pCopy;
}

void SelectDiagramFont(CDC& dc, CFont& font, const CTesseraDoc* pDoc) {
    if (!pDoc) {
        return;
    }
    font.CreatePointFont(pDoc->GetFontSize(), pDoc->GetFontName(), &dc);
    dc.SelectObject(&font);
}
