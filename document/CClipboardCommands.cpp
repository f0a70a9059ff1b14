#include "document/CClipboardCommands.h"

#include "document/CElementLists.h"
#include "document/CTesseraDoc.h"
#include "document/CTesseraViewBase.h"
#include "elements/CClassIcon.h"
#include "elements/CComment.h"
#include "elements/CFreeLine.h"
#include "links/CLinkLine.h"
#include "core/CClipboardStore.h"
#include "core/CCmdUI.h"
#include "core/CException.h"
#include "core/CMemFile.h"

#include <new>
#include <utility>

namespace {

constexpr int PASTE_STEP = 10;

// Framework exceptions end the command with their standard report.
template <class F> void Reported(F&& command) {
    try {
        command();
    } catch (const CException& e) {
        e.ReportError();
    } catch (const std::bad_alloc&) {
        CMemoryException().ReportError();
    }
}

// Shared by Copy and Cut: the first view's selection staged and put on the clipboard.
void CopyToClipboard(CTesseraDoc* pDoc, CElementLists& staging) {
    if (CTesseraViewBase* pView = pDoc->GetFirstTesseraView()) {
        pView->CopySelection(&staging);
    }
    CMemFile file;
    staging.Store(&file, pDoc);
    if (file.GetLength() > 0) {
        CClipboardStore::Put(file.GetData());
    }
    pDoc->m_ptPasteOffset = CPoint(PASTE_STEP, PASTE_STEP);
}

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

// The staged elements become the document's, in the stacking order of the lists. Should a
// list node fail to allocate, what was not handed over is destroyed, not leaked.
void AdoptStaged(CTesseraDoc* pDoc, const CElementLists& staging) {
    const CPoint ptOffset = pDoc->m_ptPasteOffset;
    int nIcons = 0;
    int nComments = 0;
    int nLinks = 0;
    int nFreeLines = 0;
    try {
        AppendShifted(staging.m_icons, pDoc->m_iconList, ptOffset, nIcons);
        AppendShifted(staging.m_comments, pDoc->m_commentList, ptOffset, nComments);
        AppendShifted(staging.m_links, pDoc->m_linkList, ptOffset, nLinks);
        AppendShifted(staging.m_freeLines, pDoc->m_freeLineList, ptOffset, nFreeLines);
    } catch (...) {
        DestroyAfter(staging.m_freeLines, nFreeLines);
        DestroyAfter(staging.m_links, nLinks);
        DestroyAfter(staging.m_comments, nComments);
        DestroyAfter(staging.m_icons, nIcons);
        throw;
    }
}

} // namespace

void CClipboardCommands::OnEditCopy(CTesseraDoc* pDoc) {
    Reported([&] {
        CElementLists staging;
        CopyToClipboard(pDoc, staging);
    });
}

void CClipboardCommands::OnEditCut(CTesseraDoc* pDoc) {
    Reported([&] {
        pDoc->m_history.EnsureBaseline();
        CElementLists staging;
        CopyToClipboard(pDoc, staging);
        // The one history step; links of a deleted icon go with it, copied or not.
        pDoc->DeleteElements(staging.m_icons, staging.m_links, staging.m_comments,
                             staging.m_freeLines);
    });
}

void CClipboardCommands::OnEditPaste(CTesseraDoc* pDoc) {
    Reported([&] {
        pDoc->m_history.EnsureBaseline();
        std::vector<BYTE> data;
        if (!CClipboardStore::Take(data)) {
            return;
        }
        CMemFile file(std::move(data));
        CElementLists staging;
        // A failed load keeps nothing it read; the exception is the report.
        staging.Load(&file, pDoc);
        if (staging.IsEmpty()) {
            return;
        }
        pDoc->m_ptPasteOffset.x += PASTE_STEP;
        pDoc->m_ptPasteOffset.y += PASTE_STEP;
        AdoptStaged(pDoc, staging);
        if (CTesseraViewBase* pView = pDoc->GetFirstTesseraView()) {
            pView->SelectElements(staging.m_icons, staging.m_links, staging.m_comments,
                                  staging.m_freeLines);
        }
        pDoc->m_history.Record();
        pDoc->SetModifiedFlag(TRUE);
        pDoc->UpdateAllViews(nullptr);
    });
}

BOOL CClipboardCommands::CanPaste() {
    return CClipboardStore::IsAvailable();
}

void CClipboardCommands::OnUpdateEditPaste(CCmdUI* pCmdUI) {
    pCmdUI->Enable(CanPaste());
}
