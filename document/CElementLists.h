#pragma once

#include "core/CObList.h"
#include "core/CObject.h"
#include "core/Types.h"

class CArchive;
class CClassIcon;
class CComment;
class CFreeLine;
class CLinkLine;
class CMemFile;
class CTesseraDoc;

using CIconList = CTypedPtrList<CClassIcon*>;
using CLinkList = CTypedPtrList<CLinkLine*>;
using CCommentList = CTypedPtrList<CComment*>;
using CFreeLineList = CTypedPtrList<CFreeLine*>;

// Four element lists in file order, staging one clipboard transfer. The lists never own what
// they point at: Copy points at document elements, Paste hands what it read to the document.
class CElementLists : public CObject {
public:
    CElementLists() = default;
    CElementLists(const CElementLists&) = delete;
    CElementLists& operator=(const CElementLists&) = delete;
    ~CElementLists() override = default;

    // Writes the four lists from the start of pFile, without a canvas header.
    void Store(CMemFile* pFile, CTesseraDoc* pDoc);
    // Empties the lists (destroying nothing) and reads them from the start of pFile. The new
    // elements belong to the caller. On a CArchiveException nothing read is kept or leaked.
    void Load(CMemFile* pFile, CTesseraDoc* pDoc);
    BOOL IsEmpty() const;

    // The encoding shared by files, snapshots and the clipboard. Loading appends to the lists
    // and checks every element's class and every link's icons; when it fails, whatever this
    // archive created is taken off the lists and destroyed before the exception goes on.
    static void SerializeLists(CArchive& ar, CIconList& icons, CLinkList& links,
                               CCommentList& comments, CFreeLineList& freeLines);

    CIconList m_icons;
    CLinkList m_links;
    CCommentList m_comments;
    CFreeLineList m_freeLines;
};
