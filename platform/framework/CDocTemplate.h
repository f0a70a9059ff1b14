#pragma once

#include "core/CCmdTarget.h"
#include "core/CDocumentHost.h"
#include "core/CList.h"

#include <QString>
#include <QStringList>
#include <functional>

class CDocument;
class CFrameWnd;
class CView;

// Creates documents together with their frames and views, through factory functions, and
// keeps the documents it made. The resource id names the frame's menu and the template
// string with its seven fields.
class CDocTemplate : public CCmdTarget, public CDocumentOwner {
public:
    using DocumentFactory = std::function<CDocument*()>;
    using FrameFactory = std::function<CFrameWnd*()>;
    using ViewFactory = std::function<CView*()>;

    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName
    };

    CDocTemplate(UINT nIDResource, DocumentFactory createDocument, FrameFactory createFrame,
                 ViewFactory createView);
    // Closes what is still open without asking.
    ~CDocTemplate() override;

    UINT GetResourceID() const { return m_nIDResource; }
    BOOL GetDocString(QString& rString, DocStringIndex index) const;

    // An empty path makes a new untitled document. Returns nullptr on failure (reported).
    virtual CDocument* OpenDocumentFile(const QString& strPathName, BOOL bMakeVisible = TRUE) = 0;

    virtual CDocument* CreateNewDocument();
    // A new frame with a new view on pDoc; pOther is the frame it is copied from, if any.
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);

    void AddDocument(CDocument* pDoc);
    void RemoveDocument(CDocument* pDoc) override;
    POSITION GetFirstDocPosition() const { return m_docList.GetHeadPosition(); }
    CDocument* GetNextDoc(POSITION& rPos) const { return m_docList.GetNext(rPos); }
    int GetDocumentCount() const { return m_docList.GetCount(); }
    // The open document with this absolute path, if any.
    CDocument* FindDocument(const QString& strPathName) const;
    // Brings the first frame of pDoc to the front.
    void ActivateDocument(CDocument* pDoc);

    BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);

protected:
    UINT m_nIDResource;
    DocumentFactory m_createDocument;
    FrameFactory m_createFrame;
    ViewFactory m_createView;
    QStringList m_docStrings;
    CList<CDocument*> m_docList;
};

// The template that lists pDoc, if any.
CDocTemplate* AfxGetDocTemplate(const CDocument* pDoc);
