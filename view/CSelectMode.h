#pragma once

#include "core/CPoint.h"
#include "core/CRect.h"
#include "document/CElementLists.h"
#include "view/CAlignmentGuides.h"
#include "view/CEditMode.h"

#include <memory>

class CClassIcon;
class CObject;
class CComment;
class CFreeLine;
class CLinkLine;

// Drag states of the selection tool.
constexpr int SEL_IDLE = 0;
constexpr int SEL_DRAG_LINK_POINT = 1;
constexpr int SEL_MOVE = 2;
constexpr int SEL_BAND = 3;
constexpr int SEL_DRAG_FREELINE_POINT = 4;

// The default tool: selects (plain, Shift, Ctrl, rubber band), moves the selection by dragging
// or with the arrow keys, drags single vertices of the one selected line, deletes, and opens
// the property dialog of a single selected element. The selection points at document elements
// without owning them; the document resets this tool whenever it destroys elements.
class CSelectMode : public CEditMode {
public:
    CSelectMode();
    ~CSelectMode() override;

    void Activate() override;
    BOOL OnLButtonDown(CDC* pDC, UINT nFlags, int x, int y) override;
    BOOL OnLButtonUp(CDC* pDC, UINT nFlags, int x, int y) override;
    BOOL OnMouseMove(CDC* pDC, UINT nFlags, int x, int y, BOOL bButtonDown) override;
    BOOL OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    // The red selection marks, and the feedback of a drag in progress.
    void OnDraw(CDC* pDC) override;

    void ClearSelection();
    // A right press: an element there that is not selected becomes the selection alone, as a
    // left press would make it; on a selected element or empty canvas nothing changes. Not
    // during a drag.
    void SelectAloneAt(int x, int y);
    BOOL HasSelection() const;
    BOOL IsMultipleSelection() const;
    // More than one icon or text selected.
    BOOL CanAlign() const;
    CClassIcon* GetLastSelectedIcon() const;
    CRect GetSelectionBounds() const;
    CRect GetIconCommentBounds() const;
    // Appends without checking for duplicates; callers pass fresh, disjoint lists.
    void AddElements(const CIconList& icons, const CLinkList& links, const CCommentList& comments,
                     const CFreeLineList& freeLines);
    // Links only when both their icons are selected too.
    void CopySelection(CElementLists* pLists) const;

    // The view's commands on the selection.
    void SetFillColor(COLORREF crColor);
    void SetTextColor(COLORREF crColor);
    void AlignLeft();
    void AlignRight();
    void AlignTop();
    void AlignBottom();
    // Three or more icons selected.
    BOOL CanSpaceEvenly() const;
    void SpaceEvenly(BOOL bHorizontal);
    // Only with exactly one icon selected; failures are silent.
    void OpenRelatedDocument();

    int m_nState = SEL_IDLE;
    CIconList m_icons;
    CLinkList m_links;
    CCommentList m_comments;
    CFreeLineList m_freeLines;
    CRect m_rcBand;
    // Drag objects: each exists from the first move of its drag until the release.
    std::unique_ptr<CRect> m_pDragRect;
    std::unique_ptr<CLinkLine> m_pLinkCopy;
    std::unique_ptr<CFreeLine> m_pFreeLineCopy;
    int m_nDragVertex = -1;
    CPoint m_ptOffset;
    CPoint m_ptPress;
    // The top-left corner of the pressed element, and the selection's bounds when its drag
    // began: a snapped move is measured from them.
    CPoint m_ptPressedCorner;
    CRect m_rcDragStart;
    // The lines of the icons on the screen while a move drag runs with guides on.
    CAlignmentGuides m_guides;

private:
    // Which hit test found the pressed element; the drag state depends on it.
    enum class CHit { None, Comment, Link, LinkLabel, FreeLine, Icon };
    CHit HitTest(int x, int y, CObList** ppList, CObject** ppElement) const;
    // What a drag shows in invert mode: drawn once it is on screen, twice it is gone.
    void DrawFeedback(CDC* pDC);
    void MoveSelection(int dx, int dy);
    void MoveDragRect(CDC* pDC, int x, int y);
    // How far the selection moves for the pointer at (x, y), snapping included.
    CPoint MoveDelta(int x, int y);
    // The icons on the screen that are not selected, as lines to align to.
    void CollectGuides(CDC* pDC);
    static CPoint PressedCorner(CObject* pElement);
    // Where a dragged vertex goes: onto a vertex of another line near it, else the grid.
    CPoint SnapVertex(int x, int y, const CLinkLine* pLink, const CFreeLine* pFreeLine,
                      int nTolerance) const;
    void DragLinkPoint(CDC* pDC, int x, int y);
    void DragFreeLinePoint(CDC* pDC, int x, int y);
    int ElementCount() const;
};
