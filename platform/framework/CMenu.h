#pragma once

#include "core/Types.h"

#include <memory>
#include <vector>

struct CMenuItem;
class QMenu;
class QWidget;

constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;

// A menu resource loaded for a popup, as the view's context menu uses it: LoadMenu(129),
// GetSubMenu(1), TrackPopupMenu. Its items are the main frame's actions, so a chosen item is
// routed like the same item of the menu bar, and items are enabled by the same updates.
class CMenu {
public:
    CMenu() = default;
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    BOOL LoadMenu(UINT nIDResource);
    void DestroyMenu();
    // The popup at nPos of a loaded menu bar; owned by this menu.
    CMenu* GetSubMenu(int nPos);
    int GetMenuItemCount() const;

    // Shows the popup at screen point (x, y) and returns when it closes; the chosen command
    // goes to the top-level frame of pWnd (the main window). FALSE if nothing could be shown.
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, QWidget* pWnd);
    // The menu TrackPopupMenu shows, updated and ready; the caller owns it.
    QMenu* CreatePopup(QWidget* pWnd) const;

private:
    const std::vector<CMenuItem>* m_pBar = nullptr; // a loaded menu bar
    const CMenuItem* m_pPopup = nullptr;            // a popup
    std::vector<std::unique_ptr<CMenu>> m_subMenus;
};
