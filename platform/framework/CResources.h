#pragma once

#include "core/CString.h"
#include "core/Types.h"

#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QSize>
#include <QString>
#include <vector>

class CFrameWnd;
class QMenu;
class QWidget;

// One item of a menu resource: a command (nID, text), a separator (no text) or a popup
// (items). The text is a catalogue id; in the text "&" marks the mnemonic and a tab comes
// before the shortcut text.
struct CMenuItem {
    UINT nID = 0;
    const char* pszTextId = nullptr;
    bool bGrayed = false;
    std::vector<CMenuItem> items;

    QString Text() const;
    bool IsSeparator() const { return pszTextId == nullptr; }
    bool IsPopup() const { return !items.empty(); }
};

struct CAccelerator {
    QKeySequence key;
    UINT nID;
};

// What a program gives the framework as its resources, keyed by id as the framework loads
// them: strings (a command's string is its status-bar prompt, a newline and its tooltip),
// menus, accelerator tables, toolbars with their button images, and icons.
class CResourceTable {
public:
    virtual ~CResourceTable() = default;
    // Empty when there is no such string.
    virtual QString LoadString(UINT nID) const = 0;
    virtual const std::vector<CMenuItem>* GetMenu(UINT nID) const = 0;
    // The menus searched for an item's text, in order.
    virtual std::vector<UINT> GetMenuIds() const = 0;
    virtual const std::vector<CAccelerator>* GetAccelerators(UINT nID) const = 0;
    // Command ids of the buttons in order, 0 for a separator.
    virtual const std::vector<UINT>* GetToolBar(UINT nID) const = 0;
    // A transparent image of the button size; blank for a command without one.
    virtual QImage GetToolBarImage(UINT nCmdID) const = 0;
    virtual QSize GetToolBarButtonSize() const = 0;
    // The button's icon: its image, and where the table has them the same drawing at higher
    // resolutions for screens with more device pixels per pixel.
    virtual QIcon GetToolBarIcon(UINT nCmdID) const;
    virtual QIcon GetIcon(UINT nID) const = 0;
    // The name of the program's private clipboard format.
    virtual QString GetClipboardFormatName() const = 0;
};

// The resources of the running program, as the framework reads them. The application installs
// its table before anything is loaded; without one every lookup finds nothing.
class CResources {
public:
    static void SetTable(const CResourceTable* pTable);
    static const CResourceTable* GetTable();

    static QString LoadString(UINT nID);
    static CString LoadCString(UINT nID) { return CString::FromUnicode(LoadString(nID)); }

    static const std::vector<CMenuItem>* GetMenu(UINT nID);
    // The text of the first menu item with this command, in the table's menus in order.
    static QString FindMenuItemText(UINT nID);
    // A popup with the owner's shared action for every command, so that choosing an item
    // routes it like the menu bar does, and with the owner's menu look (CFrameWnd::PrepareMenu).
    static QMenu* BuildMenu(const CMenuItem& popup, CFrameWnd* pOwner, QWidget* pParent = nullptr);

    static const std::vector<CAccelerator>* GetAccelerators(UINT nID);
    static const std::vector<UINT>* GetToolBar(UINT nID);
    static QImage GetToolBarImage(UINT nCmdID);
    static QSize GetToolBarButtonSize();
    static QIcon GetToolBarIcon(UINT nCmdID);
    static QIcon GetIcon(UINT nID);
    static QString GetClipboardFormatName();
};
