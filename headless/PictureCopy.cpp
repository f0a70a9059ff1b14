#include "headless/PictureCopy.h"

#include "core/CMemFile.h"
#include "document/CTesseraDoc.h"
#include "surface/CDC.h"

std::unique_ptr<CTesseraDoc> CopyForPicture(CTesseraDoc& doc, bool bDocumentFont) {
    auto pCopy = std::make_unique<CTesseraDoc>(doc.GetIniPath());
    pCopy->m_bAutoDelete = FALSE;
    pCopy->m_sizeCanvas = doc.m_sizeCanvas;
    pCopy->SetEndLabels(doc.GetEndLabels());
    if (bDocumentFont) {
        pCopy->m_nFontSize = doc.m_nFontSize;
        pCopy->m_strFontName = doc.m_strFontName;
    } else {
        pCopy->m_nFontSize = DEFAULT_FONT_TENTHS;
        pCopy->m_strFontName = DEFAULT_FONT_FACE;
    }
    CMemFile snapshot = doc.TakeSnapshot();
    pCopy->RestoreSnapshot(snapshot);
    return pCopy;
}

void SelectDiagramFont(CDC& dc, CFont& font, const CTesseraDoc* pDoc) {
    if (!pDoc) {
        return;
    }
    font.CreatePointFont(pDoc->m_nFontSize, pDoc->m_strFontName, &dc);
    dc.SelectObject(&font);
}
