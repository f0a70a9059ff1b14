/*
 * Supplies the package kind and text; CAddIconMode does the rest.
 */
#include "view/CAddPackageMode.h"

CAddPackageMode::CAddPackageMode() : CAddIconMode(ICON_PACKAGE, CString("package"), FALSE) {}
