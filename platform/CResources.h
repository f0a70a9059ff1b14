#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

#include <QIcon>
#include <QKeySequence>
#include <QString>
#include <vector>

class CFrameWnd;
class QMenu;
class QWidget;

// One item of a menu resource: a command (nID, text), a separator (no text) or a popup
// (items). Texts are UTF-8, "&" marks the mnemonic and a tab comes before the shortcut text.
struct CMenuItem {
    UINT nID = 0;
    const char* pszText = nullptr;
    bool bGrayed = false;
    std::vector<CMenuItem> items;

    bool IsSeparator() const { return pszText == nullptr; }
    bool IsPopup() const { return !items.empty(); }
};

struct CAccelerator {
    QKeySequence key;
    UINT nID;
};

// The program's resources, keyed by id as the framework loads them: the string table (a
// command's string is its status-bar prompt, a newline and its tooltip), menus 128 and 129,
// accelerator table 128, toolbars 128, 142 and 144, and the icons.
class CResources {
public:
    // Empty when there is no such string.
    static QString LoadString(UINT nID);
    static CString LoadCString(UINT nID) { return CString::FromUnicode(LoadString(nID)); }

    static const std::vector<CMenuItem>* GetMenu(UINT nID);
    // The text of the first menu item with this command, in menu 128 and then 129.
    static QString FindMenuItemText(UINT nID);
    // A popup with the owner's shared action for every command, so that choosing an item
    // routes it like the menu bar does, and with the owner's menu look (CFrameWnd::PrepareMenu).
    static QMenu* BuildMenu(const CMenuItem& popup, CFrameWnd* pOwner, QWidget* pParent = nullptr);

    static const std::vector<CAccelerator>* GetAccelerators(UINT nID);
    // Command ids of the buttons in order, 0 for a separator.
    static const std::vector<UINT>* GetToolBar(UINT nID);
    // 128: the application, 129: the document.
    static QIcon GetIcon(UINT nID);
};
