/*
 * The icon tool started with the use case kind's table row.
 */
#include "view/CAddUseCaseMode.h"

CAddUseCaseMode::CAddUseCaseMode() : CAddIconMode(ICON_USECASE) {}
