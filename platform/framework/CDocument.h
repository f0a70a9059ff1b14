#pragma once

#include "framework/CCmdTarget.h"
#include "core/CList.h"

#include <QString>
#include <cstdint>

class CArchive;
class CDocTemplate;
class CFrameWnd;
class CView;

using LPARAM = std::intptr_t;

// A document of the document/view framework: its views, its modified flag, its title and
// path, and the file life cycle New, Open, Save and Close with the save prompt. Subclasses
// override DeleteContents and Serialize; OnOpenDocument and OnSaveDocument read and write
// the whole file through a CArchive.
//
// Commands mapped here: Close (57602), Save (57603), Save As (57604).
class CDocument : public CCmdTarget {
public:
    CDocument();
    ~CDocument() override;

    // The title appears in the frame captions; the template sets "Tessera1", "Tessera2", ...
    // for new documents and the file name for opened ones.
    const QString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const QString& strTitle);
    // Empty until the document is opened from or saved to a file.
    const QString& GetPathName() const { return m_strPathName; }
    virtual void SetPathName(const QString& strPathName, BOOL bAddToMRU = TRUE);

    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified ? TRUE : FALSE; }

    // Views in the order they were added.
    void AddView(CView* pView);
    void RemoveView(CView* pView);
    POSITION GetFirstViewPosition() const { return m_viewList.GetHeadPosition(); }
    CView* GetNextView(POSITION& rPosition) const { return m_viewList.GetNext(rPosition); }
    int GetViewCount() const { return m_viewList.GetCount(); }
    // Calls OnUpdate of every view except pSender.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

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
    // Closes every frame of the document and destroys it; `this` is gone afterwards.
    virtual void OnCloseDocument();
    // Offers to save a modified document: FALSE when the user cancels or saving fails.
    virtual BOOL SaveModified();
    // Called before a frame closes: closing the document's last frame needs SaveModified.
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);

    // Save (bReplace) or Save As with a file dialog when strPathName is empty or bReplace is
    // FALSE. FALSE when cancelled or failed.
    BOOL DoSave(const QString& strPathName, BOOL bReplace = TRUE);
    BOOL DoFileSave();

    // Routing: the document, then nothing further (the frame continues the chain).
    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();

    // Set once by the template that created the document.
    void SetDocTemplate(CDocTemplate* pTemplate) { m_pDocTemplate = pTemplate; }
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
    CDocTemplate* m_pDocTemplate = nullptr;
    BOOL m_bModified = FALSE;
    CList<CView*> m_viewList;
    bool m_bClosing = false;
};
