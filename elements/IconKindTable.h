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
    IconKind nKind;
    // The catalogue id of what the interface calls the kind (Tr).
    const char* pszTitle;
    // The name and compartment switch of an icon placed by the kind's tool; the name is data,
    // stored as it stands.
    const char* pszDefaultName;
    bool bDefaultShow;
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
    // The kind's button in its dialog's kind group, counted from 0; -1 in a dialog that keeps
    // the kind. A dialog that chooses the kind has a button for every kind it edits.
    int nDialogRadio;
};

const CIconKind& IconKindOf(IconKind kind);

// The kind of button nRadio in dialog nDialog's kind group; nullptr when it has no such button.
const CIconKind* IconKindOfRadio(IconDialog nDialog, int nRadio);

// How many buttons dialog nDialog's kind group has.
int IconKindRadioCount(IconDialog nDialog);
