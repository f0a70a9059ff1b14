/*
 * Builds documents, frames and views through three factory functions and keeps a list of the
 * documents it made. A new document enters the list and gets this template as its owner, and
 * leaving the list clears that owner again, so the list and the owner pointer change together. A
 * new frame receives the view factory and the document in a creation context, then loads itself.
 * Lookup, saving and closing all walk the same list.
 */
#include "framework/CDocTemplate.h"

#include "core/CDocument.h"
#include "core/FileName.h"
#include "framework/CCreateContext.h"
#include "framework/CFrameWnd.h"
#include "framework/CResources.h"
#include "framework/CView.h"
#include "framework/CWinApp.h"

CDocTemplate::CDocTemplate(UINT nIDResource, DocumentFactory createDocument,
                           FrameFactory createFrame, ViewFactory createView)
    : m_nIDResource(nIDResource), m_createDocument(std::move(createDocument)),
      m_createFrame(std::move(createFrame)), m_createView(std::move(createView)) {
    // split keeps empty parts, so a blank field still holds its place: "A\n\nB" gives index 0 "A",
    // 1 empty, 2 "B".
    m_docStrings = CResources::LoadString(nIDResource).split(QLatin1Char('\n'));
}

CDocTemplate::~CDocTemplate() {
    CloseAllDocuments(TRUE);
}

BOOL CDocTemplate::GetDocString(QString& rString, DocStringIndex index) const {
    // value() yields an empty string for an index past the end, so a short resource string gives
    // FALSE instead of failing. rString is overwritten either way.
    rString = m_docStrings.value(static_cast<int>(index));
    return !rString.isEmpty();
}

CDocument* CDocTemplate::CreateNewDocument() {
    CDocument* pDoc = m_createDocument ? m_createDocument() : nullptr;
    if (pDoc) {
        AddDocument(pDoc);
    }
    return pDoc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* /*pOther*/) {
    CFrameWnd* pFrame = m_createFrame ? m_createFrame() : nullptr;
    if (!pFrame) {
        return nullptr;
    }
    CCreateContext context;
    context.m_pfnCreateView = m_createView;
    context.m_pCurrentDoc = pDoc;
    if (!pFrame->LoadFrame(m_nIDResource, AfxGetMainWnd(), &context)) {
        // LoadFrame destroys a frame that failed.
        return nullptr;
    }
    return pFrame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible) {
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

void CDocTemplate::AddDocument(CDocument* pDoc) {
    // Adding a listed document again changes nothing, so one removal is enough to take it out.
    if (!m_docList.Find(pDoc)) {
        m_docList.AddTail(pDoc);
        pDoc->SetOwner(this);
    }
}

void CDocTemplate::RemoveDocument(CDocument* pDoc) {
    if (POSITION pos = m_docList.Find(pDoc)) {
        m_docList.RemoveAt(pos);
        pDoc->SetOwner(nullptr);
    }
}

CDocument* CDocTemplate::FindDocument(const QString& strPathName) const {
    QString wanted = AbsoluteFilePath(strPathName);
    QString wantedCanonical = CanonicalFilePath(strPathName);
    for (POSITION pos = m_docList.GetHeadPosition(); pos;) {
        CDocument* pDoc = m_docList.GetNext(pos);
        if (pDoc->GetPathName().isEmpty()) {
            continue;
        }
        if (pDoc->GetPathName() == wanted ||
            (!wantedCanonical.isEmpty() &&
             CanonicalFilePath(pDoc->GetPathName()) == wantedCanonical)) {
            return pDoc;
        }
    }
    return nullptr;
}

void CDocTemplate::ActivateDocument(CDocument* pDoc) {
    POSITION pos = pDoc->GetFirstViewPosition();
    if (!pos) {
        return;
    }
    auto* pView = dynamic_cast<CView*>(pDoc->GetNextView(pos));
    if (CFrameWnd* pFrame = pView ? pView->GetParentFrame() : nullptr) {
        pFrame->ActivateFrame();
    }
}

BOOL CDocTemplate::SaveAllModified() {
    for (POSITION pos = m_docList.GetHeadPosition(); pos;) {
        // GetNext moves pos on before SaveModified runs. The first refusal ends the walk, and
        // documents handled before it stay saved.
        if (!m_docList.GetNext(pos)->SaveModified()) {
            return FALSE;
        }
    }
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL /*bEndSession*/) {
    // The head is fetched anew on each pass because OnCloseDocument may remove and delete the
    // document. Afterwards pDoc is only compared as a pointer until it is known to be still
    // listed.
    while (!m_docList.IsEmpty()) {
        CDocument* pDoc = m_docList.GetHead();
        pDoc->OnCloseDocument();
        // A document that does not delete itself is still ours to free.
        if (!m_docList.IsEmpty() && m_docList.GetHead() == pDoc) {
            RemoveDocument(pDoc);
            delete pDoc;
        }
    }
}

CDocTemplate* AfxGetDocTemplate(const CDocument* pDoc) {
    return pDoc ? dynamic_cast<CDocTemplate*>(pDoc->GetOwner()) : nullptr;
}
