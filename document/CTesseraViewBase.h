#pragma once

#include "core/CSize.h"
#include "document/CElementLists.h"

// What the document needs from its views. Views live in a higher layer, so the document
// reaches them through its view list and this interface; the diagram view implements it.
class CTesseraViewBase {
public:
    virtual ~CTesseraViewBase() = default;

    // The selection tool current, nothing selected.
    virtual void ResetToSelection() = 0;
    // The selection tool current with exactly these elements selected.
    virtual void SelectElements(const CIconList& icons, const CLinkList& links,
                                const CCommentList& comments, const CFreeLineList& freeLines) = 0;
    // Fills the staging lists from the selection (links only with both icons selected); does
    // nothing unless the selection tool is current.
    virtual void CopySelection(CElementLists* pLists) = 0;
    // The document's canvas took this size.
    virtual void SetCanvasSize(CSize sizeCanvas) = 0;
};
