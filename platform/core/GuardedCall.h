#pragma once

#include "core/CException.h"

#include <new>

// Runs a handler from Qt's event delivery, which no exception may leave: it is reported instead.
template <class F> void GuardedCall(F&& fn) {
    try {
        fn();
    } catch (const CException& e) {
        e.ReportError();
    } catch (const std::bad_alloc&) {
        CMemoryException().ReportError();
    }
}
