#pragma once

#include "core/Types.h"

class CCmdUI;
class CTesseraDoc;

// Cut, Copy and Paste of diagram elements through the system clipboard, as document commands:
// the selection comes from the document's first view, and the pasted elements go back to it as
// the new selection. The data is the four element lists as a file holds them, without the
// canvas size, so it passes between documents and between running editors.
class CClipboardCommands {
public:
    // The selection to the clipboard; the next paste lands 20 right and 20 down.
    static void OnEditCopy(CTesseraDoc* pDoc);
    // As Copy, then the copied elements (and every link of a copied icon) go, as one step.
    static void OnEditCut(CTesseraDoc* pDoc);
    // The clipboard's elements appended, shifted by a paste offset that grows by 10 with each
    // paste, and selected; one step. Data that does not decode is reported and changes nothing.
    static void OnEditPaste(CTesseraDoc* pDoc);

    // TRUE while the clipboard offers the editor's format: the rule that enables Paste.
    static BOOL CanPaste();
    static void OnUpdateEditPaste(CCmdUI* pCmdUI);
};
