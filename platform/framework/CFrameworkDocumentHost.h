#pragma once

#include "core/CDocumentHost.h"

class CFrameWnd;

// The document's window services in the editor: the application's message boxes, recent
// files and Save As dialog, the frames around the views, and (installed with it) the system
// clipboard. Installed by the application and by the first view, so frames are looked after
// even where no application object exists.
class CFrameworkDocumentHost : public CDocumentHost {
public:
    static void InstallOnce();

    int MessageBox(const QString& strText, UINT nType) override;
    void AddToRecentFileList(const QString& strPathName) override;
    BOOL PromptSaveAsName(CDocument* pDoc, QString& rstrName) override;
    void UpdateFrameCounts(CDocument* pDoc) override;
    void DestroyFrameOf(CViewBase* pView) override;
    void ShowStatus(const QString& strText) override;
};

// Called before a frame closes: closing the document's last frame needs SaveModified.
BOOL AfxCanCloseFrame(CDocument* pDoc, CFrameWnd* pFrame);
