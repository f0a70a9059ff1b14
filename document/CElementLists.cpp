/*
 * Writes and reads the four element lists through one routine, SerializeLists, so that Store and
 * Load agree on the format. The lists hold plain pointers, so removing an entry destroys nothing.
 * A load that fails therefore has two things to undo: the entries it appended and the objects the
 * archive created.
 */
#include "document/CElementLists.h"

#include "core/CCatalogue.h"

#include "core/CArchive.h"
#include "core/CException.h"
#include "core/CMemFile.h"
#include "elements/CClassIcon.h"
#include "elements/CComment.h"
#include "elements/CFreeLine.h"
#include "links/CLinkLine.h"

#include <unordered_set>

namespace {

// Compares pointers: each link end must be an icon of this very list, including icons that were
// there before the load. The set spares a walk through all icons for every link.
void CheckLinkIcons(const CIconList& icons, const CLinkList& links) {
    if (links.IsEmpty()) {
        return;
    }
    std::unordered_set<const CObject*> known;
    known.reserve(static_cast<std::size_t>(icons.GetCount()));
    for (POSITION pos = icons.GetHeadPosition(); pos;) {
        known.insert(icons.GetNext(pos));
    }
    for (POSITION pos = links.GetHeadPosition(); pos;) {
        const CLinkLine* pLink = links.GetNext(pos);
        if (!known.count(pLink->m_endA.m_pIcon) || !known.count(pLink->m_endB.m_pIcon)) {
            throw CArchiveException(CArchiveException::badIndex, Tr("format.linkToMissingIcon"));
        }
    }
}

// Everything a load appends lies beyond the counts the lists had before it.
void TrimTo(CObList& list, int nCount) {
    // A list that held 3 elements and grew to 5 before the failure loses its last two.
    while (list.GetCount() > nCount) {
        list.RemoveTail();
    }
}

} // namespace

void CElementLists::SerializeLists(CArchive& ar, CIconList& icons, CLinkList& links,
                                   CCommentList& comments, CFreeLineList& freeLines) {
    if (ar.IsStoring()) {
        icons.Serialize(ar);
        links.Serialize(ar);
        comments.Serialize(ar);
        freeLines.Serialize(ar);
        return;
    }
    // Taken before anything is read, since the lists may already hold elements that a failure must
    // leave alone.
    const int nIcons = icons.GetCount();
    const int nLinks = links.GetCount();
    const int nComments = comments.GetCount();
    const int nFreeLines = freeLines.GetCount();
    try {
        icons.Serialize(ar, RUNTIME_CLASS(CClassIcon));
        links.Serialize(ar, RUNTIME_CLASS(CLinkLine));
        comments.Serialize(ar, RUNTIME_CLASS(CComment));
        freeLines.Serialize(ar, RUNTIME_CLASS(CFreeLine));
        // Runs inside the try block, so a link to a missing icon is undone like a read error.
        CheckLinkIcons(icons, links);
    } catch (...) {
        // Nothing half-read stays behind, in the lists or in memory.
        TrimTo(icons, nIcons);
        TrimTo(links, nLinks);
        TrimTo(comments, nComments);
        TrimTo(freeLines, nFreeLines);
        // Comes after the trimming, so the lists never point at destroyed elements.
        ar.DeleteLoadedObjects();
        throw;
    }
}

void CElementLists::Store(CMemFile* pFile, CTesseraDoc* pDoc) {
    pFile->SeekToBegin();
    CArchive ar(pFile, CArchive::store);
    ar.m_pDocument = pDoc;
    SerializeLists(ar, m_icons, m_links, m_comments, m_freeLines);
    ar.Close();
}

void CElementLists::Load(CMemFile* pFile, CTesseraDoc* pDoc) {
    // Only the pointers go; earlier elements live on with whoever owns them. Starting from empty
    // also means a failed load leaves the lists empty.
    m_icons.RemoveAll();
    m_links.RemoveAll();
    m_comments.RemoveAll();
    m_freeLines.RemoveAll();
    pFile->SeekToBegin();
    CArchive ar(pFile, CArchive::load);
    ar.m_pDocument = pDoc;
    SerializeLists(ar, m_icons, m_links, m_comments, m_freeLines);
    ar.Close();
}

BOOL CElementLists::IsEmpty() const {
    return m_icons.IsEmpty() && m_links.IsEmpty() && m_comments.IsEmpty() && m_freeLines.IsEmpty()
               ? TRUE
               : FALSE;
}
