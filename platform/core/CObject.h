/*
 * Provides run-time type information and creation by name for serializable classes. DECLARE_SERIAL
 * gives a class its static record and the overrides that return it; IMPLEMENT_SERIAL defines them
 * and registers the record during static initialization. From then on FromName can turn a stored
 * name into a record, and CreateObject into a new object.
 */
#pragma once

class CArchive;
class CObject;

// Run-time class record: name and schema as they appear in archives, and creation by name.
struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_wSchema;
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    // Null for a class without a factory, such as CObject itself. Objects from IMPLEMENT_SERIAL
    // factories come from new, so someone must take over deleting them.
    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
    bool IsDerivedFrom(const CRuntimeClass* pBase) const;

    // Serializable classes announce themselves here; archives find them by name.
    static const CRuntimeClass* FromName(const char* pszName, int nLength);
    // Keeps the pointer, not a copy, so the record must live as long as lookups are made; the
    // macros pass static records.
    static void Register(const CRuntimeClass* pClass);
};

class CObject {
public:
    // Virtual because objects are handed around and deleted as CObject pointers.
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual void Serialize(CArchive& ar);
    bool IsKindOf(const CRuntimeClass* pClass) const;

    static const CRuntimeClass classCObject;
    // The static class record, for templates that cannot spell RUNTIME_CLASS(T).
    static const CRuntimeClass* GetThisClass() { return &classCObject; }

protected:
    CObject() = default;
};

// RUNTIME_CLASS(CFoo) becomes &CFoo::classCFoo, so it works only for classes that declare such a
// record.
#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

// Goes inside the class body. It leaves the access level at public, so members after it need their
// own access label.
#define DECLARE_SERIAL(class_name)                                                                 \
public:                                                                                            \
    static const CRuntimeClass class##class_name;                                                  \
    static const CRuntimeClass* GetThisClass() {                                                   \
        return &class##class_name;                                                                 \
    }                                                                                              \
    const CRuntimeClass* GetRuntimeClass() const override;                                         \
    static CObject* CreateObject();

// Belongs in one source file per class, since it defines the static members. The class needs a
// default constructor, and the base class needs a record of its own. The unused-looking bool
// exists so that its initializer calls Register.
#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)                                     \
    CObject* class_name::CreateObject() {                                                          \
        return new class_name;                                                                     \
    }                                                                                              \
    const CRuntimeClass class_name::class##class_name = {                                          \
        #class_name, wSchema, class_name::CreateObject, RUNTIME_CLASS(base_class_name)};           \
    const CRuntimeClass* class_name::GetRuntimeClass() const {                                     \
        return RUNTIME_CLASS(class_name);                                                          \
    }                                                                                              \
    namespace {                                                                                    \
    const bool s_registered##class_name =                                                          \
        (CRuntimeClass::Register(RUNTIME_CLASS(class_name)), true);                                \
    }
