#pragma once

#include "core/CSize.h"
#include "core/CString.h"
#include "document/CElementLists.h"
#include "document/CTesseraDoc.h"
#include "document/CUndoHistory.h"

#include <type_traits>

// What a test sets on a document in place, as the settings and font commands do.
class CTesseraDocTestAccess {
public:
    static void SetCanvasSize(CTesseraDoc& doc, CSize size) { doc.m_sizeCanvas = size; }
    static void SetFontSize(CTesseraDoc& doc, int nTenths) { doc.m_nFontSize = nTenths; }
    static void SetFontName(CTesseraDoc& doc, const CString& strFace) {
        doc.m_strFontName = strFace;
    }
    static CUndoHistory& History(CTesseraDoc& doc) { return doc.m_history; }
};

// Hands elements a test made to the document, as reading a file would; returns the element.
template <class TElement> TElement* Adopt(CTesseraDoc& doc, TElement* pElement) {
    CElementLists lists;
    if constexpr (std::is_same_v<TElement, CClassIcon>) {
        lists.m_icons.AddTail(pElement);
    } else if constexpr (std::is_same_v<TElement, CLinkLine>) {
        lists.m_links.AddTail(pElement);
    } else if constexpr (std::is_same_v<TElement, CComment>) {
        lists.m_comments.AddTail(pElement);
    } else {
        static_assert(std::is_same_v<TElement, CFreeLine>, "an element of a diagram");
        lists.m_freeLines.AddTail(pElement);
    }
    doc.LoadElements(doc.GetCanvasSize(), lists);
    return pElement;
}
