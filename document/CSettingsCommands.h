#pragma once

#include <functional>

class CFontDialog;
class CTesseraDoc;

// The Settings and Font commands of a document. Both write the settings file, so documents
// created later start from the new values; neither is a history step nor marks the document
// modified.
class CSettingsCommands {
public:
    // Runs the font dialog and answers IDOK or IDCANCEL. Left empty, the dialog runs modally;
    // tests pass their own, since the system's dialog offers only the faces installed.
    using FontRunner = std::function<int(CFontDialog&)>;

    // The undo limit, this document's canvas size (also the default for new documents) and the
    // stereotype names offered by the class dialog.
    static void OnSettings(CTesseraDoc& doc);
    // The face and size every view of this document draws its text with; style, weight and
    // effects chosen in the dialog are dropped.
    static void OnFont(CTesseraDoc& doc, const FontRunner& run = {});
};
