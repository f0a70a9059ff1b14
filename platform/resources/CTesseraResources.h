#pragma once

#include "framework/CResources.h"

// The editor's resources: its string table (a command's string is its status-bar prompt, a
// newline and its tooltip), menus 128 and 129, accelerator table 128, toolbars 128, 142 and
// 144, the toolbar images and the icons.
class CTesseraResources : public CResourceTable {
public:
    static constexpr int BUTTON_WIDTH = 16;
    static constexpr int BUTTON_HEIGHT = 15;

    static const CTesseraResources& Instance();

    QString LoadString(UINT nID) const override;
    const std::vector<CMenuItem>* GetMenu(UINT nID) const override;
    std::vector<UINT> GetMenuIds() const override;
    const std::vector<CAccelerator>* GetAccelerators(UINT nID) const override;
    const std::vector<UINT>* GetToolBar(UINT nID) const override;
    QImage GetToolBarImage(UINT nCmdID) const override;
    QSize GetToolBarButtonSize() const override;
    QIcon GetToolBarIcon(UINT nCmdID) const override;
    QIcon GetIcon(UINT nID) const override;
    QString GetClipboardFormatName() const override;

    // Other instances and other programs see the clipboard format under this name.
    static constexpr const char* CLIPBOARD_FORMAT = "Tessera";
};
