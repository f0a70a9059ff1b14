#pragma once

#include "elements/IconKinds.h"
#include "view/CAddIconMode.h"

// The icon tool fixed to one kind, with the name and compartment switch of the kind's row in
// the kind table. The single-kind tools are rows of it, not classes of their own.
template <IconKind KIND> class CAddKindMode : public CAddIconMode {
public:
    CAddKindMode() : CAddIconMode(KIND) {}
};

using CAddNoteMode = CAddKindMode<ICON_NOTE>;
using CAddPackageMode = CAddKindMode<ICON_PACKAGE>;
using CAddUseCaseMode = CAddKindMode<ICON_USECASE>;
using CAddObjectMode = CAddKindMode<ICON_OBJECT>;
