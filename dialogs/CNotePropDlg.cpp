#include "dialogs/CNotePropDlg.h"

#include "dialogs/DialogResources.h"

// A note's text is several lines: the edit scrolls down as it is typed.
CNotePropDlg::CNotePropDlg(QWidget* pParentWnd)
    : CNamePropDlg({IDD_NOTE_PROP, 252, 195, ES_AUTOVSCROLL, false}, pParentWnd) {}
