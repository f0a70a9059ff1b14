#pragma once

#include "core/CException.h"
#include "core/CString.h"
#include "core/Types.h"

class CDialog;
class QWidget;

// One pass of data exchange between a dialog's controls and its members, in either direction.
class CDataExchange {
public:
    // Thrown by Fail once the user was told why; UpdateData catches it.
    struct CFailure : CUserException {};

    CDataExchange(CDialog* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

    // The control nIDC, remembered as the one a later validation refers to. A missing control
    // is a programming error: it is reported and the exchange fails.
    QWidget* PrepareCtrl(int nIDC);
    QWidget* PrepareEditCtrl(int nIDC);
    // Focuses the last prepared control (selecting an edit's text) and ends the exchange.
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    CDialog* m_pDlgWnd;
    int m_idLastControl = 0;
    BOOL m_bEditLastControl = FALSE;
};

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// Decimal, with an optional sign; anything else is refused with a prompt when reading.
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
// Any non-zero value ticks the box; reading gives TRUE or FALSE.
void DDX_Check(CDataExchange* pDX, int nIDC, BOOL& value);
// The index of the selected button in the group that nIDC starts; -1 for none.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
// The combo box's edit text, exactly as the member holds it.
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);

// Binds a control wrapper (anything with GetSafeWidget and Attach) to the control nIDC.
template <class TControl> void DDX_Control(CDataExchange* pDX, int nIDC, TControl& rControl) {
    if (!rControl.GetSafeWidget()) {
        rControl.Attach(pDX->PrepareCtrl(nIDC));
    }
}

// Range check of the value just read; the prompt names the range and the edit keeps the focus.
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
// Writing: the edit refuses typing beyond nChars bytes. Reading: longer text is refused.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
