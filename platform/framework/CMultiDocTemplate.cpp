#include "framework/CMultiDocTemplate.h"

#include "core/CDocument.h"
#include "framework/CFrameWnd.h"

CDocument* CMultiDocTemplate::OpenDocumentFile(const QString& strPathName, BOOL bMakeVisible) {
    CDocument* pDoc = CreateNewDocument();
    if (!pDoc) {
        return nullptr;
    }
    // Until its frame exists the document must not vanish with a view.
    BOOL bAutoDelete = pDoc->m_bAutoDelete;
    pDoc->m_bAutoDelete = FALSE;
    CFrameWnd* pFrame = CreateNewFrame(pDoc, nullptr);
    pDoc->m_bAutoDelete = bAutoDelete;
    if (!pFrame) {
        RemoveDocument(pDoc);
        delete pDoc;
        return nullptr;
    }

    // A failure, reported or thrown, must not leave the new window behind empty.
    try {
        if (strPathName.isEmpty()) {
            SetDefaultTitle(pDoc);
            if (!pDoc->OnNewDocument()) {
                pFrame->DestroyWindow(); // takes the document with it
                return nullptr;
            }
            ++m_nUntitledCount;
        } else {
            if (!pDoc->OnOpenDocument(strPathName)) {
                pFrame->DestroyWindow();
                return nullptr;
            }
            pDoc->SetPathName(strPathName);
        }
        InitialUpdateFrame(pFrame, pDoc, bMakeVisible);
    } catch (...) {
        pFrame->DestroyWindow();
        throw;
    }
    return pDoc;
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* pDocument) {
    QString name;
    if (!GetDocString(name, docName) || name.isEmpty()) {
        name = QStringLiteral("Untitled");
    }
    pDocument->SetTitle(name + QString::number(m_nUntitledCount + 1));
}
