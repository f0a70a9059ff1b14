/*
 * Gives the framework one global point of access to the program's strings, menus, accelerators,
 * toolbars and icons. The static lookups forward to the installed table and return an empty or
 * null result without one, apart from the button size, which has a fallback. Menus are built
 * recursively from the table's item trees, with the command actions taken from the owning frame.
 */
#include "framework/CResources.h"

#include "core/CCatalogue.h"
#include "framework/CFrameWnd.h"

#include <QAction>
#include <QMenu>
#include <QPixmap>

namespace {

// Returns a reference to the static pointer, so that SetTable can assign through it. The table is
// not owned here and must outlive every lookup.
const CResourceTable*& Table() {
    static const CResourceTable* pTable = nullptr;
    return pTable;
}

// Searches depth first, and the first match wins. A popup is only descended into, so its own nID
// is never compared. The result points into the caller's vector.
const CMenuItem* FindItem(const std::vector<CMenuItem>& items, UINT nID) {
    for (const CMenuItem& item : items) {
        if (item.IsPopup()) {
            if (const CMenuItem* pFound = FindItem(item.items, nID)) {
                return pFound;
            }
        } else if (!item.IsSeparator() && item.nID == nID) {
            return &item;
        }
    }
    return nullptr;
}

} // namespace

QString CMenuItem::Text() const {
    return Tr(pszTextId);
}

QIcon CResourceTable::GetToolBarIcon(UINT nCmdID) const {
    return QIcon(QPixmap::fromImage(GetToolBarImage(nCmdID)));
}

void CResources::SetTable(const CResourceTable* pTable) {
    Table() = pTable;
}

const CResourceTable* CResources::GetTable() {
    return Table();
}

QString CResources::LoadString(UINT nID) {
    return Table() ? Table()->LoadString(nID) : QString();
}

const std::vector<CMenuItem>* CResources::GetMenu(UINT nID) {
    return Table() ? Table()->GetMenu(nID) : nullptr;
}

QString CResources::FindMenuItemText(UINT nID) {
    if (!Table()) {
        return QString();
    }
    for (UINT nMenu : Table()->GetMenuIds()) {
        if (const std::vector<CMenuItem>* pMenu = GetMenu(nMenu)) {
            if (const CMenuItem* pItem = FindItem(*pMenu, nID)) {
                return pItem->Text();
            }
        }
    }
    return QString();
}

// Each submenu has the menu above it as parent and is deleted with it. The actions are the frame's
// own and are only added. Without an owner the commands are left out, and only popups and
// separators appear.
QMenu* CResources::BuildMenu(const CMenuItem& popup, CFrameWnd* pOwner, QWidget* pParent) {
    auto* pMenu = new QMenu(popup.Text(), pParent);
    if (pOwner) {
        pOwner->PrepareMenu(pMenu);
    }
    for (const CMenuItem& item : popup.items) {
        if (item.IsPopup()) {
            pMenu->addMenu(BuildMenu(item, pOwner, pMenu));
        } else if (item.IsSeparator()) {
            pMenu->addSeparator();
        } else if (pOwner) {
            pMenu->addAction(pOwner->GetCommandAction(item.nID));
        }
    }
    return pMenu;
}

const std::vector<CAccelerator>* CResources::GetAccelerators(UINT nID) {
    return Table() ? Table()->GetAccelerators(nID) : nullptr;
}

const std::vector<UINT>* CResources::GetToolBar(UINT nID) {
    return Table() ? Table()->GetToolBar(nID) : nullptr;
}

QImage CResources::GetToolBarImage(UINT nCmdID) {
    return Table() ? Table()->GetToolBarImage(nCmdID) : QImage();
}

QSize CResources::GetToolBarButtonSize() {
    return Table() ? Table()->GetToolBarButtonSize() : QSize(16, 15);
}

QIcon CResources::GetToolBarIcon(UINT nCmdID) {
    return Table() ? Table()->GetToolBarIcon(nCmdID) : QIcon();
}

QIcon CResources::GetIcon(UINT nID) {
    return Table() ? Table()->GetIcon(nID) : QIcon();
}

QString CResources::GetClipboardFormatName() {
    return Table() ? Table()->GetClipboardFormatName() : QString();
}
