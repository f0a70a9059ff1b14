/*
 * Shows a popup of a menu resource at a screen point. An object holds either a whole bar, set by
 * LoadMenu, or one popup, set by GetSubMenu; both are borrowed pointers into the resource data,
 * which must outlive it. CreatePopup turns the popup into a QMenu for the owning frame, and
 * TrackPopupMenu runs that and deletes it.
 */
#include "framework/CMenu.h"

#include "framework/CFrameWnd.h"
#include "framework/CResources.h"
#include "framework/CWinApp.h"

#include <QMenu>

CMenu::~CMenu() = default;

BOOL CMenu::LoadMenu(UINT nIDResource) {
    // Deletes the submenus too, so pointers from an earlier GetSubMenu end here.
    DestroyMenu();
    m_pBar = CResources::GetMenu(nIDResource);
    return m_pBar != nullptr;
}

void CMenu::DestroyMenu() {
    m_pBar = nullptr;
    m_pPopup = nullptr;
    m_subMenus.clear();
}

CMenu* CMenu::GetSubMenu(int nPos) {
    const std::vector<CMenuItem>* pItems = m_pBar ? m_pBar : m_pPopup ? &m_pPopup->items : nullptr;
    if (!pItems || nPos < 0 || nPos >= static_cast<int>(pItems->size()) ||
        !(*pItems)[static_cast<std::size_t>(nPos)].IsPopup()) {
        return nullptr;
    }
    // Repeated calls for one position add separate objects, kept until DestroyMenu or destruction.
    auto pSub = std::make_unique<CMenu>();
    pSub->m_pPopup = &(*pItems)[static_cast<std::size_t>(nPos)];
    m_subMenus.push_back(std::move(pSub));
    return m_subMenus.back().get();
}

int CMenu::GetMenuItemCount() const {
    if (m_pBar) {
        return static_cast<int>(m_pBar->size());
    }
    return m_pPopup ? static_cast<int>(m_pPopup->items.size()) : -1;
}

QMenu* CMenu::CreatePopup(QWidget* pWnd) const {
    if (!m_pPopup) {
        return nullptr;
    }
    CFrameWnd* pOwner = nullptr;
    for (QWidget* p = pWnd; p && !pOwner; p = p->parentWidget()) {
        pOwner = dynamic_cast<CFrameWnd*>(p);
    }
    // A null pWnd, or one outside any frame, falls back to the main window.
    if (!pOwner) {
        pOwner = AfxGetMainWnd();
    }
    if (!pOwner) {
        return nullptr;
    }
    pOwner = pOwner->GetTopLevelFrame();
    QMenu* pMenu = CResources::BuildMenu(*m_pPopup, pOwner);
    pOwner->UpdateMenuCmdUI(pMenu);
    return pMenu;
}

BOOL CMenu::TrackPopupMenu(UINT /*nFlags*/, int x, int y, QWidget* pWnd) {
    std::unique_ptr<QMenu> pMenu(CreatePopup(pWnd));
    if (!pMenu) {
        return FALSE;
    }
    // Choosing an item triggers the shared action, which routes the command.
    pMenu->exec(QPoint(x, y));
    return TRUE;
}
