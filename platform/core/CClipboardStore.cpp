/*
 * Forwards clipboard calls to the one installed store, held in a shared pointer that this code
 * does not own.
 */
#include "core/CClipboardStore.h"

namespace {
CClipboardStore* s_pStore = nullptr;
} // namespace

void CClipboardStore::Install(CClipboardStore* pStore) {
    s_pStore = pStore;
}

void CClipboardStore::Put(const std::vector<BYTE>& data) {
    if (s_pStore) {
        s_pStore->SetData(data);
    }
}

void CClipboardStore::Put(const std::vector<BYTE>& data, const CClipboardPictures& pictures) {
    if (s_pStore) {
        // Without pictures, the plain call is enough.
        if (pictures.IsEmpty()) {
            s_pStore->SetData(data);
        } else {
            s_pStore->SetDataWithPictures(data, pictures);
        }
    }
}

BOOL CClipboardStore::IsAvailable() {
    return s_pStore && s_pStore->IsFormatAvailable();
}

BOOL CClipboardStore::Take(std::vector<BYTE>& rData) {
    // Cleared here so that rData is empty even when no store is installed.
    rData.clear();
    return s_pStore && s_pStore->GetData(rData);
}
