#include "elements/IconKindTable.h"

#include "elements/IconDrawing.h"
#include "elements/IconLayout.h"

#include <iterator>

namespace {

// Offsets from the point of placement: an icon placed at (100, 100) covers 75 to 125 across and 85
// to 115 down.
constexpr CRect BOX_50_30(-25, -15, 25, 15);
// LayoutNameOnly takes the final size from this rectangle too, so it has to agree with the radius
// of 10 in the drawing functions.
constexpr CRect DOT_20_20(-10, -10, 10, 10);

// Indexed by kind code.
constexpr CIconKind ICON_KIND_TABLE[] = {
    // kind, title, default name, default show, created rectangle, keeps centre, layout, spill,
    // draw, dialog, dialog place, radio
    {ICON_CLASS, "kind.class", "class", true, BOX_50_30, false, LayoutClass, SpillClass, DrawClass,
     ICON_DIALOG_CLASS, ICON_PLACE_CLASS, 0},
    {ICON_INTERFACE, "kind.interface", "interface", true, DOT_20_20, false, LayoutNameOnly,
     SpillInterface, DrawInterface, ICON_DIALOG_CLASS, ICON_PLACE_CLASS, 1},
    // The click lands on the actor's shoulders.
    {ICON_ACTOR, "kind.actor", "actor", true, CRect(-20, -30, 20, 50), false, LayoutNameOnly,
     SpillActor, DrawActor, ICON_DIALOG_CLASS, ICON_PLACE_CLASS, 2},
    {ICON_PACKAGE, "kind.package", "package", false, BOX_50_30, false, LayoutPackage, SpillPackage,
     DrawPackage, ICON_DIALOG_PACKAGE, ICON_PLACE_PACKAGE, -1},
    {ICON_NOTE, "kind.note", "note", false, BOX_50_30, false, LayoutNote, SpillNote, DrawNote,
     ICON_DIALOG_NOTE, ICON_PLACE_NOTE, -1},
    // The package dialog, at a place of its own; the name is clipped to the ellipse.
    {ICON_USECASE, "kind.usecase", "usecase", false, BOX_50_30, false, LayoutUseCase, nullptr,
     DrawUseCase, ICON_DIALOG_PACKAGE, ICON_PLACE_USECASE, -1},
    {ICON_OBJECT, "kind.object", "a", false, BOX_50_30, false, LayoutObject, SpillObject,
     DrawObject, ICON_DIALOG_OBJECT, ICON_PLACE_OBJECT, -1},
    // The state symbols share the class dialog's place.
    {ICON_INITIAL, "kind.initialState", "", false, DOT_20_20, false, LayoutNameOnly, nullptr,
     DrawInitial, ICON_DIALOG_STATE, ICON_PLACE_CLASS, 0},
    {ICON_FINAL, "kind.finalState", "", false, DOT_20_20, false, LayoutNameOnly, nullptr, DrawFinal,
     ICON_DIALOG_STATE, ICON_PLACE_CLASS, 1},
    {ICON_STATE, "kind.state", "", false, BOX_50_30, false, LayoutState, SpillState, DrawState,
     ICON_DIALOG_STATE, ICON_PLACE_CLASS, 2},
    {ICON_DECISION, "kind.decision", "", false, DOT_20_20, true, LayoutNameOnly, nullptr,
     DrawDecision, ICON_DIALOG_STATE, ICON_PLACE_CLASS, 3},
    {ICON_SEND, "kind.signalSend", "", false, BOX_50_30, false, LayoutSignal, nullptr, DrawSend,
     ICON_DIALOG_STATE, ICON_PLACE_CLASS, 4},
    {ICON_RECEIVE, "kind.signalReceive", "", false, BOX_50_30, false, LayoutSignal, nullptr,
     DrawReceive, ICON_DIALOG_STATE, ICON_PLACE_CLASS, 5},
    {ICON_FORK_V, "kind.forkVertical", "", false, CRect(-5, -30, 5, 30), true, LayoutNameOnly,
     nullptr, DrawForkV, ICON_DIALOG_STATE, ICON_PLACE_CLASS, 6},
    {ICON_FORK_H, "kind.forkHorizontal", "", false, CRect(-30, -5, 30, 5), true, LayoutNameOnly,
     nullptr, DrawForkH, ICON_DIALOG_STATE, ICON_PLACE_CLASS, 7},
};
// The array takes its length from its rows, so a forgotten or extra row fails here.
static_assert(std::size(ICON_KIND_TABLE) == ICON_KIND_COUNT, "one row per kind");

constexpr bool RowsInKindOrder() {
    for (int i = 0; i < ICON_KIND_COUNT; ++i) {
        if (ICON_KIND_TABLE[i].nKind != IconKindAt(i)) {
            return false;
        }
    }
    return true;
}
static_assert(RowsInKindOrder(), "row i is kind i");

// Whether dialog nDialog chooses the kind: then its buttons are 0, 1, ... without a gap or a
// double, and each of its kinds has one.
constexpr bool RadiosComplete(IconDialog nDialog) {
    int nCount = 0;
    int nSum = 0;
    for (const CIconKind& row : ICON_KIND_TABLE) {
        if (row.nDialog == nDialog) {
            if (row.nDialogRadio < 0) {
                return false;
            }
            ++nCount;
            nSum += row.nDialogRadio;
            for (const CIconKind& other : ICON_KIND_TABLE) {
                if (&other != &row && other.nDialog == nDialog &&
                    other.nDialogRadio == row.nDialogRadio) {
                    return false;
                }
            }
        }
    }
    return nSum == nCount * (nCount - 1) / 2;
}

constexpr bool NoRadios(IconDialog nDialog) {
    for (const CIconKind& row : ICON_KIND_TABLE) {
        if (row.nDialog == nDialog && row.nDialogRadio != -1) {
            return false;
        }
    }
    return true;
}

// The class and state dialogs set the kind from their buttons; the others keep it.
static_assert(RadiosComplete(ICON_DIALOG_CLASS), "a button for each kind of the class dialog");
static_assert(RadiosComplete(ICON_DIALOG_STATE), "a button for each kind of the state dialog");
static_assert(NoRadios(ICON_DIALOG_PACKAGE) && NoRadios(ICON_DIALOG_NOTE) &&
                  NoRadios(ICON_DIALOG_OBJECT),
              "dialogs that keep the kind have no kind buttons");

} // namespace

const CIconKind& IconKindOf(IconKind kind) {
    // A kind comes from a checked code, so the guard only keeps a stray cast in bounds.
    const int nCode = IconKindCode(kind);
    return ICON_KIND_TABLE[IsIconKind(nCode) ? nCode : IconKindCode(ICON_CLASS)];
}

const CIconKind* IconKindOfRadio(IconDialog nDialog, int nRadio) {
    for (const CIconKind& row : ICON_KIND_TABLE) {
        if (row.nDialog == nDialog && row.nDialogRadio == nRadio && nRadio >= 0) {
            return &row;
        }
    }
    return nullptr;
}

int IconKindRadioCount(IconDialog nDialog) {
    int nCount = 0;
    for (const CIconKind& row : ICON_KIND_TABLE) {
        nCount += row.nDialog == nDialog && row.nDialogRadio >= 0 ? 1 : 0;
    }
    return nCount;
}
