/*
 * Holds the registry that maps class names to run-time class records, and answers type questions
 * by following the records' base pointers.
 */
#include "core/CObject.h"

#include <cstring>
#include <vector>

namespace {

std::vector<const CRuntimeClass*>& Registry() {
    // Built on first use, so classes can register during static initialization whatever order the
    // source files are initialized in.
    static std::vector<const CRuntimeClass*> classes;
    return classes;
}

} // namespace

const CRuntimeClass CObject::classCObject = {"CObject", 0xFFFF, nullptr, nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const {
    return &classCObject;
}

void CObject::Serialize(CArchive&) {}

bool CObject::IsKindOf(const CRuntimeClass* pClass) const {
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBase) const {
    // The walk starts at the class itself, so a class counts as derived from itself. A null pBase
    // gives false.
    for (const CRuntimeClass* p = this; p; p = p->m_pBaseClass) {
        if (p == pBase) {
            return true;
        }
    }
    return false;
}

// The name is given by length and needs no terminating zero; case matters. An unregistered name
// gives null.
const CRuntimeClass* CRuntimeClass::FromName(const char* pszName, int nLength) {
    for (const CRuntimeClass* p : Registry()) {
        if (static_cast<int>(std::strlen(p->m_lpszClassName)) == nLength &&
            std::memcmp(p->m_lpszClassName, pszName, static_cast<std::size_t>(nLength)) == 0) {
            return p;
        }
    }
    return nullptr;
}

void CRuntimeClass::Register(const CRuntimeClass* pClass) {
    Registry().push_back(pClass);
}
