#pragma once

class CDialog;

// The six end kinds as one radio group in the order of their codes, so the radio index is the
// end kind; the last one, the qualifier, owns the edit beside it.
constexpr int END_KIND_RADIOS = 6;
constexpr int END_KIND_QUALIFIER = 5;

// The group with the ids given in kind order, its first button at (x, y) in dialog units.
void AddEndKindRadios(CDialog* pDlg, const int (&ids)[END_KIND_RADIOS], int x, int y);
