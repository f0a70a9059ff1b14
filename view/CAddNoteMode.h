#pragma once

#include "view/CAddIconMode.h"

// Places one note icon centred on the press.
class CAddNoteMode : public CAddIconMode {
public:
    CAddNoteMode();
};
