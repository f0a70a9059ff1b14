/*
 * Builds a toolbar from a resource's list of command ids, on top of the frame that owns the
 * commands. CreateEx has to come first, since it stores the frame that LoadToolBar asks for
 * actions and the style bits that GetAlignedArea reads. Docking stays forbidden until
 * EnableDocking names the allowed sides.
 */
#include "framework/CToolBar.h"

#include "framework/CFrameWnd.h"
#include "framework/CResources.h"

#include <QAction>

BOOL CToolBar::CreateEx(CFrameWnd* pParentWnd, DWORD /*dwCtrlStyle*/, DWORD dwStyle, UINT nID) {
    if (!pParentWnd) {
        return FALSE;
    }
    m_pFrame = pParentWnd;
    m_nID = nID;
    m_dwStyle = dwStyle;
    setParent(pParentWnd);
    // The bar is already a child of the frame here and counts itself, so the first one is named
    // ToolBar1.
    setObjectName(QStringLiteral("ToolBar%1").arg(pParentWnd->findChildren<CToolBar*>().size()));
    setIconSize(CResources::GetToolBarButtonSize());
    setMovable((dwStyle & CBRS_GRIPPER) != 0);
    setFloatable(true);
    setOrientation((dwStyle & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) ? Qt::Vertical
                                                                    : Qt::Horizontal);
    setAllowedAreas(Qt::NoToolBarArea);
    pParentWnd->AddControlBar(this, nID);
    setVisible((dwStyle & WS_VISIBLE) != 0);
    return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT nIDResource) {
    const std::vector<UINT>* pButtons = CResources::GetToolBar(nIDResource);
    if (!pButtons || !m_pFrame) {
        return FALSE;
    }
    clear();
    for (UINT nID : *pButtons) {
        if (nID == 0) {
            addSeparator();
            continue;
        }
        QAction* pAction = m_pFrame->GetCommandAction(nID);
        // An id without an action ends the load; the old buttons are gone and those added so far
        // stay.
        if (!pAction) {
            return FALSE;
        }
        // The action is shared, so an icon it already has is kept.
        if (pAction->icon().isNull()) {
            pAction->setIcon(CResources::GetToolBarIcon(nID));
        }
        addAction(pAction);
    }
    return TRUE;
}

// Left wins over right and right over bottom; a style with none of the three gives the top.
Qt::ToolBarArea CToolBar::GetAlignedArea() const {
    if (m_dwStyle & CBRS_ALIGN_LEFT) {
        return Qt::LeftToolBarArea;
    }
    if (m_dwStyle & CBRS_ALIGN_RIGHT) {
        return Qt::RightToolBarArea;
    }
    if (m_dwStyle & CBRS_ALIGN_BOTTOM) {
        return Qt::BottomToolBarArea;
    }
    return Qt::TopToolBarArea;
}

void CToolBar::EnableDocking(DWORD dwDockStyle) {
    Qt::ToolBarAreas areas;
    if (dwDockStyle & CBRS_ALIGN_LEFT) {
        areas |= Qt::LeftToolBarArea;
    }
    if (dwDockStyle & CBRS_ALIGN_RIGHT) {
        areas |= Qt::RightToolBarArea;
    }
    if (dwDockStyle & CBRS_ALIGN_TOP) {
        areas |= Qt::TopToolBarArea;
    }
    if (dwDockStyle & CBRS_ALIGN_BOTTOM) {
        areas |= Qt::BottomToolBarArea;
    }
    setAllowedAreas(areas);
}
