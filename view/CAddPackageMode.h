#pragma once

#include "view/CAddIconMode.h"

// Places one package icon centred on the press.
class CAddPackageMode : public CAddIconMode {
public:
    CAddPackageMode();
};
