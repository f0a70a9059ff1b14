#pragma once

// Command targets live in the core, so that a document needs no window.
#include "core/CCmdTarget.h"
