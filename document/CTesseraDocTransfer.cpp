// The document's transfer steps: Copy, Cut and Paste of staged element lists. The clipboard
// commands only move bytes; what the lists and the history go through is decided here.
#include "document/CTesseraDoc.h"

#include "core/GuardedCall.h"
#include "document/CTesseraViewBase.h"
#include "elements/CClassIcon.h"
#include "elements/CComment.h"
#include "elements/CFreeLine.h"
#include "links/CLinkLine.h"

namespace {

constexpr int PASTE_STEP = 10;

template <class TList>
void AppendShifted(const TList& staged, TList& target, CPoint ptOffset, int& rnDone) {
    for (POSITION pos = staged.GetHeadPosition(); pos;) {
        auto* pElement = staged.GetNext(pos);
        pElement->Offset(ptOffset.x, ptOffset.y);
        target.AddTail(pElement);
        ++rnDone;
    }
}

// Elements past the first nKept were never handed to the document.
template <class TList> void DestroyAfter(const TList& staged, int nKept) {
    int n = 0;
    for (POSITION pos = staged.GetHeadPosition(); pos; ++n) {
        auto* pElement = staged.GetNext(pos);
        if (n >= nKept) {
            delete pElement;
        }
    }
}

} // namespace

void CTesseraDoc::StageSelection(CElementLists& staging, const CPublishStaged& pfnPublish) {
    if (CTesseraViewBase* pView = GetFirstTesseraView()) {
        pView->CopySelection(&staging);
    }
    pfnPublish(staging);
    m_ptPasteOffset = CPoint(PASTE_STEP, PASTE_STEP);
}

void CTesseraDoc::CopyElements(const CPublishStaged& pfnPublish) {
    GuardedCall([&] {
        CElementLists staging;
        StageSelection(staging, pfnPublish);
    });
}

void CTesseraDoc::CutElements(const CPublishStaged& pfnPublish) {
    GuardedCall([&] {
        m_history.EnsureBaseline();
        CElementLists staging;
        StageSelection(staging, pfnPublish);
        // The one history step; links of a deleted icon go with it, copied or not.
        DeleteElements(staging.m_icons, staging.m_links, staging.m_comments, staging.m_freeLines);
    });
}

void CTesseraDoc::PasteElements(const CLoadStaged& pfnLoad) {
    GuardedCall([&] {
        m_history.EnsureBaseline();
        CElementLists staging;
        pfnLoad(staging);
        if (staging.IsEmpty()) {
            return;
        }
        m_ptPasteOffset.x += PASTE_STEP;
        m_ptPasteOffset.y += PASTE_STEP;
        AdoptStaged(staging);
        if (CTesseraViewBase* pView = GetFirstTesseraView()) {
            pView->SelectElements(staging.m_icons, staging.m_links, staging.m_comments,
                                  staging.m_freeLines);
        }
        m_history.Record();
        SetModifiedFlag(TRUE);
        UpdateAllViews(nullptr);
    });
}

// The staged elements become the document's, in the stacking order of the lists. Should a
// list node fail to allocate, what was not handed over is destroyed, not leaked.
void CTesseraDoc::AdoptStaged(const CElementLists& staging) {
    const CPoint ptOffset = m_ptPasteOffset;
    int nIcons = 0;
    int nComments = 0;
    int nLinks = 0;
    int nFreeLines = 0;
    try {
        AppendShifted(staging.m_icons, m_iconList, ptOffset, nIcons);
        AppendShifted(staging.m_comments, m_commentList, ptOffset, nComments);
        AppendShifted(staging.m_links, m_linkList, ptOffset, nLinks);
        AppendShifted(staging.m_freeLines, m_freeLineList, ptOffset, nFreeLines);
    } catch (...) {
        DestroyAfter(staging.m_freeLines, nFreeLines);
        DestroyAfter(staging.m_links, nLinks);
        DestroyAfter(staging.m_comments, nComments);
        DestroyAfter(staging.m_icons, nIcons);
        throw;
    }
}
