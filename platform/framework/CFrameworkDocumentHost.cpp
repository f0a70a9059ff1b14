/*
 * Gives documents their window services by passing requests on to the application object, the main
 * window or the frames around the views. Most calls do nothing or return FALSE when the object
 * they need is absent, but message boxes also work without an application. Frames are found by
 * walking a document's views and asking each for its parent frame.
 */
#include "framework/CFrameworkDocumentHost.h"

#include "core/CDocument.h"
#include "framework/CClipboard.h"
#include "framework/CDocTemplate.h"
#include "framework/CFrameWnd.h"
#include "framework/CView.h"
#include "framework/CWinApp.h"

#include <algorithm>
#include <vector>

void CFrameworkDocumentHost::InstallOnce() {
    static CFrameworkDocumentHost host;
    // Repeated calls do nothing while this host is installed. If another host has taken its place,
    // this one and the system clipboard are installed again.
    if (CDocumentHost::Get() != &host) {
        CDocumentHost::Install(&host);
        AfxInstallSystemClipboard();
    }
}

int CFrameworkDocumentHost::MessageBox(const QString& strText, UINT nType) {
    if (CWinApp* pApp = AfxGetApp()) {
        return pApp->DoMessageBox(strText, nType);
    }
    return CWinApp::ShowMessageBox(strText, nType);
}

void CFrameworkDocumentHost::ShowStatus(const QString& strText) {
    if (CFrameWnd* pMain = AfxGetMainWnd()) {
        pMain->SetMessageText(strText);
    }
}

void CFrameworkDocumentHost::AddToRecentFileList(const QString& strPathName) {
    if (CWinApp* pApp = AfxGetApp()) {
        pApp->AddToRecentFileList(strPathName);
    }
}

BOOL CFrameworkDocumentHost::PromptSaveAsName(CDocument* pDoc, QString& rstrName) {
    CWinApp* pApp = AfxGetApp();
    if (!pApp) {
        return FALSE;
    }
    CDocTemplate* pTemplate = AfxGetDocTemplate(pDoc);
    // A document never saved is proposed under its title with the template's extension.
    if (pDoc->GetPathName().isEmpty()) {
        QString ext;
        if (pTemplate && pTemplate->GetDocString(ext, CDocTemplate::filterExt) && !ext.isEmpty()) {
            // With the title "Name1" and the extension ".txt" the dialog proposes "Name1.txt".
            // rstrName is changed even if the user then cancels, so it means nothing after FALSE.
            rstrName += ext;
        }
    }
    return pApp->DoPromptFileName(rstrName, FALSE, pTemplate);
}

void CFrameworkDocumentHost::UpdateFrameCounts(CDocument* pDoc) {
    std::vector<CFrameWnd*> frames;
    for (POSITION pos = pDoc->GetFirstViewPosition(); pos;) {
        auto* pView = dynamic_cast<CView*>(pDoc->GetNextView(pos));
        CFrameWnd* pFrame = pView ? pView->GetParentFrame() : nullptr;
        // Several views in one frame count as one window. The frames keep the order in which their
        // views appear in the document.
        if (pFrame && std::find(frames.begin(), frames.end(), pFrame) == frames.end()) {
            frames.push_back(pFrame);
        }
    }
    // One window shows the plain title; several are numbered "Name1:1", "Name1:2".
    int nWindow = frames.size() > 1 ? 1 : 0;
    for (CFrameWnd* pFrame : frames) {
        pFrame->m_nWindow = nWindow;
        if (nWindow > 0) {
            ++nWindow;
        }
        pFrame->OnUpdateFrameTitle(TRUE);
    }
    // The main window need not contain a view of this document, so its title is refreshed
    // separately.
    if (CWinApp* pApp = AfxGetApp(); pApp && pApp->m_pMainWnd) {
        pApp->m_pMainWnd->OnUpdateFrameTitle(TRUE);
    }
}

void CFrameworkDocumentHost::DestroyFrameOf(CViewBase* pView) {
    auto* pWindow = dynamic_cast<CView*>(pView);
    if (CFrameWnd* pFrame = pWindow ? pWindow->GetParentFrame() : nullptr) {
        // This detaches all views of the frame, not just pView.
        pFrame->DestroyWindow();
    }
}

BOOL AfxCanCloseFrame(CDocument* pDoc, CFrameWnd* pFrame) {
    // Another window on the document keeps it open, so nothing is at stake.
    for (POSITION pos = pDoc->GetFirstViewPosition(); pos;) {
        auto* pView = dynamic_cast<CView*>(pDoc->GetNextView(pos));
        CFrameWnd* pOther = pView ? pView->GetParentFrame() : nullptr;
        // Further views inside pFrame do not count, since they close along with it. If no other
        // frame is found, the answer of SaveModified decides.
        if (pOther && pOther != pFrame) {
            return TRUE;
        }
    }
    return pDoc->SaveModified();
}
