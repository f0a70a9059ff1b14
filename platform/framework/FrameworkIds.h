#pragma once

// The ids are plain constants, kept in the core so that a document can map its commands.
#include "core/FrameworkIds.h"
