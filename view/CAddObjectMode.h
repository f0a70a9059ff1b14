#pragma once

#include "view/CAddIconMode.h"

// Places one object icon centred on the press.
class CAddObjectMode : public CAddIconMode {
public:
    CAddObjectMode();
};
