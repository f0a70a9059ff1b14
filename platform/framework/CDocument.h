#pragma once

// The document lives in the core; its window services come from CFrameworkDocumentHost.
#include "core/CDocument.h"
