#pragma once

#include "core/CString.h"
#include "core/CStringList.h"
#include "core/Types.h"

// How the Settings and Font commands ask the user. The document decides what the values mean
// and where they are kept; the view layer shows its dialogs through this.
class CSettingsPrompt {
public:
    struct CSettingsValues {
        BOOL bFinite = FALSE;
        int nUndoMax = 0;
        int nWidth = 0;
        int nHeight = 0;
        CStringList stereotypes;
    };

    virtual ~CSettingsPrompt() = default;

    // Shows the settings with rValues; TRUE when accepted, rValues then holding the new ones.
    virtual BOOL EditSettings(CSettingsValues& rValues) = 0;
    // Offers a font starting from this face and size (tenths of a point); TRUE when accepted,
    // with the chosen face and size.
    virtual BOOL ChooseFont(CString& rstrFaceName, int& rnPointSize) = 0;
};
