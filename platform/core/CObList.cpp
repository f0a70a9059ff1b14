#include "core/CObList.h"

#include "core/CCatalogue.h"

#include "core/CArchive.h"
#include "core/CException.h"

#include <algorithm>
#include <unordered_set>

void CObList::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(GetCount()));
        for (POSITION pos = GetHeadPosition(); pos;) {
            ar.WriteObject(GetNext(pos));
        }
        return;
    }
    // One element at a time: the count comes from the data and is never trusted for memory.
    for (DWORD n = ar.ReadCount(); n > 0; --n) {
        AddTail(ar.ReadObject(nullptr));
    }
}

void CObList::Serialize(CArchive& ar, const CRuntimeClass* pClass) {
    if (ar.IsStoring()) {
        Serialize(ar);
        return;
    }
    std::unordered_set<const CObject*> seen;
    const DWORD nCount = ar.ReadCount();
    // The count is the data's: room for a bounded number only, so a lying count costs little.
    seen.reserve(std::min<std::size_t>(nCount, 1 << 16));
    for (DWORD n = nCount; n > 0; --n) {
        CObject* pObj = ar.ReadObject(pClass);
        if (!pObj) {
            throw CArchiveException(CArchiveException::badIndex, Tr("archive.listNull"));
        }
        if (!seen.insert(pObj).second) {
            throw CArchiveException(CArchiveException::badIndex, Tr("archive.listTwice"));
        }
        AddTail(pObj);
    }
}
