#include "view/CTesseraView.h"

#include "core/CCatalogue.h"

#include "core/VirtualKeys.h"
#include "document/CTesseraDoc.h"
#include "document/Settings.h"
#include "elements/CClassIcon.h"
#include "elements/CComment.h"
#include "elements/CFreeLine.h"
#include "framework/CClientDC.h"
#include "framework/CFrameWnd.h"
#include "framework/CResources.h"
#include "framework/CWinApp.h"
#include "links/CLinkLine.h"
#include "resources/Resource.h"

#include <QMenu>
#include <QPoint>
#include <algorithm>
#include <climits>
#include <memory>

namespace {

int ClampToInt(long long n) {
    return static_cast<int>(std::clamp<long long>(n, INT_MIN, INT_MAX));
}

} // namespace

// The client surface the tools get: scrolled, and with the document's font as a repaint has
// it, so that feedback drawn now and the same feedback drawn again by a repaint cover the same
// pixels, qualifier boxes included.
class CTesseraView::CToolDC : public CClientDC {
public:
    explicit CToolDC(CTesseraView* pView) : CClientDC(pView) {
        pView->OnPrepareDC(this);
        const CTesseraDoc* pDoc = pView->GetDocument();
        m_font.CreatePointFont(pDoc->GetFontSize(), pDoc->GetFontName(), this);
        SelectObject(&m_font);
        SetMeasureCache(&pView->m_measureCache);
    }
    ~CToolDC() override { SetMeasureCache(nullptr); }
    CToolDC(const CToolDC&) = delete;
    CToolDC& operator=(const CToolDC&) = delete;

private:
    CFont m_font;
};

CTesseraView::CTesseraView(QWidget* pParent) : CScrollView(pParent) {
    for (CEditMode* pMode : std::initializer_list<CEditMode*>{
             &m_selectMode, &m_addIconMode, &m_addLinkMode, &m_addCommentMode, &m_addPackageMode,
             &m_addNoteMode, &m_addFreeLineMode, &m_addUseCaseMode, &m_addObjectMode}) {
        pMode->m_pView = this;
    }
    m_bButtonDown = FALSE;
    MapCommands();
    MapZoomCommands();
    MapOutputCommands();
    MapTidyCommands();
    LoadTidyOptions();
    ResetToSelection();
}

CTesseraView::~CTesseraView() = default;

CTesseraDoc* CTesseraView::GetDocument() const {
    return static_cast<CTesseraDoc*>(CView::GetDocument());
}

void CTesseraView::OnInitialUpdate() {
    CScrollView::OnInitialUpdate();
    if (CTesseraDoc* pDoc = GetDocument()) {
        SetCanvasSize(pDoc->GetCanvasSize());
        m_snap.SetGridSize(ReadGridSize(pDoc->GetIniPath()));
    }
}

// One page of the scroll bar is what the window shows, so that nothing is skipped.
void CTesseraView::SetCanvasSize(CSize sizeCanvas) {
    SetScrollSizes(MM_TEXT, sizeCanvas, sizeVisible, sizeVisible);
    UpdateReach();
}

void CTesseraView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
    CScrollView::OnUpdate(pSender, lHint, pHint);
    UpdateReach();
}

// Pasted or dragged past the edge, elements stay where scrolling reaches them; the canvas and
// its boundary stay where the document has them.
void CTesseraView::UpdateReach() {
    CTesseraDoc* pDoc = GetDocument();
    if (!pDoc) {
        return;
    }
    // The union of the elements' bounds; any coordinate may be negative.
    bool bElements = false;
    CRect rcAll;
    auto fold = [&](const CRect& rc) {
        if (!bElements) {
            rcAll = rc;
            bElements = true;
            return;
        }
        rcAll = CRect(std::min(rcAll.left, rc.left), std::min(rcAll.top, rc.top),
                      std::max(rcAll.right, rc.right), std::max(rcAll.bottom, rc.bottom));
    };
    for (POSITION pos = pDoc->GetIconList().GetHeadPosition(); pos;) {
        fold(pDoc->GetIconList().GetNext(pos)->GetRect());
    }
    for (POSITION pos = pDoc->GetCommentList().GetHeadPosition(); pos;) {
        fold(pDoc->GetCommentList().GetNext(pos)->GetRect());
    }
    for (POSITION pos = pDoc->GetLinkList().GetHeadPosition(); pos;) {
        fold(pDoc->GetLinkList().GetNext(pos)->GetBounds());
    }
    for (POSITION pos = pDoc->GetFreeLineList().GetHeadPosition(); pos;) {
        fold(pDoc->GetFreeLineList().GetNext(pos)->GetBounds());
    }
    const long long cx = pDoc->GetCanvasSize().cx;
    const long long cy = pDoc->GetCanvasSize().cy;
    const bool bOutside =
        bElements && (rcAll.left < 0 || rcAll.top < 0 || rcAll.right > cx || rcAll.bottom > cy);
    CRect rcReach;
    if (bOutside) {
        // Room for the selection marks and for what elements paint beyond their bounds, on
        // the sides where they leave the canvas.
        constexpr long long MARGIN = 16;
        auto edge = [](long long n) {
            return static_cast<int>(std::clamp<long long>(n, INT_MIN / 2, INT_MAX / 2));
        };
        rcReach = CRect(edge(rcAll.left < 0 ? rcAll.left - MARGIN : 0),
                        edge(rcAll.top < 0 ? rcAll.top - MARGIN : 0),
                        edge(rcAll.right > cx ? rcAll.right + MARGIN : cx),
                        edge(rcAll.bottom > cy ? rcAll.bottom + MARGIN : cy));
    }
    SetScrollReach(rcReach);
    m_bOutsideCanvas = bOutside;
    NotePrompt();
}

QString CTesseraView::GetIdlePrompt() const {
    if (m_pMode == &m_addFreeLineMode && !m_addFreeLineMode.m_points.IsEmpty()) {
        return Tr("prompt.freeLine");
    }
    if (m_bOutsideCanvas) {
        return Tr("prompt.outsideCanvas");
    }
    return QString();
}

void CTesseraView::NotePrompt() {
    QString strPrompt = GetIdlePrompt();
    if (strPrompt == m_strPrompt) {
        return;
    }
    m_strPrompt = std::move(strPrompt);
    if (CFrameWnd* pMain = AfxGetMainWnd()) {
        pMain->UpdateIdleMessage();
    }
}

void CTesseraView::OnDraw(CDC* pDC) {
    CTesseraDoc* pDoc = GetDocument();
    if (!pDoc) {
        return;
    }
    // The boundary lies one unit outside the canvas; for the largest canvas a file can give,
    // that is the largest coordinate, which no scroll position shows anyway.
    const int xEdge = ClampToInt(static_cast<long long>(pDoc->GetCanvasSize().cx) + 1);
    const int yEdge = ClampToInt(static_cast<long long>(pDoc->GetCanvasSize().cy) + 1);

    pDC->SetMeasureCache(&m_measureCache);
    CPen penDot(PS_DOT, 1, RGB(0, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&penDot);
    // Every element measures and draws its text with the document's font.
    CFont font;
    font.CreatePointFont(pDoc->GetFontSize(), pDoc->GetFontName(), pDC);
    CFont* pOldFont = pDC->SelectObject(&font);

    // Behind everything, and only here: pictures, prints and the clipboard never show it.
    if (m_bShowGrid) {
        DrawGrid(pDC);
    }

    // The canvas boundary, one unit outside the canvas: right and bottom edges only.
    pDC->MoveTo(xEdge, 0);
    pDC->LineTo(xEdge, yEdge);
    pDC->MoveTo(0, yEdge);
    pDC->LineTo(xEdge, yEdge);
    pDC->SelectObject(pOldPen);
    penDot.DeleteObject();

    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CBrush brush(RGB(255, 255, 255));
    pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    const COLORREF crOldText = pDC->SetTextColor(RGB(0, 0, 0));
    const COLORREF crOldBk = pDC->SetBkColor(RGB(255, 255, 255));

    pDoc->DrawAll(pDC);
    m_pMode->OnDraw(pDC);

    pDC->SetTextColor(crOldText);
    pDC->SetBkColor(crOldBk);
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
    pen.DeleteObject();
    brush.DeleteObject();
    pDC->SelectObject(pOldFont);
    font.DeleteObject();
    pDC->SetMeasureCache(nullptr);
}

// Every tool works on the view's document; until the framework attaches one, mouse and key
// messages are dropped.
void CTesseraView::OnLButtonDown(UINT nFlags, CPoint point) {
    if (!GetDocument()) {
        return;
    }
    m_snap.BeginDrag(nFlags);
    {
        CToolDC dc(this);
        const CPoint pt = ClientToLogical(point);
        if (m_pMode->OnLButtonDown(&dc, nFlags, pt.x, pt.y)) {
            // A placing tool is done: the same press selects what it created.
            ResetToSelection();
            m_selectMode.OnLButtonDown(&dc, nFlags, pt.x, pt.y);
        }
    }
    m_bButtonDown = TRUE;
    SetCapture();
    NotePrompt();
}

void CTesseraView::OnLButtonUp(UINT nFlags, CPoint point) {
    if (m_bButtonDown && GetDocument()) {
        m_snap.Track(nFlags);
        CToolDC dc(this);
        const CPoint pt = ClientToLogical(point);
        if (m_pMode->OnLButtonUp(&dc, nFlags, pt.x, pt.y)) {
            ResetToSelection();
        }
    }
    m_bButtonDown = FALSE;
    ReleaseCapture();
    NotePrompt();
}

void CTesseraView::OnMouseMove(UINT nFlags, CPoint point) {
    if (!GetDocument()) {
        return;
    }
    if (m_bButtonDown) {
        m_snap.Track(nFlags);
    } else {
        // The rubber bands of the line tools follow the pointer between presses.
        m_snap.BeginDrag(nFlags);
    }
    CToolDC dc(this);
    const CPoint pt = ClientToLogical(point);
    if (m_pMode->OnMouseMove(&dc, nFlags, pt.x, pt.y, m_bButtonDown)) {
        ResetToSelection();
    }
}

void CTesseraView::OnLButtonDblClk(UINT nFlags, CPoint point) {
    if (!GetDocument()) {
        return;
    }
    CPoint pt;
    m_snap.BeginDrag(nFlags);
    {
        CToolDC dc(this);
        pt = ClientToLogical(point);
        if (m_pMode->OnLButtonDblClk(&dc, nFlags, pt.x, pt.y)) {
            ResetToSelection();
            m_selectMode.OnLButtonDown(&dc, nFlags, pt.x, pt.y);
            return;
        }
    }
    // The surface is closed first, so that the view can repaint behind the dialog.
    EditElementAt(pt.x, pt.y);
}

void CTesseraView::EditElementAt(int x, int y) {
    CTesseraDoc* pDoc = GetDocument();
    if (CComment* pComment = pDoc->CommentAt(x, y)) {
        EditCommentProperties(pComment);
    } else if (CFreeLine* pFreeLine = pDoc->FreeLineAt(x, y, GetHitTolerance())) {
        EditFreeLineProperties(pFreeLine);
    } else if (CLinkLine* pLabelLink = pDoc->LinkLabelAt(x, y)) {
        if (CLinkEnd* pEnd = pLabelLink->HitEndBox(x, y)) {
            EditLinkEnd(pLabelLink, pEnd);
        }
    } else if (CLinkLine* pLink = pDoc->LinkAt(x, y, GetHitTolerance())) {
        EditLinkProperties(pLink);
    } else if (CClassIcon* pIcon = pDoc->IconAt(x, y)) {
        EditIconProperties(pIcon);
    }
}

void CTesseraView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (!GetDocument()) {
        return;
    }
    if (nChar == VK_TAB) {
        SelectNextIcon();
    } else if (nChar == VK_ESCAPE) {
        // Abandons any tool and drag; the repaint takes their feedback away.
        ResetToSelection();
        GetDocument()->UpdateAllViews(nullptr);
    } else if (m_pMode->OnKeyDown(nChar, nRepCnt, nFlags)) {
        ResetToSelection();
    }
    CScrollView::OnKeyDown(nChar, nRepCnt, nFlags);
    NotePrompt();
}

void CTesseraView::OnCancelMode() {
    // A drag whose release goes elsewhere ends as Escape ends it: nothing moves, and the
    // repaint takes its feedback away.
    if (!m_bButtonDown) {
        return;
    }
    m_bButtonDown = FALSE;
    ReleaseCapture();
    if (CTesseraDoc* pDoc = GetDocument()) {
        ResetToSelection();
        pDoc->UpdateAllViews(nullptr);
    }
}

// The context menu's commands act on what was clicked, as in every editor.
void CTesseraView::OnRButtonDown(UINT, CPoint point) {
    if (GetDocument() && IsSelectModeCurrent() && !m_bButtonDown) {
        const CPoint pt = ClientToLogical(point);
        m_selectMode.SelectAloneAt(pt.x, pt.y);
    }
}

void CTesseraView::OnContextMenu(QWidget*, CPoint point) {
    // The edit popup of the document menu; its commands are routed like the menu bar's.
    const std::vector<CMenuItem>* pMenuBar = CResources::GetMenu(IDR_TESSERATYPE);
    CFrameWnd* pOwner = AfxGetMainWnd();
    if (!pMenuBar || pMenuBar->size() < 2 || !pOwner) {
        return;
    }
    std::unique_ptr<QMenu> pPopup(CResources::BuildMenu((*pMenuBar)[1], pOwner));
    pOwner->UpdateMenuCmdUI(pPopup.get());
    pPopup->exec(QPoint(point.x, point.y));
}

// Whenever the tool changes, the old tool's feedback must leave the screen; the next repaint
// shows only what the new tool draws.
void CTesseraView::ResetToSelection() {
    m_pMode = &m_selectMode;
    m_selectMode.Activate();
    Invalidate();
    NotePrompt();
}

void CTesseraView::SelectElements(const CIconList& icons, const CLinkList& links,
                                  const CCommentList& comments, const CFreeLineList& freeLines) {
    m_selectMode.Activate();
    m_selectMode.AddElements(icons, links, comments, freeLines);
    m_pMode = &m_selectMode;
}

void CTesseraView::CopySelection(CElementLists* pLists) {
    if (IsSelectModeCurrent()) {
        m_selectMode.CopySelection(pLists);
    }
}

void CTesseraView::SelectNextIcon() {
    if (!IsSelectModeCurrent()) {
        return;
    }
    CClassIcon* pLast = m_selectMode.GetLastSelectedIcon();
    if (!pLast) {
        return;
    }
    CTesseraDoc* pDoc = GetDocument();
    CClassIcon* pNext = pDoc->NextIcon(pLast);
    if (!pNext) {
        return;
    }
    m_selectMode.Activate();
    m_selectMode.m_icons.AddTail(pNext);
    pDoc->UpdateAllViews(nullptr);
}

void CTesseraView::SetMode(CEditMode* pMode) {
    m_pMode = pMode;
    m_pMode->Activate();
    Invalidate();
    NotePrompt();
}
