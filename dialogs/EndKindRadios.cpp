/*
 * Creates the end kind buttons from a table of offsets, so one arrangement can be placed anywhere
 * in a dialog.
 */
#include "dialogs/EndKindRadios.h"

#include "core/CCatalogue.h"

#include "framework/CDialog.h"

void AddEndKindRadios(CDialog* pDlg, const int (&ids)[END_KIND_RADIOS], int x, int y) {
    struct Radio {
        const char* pszTextId;
        int dx, dy, cx;
    };
    // Rows pair with ids by index. For x = 10 and y = 20, the fifth button lands at (60, 32).
    static const Radio kRadios[END_KIND_RADIOS] = {
        {"end.association", 0, 0, 35},      {"end.directed", 36, 0, 41},
        {"end.aggregation", 78, 0, 32},     {"end.composition", 0, 13, 49},
        {"end.generalization", 50, 12, 40}, {"end.qualifier", 0, 26, 41},
    };
    for (int i = 0; i < END_KIND_RADIOS; ++i) {
        const Radio& r = kRadios[i];
        pDlg->AddRadioButton(ids[i], Tr(r.pszTextId), x + r.dx, y + r.dy, r.cx, 10, i == 0);
    }
}
