/*
 * Holds one row per kind of icon: its created size, its layout, spill and draw functions, and its
 * dialog. Callers get a row from IconKindOf and work through its pointers instead of branching on
 * the kind. The kind code is used directly as the index, so the compile-time checks on the table's
 * length and order are what keep a code matched to its own functions.
 */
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
    // kind, created rectangle, keeps centre, layout, spill, draw, dialog, dialog place
    {ICON_CLASS, BOX_50_30, false, LayoutClass, SpillClass, DrawClass, ICON_DIALOG_CLASS,
     ICON_PLACE_CLASS},
    {ICON_INTERFACE, DOT_20_20, false, LayoutNameOnly, SpillInterface, DrawInterface,
     ICON_DIALOG_CLASS, ICON_PLACE_CLASS},
    // The click lands on the actor's shoulders.
    {ICON_ACTOR, CRect(-20, -30, 20, 50), false, LayoutNameOnly, SpillActor, DrawActor,
     ICON_DIALOG_CLASS, ICON_PLACE_CLASS},
    {ICON_PACKAGE, BOX_50_30, false, LayoutPackage, SpillPackage, DrawPackage, ICON_DIALOG_PACKAGE,
     ICON_PLACE_PACKAGE},
    {ICON_NOTE, BOX_50_30, false, LayoutNote, SpillNote, DrawNote, ICON_DIALOG_NOTE,
     ICON_PLACE_NOTE},
    // The package dialog, at a place of its own; the name is clipped to the ellipse.
    {ICON_USECASE, BOX_50_30, false, LayoutUseCase, nullptr, DrawUseCase, ICON_DIALOG_PACKAGE,
     ICON_PLACE_USECASE},
    {ICON_OBJECT, BOX_50_30, false, LayoutObject, SpillObject, DrawObject, ICON_DIALOG_OBJECT,
     ICON_PLACE_OBJECT},
    // The state symbols share the class dialog's place.
    {ICON_INITIAL, DOT_20_20, false, LayoutNameOnly, nullptr, DrawInitial, ICON_DIALOG_STATE,
     ICON_PLACE_CLASS},
    {ICON_FINAL, DOT_20_20, false, LayoutNameOnly, nullptr, DrawFinal, ICON_DIALOG_STATE,
     ICON_PLACE_CLASS},
    {ICON_STATE, BOX_50_30, false, LayoutState, SpillState, DrawState, ICON_DIALOG_STATE,
     ICON_PLACE_CLASS},
    {ICON_DECISION, DOT_20_20, true, LayoutNameOnly, nullptr, DrawDecision, ICON_DIALOG_STATE,
     ICON_PLACE_CLASS},
    {ICON_SEND, BOX_50_30, false, LayoutSignal, nullptr, DrawSend, ICON_DIALOG_STATE,
     ICON_PLACE_CLASS},
    {ICON_RECEIVE, BOX_50_30, false, LayoutSignal, nullptr, DrawReceive, ICON_DIALOG_STATE,
     ICON_PLACE_CLASS},
    {ICON_FORK_V, CRect(-5, -30, 5, 30), true, LayoutNameOnly, nullptr, DrawForkV,
     ICON_DIALOG_STATE, ICON_PLACE_CLASS},
    {ICON_FORK_H, CRect(-30, -5, 30, 5), true, LayoutNameOnly, nullptr, DrawForkH,
     ICON_DIALOG_STATE, ICON_PLACE_CLASS},
};
// The array takes its length from its rows, so a forgotten or extra row fails here.
static_assert(std::size(ICON_KIND_TABLE) == ICON_KIND_COUNT, "one row per kind");

// Catches what the length check cannot: two rows that have changed places.
constexpr bool RowsInKindOrder() {
    for (int i = 0; i < ICON_KIND_COUNT; ++i) {
        if (ICON_KIND_TABLE[i].nKind != i) {
            return false;
        }
    }
    return true;
}
static_assert(RowsInKindOrder(), "row i is kind i");

} // namespace

const CIconKind& IconKindOf(int nKind) {
    // A code such as -1 or 15 gets row 0, whose nKind then differs from the code passed in. The
    // reference is to a static table and stays valid.
    return ICON_KIND_TABLE[IsIconKind(nKind) ? nKind : ICON_CLASS];
}
