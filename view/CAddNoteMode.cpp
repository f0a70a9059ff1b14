/*
 * The icon tool started with the note kind's table row.
 */
#include "view/CAddNoteMode.h"

CAddNoteMode::CAddNoteMode() : CAddIconMode(ICON_NOTE) {}
