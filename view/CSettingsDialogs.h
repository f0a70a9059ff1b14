#pragma once

#include "document/CSettingsPrompt.h"

#include <functional>

class CFontDialog;

// The Settings and Font commands' questions as the editor's dialogs.
class CSettingsDialogs : public CSettingsPrompt {
public:
    // Runs the font dialog and answers IDOK or IDCANCEL. Left empty, the dialog runs modally;
    // tests pass their own, since the system's dialog offers only the faces installed.
    using FontRunner = std::function<int(CFontDialog&)>;

    CSettingsDialogs() = default;
    explicit CSettingsDialogs(FontRunner runFont) : m_runFont(std::move(runFont)) {}

    BOOL EditSettings(CSettingsValues& rValues) override;
    BOOL ChooseFont(CString& rstrFaceName, int& rnPointSize) override;

private:
    FontRunner m_runFont;
};
