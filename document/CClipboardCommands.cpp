#include "document/CClipboardCommands.h"

#include "core/CCatalogue.h"
#include "core/CClipboardStore.h"
#include "core/CCmdUI.h"
#include "core/CDocumentHost.h"
#include "core/CMemFile.h"
#include "core/GuardedCall.h"
#include "document/CClipboardPictureMaker.h"
#include "document/CElementLists.h"
#include "document/CTesseraDoc.h"
#include "document/CTesseraViewBase.h"
#include "elements/CClassIcon.h"
#include "elements/CComment.h"
#include "elements/CFreeLine.h"
#include "links/CLinkLine.h"

#include <utility>
#include <vector>

namespace {

// Shared by Copy and Cut: the staged lists, as a file holds them, put on the clipboard, with
// pictures of them for other programs when they can be made.
CTesseraDoc::CPublishStaged ToClipboard(CTesseraDoc* pDoc) {
    return [pDoc](CElementLists& staging) {
        CMemFile file;
        staging.Store(&file, pDoc);
        if (file.GetLength() > 0) {
            const std::vector<BYTE>& data = file.GetData();
            CClipboardPictures pictures = CClipboardPictureMaker::Make(pDoc, data);
            // Otherwise a paste elsewhere that finds nothing would look like a failed copy.
            if (pictures.IsEmpty() && pictures.m_bSkippedForSize) {
                CDocumentHost::ShowStatusText(Tr("prompt.copyWithoutPicture"));
            }
            CClipboardStore::Put(data, std::move(pictures));
        }
    };
}

} // namespace

void CClipboardCommands::OnEditCopy(CTesseraDoc* pDoc) {
    pDoc->CopyElements(ToClipboard(pDoc));
}

void CClipboardCommands::OnEditCut(CTesseraDoc* pDoc) {
    pDoc->CutElements(ToClipboard(pDoc));
}

void CClipboardCommands::OnEditPaste(CTesseraDoc* pDoc) {
    pDoc->PasteElements([pDoc](CElementLists& staging) {
        std::vector<BYTE> data;
        if (!CClipboardStore::Take(data)) {
            return;
        }
        CMemFile file(std::move(data));
        // A failed load keeps nothing it read; the exception is the report.
        staging.Load(&file, pDoc);
    });
}

BOOL CClipboardCommands::CanPaste() {
    return CClipboardStore::IsAvailable();
}

void CClipboardCommands::OnUpdateEditPaste(CCmdUI* pCmdUI) {
    pCmdUI->Enable(CanPaste());
}
