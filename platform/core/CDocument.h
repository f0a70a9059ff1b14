#pragma once

#include "core/CCmdTarget.h"
#include "core/CList.h"
#include "core/CViewBase.h"

#include <QString>

class CArchive;
class CDocumentOwner;
class IStagedSaveLog;

// A document of the document/view framework: its views, its modified flag, its title and
// path, and the file life cycle New, Open, Save and Close with the save prompt. Subclasses
// override DeleteContents and Serialize; OnOpenDocument and OnSaveDocument read and write
// the whole file through a CArchive. It names no window: prompts, the recent-file list and the
// frames around its views go through the installed CDocumentHost.
//
// Commands mapped here: Close (57602), Save (57603), Save As (57604).
class CDocument : public CCmdTarget {
public:
    CDocument();
    ~CDocument() override;

    // The title appears in the frame captions; the template sets "Name1", "Name2", ...
    // for new documents and the file name for opened ones.
    const QString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const QString& strTitle);
    // Empty until the document is opened from or saved to a file.
    const QString& GetPathName() const { return m_strPathName; }
    virtual void SetPathName(const QString& strPathName, BOOL bAddToMRU = TRUE);

    // The document template that lists this document, if any.
    CDocumentOwner* GetOwner() const { return m_pOwner; }

    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified ? TRUE : FALSE; }

    // Views in the order they were added.
    void AddView(CViewBase* pView);
    void RemoveView(CViewBase* pView);
    POSITION GetFirstViewPosition() const { return m_viewList.GetHeadPosition(); }
    CViewBase* GetNextView(POSITION& rPosition) const { return m_viewList.GetNext(rPosition); }
    int GetViewCount() const { return m_viewList.GetCount(); }
    // Calls OnDocumentUpdate of every view except pSender.
    void UpdateAllViews(CViewBase* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

    // Framework life cycle.
    virtual void DeleteContents() {}
    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(const QString& strPathName);
    // The whole file through DeleteContents and Serialize, shared by Open and the headless
    // commands. A file that cannot be read throws CFileException with the document untouched;
    // one that does not decode leaves the document empty and throws what Serialize threw
    // (running out of memory as CMemoryException).
    void LoadFile(const QString& strPathName);
    virtual BOOL OnSaveDocument(const QString& strPathName);
    // Where a save that rewrites a hard-linked file in place notes its staged copy; none here.
    virtual IStagedSaveLog* GetStagedSaveLog() { return nullptr; }
    // Closes every frame of the document and destroys it; `this` is gone afterwards.
    virtual void OnCloseDocument();
    // Offers to save a modified document: FALSE when the user cancels or saving fails.
    virtual BOOL SaveModified();

    // Save (bReplace) or Save As with a file dialog when strPathName is empty or bReplace is
    // FALSE. FALSE when cancelled or failed.
    BOOL DoSave(const QString& strPathName, BOOL bReplace = TRUE);
    BOOL DoFileSave();

    // Routing: the document, then nothing further (the frame continues the chain).
    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();

    // Set once by the template that created the document.
    void SetOwner(CDocumentOwner* pOwner) { m_pOwner = pOwner; }
    // Renumbers the document's frames and refreshes their captions.
    void UpdateFrameCounts();

    // The document deletes itself when its last view goes.
    BOOL m_bAutoDelete = TRUE;

protected:
    // Errors while reading or writing a file are reported through here, with why.
    virtual void ReportSaveLoadException(const QString& strPathName, const QString& strReason,
                                         BOOL bSaving);

private:
    QString m_strTitle;
    QString m_strPathName;
    CDocumentOwner* m_pOwner = nullptr;
    BOOL m_bModified = FALSE;
    CList<CViewBase*> m_viewList;
    bool m_bClosing = false;
};
