/*
 * Builds the end-kind radio buttons from a fixed table, where row i supplies caption and offsets
 * for ids[i].
 */
#include "dialogs/EndKindRadios.h"

#include "framework/CDialog.h"

void AddEndKindRadios(CDialog* pDlg, const int (&ids)[END_KIND_RADIOS], int x, int y) {
    struct Radio {
        const char* pszText;
        int dx, dy, cx;
    };
    static const Radio kRadios[END_KIND_RADIOS] = {
        {"関連", 0, 0, 35},       {"単方向", 36, 0, 41}, {"集約", 78, 0, 32},
        {"ｺﾝﾎﾟｼﾞｼｮﾝ", 0, 13, 49}, {"汎化", 50, 12, 40},  {"限定子", 0, 26, 41},
    };
    for (int i = 0; i < END_KIND_RADIOS; ++i) {
        const Radio& r = kRadios[i];
        // With x = 10 and y = 20, the fourth button lands at (10, 33).
        pDlg->AddRadioButton(ids[i], r.pszText, x + r.dx, y + r.dy, r.cx, 10, i == 0);
    }
}
