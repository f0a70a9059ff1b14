#pragma once

#include "elements/IconKinds.h"

#include <ostream>

// Test messages name a kind by its stored code.
inline std::ostream& operator<<(std::ostream& os, IconKind nKind) {
    return os << "kind " << IconKindCode(nKind);
}
