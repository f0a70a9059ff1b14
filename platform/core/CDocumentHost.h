#pragma once

#include "core/Types.h"

#include <QString>

class CDocument;
class CViewBase;

// The window services a document asks for: prompts, the recent-file list and the frames
// around its views. The window framework installs one; without it a document works alone,
// prompts go to the installed error reporter with their safe answer and there are no frames.
class CDocumentHost {
public:
    virtual ~CDocumentHost() = default;

    // IDOK, IDCANCEL, IDYES or IDNO.
    virtual int MessageBox(const QString& strText, UINT nType) = 0;
    virtual void AddToRecentFileList(const QString& strPathName) = 0;
    // Asks where to save pDoc; rstrName comes in as the document's name. FALSE: cancelled.
    virtual BOOL PromptSaveAsName(CDocument* pDoc, QString& rstrName) = 0;
    // Renumbers the document's frames and refreshes their captions.
    virtual void UpdateFrameCounts(CDocument* pDoc) = 0;
    // Destroys the frame around pView, if it has one.
    virtual void DestroyFrameOf(CViewBase* pView) = 0;
    // A passing note for the status bar; hosts without one let it go.
    virtual void ShowStatus(const QString& strText) { (void)strText; }

    // The installed host, or nullptr.
    static CDocumentHost* Get();
    static void Install(CDocumentHost* pHost);
    // The installed host's answer, or the safe one after reporting the text.
    static int ShowMessage(const QString& strText, UINT nType);
    static void ShowStatusText(const QString& strText);
};

// Whoever keeps a list of documents (the document template) and must hear of their end.
class CDocumentOwner {
public:
    virtual void RemoveDocument(CDocument* pDoc) = 0;

protected:
    ~CDocumentOwner() = default;
};
