#pragma once

#include "core/CException.h"
#include "core/ErrorReport.h"
#include <new>

// Runs a handler from Qt's event delivery, which no exception may leave: it is reported instead.
// Returns whether fn ran to its end.
template <class F> bool GuardedCall(F&& fn) {
    try {
        fn();
        return true;
    } catch (...) {
        ReportCurrentException();
        return false;
    }
}
