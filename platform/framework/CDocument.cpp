/*
 * Keeps a document's path, title, modified flag and views in step while it is created, loaded,
 * saved and closed. Loading reads the whole file into memory before Serialize runs, and saving
 * runs Serialize into memory before the target is opened. Closing destroys the frames, which hand
 * their views back through RemoveView; m_bClosing keeps the last of these from starting a second
 * close. With m_bAutoDelete set, closing ends in deletion, so callers must not touch the document
 * afterwards.
 */
#include "framework/CDocument.h"
#include "core/CSafeFile.h"

#include "core/CArchive.h"
#include "framework/CDocTemplate.h"
#include "core/CException.h"
#include "framework/CFrameWnd.h"
#include "core/CMemFile.h"
#include "framework/CView.h"
#include "framework/CWinApp.h"
#include "core/FileRead.h"
#include "framework/FrameworkIds.h"
#include "core/ErrorReport.h"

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
    // Takes the document off the template's list, so that the list holds no pointer to a deleted
    // document.
    if (m_pDocTemplate) {
        m_pDocTemplate->RemoveDocument(this);
    }
}

void CDocument::SetTitle(const QString& strTitle) {
    m_strTitle = strTitle;
    UpdateFrameCounts();
}

// A relative path is resolved against the current directory, since FindDocument compares absolute
// paths: "docs/a.txt" opened from /home is stored as "/home/docs/a.txt" and titled "a.txt".
void CDocument::SetPathName(const QString& strPathName, BOOL bAddToMRU) {
    QFileInfo info(strPathName);
    m_strPathName = info.absoluteFilePath();
    SetTitle(info.fileName());
    if (bAddToMRU) {
        if (CWinApp* pApp = AfxGetApp()) {
            pApp->AddToRecentFileList(m_strPathName);
        }
    }
}

void CDocument::AddView(CView* pView) {
    if (!pView || m_viewList.Find(pView)) {
        return;
    }
    m_viewList.AddTail(pView);
    pView->SetDocument(this);
    UpdateFrameCounts();
}

// Removing the last view can delete the document through OnCloseDocument, so a caller must not use
// it after this returns.
void CDocument::RemoveView(CView* pView) {
    POSITION pos = m_viewList.Find(pView);
    if (!pos) {
        return;
    }
    m_viewList.RemoveAt(pos);
    pView->SetDocument(nullptr);
    UpdateFrameCounts();
    // The last view gone means the document's last window closed.
    if (m_viewList.IsEmpty() && m_bAutoDelete && !m_bClosing) {
        OnCloseDocument();
    }
}

// A null pSender matches no view, so every view is updated.
void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint) {
    for (POSITION pos = m_viewList.GetHeadPosition(); pos;) {
        CView* pView = m_viewList.GetNext(pos);
        if (pView != pSender) {
            pView->OnUpdate(pSender, lHint, pHint);
        }
    }
}

// Frames are gathered in view order and listed once, so a frame with two views of the document
// counts as one window.
void CDocument::UpdateFrameCounts() {
    std::vector<CFrameWnd*> frames;
    for (POSITION pos = m_viewList.GetHeadPosition(); pos;) {
        CFrameWnd* pFrame = m_viewList.GetNext(pos)->GetParentFrame();
        if (pFrame && std::find(frames.begin(), frames.end(), pFrame) == frames.end()) {
            frames.push_back(pFrame);
        }
    }
    // One window shows the plain title; several are numbered "Tessera1:1", "Tessera1:2".
    int nWindow = frames.size() > 1 ? 1 : 0;
    // A lone frame gets 0, and the test in the loop keeps the counter there; three frames get 1, 2
    // and 3.
    for (CFrameWnd* pFrame : frames) {
        pFrame->m_nWindow = nWindow;
        if (nWindow > 0) {
            ++nWindow;
        }
        pFrame->OnUpdateFrameTitle(TRUE);
    }
    if (CWinApp* pApp = AfxGetApp(); pApp && pApp->m_pMainWnd) {
        pApp->m_pMainWnd->OnUpdateFrameTitle(TRUE);
    }
}

// With the path cleared, the next DoFileSave has to ask for a name. The title is left as it was.
BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.clear();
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
    // An empty reason means success. The read comes before DeleteContents, so a file that cannot
    // be read leaves the present contents alone; a failure later, in Serialize, empties the
    // document instead.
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
    } catch (...) {
        DeleteContents();
        throw;
    }
    SetModifiedFlag(FALSE);
}

BOOL CDocument::OnSaveDocument(const QString& strPathName) {
    CMemFile memFile;
    try {
        // The archive lives only inside the try block, so it is destroyed before the bytes are
        // taken from memFile.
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
    // Each step runs only if the one before it succeeded, so the error text read below belongs to
    // the step that stopped the save.
    if (!file.Open() ||
        !file.Write(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qint64>(bytes.size())) ||
        !file.Commit()) {
        QString strReason = file.ErrorString();
        if (file.AnotherPlaceHelps()) {
            strReason += QString::fromUtf8("\n「名前を付けて保存」で別の場所に保存してください。");
        }
        ReportSaveLoadException(strPathName,
                                CFileException(strPathName, strReason).GetErrorMessage(), TRUE);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::ReportSaveLoadException(const QString& strPathName, const QString& strReason,
                                        BOOL bSaving) {
    QString text = bSaving ? QString::fromUtf8("%1 を保存できませんでした。\n%2")
                           : QString::fromUtf8("%1 を開けませんでした。\n%2");
    // Both values go in with a single arg call, so a "%2" inside the file name is not taken for a
    // placeholder.
    ReportErrorText(text.arg(QFileInfo(strPathName).fileName(), strReason));
}

void CDocument::OnCloseDocument() {
    if (m_bClosing) {
        return;
    }
    m_bClosing = true;
    // Destroying the frames takes every view off the list.
    while (!m_viewList.IsEmpty()) {
        CView* pView = m_viewList.GetHead();
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame) {
            pFrame->DestroyWindow();
        }
        // A view without a frame, or one still listed after its frame was destroyed, is taken off
        // here; otherwise the loop would meet the same head forever.
        if (!m_viewList.IsEmpty() && m_viewList.GetHead() == pView) {
            RemoveView(pView);
        }
    }
    DeleteContents();
    // A document that is not deleted automatically can then be closed again.
    m_bClosing = false;
    if (m_bAutoDelete) {
        delete this;
    }
}

// TRUE means the caller may go on: nothing was modified, the save succeeded, or the user answered
// No. Cancel, and a save that failed or was called off, give FALSE.
BOOL CDocument::SaveModified() {
    if (!IsModified()) {
        return TRUE;
    }
    QString name = m_strPathName.isEmpty() ? m_strTitle : QFileInfo(m_strPathName).fileName();
    QString prompt = QString::fromUtf8("%1 への変更を保存しますか?").arg(name);
    int nResult = AfxGetApp()
                      ? AfxGetApp()->DoMessageBox(prompt, MB_YESNOCANCEL | MB_ICONEXCLAMATION)
                      : CWinApp::ShowMessageBox(prompt, MB_YESNOCANCEL | MB_ICONEXCLAMATION);
    if (nResult == IDYES) {
        return DoFileSave();
    }
    return nResult == IDNO ? TRUE : FALSE;
}

// With windows A and B on one document, closing A returns TRUE without a question; closing B, then
// the only one, goes through SaveModified.
BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame) {
    // Another window on the document keeps it open, so nothing is at stake.
    for (POSITION pos = m_viewList.GetHeadPosition(); pos;) {
        CFrameWnd* pOther = m_viewList.GetNext(pos)->GetParentFrame();
        if (pOther && pOther != pFrame) {
            return TRUE;
        }
    }
    return SaveModified();
}

BOOL CDocument::DoSave(const QString& strPathName, BOOL bReplace) {
    QString newName = strPathName;
    if (newName.isEmpty() || !bReplace) {
        CWinApp* pApp = AfxGetApp();
        if (!pApp) {
            return FALSE;
        }
        newName = m_strPathName;
        if (newName.isEmpty()) {
            newName = m_strTitle;
            QString ext;
            if (m_pDocTemplate && m_pDocTemplate->GetDocString(ext, CDocTemplate::filterExt) &&
                !ext.isEmpty()) {
                // The extension is appended as the template string holds it, with no dot added:
                // "Untitled" and ".txt" offer "Untitled.txt".
                newName += ext;
            }
        }
        if (!pApp->DoPromptFileName(newName, FALSE, m_pDocTemplate)) {
            return FALSE;
        }
    }
    if (!OnSaveDocument(newName)) {
        return FALSE;
    }
    // A path passed with bReplace FALSE saves a copy under the prompted name, and the document
    // keeps its own path and title.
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
    // The empty path forces the prompt even when the document already has a name.
    DoSave(QString(), TRUE);
}
