#pragma once

#include "core/CRect.h"
#include "elements/IconKinds.h"

class CIconLayout;
class CIconPaint;
class CIconSpill;

// Which property dialog edits an icon. The view maps each to its dialog class, so that
// elements/ need not know the dialogs.
enum IconDialog {
    ICON_DIALOG_CLASS,
    ICON_DIALOG_PACKAGE,
    ICON_DIALOG_NOTE,
    ICON_DIALOG_OBJECT,
    ICON_DIALOG_STATE,
};

// Which of the document's remembered dialog rectangles that dialog opens at; kinds that share
// a dialog need not share its place.
enum IconDialogPlace {
    ICON_PLACE_CLASS,
    ICON_PLACE_PACKAGE,
    ICON_PLACE_USECASE,
    ICON_PLACE_NOTE,
    ICON_PLACE_OBJECT,
};

// Everything that differs between the kinds of an icon, one row per kind.
struct CIconKind {
    // The row's own kind code, so that the table's order is checked when it compiles.
    int nKind;
    // A new icon's rectangle, relative to the point it is placed at.
    CRect rcCreated;
    // Layout keeps the rectangle's centre and gives it the created size again, so that
    // switching from a larger kind does not shift the symbol; other kinds keep the top-left.
    bool bKeepsCentre;
    // Derives the rectangle's size and the compartment lines from the texts.
    void (*pfnLayout)(CIconLayout& layout);
    // Finds how far the texts painted unclipped reach beyond the rectangle; nullptr when
    // every text is clipped to the shape.
    void (*pfnSpill)(CIconSpill& spill);
    void (*pfnDraw)(CIconPaint& paint);
    IconDialog nDialog;
    IconDialogPlace nDialogPlace;
};

// The row of a kind. Kinds outside the table (never written by us) behave as a class.
const CIconKind& IconKindOf(int nKind);
