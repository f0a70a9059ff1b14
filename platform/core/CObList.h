#pragma once

#include "core/CList.h"
#include "core/CObject.h"

// A list of object pointers; serializes as a count followed by object references.
class CObList : public CList<CObject*> {
public:
    // Loading appends to the list whatever the references hold, null included.
    void Serialize(CArchive& ar);
    // Loading accepts only distinct, non-null elements of pClass (or a class derived from it):
    // anything else raises a CArchiveException, so a list never holds what its owner could not
    // work with or would delete twice.
    void Serialize(CArchive& ar, const CRuntimeClass* pClass);
};

// A list of pointers to one element class. The list does not own its elements.
template <class TYPE> class CTypedPtrList : public CObList {
public:
    TYPE GetHead() const { return static_cast<TYPE>(CObList::GetHead()); }
    TYPE GetTail() const { return static_cast<TYPE>(CObList::GetTail()); }
    TYPE GetNext(POSITION& pos) const { return static_cast<TYPE>(CObList::GetNext(pos)); }
    TYPE GetPrev(POSITION& pos) const { return static_cast<TYPE>(CObList::GetPrev(pos)); }
    TYPE GetAt(POSITION pos) const { return static_cast<TYPE>(CObList::GetAt(pos)); }
    TYPE RemoveHead() { return static_cast<TYPE>(CObList::RemoveHead()); }
    TYPE RemoveTail() { return static_cast<TYPE>(CObList::RemoveTail()); }
};
