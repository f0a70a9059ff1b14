#pragma once

#include "view/CAddIconMode.h"

// Places one use case icon centred on the press.
class CAddUseCaseMode : public CAddIconMode {
public:
    CAddUseCaseMode();
};
