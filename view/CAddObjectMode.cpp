/*
 * The icon tool started with the object kind's table row.
 */
#include "view/CAddObjectMode.h"

CAddObjectMode::CAddObjectMode() : CAddIconMode(ICON_OBJECT) {}
