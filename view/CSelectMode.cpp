/*
 * Turns mouse and key messages into a selection of diagram elements and into moves, vertex drags
 * and deletions of it. A press runs the hit test, updates four lists of element pointers and picks
 * a drag state; moves then draw only inverted feedback, and the release hands the result to the
 * document in one call. Feedback is erased by drawing it a second time, so moves and repaints must
 * agree on what is on screen. The drag objects are created by the first move, which lets a click
 * without movement change nothing but the selection.
 */
#include "view/CSelectMode.h"

#include "core/Cursors.h"
#include "core/VirtualKeys.h"
#include "document/CTesseraDoc.h"
#include "elements/ArrowGeometry.h"
#include "elements/CClassIcon.h"
#include "elements/CComment.h"
#include "elements/CFreeLine.h"
#include "elements/CLinePath.h"
#include "links/CLinkLine.h"
#include "surface/CDC.h"
#include "view/CTesseraView.h"
#include "view/Feedback.h"

#include "surface/CDrawBackEnd.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include <algorithm>
#include <unordered_set>

namespace {

constexpr COLORREF SELECTION_COLOR = RGB(255, 0, 0);
// How near, on the screen, an edge or centre must come to another icon's to snap to it.
constexpr int GUIDE_SCREEN_TOLERANCE = 5;

// Four lines rather than a rectangle call, which would fill the inside with the current brush and
// cover the element being marked.
void DrawOutline(CDC* pDC, int left, int top, int right, int bottom) {
    pDC->MoveTo(left, top);
    pDC->LineTo(right, top);
    pDC->LineTo(right, bottom);
    pDC->LineTo(left, bottom);
    pDC->LineTo(left, top);
}

// One pointer move while a vertex of a line is dragged, on a copy of the line. The first move
// makes the copy, inverts it in place of the line, and picks the vertex under the press (or
// inserts one there); every move then redraws the copy with the vertex at pt.
template <class TLine>
void DragCopyVertex(CDC* pDC, const TLine* pLine, std::unique_ptr<TLine>& pCopy, int& nVertex,
                    CPoint ptPress, CPoint pt, int nTolerance,
                    void (*pfnDrawInverted)(CDC*, TLine*)) {
    if (!pCopy) {
        nVertex = -1;
        pCopy.reset(pLine->Clone());
        // Drawn before the copy is changed, so this inverts the line at its old place. It is not
        // undone while the drag runs: DrawFeedback repeats the same pair, old line and copy, after
        // a repaint.
        pfnDrawInverted(pDC, pCopy.get());
        // Searched at the press point, not at the pointer, which has already moved on by the first
        // move. A negative index means nothing was found to drag; the copy is then still drawn and
        // erased in pairs but keeps its shape.
        nVertex = pCopy->InsertVertex(ptPress.x, ptPress.y, nTolerance);
        if (nVertex >= 0) {
            pCopy->SetVertex(nVertex, pt.x, pt.y);
        }
        pfnDrawInverted(pDC, pCopy.get());
    }
    // Erases the copy as the last move left it, so it must come before SetVertex. On the first
    // move it takes back the drawing just made above, which leaves the copy shown once in either
    // case.
    pfnDrawInverted(pDC, pCopy.get());
    if (nVertex >= 0) {
        pCopy->SetVertex(nVertex, pt.x, pt.y);
    }
    pfnDrawInverted(pDC, pCopy.get());
}

} // namespace

CSelectMode::CSelectMode() = default;

// Defined here because the header only forward-declares CLinkLine and CFreeLine, and the
// unique_ptr members need the complete types to delete their copies.
CSelectMode::~CSelectMode() = default;

// Drops every drag object and every element pointer, so nothing here refers to the document's
// elements afterwards. It does not repaint; feedback or marks still on screen go with the caller's
// next repaint.
void CSelectMode::Activate() {
    m_nState = SEL_IDLE;
    m_nDragVertex = -1;
    m_pDragRect.reset();
    m_guides.Clear();
    m_pLinkCopy.reset();
    m_pFreeLineCopy.reset();
    m_rcBand = CRect(0, 0, 0, 0);
    ClearSelection();
    SetCursor(IDC_ARROW);
}

// The element a press at (x, y) finds, in the order of the hit tests, with the selection
// list it belongs in.
CSelectMode::CHit CSelectMode::HitTest(int x, int y, CObList** ppList, CObject** ppElement) const {
    CTesseraDoc* pDoc = GetDocument();
    // The search changes nothing itself, but the caller needs a list it can add to and remove
    // from, which a const method could not hand out otherwise.
    auto* pSelf = const_cast<CSelectMode*>(this);
    if (CComment* pComment = pDoc->CommentAt(x, y)) {
        *ppList = &pSelf->m_comments;
        *ppElement = pComment;
        return CHit::Comment;
    }
    // Lines and their labels are asked before icons, so that one running across an icon can still
    // be picked there. Only the line tests take the view's tolerance.
    if (CLinkLine* pLink = pDoc->LinkAt(x, y, m_pView->GetHitTolerance())) {
        *ppList = &pSelf->m_links;
        *ppElement = pLink;
        return CHit::Link;
    }
    // A label yields its link and goes into the same list as the link itself; only the returned
    // kind lets OnLButtonDown treat the two differently.
    if (CLinkLine* pLabelLink = pDoc->LinkLabelAt(x, y)) {
        *ppList = &pSelf->m_links;
        *ppElement = pLabelLink;
        return CHit::LinkLabel;
    }
    if (CFreeLine* pFreeLine = pDoc->FreeLineAt(x, y, m_pView->GetHitTolerance())) {
        *ppList = &pSelf->m_freeLines;
        *ppElement = pFreeLine;
        return CHit::FreeLine;
    }
    if (CClassIcon* pIcon = pDoc->IconAt(x, y)) {
        *ppList = &pSelf->m_icons;
        *ppElement = pIcon;
        return CHit::Icon;
    }
    *ppList = nullptr;
    *ppElement = nullptr;
    return CHit::None;
}

void CSelectMode::SelectAloneAt(int x, int y) {
    if (m_nState != SEL_IDLE) {
        return;
    }
    CObList* pList = nullptr;
    CObject* pElement = nullptr;
    // The kind must be tested first: when nothing was hit, pList is null and may not be searched.
    if (HitTest(x, y, &pList, &pElement) == CHit::None || pList->Find(pElement)) {
        return;
    }
    ClearSelection();
    pList->AddTail(pElement);
    GetDocument()->UpdateAllViews(nullptr);
}

// Selection changes at the press, before it is known whether a drag follows. The steps build on
// each other: hit test, new selection, then the drag state, which depends on how many elements are
// selected after the press.
BOOL CSelectMode::OnLButtonDown(CDC*, UINT nFlags, int x, int y) {
    CTesseraDoc* pDoc = GetDocument();
    const bool bShift = (nFlags & MK_SHIFT) != 0;
    const bool bCtrl = (nFlags & MK_CONTROL) != 0;

    CObList* pList = nullptr;
    CObject* pElement = nullptr;
    const CHit hit = HitTest(x, y, &pList, &pElement);
    // The move handlers take an existing drag object as a sign that their setup is done. One left
    // from an earlier drag would make the next drag continue from old positions.
    switch (hit) {
    case CHit::Comment:
    case CHit::Icon:
        m_pDragRect.reset();
        break;
    case CHit::Link:
        m_pLinkCopy.reset();
        break;
    case CHit::FreeLine:
        m_pFreeLineCopy.reset();
        break;
    case CHit::LinkLabel:
    case CHit::None:
        break;
    }

    if (hit == CHit::None) {
        m_rcBand = CRect(x, y, x, y);
        m_nState = SEL_BAND;
        ClearSelection();
        pDoc->UpdateAllViews(nullptr);
        // TRUE makes the view activate this tool again and deliver the same press a second time,
        // ignoring that second answer. Activate wipes the band set here and the second pass sets
        // it again, so this branch must give the same result when run twice.
        return TRUE;
    }

    if (bCtrl) {
        // Ctrl toggles one element and starts no drag, Shift or not.
        if (POSITION pos = pList->Find(pElement)) {
            pList->RemoveAt(pos);
        } else {
            pList->AddTail(pElement);
        }
        m_rcBand = CRect(x, y, x, y);
        m_nState = SEL_IDLE;
    } else {
        // A plain press on a selected element keeps the selection, so that all of it can be
        // dragged from any of its elements.
        if (!bShift && !pList->Find(pElement)) {
            ClearSelection();
        }
        if (!pList->Find(pElement)) {
            pList->AddTail(pElement);
        }
        // Base of the whole drag: MoveDelta measures from this point, and the vertex drags look
        // for their vertex at it.
        m_ptPress = CPoint(x, y);
        const CRect rcBounds = GetSelectionBounds();
        m_ptOffset = CPoint(x - rcBounds.left, y - rcBounds.top);
        m_ptPressedCorner = PressedCorner(pElement);
        // Counted after the pressed element was added. With one icon selected, Shift on a link
        // gives 2 and moves both; a plain press on that link clears the icon first, gives 1 and
        // drags a vertex.
        const bool bMany = ElementCount() > 1;
        switch (hit) {
        case CHit::Link:
            // A vertex drag starts only from a plain press on the single selected line. Shift is
            // thus the way to drag one line as a whole. The free-line case below follows the same
            // rule.
            m_nState = (bMany || bShift) ? SEL_MOVE : SEL_DRAG_LINK_POINT;
            break;
        case CHit::LinkLabel:
            // A label alone has nothing to drag, but within a larger selection it serves as a
            // handle like any other element.
            m_nState = bMany ? SEL_MOVE : SEL_IDLE;
            break;
        case CHit::FreeLine:
            m_nState = (bMany || bShift) ? SEL_MOVE : SEL_DRAG_FREELINE_POINT;
            break;
        default:
            m_nState = SEL_MOVE;
            break;
        }
        if (m_nState == SEL_IDLE) {
            m_rcBand = CRect(x, y, x, y);
        }
    }
    pDoc->UpdateAllViews(nullptr);
    return FALSE;
}

BOOL CSelectMode::OnMouseMove(CDC* pDC, UINT, int x, int y, BOOL bButtonDown) {
    // The drag state is not cleared by the release, so the button has to be checked before the
    // state is acted on.
    if (!bButtonDown) {
        return FALSE;
    }
    switch (m_nState) {
    case SEL_MOVE:
        MoveDragRect(pDC, x, y);
        break;
    case SEL_DRAG_LINK_POINT:
        DragLinkPoint(pDC, x, y);
        break;
    case SEL_DRAG_FREELINE_POINT:
        DragFreeLinePoint(pDC, x, y);
        break;
    case SEL_BAND:
        // Old band off, new band on. Left and top stay at the press point, so right may be less
        // than left while dragging; the release puts the corners in order.
        DrawInvertedRect(pDC, m_rcBand);
        m_rcBand.right = x;
        m_rcBand.bottom = y;
        DrawInvertedRect(pDC, m_rcBand);
        break;
    default:
        break;
    }
    return FALSE;
}

// For lines the corner is that of their bounding box, which need not lie on the line. A pressed
// label counts as its link. An element of no known type gives (0, 0).
CPoint CSelectMode::PressedCorner(CObject* pElement) {
    if (auto* pIcon = dynamic_cast<CClassIcon*>(pElement)) {
        return pIcon->GetRect().TopLeft();
    }
    if (auto* pComment = dynamic_cast<CComment*>(pElement)) {
        return pComment->GetRect().TopLeft();
    }
    if (auto* pLink = dynamic_cast<CLinkLine*>(pElement)) {
        return pLink->GetBounds().TopLeft();
    }
    if (auto* pFreeLine = dynamic_cast<CFreeLine*>(pElement)) {
        return pFreeLine->GetBounds().TopLeft();
    }
    return CPoint();
}

// Works from the press point and the corner noted there, never from the previous move, so rounding
// does not add up over a drag. With grid 10, a press at (100, 100), the corner at (42, 57) and the
// pointer at (113, 104), the raw move is (13, 4) and the corner would reach (55, 61). The nearest
// grid point is (60, 60), so the result is (18, 3).
CPoint CSelectMode::MoveDelta(int x, int y) {
    CPoint delta(x - m_ptPress.x, y - m_ptPress.y);
    // The whole selection moves by what puts the pressed element's corner on the grid.
    const CPoint ptCorner(m_ptPressedCorner.x + delta.x, m_ptPressedCorner.y + delta.y);
    const CPoint ptOffset = m_pView->GetSnap().OffsetToGrid(ptCorner);
    if (m_guides.IsEmpty()) {
        return CPoint(delta.x + ptOffset.x, delta.y + ptOffset.y);
    }
    // A guide wins over the grid on its axis.
    CRect rc = m_rcDragStart;
    rc.OffsetRect(delta.x, delta.y);
    int dx = 0;
    int dy = 0;
    BOOL bX = FALSE;
    BOOL bY = FALSE;
    // Converts the screen tolerance to canvas units, rounded to nearest: 5 at zoom 100, 10 at zoom
    // 50, and (500 + 100) / 200 = 3 at zoom 200. The inner max prevents a division by zero, the
    // outer one keeps at least one unit at very high zoom.
    const int nTolerance = std::max(1, (GUIDE_SCREEN_TOLERANCE * 100 + m_pView->GetZoom() / 2) /
                                           std::max(1, m_pView->GetZoom()));
    // Each axis is matched on its own, so a move can follow a guide in x and the grid in y.
    m_guides.Match(rc, nTolerance, &dx, &bX, &dy, &bY);
    return CPoint(delta.x + (bX ? dx : ptOffset.x), delta.y + (bY ? dy : ptOffset.y));
}

// Leaves the guides empty when they are off or no icon is selected, and MoveDelta then uses the
// grid alone. Selected icons are left out because they move along; matching their own starting
// places would hold the drag back.
void CSelectMode::CollectGuides(CDC* pDC) {
    m_guides.Clear();
    if (!m_pView->AreGuidesOn() || m_icons.IsEmpty()) {
        return;
    }
    // The visible area in canvas coordinates, so that nothing aligns to an icon the user cannot
    // see. An icon that only touches the edge still counts.
    const CRect rcDevice = pDC->GetBackEnd()->GetDeviceRect();
    const CPoint ptFrom = pDC->DPtoLP(rcDevice.TopLeft());
    const CPoint ptTo = pDC->DPtoLP(rcDevice.BottomRight());
    std::unordered_set<const CClassIcon*> dragged;
    for (POSITION pos = m_icons.GetHeadPosition(); pos;) {
        dragged.insert(m_icons.GetNext(pos));
    }
    // One walk per drag; the moves search the sorted lines.
    const CIconList& icons = GetDocument()->GetIconList();
    for (POSITION pos = icons.GetHeadPosition(); pos;) {
        const CClassIcon* pIcon = icons.GetNext(pos);
        const CRect rc = pIcon->GetRect();
        if (dragged.count(pIcon) || rc.right < ptFrom.x || rc.left > ptTo.x ||
            rc.bottom < ptFrom.y || rc.top > ptTo.y) {
            continue;
        }
        m_guides.Add(rc);
    }
    // Must follow the last Add, since the matching during the drag relies on the sorted lines.
    m_guides.Index();
}

void CSelectMode::MoveDragRect(CDC* pDC, int x, int y) {
    // Only the outline moves while dragging; the elements move once, at the release.
    if (!m_pDragRect) {
        m_rcDragStart = GetSelectionBounds();
        m_pDragRect = std::make_unique<CRect>(m_rcDragStart);
        CollectGuides(pDC);
        // Puts the outline on screen once, so that the erase just below has something to take away
        // on the first move as on later ones.
        DrawInvertedRect(pDC, *m_pDragRect);
    }
    DrawInvertedRect(pDC, *m_pDragRect);
    // The guide lines shown by the previous move have to be erased before MoveDelta matches again
    // and replaces them.
    m_guides.DrawInverted(pDC);
    const CPoint delta = MoveDelta(x, y);
    *m_pDragRect = m_rcDragStart;
    m_pDragRect->OffsetRect(delta.x, delta.y);
    DrawInvertedRect(pDC, *m_pDragRect);
    m_guides.DrawInverted(pDC);
}

CPoint CSelectMode::SnapVertex(int x, int y, const CLinkLine* pLink, const CFreeLine* pFreeLine,
                               int nTolerance) const {
    // Another line's vertex wins; the grid takes the rest.
    CPoint ptFound;
    // Asked whether or not grid snapping is active, so holding Alt turns off the grid but not
    // this. The dragged line is passed along so that it does not catch its own vertices.
    if (GetDocument()->FindLineVertex(x, y, pLink, pFreeLine, nTolerance, &ptFound)) {
        return ptFound;
    }
    return m_pView->GetSnap().SnapPoint(CPoint(x, y));
}

void CSelectMode::DragLinkPoint(CDC* pDC, int x, int y) {
    if (m_links.IsEmpty()) {
        return;
    }
    // This state is entered only with exactly one element selected, so the head is the line that
    // was pressed.
    const CLinkLine* pLink = m_links.GetHead();
    const int nTolerance = m_pView->GetHitTolerance();
    DragCopyVertex(pDC, pLink, m_pLinkCopy, m_nDragVertex, m_ptPress,
                   SnapVertex(x, y, pLink, nullptr, nTolerance), nTolerance, &DrawInvertedLink);
}

void CSelectMode::DragFreeLinePoint(CDC* pDC, int x, int y) {
    if (m_freeLines.IsEmpty()) {
        return;
    }
    const CFreeLine* pFreeLine = m_freeLines.GetHead();
    const int nTolerance = m_pView->GetHitTolerance();
    DragCopyVertex(pDC, pFreeLine, m_pFreeLineCopy, m_nDragVertex, m_ptPress,
                   SnapVertex(x, y, nullptr, pFreeLine, nTolerance), nTolerance,
                   &DrawInvertedFreeLine);
}

// Commits the drag with a single document call. Without a drag object no move took place, and the
// document is left alone.
BOOL CSelectMode::OnLButtonUp(CDC*, UINT, int x, int y) {
    CTesseraDoc* pDoc = GetDocument();
    switch (m_nState) {
    case SEL_MOVE:
        if (m_pDragRect) {
            // Dropped before the document is changed, so that the repaint this causes finds no
            // outline to draw.
            m_pDragRect.reset();
            // Must run before the guides are cleared: with none left MoveDelta would fall back to
            // the grid, and the elements would land somewhere other than the last outline showed.
            const CPoint delta = MoveDelta(x, y);
            // The move repaints everything: the guides go with the outline.
            m_guides.Clear();
            pDoc->MoveElements(delta.x, delta.y, m_icons, m_links, m_comments, m_freeLines);
        }
        break;
    case SEL_DRAG_LINK_POINT:
        if (m_pLinkCopy) {
            // Moved into a local first: a repaint during SetLinkPath then finds no copy to draw,
            // and an Activate during it could not destroy the copy in use. The free-line case does
            // the same.
            std::unique_ptr<CLinkLine> pCopy = std::move(m_pLinkCopy);
            if (!m_links.IsEmpty()) {
                pCopy->Simplify(PATH_TOLERANCE);
                std::unique_ptr<CLinePath> pPath(pCopy->GetPathCopy());
                pDoc->SetLinkPath(m_links.GetHead(), pPath.get());
            }
        }
        break;
    case SEL_DRAG_FREELINE_POINT:
        if (m_pFreeLineCopy) {
            std::unique_ptr<CFreeLine> pCopy = std::move(m_pFreeLineCopy);
            if (!m_freeLines.IsEmpty()) {
                pCopy->Simplify(PATH_TOLERANCE);
                std::unique_ptr<CLinePath> pPath(pCopy->GetPathCopy());
                pDoc->SetFreeLinePath(m_freeLines.GetHead(), pPath.get());
            }
        }
        break;
    case SEL_BAND: {
        ClearSelection();
        CRect rc = m_rcBand;
        // A band pulled up and to the left has its corners swapped: from (80, 60) to (20, 10)
        // becomes left 20, top 10, right 80, bottom 60 for the searches below.
        rc.NormalizeRect();
        // Back to the press point: the band is over, and no repaint may show it again.
        m_rcBand = CRect(m_rcBand.left, m_rcBand.top, m_rcBand.left, m_rcBand.top);
        pDoc->IconsInRect(rc.left, rc.top, rc.right, rc.bottom, m_icons);
        pDoc->CommentsInRect(rc.left, rc.top, rc.right, rc.bottom, m_comments);
        pDoc->LinksInRect(rc.left, rc.top, rc.right, rc.bottom, m_links);
        pDoc->FreeLinesInRect(rc.left, rc.top, rc.right, rc.bottom, m_freeLines);
        pDoc->UpdateAllViews(nullptr);
        break;
    }
    default:
        break;
    }
    return FALSE;
}

// TRUE makes the view reset to this tool, which also clears the selection, so keys that must keep
// the selection return FALSE.
BOOL CSelectMode::OnKeyDown(UINT nChar, UINT, UINT) {
    switch (nChar) {
    case VK_RETURN:
        if (!HasSelection()) {
            return TRUE;
        }
        if (IsMultipleSelection()) {
            return FALSE;
        }
        if (!m_icons.IsEmpty()) {
            m_pView->EditIconProperties(m_icons.GetHead());
        } else if (!m_comments.IsEmpty()) {
            m_pView->EditCommentProperties(m_comments.GetHead());
        } else if (!m_links.IsEmpty()) {
            m_pView->EditLinkProperties(m_links.GetHead());
        } else {
            // Exactly one element is selected here and the other three lists are empty, so the
            // free-line list has a head.
            m_pView->EditFreeLineProperties(m_freeLines.GetHead());
        }
        return FALSE;
    // Arrow keys move by one canvas unit and bypass MoveDelta, so neither grid nor guides apply
    // and elements can be placed between grid points.
    case VK_LEFT:
        MoveSelection(-1, 0);
        return FALSE;
    case VK_UP:
        MoveSelection(0, -1);
        return FALSE;
    case VK_RIGHT:
        MoveSelection(1, 0);
        return FALSE;
    case VK_DOWN:
        MoveSelection(0, 1);
        return FALSE;
    case VK_DELETE:
        // The lists are only read; the document's reset empties them afterwards.
        GetDocument()->DeleteElements(m_icons, m_links, m_comments, m_freeLines);
        ClearSelection();
        return TRUE;
    default:
        return FALSE;
    }
}

void CSelectMode::MoveSelection(int dx, int dy) {
    GetDocument()->MoveElements(dx, dy, m_icons, m_links, m_comments, m_freeLines);
}

// Runs after the document has drawn itself, so the red marks and lines cover the normal ones.
void CSelectMode::OnDraw(CDC* pDC) {
    CPen penWide(PS_SOLID, 2, SELECTION_COLOR);
    CPen* pOldPen = pDC->SelectObject(&penWide);
    for (POSITION pos = m_icons.GetHeadPosition(); pos;) {
        const CRect rc = m_icons.GetNext(pos)->GetRect();
        // Keeps the frame clear of the icon's own border: an icon at (10, 10, 50, 40) gets its
        // outline from (8, 8) to (53, 43). Texts are framed on their bounds.
        DrawOutline(pDC, rc.left - 2, rc.top - 2, rc.right + 3, rc.bottom + 3);
    }
    for (POSITION pos = m_comments.GetHeadPosition(); pos;) {
        const CRect rc = m_comments.GetNext(pos)->GetRect();
        DrawOutline(pDC, rc.left, rc.top, rc.right, rc.bottom);
    }
    // The old pen goes back first, because a pen must not be deleted while it is selected into a
    // surface.
    pDC->SelectObject(pOldPen);
    penWide.DeleteObject();

    // Lines draw with the selected pen, so they come out red, end symbols included.
    CPen penThin(PS_SOLID, 1, SELECTION_COLOR);
    pOldPen = pDC->SelectObject(&penThin);
    for (POSITION pos = m_links.GetHeadPosition(); pos;) {
        CLinkLine* pLink = m_links.GetNext(pos);
        pLink->CalcLayout(pDC);
        pLink->Draw(pDC);
    }
    for (POSITION pos = m_freeLines.GetHeadPosition(); pos;) {
        CFreeLine* pFreeLine = m_freeLines.GetNext(pos);
        pFreeLine->CalcLayout(pDC);
        pFreeLine->Draw(pDC);
    }
    pDC->SelectObject(pOldPen);
    penThin.DeleteObject();

    // Last, because inverting works on the pixels already there: the next move erases the feedback
    // by inverting it again, which fails if anything is painted over it in between.
    DrawFeedback(pDC);
}

void CSelectMode::DrawFeedback(CDC* pDC) {
    switch (m_nState) {
    case SEL_MOVE:
        // The state alone does not prove a drag: it is set at the press and outlasts the release.
        // The object exists only while an outline is on screen.
        if (m_pDragRect) {
            DrawInvertedRect(pDC, *m_pDragRect);
            m_guides.DrawInverted(pDC);
        }
        break;
    case SEL_DRAG_LINK_POINT:
        // The line inverted where it lies, and the copy being dragged.
        if (m_pLinkCopy && !m_links.IsEmpty()) {
            DrawInvertedLink(pDC, m_links.GetHead());
            DrawInvertedLink(pDC, m_pLinkCopy.get());
        }
        break;
    case SEL_DRAG_FREELINE_POINT:
        if (m_pFreeLineCopy && !m_freeLines.IsEmpty()) {
            DrawInvertedFreeLine(pDC, m_freeLines.GetHead());
            DrawInvertedFreeLine(pDC, m_pFreeLineCopy.get());
        }
        break;
    case SEL_BAND:
        // Empty, and so invisible, outside a drag.
        DrawInvertedRect(pDC, m_rcBand);
        break;
    default:
        break;
    }
}

// Empties the lists only; the elements stay in the document, and drag state and screen are left to
// the caller.
void CSelectMode::ClearSelection() {
    m_icons.RemoveAll();
    m_links.RemoveAll();
    m_comments.RemoveAll();
    m_freeLines.RemoveAll();
}

BOOL CSelectMode::HasSelection() const {
    return ElementCount() > 0 ? TRUE : FALSE;
}

BOOL CSelectMode::IsMultipleSelection() const {
    return ElementCount() > 1 ? TRUE : FALSE;
}

BOOL CSelectMode::CanAlign() const {
    return m_icons.GetCount() + m_comments.GetCount() > 1 ? TRUE : FALSE;
}

// The tail is the icon added last, from which the view's Tab key goes on to the next one.
CClassIcon* CSelectMode::GetLastSelectedIcon() const {
    return m_icons.IsEmpty() ? nullptr : m_icons.GetTail();
}

CRect CSelectMode::GetSelectionBounds() const {
    return GetDocument()->GetBoundingRect(&m_icons, &m_comments, &m_links, &m_freeLines);
}

CRect CSelectMode::GetIconCommentBounds() const {
    return GetDocument()->GetBoundingRect(&m_icons, &m_comments, nullptr, nullptr);
}

void CSelectMode::AddElements(const CIconList& icons, const CLinkList& links,
                              const CCommentList& comments, const CFreeLineList& freeLines) {
    m_icons.AddTail(icons);
    m_links.AddTail(links);
    m_comments.AddTail(comments);
    m_freeLines.AddTail(freeLines);
}

// Appends pointers to the selected elements, not clones, so the lists must not outlive the
// elements.
void CSelectMode::CopySelection(CElementLists* pLists) const {
    pLists->m_icons.AddTail(m_icons);
    pLists->m_comments.AddTail(m_comments);
    pLists->m_freeLines.AddTail(m_freeLines);
    // A link goes along only with both of its icons, so that a paste never holds a link to an
    // icon it does not have.
    for (POSITION pos = m_links.GetHeadPosition(); pos;) {
        CLinkLine* pLink = m_links.GetNext(pos);
        // With icons A and B selected along with links A-B and B-C, only A-B is taken. A link from
        // an icon to itself passes both tests with that one icon.
        if (m_icons.Find(pLink->m_endA.m_pIcon) && m_icons.Find(pLink->m_endB.m_pIcon)) {
            pLists->m_links.AddTail(pLink);
        }
    }
}

void CSelectMode::SetFillColor(COLORREF crColor) {
    GetDocument()->SetFillColor(crColor, m_icons, m_comments);
}

void CSelectMode::SetTextColor(COLORREF crColor) {
    GetDocument()->SetTextColor(crColor, m_icons, m_comments);
}

BOOL CSelectMode::CanSpaceEvenly() const {
    return m_icons.GetCount() >= 3 ? TRUE : FALSE;
}

void CSelectMode::SpaceEvenly(BOOL bHorizontal) {
    GetDocument()->SpaceEvenly(bHorizontal, m_icons);
}

// The edge comes from the bounds of all selected icons and texts before the document is called:
// left sides at 20, 35 and 50 give 20. Selected lines do not influence it. The other three
// commands work alike with their own side.
void CSelectMode::AlignLeft() {
    GetDocument()->AlignLeft(GetIconCommentBounds().left, m_icons, m_comments);
}

void CSelectMode::AlignRight() {
    GetDocument()->AlignRight(GetIconCommentBounds().right, m_icons, m_comments);
}

void CSelectMode::AlignTop() {
    GetDocument()->AlignTop(GetIconCommentBounds().top, m_icons, m_comments);
}

void CSelectMode::AlignBottom() {
    GetDocument()->AlignBottom(GetIconCommentBounds().bottom, m_icons, m_comments);
}

// Only icons are counted, so texts or lines selected along with the icon do not matter. A relative
// path is resolved against the process's current directory, not the diagram's folder.
void CSelectMode::OpenRelatedDocument() {
    if (m_icons.GetCount() != 1) {
        return;
    }
    const QString strPath = m_icons.GetHead()->GetRelatedDocument().ToUnicode();
    if (strPath.isEmpty()) {
        return;
    }
    // Handed to the desktop as a URL or a local path, never through a command line; whether
    // it opens is not reported.
    QDesktopServices::openUrl(
        QUrl::fromUserInput(strPath, QDir::currentPath(), QUrl::AssumeLocalFile));
}

// The one count behind HasSelection, IsMultipleSelection and the choice of drag state; a new kind
// of element has to be added here as well as in ClearSelection.
int CSelectMode::ElementCount() const {
    return m_icons.GetCount() + m_links.GetCount() + m_comments.GetCount() + m_freeLines.GetCount();
}
