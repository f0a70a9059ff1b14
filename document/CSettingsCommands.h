#pragma once

class CSettingsPrompt;
class CTesseraDoc;

// The Settings and Font commands of a document. Both write the settings file, so documents
// created later start from the new values; neither is a history step nor marks the document
// modified.
class CSettingsCommands {
public:
    // The undo limit, this document's canvas size (also the default for new documents) and the
    // stereotype names offered by the class dialog.
    static void OnSettings(CTesseraDoc& doc, CSettingsPrompt& prompt);
    // The face and size every view of this document draws its text with; style, weight and
    // effects chosen in the dialog are dropped.
    static void OnFont(CTesseraDoc& doc, CSettingsPrompt& prompt);
};
