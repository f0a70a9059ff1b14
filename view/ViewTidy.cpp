// Tidying by hand: the grid, snapping to it and the alignment guides, toggled from the View
// menu for every view at once and remembered per user.

#include "document/CTesseraDoc.h"
#include "framework/CCmdUI.h"
#include "framework/CWinApp.h"
#include "resources/Resource.h"
#include "surface/CDC.h"
#include "surface/CDrawBackEnd.h"
#include "surface/CGdiObject.h"
#include "view/CTesseraView.h"

#include <QApplication>
#include <algorithm>

namespace {

// ProfileFlag and WriteProfileFlag share this section name and the entry names below. Renaming one
// leaves the stored choice behind, and the toggle then reads as off.
const char* const PROFILE_SECTION = "View";
const char* const PROFILE_GRID = "Grid";
const char* const PROFILE_SNAP = "SnapToGrid";
const char* const PROFILE_GUIDES = "Guides";

// Light enough to stay behind every element; the view's own background is white.
constexpr COLORREF GRID_COLOR = RGB(222, 226, 234);
// Measured in screen pixels, not canvas units. GetGridStep thins the lines out until neighbours
// are at least this far apart.
constexpr int GRID_MIN_SCREEN_SPACING = 6;

// Without an application object or a stored entry the answer is FALSE, so all three toggles start
// off. Any nonzero number becomes TRUE, so flags can be compared directly.
BOOL ProfileFlag(const char* pszEntry) {
    const CWinApp* pApp = AfxGetApp();
    return pApp && pApp->GetProfileInt(QLatin1String(PROFILE_SECTION), QLatin1String(pszEntry),
                                       0) != 0
               ? TRUE
               : FALSE;
}

// Without an application object nothing is stored, but the toggle still takes effect in the open
// views.
void WriteProfileFlag(const char* pszEntry, BOOL bOn) {
    if (CWinApp* pApp = AfxGetApp()) {
        // A profile that cannot be written only forgets the toggle at the next start.
        pApp->WriteProfileInt(QLatin1String(PROFILE_SECTION), QLatin1String(pszEntry), bOn ? 1 : 0);
    }
}

} // namespace

void CTesseraView::MapTidyCommands() {
    MapCommand(ID_VIEW_GRID, &CTesseraView::OnViewGrid);
    MapCommand(ID_VIEW_SNAP_TO_GRID, &CTesseraView::OnViewSnapToGrid);
    MapUpdateCommandUI(ID_VIEW_GRID, &CTesseraView::OnUpdateViewGrid);
    MapUpdateCommandUI(ID_VIEW_SNAP_TO_GRID, &CTesseraView::OnUpdateViewSnapToGrid);
    MapCommand(ID_VIEW_GUIDES, &CTesseraView::OnViewGuides);
    MapUpdateCommandUI(ID_VIEW_GUIDES, &CTesseraView::OnUpdateViewGuides);
}

// Goes through SetTidyOptions alone, so loading neither writes the profile back nor touches other
// views.
void CTesseraView::LoadTidyOptions() {
    SetTidyOptions(ProfileFlag(PROFILE_GRID), ProfileFlag(PROFILE_SNAP),
                   ProfileFlag(PROFILE_GUIDES));
}

void CTesseraView::SetTidyOptions(BOOL bGrid, BOOL bSnap, BOOL bGuides) {
    // Must be compared before the member is overwritten. Only a change of the grid asks for a
    // repaint here; snapping and guides leave the picture as it is.
    const bool bRepaint = bGrid != m_bShowGrid;
    m_bShowGrid = bGrid;
    m_snap.SetSnapToGrid(bSnap);
    m_bGuides = bGuides;
    if (bRepaint) {
        Invalidate();
    }
}

// All three flags are stored and passed on together, so the calling view's state wins wherever
// another view differed.
void CTesseraView::ApplyTidyOptionsEverywhere(BOOL bGrid, BOOL bSnap, BOOL bGuides) {
    WriteProfileFlag(PROFILE_GRID, bGrid);
    WriteProfileFlag(PROFILE_SNAP, bSnap);
    WriteProfileFlag(PROFILE_GUIDES, bGuides);
    SetTidyOptions(bGrid, bSnap, bGuides);
    // Walks every widget of the process, so views in other windows follow too. The cast drops
    // widgets that are not views, and this view has been set already.
    for (QWidget* pWidget : QApplication::allWidgets()) {
        if (auto* pView = dynamic_cast<CTesseraView*>(pWidget); pView && pView != this) {
            pView->SetTidyOptions(bGrid, bSnap, bGuides);
        }
    }
}

// Flips one flag from this view's own state and hands the other two over unchanged; the two
// handlers below work the same way.
void CTesseraView::OnViewGrid() {
    ApplyTidyOptionsEverywhere(!m_bShowGrid, m_snap.GetSnapToGrid(), m_bGuides);
}

void CTesseraView::OnViewSnapToGrid() {
    ApplyTidyOptionsEverywhere(m_bShowGrid, !m_snap.GetSnapToGrid(), m_bGuides);
}

void CTesseraView::OnViewGuides() {
    ApplyTidyOptionsEverywhere(m_bShowGrid, m_snap.GetSnapToGrid(), !m_bGuides);
}

void CTesseraView::OnUpdateViewGrid(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_bShowGrid ? 1 : 0);
}

void CTesseraView::OnUpdateViewSnapToGrid(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_snap.GetSnapToGrid() ? 1 : 0);
}

void CTesseraView::OnUpdateViewGuides(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_bGuides ? 1 : 0);
}

// Doubles the grid size until the lines are far enough apart on screen, so each drawn line stays
// on a multiple of the real grid. A size of 10 at 25% gives 250, then 500, both under 600, and
// stops at 40 units, which is 10 pixels. The grid size must be positive, or doubling would never
// end the loop.
int CTesseraView::GetGridStep() const {
    // At least 1, since a zoom of zero would keep the product at zero forever.
    const long long nZoom = std::max(1, GetZoom());
    long long nStep = m_snap.GetGridSize();
    while (nStep * nZoom < GRID_MIN_SCREEN_SPACING * 100LL) {
        nStep *= 2;
    }
    return static_cast<int>(std::min<long long>(nStep, INT_MAX));
}

void CTesseraView::DrawGrid(CDC* pDC) {
    const CTesseraDoc* pDoc = GetDocument();
    const CRect rcDevice = pDC->GetBackEnd()->GetDeviceRect();
    if (!pDoc || rcDevice.IsRectEmpty()) {
        return;
    }
    // Only the lines that cross the part of the canvas on the screen.
    const CPoint ptFrom = pDC->DPtoLP(rcDevice.TopLeft());
    const CPoint ptTo = pDC->DPtoLP(rcDevice.BottomRight());
    const long long nStep = GetGridStep();
    // One spare unit on each side covers rounding in DPtoLP, while the canvas edges still limit
    // the lines.
    const long long left = std::max<long long>(0, ptFrom.x - 1);
    const long long top = std::max<long long>(0, ptFrom.y - 1);
    const long long right = std::min<long long>(pDoc->GetCanvasSize().cx, ptTo.x + 1LL);
    const long long bottom = std::min<long long>(pDoc->GetCanvasSize().cy, ptTo.y + 1LL);
    // The visible part lies wholly off the canvas.
    if (left > right || top > bottom) {
        return;
    }
    CPen pen(PS_SOLID, 1, GRID_COLOR);
    CPen* pOldPen = pDC->SelectObject(&pen);
    // Rounds up to the first multiple of the step, so lines keep their place while scrolling: left
    // 95 with step 40 starts at 120. This relies on left not being negative.
    for (long long x = (left + nStep - 1) / nStep * nStep; x <= right; x += nStep) {
        pDC->MoveTo(static_cast<int>(x), static_cast<int>(top));
        pDC->LineTo(static_cast<int>(x), static_cast<int>(bottom));
    }
    for (long long y = (top + nStep - 1) / nStep * nStep; y <= bottom; y += nStep) {
        pDC->MoveTo(static_cast<int>(left), static_cast<int>(y));
        pDC->LineTo(static_cast<int>(right), static_cast<int>(y));
    }
    // The old pen goes back first, because a GDI pen must not be deleted while it is selected.
    pDC->SelectObject(pOldPen);
    pen.DeleteObject();
}
