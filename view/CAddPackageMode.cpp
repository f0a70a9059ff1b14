/*
 * The icon tool started with the package kind's table row.
 */
#include "view/CAddPackageMode.h"

CAddPackageMode::CAddPackageMode() : CAddIconMode(ICON_PACKAGE) {}
