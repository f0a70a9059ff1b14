/*
 * Takes a document through new, open, save and close, and keeps the list of views that show it.
 * Loading reads the whole file into memory before the old contents are dropped, and saving
 * serializes into memory before the target file is opened. The menu handlers mapped in the
 * constructor lead through DoFileSave and DoSave to OnSaveDocument, or through SaveModified to
 * OnCloseDocument. Closing deletes the object when m_bAutoDelete is set, so a caller must not
 * touch the document afterwards.
 */
#include "core/CDocument.h"

#include "core/CCatalogue.h"
#include "core/CSafeFile.h"

#include "core/CArchive.h"
#include "core/CDocumentHost.h"
#include "core/CException.h"
#include "core/CMemFile.h"
#include "core/ErrorReport.h"
#include "core/FileName.h"
#include "core/FileRead.h"
#include "core/FrameworkIds.h"
#include "core/MessageBoxIds.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <vector>

CDocument::CDocument() {
    MapCommand(ID_FILE_CLOSE, &CDocument::OnFileClose);
    MapCommand(ID_FILE_SAVE, &CDocument::OnFileSave);
    MapCommand(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs);
}

CDocument::~CDocument() {
    // Views outliving their document must not point back at it.
    for (POSITION pos = m_viewList.GetHeadPosition(); pos;) {
        m_viewList.GetNext(pos)->SetDocument(nullptr);
    }
    m_viewList.RemoveAll();
    if (m_pOwner) {
        m_pOwner->RemoveDocument(this);
    }
}

void CDocument::SetTitle(const QString& strTitle) {
    m_strTitle = strTitle;
    UpdateFrameCounts();
}

void CDocument::SetPathName(const QString& strPathName, BOOL bAddToMRU) {
    // Kept absolute so that a later change of the working directory does not redirect the next
    // save.
    m_strPathName = AbsoluteFilePath(strPathName);
    SetTitle(QFileInfo(m_strPathName).fileName());
    if (bAddToMRU) {
        if (CDocumentHost* pHost = CDocumentHost::Get()) {
            pHost->AddToRecentFileList(m_strPathName);
        }
    }
}

void CDocument::AddView(CViewBase* pView) {
    // A view already listed is ignored, so it gets each update once.
    if (!pView || m_viewList.Find(pView)) {
        return;
    }
    m_viewList.AddTail(pView);
    pView->SetDocument(this);
    UpdateFrameCounts();
}

void CDocument::RemoveView(CViewBase* pView) {
    POSITION pos = m_viewList.Find(pView);
    if (!pos) {
        return;
    }
    m_viewList.RemoveAt(pos);
    pView->SetDocument(nullptr);
    UpdateFrameCounts();
    // The last view gone means the document's last window closed.
    if (m_viewList.IsEmpty() && m_bAutoDelete && !m_bClosing) {
        // Skipped while m_bClosing is set, because OnCloseDocument is then emptying the list and
        // does the deletion itself. Nothing may follow this call, as the document is gone when it
        // returns.
        OnCloseDocument();
    }
}

void CDocument::UpdateAllViews(CViewBase* pSender, LPARAM lHint, CObject* pHint) {
    for (POSITION pos = m_viewList.GetHeadPosition(); pos;) {
        CViewBase* pView = m_viewList.GetNext(pos);
        if (pView != pSender) {
            pView->OnDocumentUpdate(pSender, lHint, pHint);
        }
    }
}

void CDocument::UpdateFrameCounts() {
    if (CDocumentHost* pHost = CDocumentHost::Get()) {
        pHost->UpdateFrameCounts(this);
    }
}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.clear();
    // Cleared after DeleteContents, so an override that marks the document changed does not leave
    // a new one dirty.
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const QString& strPathName) {
    try {
        LoadFile(strPathName);
    } catch (...) {
        ReportSaveLoadException(strPathName, CurrentExceptionText(), FALSE);
        return FALSE;
    }
    return TRUE;
}

void CDocument::LoadFile(const QString& strPathName) {
    QByteArray data;
    const QString strReason = ReadRegularFile(strPathName, READ_MAX_DOCUMENT_SIZE, data);
    if (!strReason.isEmpty()) {
        throw CFileException(strPathName, strReason);
    }

    DeleteContents();
    SetModifiedFlag(TRUE); // dirty while loading, as a half-read document is
    try {
        CMemFile memFile(data.constData(), static_cast<std::size_t>(data.size()));
        CArchive ar(&memFile, CArchive::load);
        ar.m_pDocument = this;
        Serialize(ar);
        // Raising here lands in the catch below, so a file that decodes but has bytes left over is
        // dropped like a broken one.
        ar.CheckEndOfData(static_cast<std::size_t>(data.size()));
    } catch (...) {
        DeleteContents();
        throw;
    }
    SetModifiedFlag(FALSE);
}

BOOL CDocument::OnSaveDocument(const QString& strPathName) {
    CMemFile memFile;
    try {
        CArchive ar(&memFile, CArchive::store);
        ar.m_pDocument = this;
        Serialize(ar);
    } catch (...) {
        ReportSaveLoadException(strPathName, CurrentExceptionText(), TRUE);
        return FALSE;
    }
    // Written beside the target and renamed over it, so a failed save leaves the old file.
    const auto& bytes = memFile.GetData();
    CSafeFile file(strPathName);
    file.SetStagedSaveLog(GetStagedSaveLog());
    // Each step runs only if the one before it succeeded, so a failed write is not committed.
    if (!file.Open() ||
        !file.Write(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qint64>(bytes.size())) ||
        !file.Commit()) {
        QString strReason = file.ErrorString();
        if (file.AnotherPlaceHelps()) {
            strReason += Tr("doc.saveElsewhere");
        }
        ReportSaveLoadException(strPathName,
                                CFileException(strPathName, strReason).GetErrorMessage(), TRUE);
        return FALSE;
    }
    // Reached only after the commit; a failed save leaves the flag as it was, and closing still
    // prompts.
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::ReportSaveLoadException(const QString& strPathName, const QString& strReason,
                                        BOOL bSaving) {
    QString text = bSaving ? Tr("doc.saveFailed") : Tr("doc.openFailed");
    // Both values go in with one call, so a file named "a%2.txt" keeps its "%2" instead of having
    // the reason inserted there.
    ReportErrorText(text.arg(QFileInfo(strPathName).fileName(), strReason));
}

void CDocument::OnCloseDocument() {
    if (m_bClosing) {
        return;
    }
    // Stops RemoveView from starting a second close, and a second delete, when the loop below
    // takes off the last view.
    m_bClosing = true;
    // Destroying the frames takes every view off the list.
    while (!m_viewList.IsEmpty()) {
        CViewBase* pView = m_viewList.GetHead();
        if (CDocumentHost* pHost = CDocumentHost::Get()) {
            pHost->DestroyFrameOf(pView);
        }
        // Without a host, or when the view had no frame, the view is still at the head and must be
        // removed here or the loop would not end. pView may already be destroyed, so it is
        // compared by address before any use.
        if (!m_viewList.IsEmpty() && m_viewList.GetHead() == pView) {
            RemoveView(pView);
        }
    }
    DeleteContents();
    // A document with m_bAutoDelete off lives on and can be closed again.
    m_bClosing = false;
    if (m_bAutoDelete) {
        delete this;
    }
}

BOOL CDocument::SaveModified() {
    if (!IsModified()) {
        return TRUE;
    }
    QString name = m_strPathName.isEmpty() ? m_strTitle : QFileInfo(m_strPathName).fileName();
    QString prompt = Tr("doc.saveChanges").arg(name);
    int nResult = CDocumentHost::ShowMessage(prompt, MB_YESNOCANCEL | MB_ICONEXCLAMATION);
    if (nResult == IDYES) {
        // A failed or cancelled save returns FALSE too, which keeps the document open.
        return DoFileSave();
    }
    return nResult == IDNO ? TRUE : FALSE;
}

BOOL CDocument::DoSave(const QString& strPathName, BOOL bReplace) {
    QString newName = strPathName;
    // The prompt starts from the current path, or from the title if there is none, and overwrites
    // newName with the choice.
    if (newName.isEmpty() || !bReplace) {
        CDocumentHost* pHost = CDocumentHost::Get();
        newName = m_strPathName.isEmpty() ? m_strTitle : m_strPathName;
        if (!pHost || !pHost->PromptSaveAsName(this, newName)) {
            return FALSE;
        }
    }
    if (!OnSaveDocument(newName)) {
        return FALSE;
    }
    // With a path given and bReplace FALSE, the chosen file is written as a copy and the document
    // keeps its own path.
    if (bReplace || strPathName.isEmpty()) {
        SetPathName(newName);
    }
    return TRUE;
}

BOOL CDocument::DoFileSave() {
    if (m_strPathName.isEmpty()) {
        return DoSave(QString());
    }
    return DoSave(m_strPathName);
}

void CDocument::OnFileClose() {
    if (!SaveModified()) {
        return;
    }
    OnCloseDocument();
}

void CDocument::OnFileSave() {
    DoFileSave();
}

void CDocument::OnFileSaveAs() {
    // The empty path forces the prompt, and the chosen name becomes the document's path.
    DoSave(QString(), TRUE);
}
