#pragma once

#include "core/CDocument.h"
#include "core/CList.h"
#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CSize.h"
#include "core/CString.h"
#include "core/Types.h"
#include "document/CElementLists.h"
#include "document/CUndoHistory.h"

#include "elements/ArrowGeometry.h"
#include "elements/IconKindTable.h"
#include "elements/IconKinds.h"

#include <QString>
#include <functional>
#include <utility>
#include <vector>

class CArchive;
class CClassIcon;
class CComment;
class CDC;
class CFreeLine;
class CLinePath;
class CLinkLine;
class CMemFile;
class CRecoveryJournal;
class CSaveListener;
class CTesseraViewBase;

// One diagram: four owning element lists, the canvas size, the view font and the undo
// history. Every change goes through one of the operations below, each one history step that
// marks the document modified and refreshes the views. Works without any view.
class CTesseraDoc : public CDocument {
public:
    // Reads the font from the settings file beside the program.
    CTesseraDoc();
    // The same with another settings file (tests and tools).
    explicit CTesseraDoc(const QString& strIniPath);
    CTesseraDoc(const CTesseraDoc&) = delete;
    CTesseraDoc& operator=(const CTesseraDoc&) = delete;
    ~CTesseraDoc() override;

    // Mutating operations. Each returns quietly after reporting a framework exception; the
    // Add operations return the new element, or nullptr when nothing was added.
    CClassIcon* AddIcon(const CString& strName, int x, int y, IconKind nKind,
                        BOOL bShowCompartments);
    // Both icons must be in the document; points are the bend points between them.
    CLinkLine* AddLink(CClassIcon* pFromIcon, CClassIcon* pToIcon, const CList<CPoint>& points,
                       int nLinkKind, int nLineStyle);
    CComment* AddComment(const CString& strText, int x, int y);
    // A line needs two points; fewer add nothing.
    CFreeLine* AddFreeLine(int nStyle, BOOL bArrowStart, BOOL bArrowEnd,
                           const CList<CPoint>& points);
    // Deleting an icon deletes every link attached to it. The argument lists are only read
    // and may still hold the destroyed pointers afterwards.
    void DeleteElements(const CIconList& icons, const CLinkList& links,
                        const CCommentList& comments, const CFreeLineList& freeLines);
    void MoveElements(int dx, int dy, const CIconList& icons, const CLinkList& links,
                      const CCommentList& comments, const CFreeLineList& freeLines);
    void AlignLeft(int x, const CIconList& icons, const CCommentList& comments);
    void AlignRight(int x, const CIconList& icons, const CCommentList& comments);
    void AlignTop(int y, const CIconList& icons, const CCommentList& comments);
    void AlignBottom(int y, const CIconList& icons, const CCommentList& comments);
    // One step: of three or more given icons, the first and last by their left (or top)
    // edge stay, and the others move so that the gaps between neighbours are equal. Fewer
    // change nothing.
    void SpaceEvenly(BOOL bHorizontal, const CIconList& icons);
    // Copies the texts, kind, flags, colours and related document of pEdited, not its rect.
    void SetIconProperties(CClassIcon* pIcon, const CClassIcon* pEdited);
    // The caller keeps pPath. A path of fewer than two points changes nothing.
    void SetLinkPath(CLinkLine* pLink, const CLinePath* pPath);
    void SetLinkProperties(CLinkLine* pLink, int nLineStyle, int nFromKind,
                           const CString& strFromText, int nToKind, const CString& strToText);
    // One step that swaps the ends of every given link; none given changes nothing.
    void ReverseLinks(const CLinkList& links);
    // One step: each icon's top left corner moves to its point, each link gets its points
    // (ends included; they attach again when drawn). Elements not in the document are skipped.
    void ArrangeElements(const std::vector<std::pair<CClassIcon*, CPoint>>& icons,
                         const std::vector<std::pair<CLinkLine*, std::vector<CPoint>>>& links);
    void SetFreeLinePath(CFreeLine* pFreeLine, const CLinePath* pPath);
    void SetFreeLineProperties(CFreeLine* pFreeLine, int nStyle, BOOL bArrowStart, BOOL bArrowEnd);
    // An empty text deletes the comment.
    void SetCommentProperties(CComment* pComment, const CString& strText, COLORREF crColor,
                              COLORREF crTextColor);
    void SetFillColor(COLORREF crColor, const CIconList& icons, const CCommentList& comments);
    void SetTextColor(COLORREF crColor, const CIconList& icons, const CCommentList& comments);

    // Transfers. The document stages the first view's selection (links only with both icons)
    // and owns the steps; the caller moves the bytes. Copy and Cut hand the staged lists to
    // pfnPublish and start the paste offset again.
    using CPublishStaged = std::function<void(CElementLists&)>;
    void CopyElements(const CPublishStaged& pfnPublish);
    // As Copy, then the staged elements (and every link of a staged icon) go as one step.
    void CutElements(const CPublishStaged& pfnPublish);
    // One step: pfnLoad fills the staging lists with new elements, which the document takes,
    // shifted by a paste offset that grows by 10 with each paste, and selects in the first
    // view. Nothing staged changes nothing; a load that throws keeps nothing it read.
    using CLoadStaged = std::function<void(CElementLists&)>;
    void PasteElements(const CLoadStaged& pfnLoad);

    // Queries. IconAt, LinkAt, LinkLabelAt and CommentAt find the topmost element,
    // FreeLineAt the lowest. A zoomed view passes a line tolerance that is the same distance
    // on its screen.
    CClassIcon* IconAt(int x, int y) const;
    CLinkLine* LinkAt(int x, int y, int nTolerance = PATH_TOLERANCE) const;
    CLinkLine* LinkLabelAt(int x, int y) const;
    CComment* CommentAt(int x, int y) const;
    CFreeLine* FreeLineAt(int x, int y, int nTolerance = PATH_TOLERANCE) const;
    CPoint SnapToLine(int x, int y, const CLinkLine* pExceptLink, const CFreeLine* pExceptFreeLine,
                      int nTolerance = PATH_TOLERANCE) const;
    // The vertex SnapToLine would snap to, if any.
    BOOL FindLineVertex(int x, int y, const CLinkLine* pExceptLink,
                        const CFreeLine* pExceptFreeLine, int nTolerance, CPoint* pFound) const;
    // Append every element whose bounds lie wholly inside the rectangle, edges included.
    void IconsInRect(int left, int top, int right, int bottom, CIconList& outList) const;
    void CommentsInRect(int left, int top, int right, int bottom, CCommentList& outList) const;
    void LinksInRect(int left, int top, int right, int bottom, CLinkList& outList) const;
    void FreeLinesInRect(int left, int top, int right, int bottom, CFreeLineList& outList) const;
    // Union of the elements' bounds; -1 marks an unset coordinate, so no elements give
    // (-1, -1, -1, -1). Any list may be null.
    CRect GetBoundingRect(const CIconList* pIcons, const CCommentList* pComments,
                          const CLinkList* pLinks, const CFreeLineList* pFreeLines) const;
    // What the last layout paints, in canvas units: icons with their spilled texts, links with
    // their end texts, comments and free lines. (-1, -1, -1, -1) without elements. DrawAll
    // (on any surface, also one that paints nothing) lays out first.
    CRect GetContentBounds() const;
    // The icon after pIcon, the head after the tail; nullptr when pIcon is not in the list.
    CClassIcon* NextIcon(const CClassIcon* pIcon) const;
    BOOL CanUndo() const { return m_history.CanUndo(); }
    BOOL CanRedo() const { return m_history.CanRedo(); }

    // Lays out every element, then draws icons, links, comments and free lines. The caller
    // selects the font, pens and brushes first.
    void DrawAll(CDC* pDC);
    // Draws what shows on pDC as the last DrawAll laid it out and attached it, without doing
    // either again: for many surfaces over one layout, such as printed pages.
    void DrawShown(CDC* pDC);
    // Draws as DrawAll does, every link attached, over the layout the last DrawAll made in the
    // same font: for the bands of one picture, each of which would lay out the whole diagram.
    void DrawLaidOut(CDC* pDC);

    // Every view back to the selection tool with nothing selected, then a repaint.
    void ResetViews();
    // Neither touches the modified flag.
    void Undo();
    void Redo();
    void SelectAll();
    void DeleteAllElements();
    // The first view in the framework's order that is a diagram view, if any.
    CTesseraViewBase* GetFirstTesseraView() const;

    // The four lists, serialized as in a file but without the canvas size.
    CMemFile TakeSnapshot();
    void RestoreSnapshot(CMemFile& file);

    // The whole file image, as Open and Save exchange it. A failed read leaves the document
    // empty and rethrows the CException.
    void WriteDocument(CMemFile* pFile);
    void ReadDocument(CMemFile* pFile);

    const QString& GetIniPath() const { return m_strIniPath; }
    // Whether the layout draws the texts of link ends that are no qualifiers beside them; read
    // from the settings when the document is made.
    BOOL GetEndLabels() const { return m_bEndLabels; }
    void SetEndLabels(BOOL bEndLabels) { m_bEndLabels = bEndLabels; }

    // Framework overrides.
    void DeleteContents() override;
    BOOL OnNewDocument() override;
    void Serialize(CArchive& ar) override;
    // Also tells the recovery journal, which follows the flag.
    void SetModifiedFlag(BOOL bModified = TRUE) override;
    // Then tells the save listener, if the file was written.
    BOOL OnSaveDocument(const QString& strPathName) override;
    // The recovery journal, when it watches this document.
    IStagedSaveLog* GetStagedSaveLog() override;

    // Read access. Elements change only through the operations above; the lists hand out
    // the elements for those operations and for drawing.
    const CIconList& GetIconList() const { return m_iconList; }
    const CLinkList& GetLinkList() const { return m_linkList; }
    const CCommentList& GetCommentList() const { return m_commentList; }
    const CFreeLineList& GetFreeLineList() const { return m_freeLineList; }
    const CUndoHistory& GetHistory() const { return m_history; }
    const CPoint& GetPasteOffset() const { return m_ptPasteOffset; }
    const CSize& GetCanvasSize() const { return m_sizeCanvas; }
    // The view font, in tenths of a point, and its face.
    int GetFontSize() const { return m_nFontSize; }
    const CString& GetFontName() const { return m_strFontName; }

    // As reading a file: the canvas size, and the elements of lists appended (the document
    // takes them and lists is left empty). No history step; the modified flag stays. For
    // documents built by a program rather than edited.
    void LoadElements(CSize sizeCanvas, CElementLists& lists);
    // Widens and heightens the canvas, never shrinking it, to hold what the last layout paints
    // (GetContentBounds) and nMargin more.
    void GrowCanvasToContent(int nMargin);
    // What drawing reads besides the elements, taken from doc: canvas size, font and the
    // end-label switch. For the copies pictures are drawn from.
    void TakeDrawingSettings(const CTesseraDoc& doc);
    // The surface's default font in place of the settings' one, as the bitmap export draws.
    void UseDefaultFont();

    // Where each property dialog last stood; kept while the document is open, never saved.
    const CRect& GetDialogRect(IconDialogPlace nPlace) const;
    void SetDialogRect(IconDialogPlace nPlace, const CRect& rc);

    // Set by the journal that watches this document; told of every change and of the end.
    CRecoveryJournal* GetRecoveryJournal() const { return m_pRecoveryJournal; }
    void SetRecoveryJournal(CRecoveryJournal* pJournal) { m_pRecoveryJournal = pJournal; }
    // Set by the application; hears of every successful save, not owned.
    void SetSaveListener(CSaveListener* pListener) { m_pSaveListener = pListener; }

private:
    // The settings and font commands set the history's limit, the canvas size and the font
    // in place, outside the history.
    friend class CSettingsCommands;
    // Tests set the canvas, the font and the history's limit the same way.
    friend class CTesseraDocTestAccess;

    QString m_strIniPath;
    CIconList m_iconList;
    CLinkList m_linkList;
    CCommentList m_commentList;
    CFreeLineList m_freeLineList;
    CUndoHistory m_history;
    CPoint m_ptPasteOffset{0, 0};
    CSize m_sizeCanvas{1000, 1000};
    CRect m_rcDlgClass{200, 100, 500, 600};
    CRect m_rcDlgObject{200, 100, 500, 600};
    CRect m_rcDlgPackage{200, 100, 500, 400};
    CRect m_rcDlgUseCase{200, 100, 500, 400};
    CRect m_rcDlgNote{200, 100, 500, 400};
    int m_nFontSize = 140;
    CString m_strFontName;
    BOOL m_bEndLabels = TRUE;
    CRecoveryJournal* m_pRecoveryJournal = nullptr;
    CSaveListener* m_pSaveListener = nullptr;

    // The frame of every mutating operation: baseline, change, record, modified flag and
    // refresh, with any framework exception reported and swallowed.
    template <class F> void Step(F&& change, bool bResetViews);
    // One alignment step: each given icon and comment moves one edge to nEdge.
    void AlignEdges(const CIconList& icons, const CCommentList& comments,
                    void (CClassIcon::*pfnIcon)(int), void (CComment::*pfnComment)(int), int nEdge);
    void Init();
    // The drawing passes of DrawAll after the layout; bAttachAll also attaches the links
    // that do not show.
    void DrawVisible(CDC* pDC, bool bAttachAll);
    // Copy and Cut: the first view's selection staged, published, and the paste offset reset.
    void StageSelection(CElementLists& staging, const CPublishStaged& pfnPublish);
    void AdoptStaged(const CElementLists& staging);
};
