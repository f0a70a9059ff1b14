#pragma once

#include "core/CObject.h"
#include "core/CRect.h"
#include "core/CString.h"
#include "core/Types.h"

#include <cstddef>
#include <type_traits>
#include <unordered_map>
#include <vector>

class CFile;

// The object archive of the file format: little-endian values, prefixed strings, counts and
// object references numbered by one counter per archive. Malformed data raises a
// CArchiveException that says why; nothing is read past the data.
class CArchive {
public:
    enum Mode { store = 0, load = 1 };

    CArchive(CFile* pFile, Mode nMode);
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;
    ~CArchive() = default;

    bool IsLoading() const { return m_nMode == load; }
    bool IsStoring() const { return m_nMode == store; }
    CFile* GetFile() const { return m_pFile; }

    // Writes go straight to the file, so there is never anything to flush; Close only ends the
    // archive's use (any later read or write raises).
    void Flush() {}
    void Close() { m_bClosed = true; }

    void Write(const void* pBuf, std::size_t nCount);
    // Reads exactly nCount bytes or raises endOfFile.
    void Read(void* pBuf, std::size_t nCount);
    std::size_t BytesRemaining() const;
    // A document has no trailer, so bytes after its end mean it is not one (a file of zeros
    // reads as an empty diagram otherwise). nTotalSize, the whole data's, names the offset.
    void CheckEndOfData(std::size_t nTotalSize) const;

    CArchive& operator<<(BYTE b);
    CArchive& operator<<(WORD w);
    CArchive& operator<<(DWORD dw);
    CArchive& operator<<(int n);
    CArchive& operator<<(const CString& str);
    CArchive& operator<<(CPoint pt);
    CArchive& operator<<(const CRect& rc);
    CArchive& operator<<(CSize sz);

    CArchive& operator>>(BYTE& b);
    CArchive& operator>>(WORD& w);
    CArchive& operator>>(DWORD& dw);
    CArchive& operator>>(int& n);
    CArchive& operator>>(CString& str);
    CArchive& operator>>(CPoint& pt);
    CArchive& operator>>(CRect& rc);
    CArchive& operator>>(CSize& sz);

    void WriteCount(DWORD dwCount);
    DWORD ReadCount();

    // A full record the first time an object is written, a back reference afterwards; a null
    // pointer is written as the null reference.
    void WriteObject(const CObject* pObj);
    // Reads any reference form. With pClassRefRequested, an object of another class raises
    // badClass (before anything is created). A null reference returns nullptr.
    CObject* ReadObject(const CRuntimeClass* pClassRefRequested);
    // Reads a reference that must name an object already read in this archive (links name
    // their icons this way); any other form raises.
    CObject* ReadObjectReference(const CRuntimeClass* pClassRefRequested);

    // Every object this archive created while loading, in creation order. After a failed load
    // the caller detaches them from its lists and deletes them with this.
    void DeleteLoadedObjects();
    const std::vector<CObject*>& GetLoadedObjects() const { return m_loadedObjects; }

    void* m_pDocument = nullptr;

private:
    // Tags as read: bit 31 set for a class, otherwise an object index (0 = null). The raw
    // WORD is kept because only WORD 0xFFFF, not a long tag of the same value, opens a class.
    struct CTag {
        WORD wRaw;
        DWORD dwTag;
    };
    CTag ReadTag();
    DWORD ReadStringLength(bool& bUnicode);
    void WriteTag(DWORD nIndex, bool bClass);
    const CRuntimeClass* ReadClassRecord();
    const CRuntimeClass* LoadedClassAt(DWORD nIndex) const;
    CObject* LoadedObjectAt(DWORD nIndex) const;
    DWORD NextIndex();

    template <class T> T ReadLittleEndian();
    template <class T> void WriteLittleEndian(T value);

    void CheckLoading() const;
    void CheckStoring() const;
    [[noreturn]] void ThrowEndOfFile(std::size_t nNeeded) const;

    CFile* m_pFile;
    Mode m_nMode;
    bool m_bClosed = false;
    DWORD m_nMapCount = 1; // index 0 stands for no object

    // Storing: what has been written and under which index.
    std::unordered_map<const CObject*, DWORD> m_storedObjects;
    std::unordered_map<const CRuntimeClass*, DWORD> m_storedClasses;

    // Loading: every index given out, a class or an object (index 0 holds neither).
    struct CLoadEntry {
        const CRuntimeClass* pClass;
        CObject* pObject;
    };
    std::vector<CLoadEntry> m_loadMap;
    std::vector<CObject*> m_loadedObjects;
};

template <class T>
CArchive& operator<<(CArchive& ar, T* pObj) requires std::is_base_of_v<CObject, T> {
    ar.WriteObject(pObj);
    return ar;
}

// Reads an object reference that must be a T (or null).
template <class T>
CArchive& operator>>(CArchive& ar, T*& pObj) requires std::is_base_of_v<CObject, T> {
    pObj = static_cast<T*>(ar.ReadObject(T::GetThisClass()));
    return ar;
}
