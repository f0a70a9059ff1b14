#pragma once

#include "platform/Types.h"

#include <QImage>

// The toolbar button images, our own drawings in the 16 standard colours, one per command.
class CToolBarImages {
public:
    static constexpr int BUTTON_WIDTH = 16;
    static constexpr int BUTTON_HEIGHT = 15;

    // A transparent image of BUTTON_WIDTH x BUTTON_HEIGHT; blank for an unknown command.
    static QImage Draw(UINT nCmdID);
};
