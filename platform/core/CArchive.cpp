/*
 * Reads and writes a binary object stream over a CFile: little-endian numbers, length-prefixed
 * strings, and graphs of CObject-derived objects in which a repeated object is stored as a
 * reference. An archive works in one direction, and using it in the other throws, as do short data
 * and malformed tags. WriteObject and ReadObject mirror each other: classes and objects share one
 * numbering in order of first appearance, and a tag before each object names an index or announces
 * a new class. An object's Serialize calls back into the archive for its members, so nested
 * objects are handled depth first. Loaded objects are also listed in the archive, so that
 * DeleteLoadedObjects can discard them after a failed load.
 */
#include "core/CArchive.h"

#include "core/CCatalogue.h"

#include "core/CException.h"
#include "core/CFile.h"

#include <cstring>
#include <memory>

namespace {

constexpr WORD TAG_NULL = 0x0000;
constexpr WORD TAG_BIG_OBJECT = 0x7FFF; // a DWORD tag follows
// Flag on a class index: 0x8003 means a new object of the class at index 3.
constexpr WORD TAG_CLASS = 0x8000;
// Reads like a reference to class 0x7FFF, which is why WriteTag switches to the long form from
// that index on.
constexpr WORD TAG_NEW_CLASS = 0xFFFF;
// ReadTag moves the short form's flag up to this bit, so readers test one bit for both forms.
constexpr DWORD TAG_BIG_CLASS = 0x80000000;
// Indices must leave bit 31 free for the class flag.
constexpr DWORD INDEX_MAX = 0x7FFFFFFE;
// Class names are read into a 64-byte buffer with room for a terminator.
constexpr WORD CLASS_NAME_MAX = 63;

// In the place of a 16-bit length, says that UTF-16 text follows.
constexpr WORD STRING_UNICODE = 0xFFFE;

QString Hex(DWORD n) {
    return QStringLiteral("0x%1").arg(n, 0, 16);
}

// Class names come from the data; keep the message readable whatever they hold.
QString Printable(const char* p, std::size_t n) {
    QString s;
    for (std::size_t i = 0; i < n; ++i) {
        // Unsigned, so that bytes from 0x80 up give two hex digits and not a negative number; a
        // line feed becomes \x0a.
        auto c = static_cast<unsigned char>(p[i]);
        if (c >= 0x20 && c < 0x7F) {
            s += QLatin1Char(static_cast<char>(c));
        } else {
            s += QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0'));
        }
    }
    return s;
}

// Does not return, so the code after a failed check may rely on what was checked.
[[noreturn]] void Fail(CArchiveException::Cause cause, const QString& reason) {
    throw CArchiveException(cause, reason);
}

} // namespace

CArchive::CArchive(CFile* pFile, Mode nMode) : m_pFile(pFile), m_nMode(nMode) {
    if (m_nMode == load) {
        // Position 0 is a filler, because tag 0 means null. Real entries start at 1, and their
        // position is their index in the data.
        m_loadMap.push_back({nullptr, nullptr});
    }
}

void CArchive::CheckLoading() const {
    if (m_bClosed || !m_pFile) {
        Fail(CArchiveException::generic, Tr("archive.closed"));
    }
    if (m_nMode != load) {
        Fail(CArchiveException::writeOnly, Tr("archive.readWhileStoring"));
    }
}

void CArchive::CheckStoring() const {
    if (m_bClosed || !m_pFile) {
        Fail(CArchiveException::generic, Tr("archive.closed"));
    }
    if (m_nMode != store) {
        Fail(CArchiveException::readOnly, Tr("archive.writeWhileLoading"));
    }
}

void CArchive::ThrowEndOfFile(std::size_t nNeeded) const {
    Fail(CArchiveException::endOfFile,
         Tr("archive.endOfData").arg(nNeeded).arg(m_pFile ? m_pFile->GetRemaining() : 0));
}

std::size_t CArchive::BytesRemaining() const {
    return m_pFile ? m_pFile->GetRemaining() : 0;
}

// nTotalSize must be the size of the whole data, since the message derives the offset of the first
// unread byte from it: 1000 in all with 20 left gives 980.
void CArchive::CheckEndOfData(std::size_t nTotalSize) const {
    const std::size_t nLeft = BytesRemaining();
    if (nLeft > 0) {
        Fail(CArchiveException::generic,
             Tr("read.bytesAfterDocument").arg(nTotalSize - nLeft).arg(nLeft));
    }
}

void CArchive::Write(const void* pBuf, std::size_t nCount) {
    // Checked even for zero bytes, so a call in the wrong direction is noticed whatever the size.
    CheckStoring();
    if (nCount > 0) {
        m_pFile->Write(pBuf, nCount);
    }
}

void CArchive::Read(void* pBuf, std::size_t nCount) {
    CheckLoading();
    if (nCount == 0) {
        return;
    }
    // The size is compared first, so a request beyond the end throws without consuming anything.
    if (nCount > m_pFile->GetRemaining() || m_pFile->Read(pBuf, nCount) != nCount) {
        ThrowEndOfFile(nCount);
    }
}

// Builds the value from the highest byte down, independent of the machine's byte order: 34 12
// gives 0x12, then 0x1234.
template <class T> T CArchive::ReadLittleEndian() {
    BYTE buf[sizeof(T)];
    Read(buf, sizeof(T));
    T value = 0;
    for (std::size_t i = sizeof(T); i-- > 0;) {
        value = static_cast<T>((value << 8) | buf[i]);
    }
    return value;
}

template <class T> void CArchive::WriteLittleEndian(T value) {
    BYTE buf[sizeof(T)];
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        buf[i] = static_cast<BYTE>(value >> (8 * i));
    }
    Write(buf, sizeof(T));
}

CArchive& CArchive::operator<<(BYTE b) {
    WriteLittleEndian(b);
    return *this;
}

CArchive& CArchive::operator<<(WORD w) {
    WriteLittleEndian(w);
    return *this;
}

CArchive& CArchive::operator<<(DWORD dw) {
    WriteLittleEndian(dw);
    return *this;
}

CArchive& CArchive::operator<<(int n) {
    // Stored as its 32-bit pattern, so -1 becomes FF FF FF FF and the matching read casts it back.
    WriteLittleEndian(static_cast<DWORD>(n));
    return *this;
}

CArchive& CArchive::operator<<(CPoint pt) {
    return *this << pt.x << pt.y;
}

CArchive& CArchive::operator<<(const CRect& rc) {
    return *this << rc.left << rc.top << rc.right << rc.bottom;
}

CArchive& CArchive::operator<<(CSize sz) {
    return *this << sz.cx << sz.cy;
}

CArchive& CArchive::operator>>(BYTE& b) {
    b = ReadLittleEndian<BYTE>();
    return *this;
}

CArchive& CArchive::operator>>(WORD& w) {
    w = ReadLittleEndian<WORD>();
    return *this;
}

CArchive& CArchive::operator>>(DWORD& dw) {
    dw = ReadLittleEndian<DWORD>();
    return *this;
}

CArchive& CArchive::operator>>(int& n) {
    n = static_cast<int>(ReadLittleEndian<DWORD>());
    return *this;
}

CArchive& CArchive::operator>>(CPoint& pt) {
    return *this >> pt.x >> pt.y;
}

CArchive& CArchive::operator>>(CRect& rc) {
    return *this >> rc.left >> rc.top >> rc.right >> rc.bottom;
}

CArchive& CArchive::operator>>(CSize& sz) {
    return *this >> sz.cx >> sz.cy;
}

// The length takes the shortest form that fits: 254 is one byte, 255 is FF FF 00. A length of
// exactly 0xFFFE already needs the DWORD form, because as a WORD it would be read as the Unicode
// marker.
CArchive& CArchive::operator<<(const CString& str) {
    CheckStoring();
    auto n = static_cast<std::size_t>(str.GetLength());
    if (n < 0xFF) {
        *this << static_cast<BYTE>(n);
    } else if (n < STRING_UNICODE) {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(n);
    } else {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(n);
    }
    Write(str.GetString(), n);
    return *this;
}

// Returns the length in characters of the stored kind: bytes, or 16-bit units when bUnicode is
// set. For example, 05 gives 5, FF 2C 01 gives 300, and FF FE FF 05 gives 5 with bUnicode set.
DWORD CArchive::ReadStringLength(bool& bUnicode) {
    bUnicode = false;
    BYTE bLength = ReadLittleEndian<BYTE>();
    if (bLength < 0xFF) {
        return bLength;
    }
    WORD wLength = ReadLittleEndian<WORD>();
    if (wLength == STRING_UNICODE) {
        // A second prefix counts 16-bit characters; in it 0xFFFE is a plain length.
        bUnicode = true;
        bLength = ReadLittleEndian<BYTE>();
        if (bLength < 0xFF) {
            return bLength;
        }
        wLength = ReadLittleEndian<WORD>();
    }
    if (wLength < 0xFFFF) {
        return wLength;
    }
    return ReadLittleEndian<DWORD>();
}

CArchive& CArchive::operator>>(CString& str) {
    bool bUnicode = false;
    DWORD nLength = ReadStringLength(bUnicode);

    // The announced length is checked against the data before anything is allocated.
    std::size_t nBytes = bUnicode ? std::size_t{nLength} * 2 : std::size_t{nLength};
    if (nBytes > BytesRemaining()) {
        Fail(CArchiveException::endOfFile,
             Tr("archive.stringTooLong").arg(nBytes).arg(BytesRemaining()));
    }
    if (!bUnicode) {
        // Byte strings go straight into the string's own storage, without conversion.
        std::string& bytes = str.Bytes();
        bytes.resize(nBytes);
        Read(bytes.data(), nBytes);
        return *this;
    }
    std::vector<BYTE> raw(nBytes);
    Read(raw.data(), nBytes);
    QString text(static_cast<qsizetype>(nLength), Qt::Uninitialized);
    QChar* pOut = text.data();
    for (std::size_t i = 0; i < nLength; ++i) {
        // Units are stored low byte first, so they are assembled by hand and not copied as memory.
        pOut[i] = QChar(static_cast<char16_t>(raw[2 * i] | (raw[2 * i + 1] << 8)));
    }
    str = CString::FromUnicode(text);
    return *this;
}

// 0xFFFF is the escape to the long form, so 65534 takes two bytes and 65535 takes six.
void CArchive::WriteCount(DWORD dwCount) {
    if (dwCount < 0xFFFF) {
        *this << static_cast<WORD>(dwCount);
    } else {
        *this << static_cast<WORD>(0xFFFF) << dwCount;
    }
}

DWORD CArchive::ReadCount() {
    WORD wCount = 0;
    *this >> wCount;
    if (wCount != 0xFFFF) {
        return wCount;
    }
    DWORD dwCount = 0;
    *this >> dwCount;
    return dwCount;
}

// One counter serves classes and objects. Storing and loading must call this at the same points of
// the stream, or later references resolve to the wrong entry.
DWORD CArchive::NextIndex() {
    if (m_nMapCount > INDEX_MAX) {
        Fail(CArchiveException::generic, Tr("archive.tooManyObjects"));
    }
    return m_nMapCount++;
}

void CArchive::WriteTag(DWORD nIndex, bool bClass) {
    // 0x7FFF itself goes to the long form, because as a WORD it announces a DWORD tag.
    if (nIndex < TAG_BIG_OBJECT) {
        *this << static_cast<WORD>(bClass ? (TAG_CLASS | nIndex) : nIndex);
    } else {
        *this << TAG_BIG_OBJECT << (bClass ? (TAG_BIG_CLASS | nIndex) : nIndex);
    }
}

void CArchive::WriteObject(const CObject* pObj) {
    CheckStoring();
    if (!pObj) {
        *this << TAG_NULL;
        return;
    }
    // Identity is the address, so an object must stay alive and in place until storing ends;
    // another one at a reused address would be written as a reference to the first.
    if (auto it = m_storedObjects.find(pObj); it != m_storedObjects.end()) {
        WriteTag(it->second, false);
        return;
    }

    const CRuntimeClass* pClass = pObj->GetRuntimeClass();
    if (auto it = m_storedClasses.find(pClass); it != m_storedClasses.end()) {
        WriteTag(it->second, true);
    } else {
        std::size_t nName = std::strlen(pClass->m_lpszClassName);
        // Checked before any part of the class record is written. ReadClassRecord refuses names
        // over 63 bytes and classes without a create function.
        if (!pClass->m_pfnCreateObject || pClass->m_wSchema < 0 || pClass->m_wSchema >= 0xFFFF ||
            nName > CLASS_NAME_MAX) {
            // Writing it would give a file that cannot be read back.
            Fail(CArchiveException::badClass,
                 Tr("archive.classNotStorable").arg(Printable(pClass->m_lpszClassName, nName)));
        }
        *this << TAG_NEW_CLASS << static_cast<WORD>(pClass->m_wSchema) << static_cast<WORD>(nName);
        Write(pClass->m_lpszClassName, nName);
        m_storedClasses.emplace(pClass, NextIndex());
    }
    // The object takes its index before its body, so the body may refer to it.
    m_storedObjects.emplace(pObj, NextIndex());
    // Serialize serves both directions and is therefore not const.
    const_cast<CObject*>(pObj)->Serialize(*this);
}

CArchive::CTag CArchive::ReadTag() {
    CTag tag{};
    *this >> tag.wRaw;
    if (tag.wRaw == TAG_BIG_OBJECT) {
        *this >> tag.dwTag;
    } else {
        // Moves bit 15 to bit 31 and keeps the 15-bit index: 0x8003 becomes 0x80000003.
        tag.dwTag = (static_cast<DWORD>(tag.wRaw & TAG_CLASS) << 16) | (tag.wRaw & 0x7FFFu);
    }
    return tag;
}

const CRuntimeClass* CArchive::ReadClassRecord() {
    WORD wSchema = 0;
    WORD wLength = 0;
    *this >> wSchema >> wLength;
    if (wLength > CLASS_NAME_MAX) {
        Fail(CArchiveException::badClass,
             Tr("archive.classNameTooLong").arg(wLength).arg(CLASS_NAME_MAX));
    }
    char szName[CLASS_NAME_MAX + 1];
    Read(szName, wLength);
    // szName has no terminator, so the lookup goes by length.
    const CRuntimeClass* pClass = CRuntimeClass::FromName(szName, wLength);
    if (!pClass || !pClass->m_pfnCreateObject) {
        Fail(CArchiveException::badClass,
             Tr("archive.unknownClass").arg(Printable(szName, wLength)));
    }
    // Only an exact match is accepted; neither older nor newer schemas are converted.
    if (pClass->m_wSchema != wSchema) {
        Fail(CArchiveException::badSchema, Tr("archive.schema")
                                               .arg(QLatin1String(pClass->m_lpszClassName))
                                               .arg(wSchema)
                                               .arg(pClass->m_wSchema));
    }
    // Keeps the counter in step with the map and enforces the index limit; the entry's position
    // serves as the index.
    NextIndex();
    m_loadMap.push_back({pClass, nullptr});
    return pClass;
}

const CRuntimeClass* CArchive::LoadedClassAt(DWORD nIndex) const {
    if (nIndex == 0 || nIndex >= m_loadMap.size()) {
        Fail(CArchiveException::badIndex, Tr("archive.classRefUnused").arg(Hex(nIndex)));
    }
    // An entry holds either a class or an object, so a reference to the wrong kind shows up as
    // null.
    const CRuntimeClass* pClass = m_loadMap[nIndex].pClass;
    if (!pClass) {
        Fail(CArchiveException::badIndex, Tr("archive.classRefObject").arg(Hex(nIndex)));
    }
    return pClass;
}

// Callers deal with index 0 first: it means null in ReadObject and is an error in
// ReadObjectReference.
CObject* CArchive::LoadedObjectAt(DWORD nIndex) const {
    if (nIndex >= m_loadMap.size()) {
        Fail(CArchiveException::badIndex, Tr("archive.objectRefUnused").arg(Hex(nIndex)));
    }
    CObject* pObj = m_loadMap[nIndex].pObject;
    if (!pObj) {
        Fail(CArchiveException::badIndex, Tr("archive.objectRefClass").arg(Hex(nIndex)));
    }
    return pObj;
}

namespace {

void CheckClass(const CRuntimeClass* pFound, const CRuntimeClass* pRequested) {
    // A null request accepts any class.
    if (pRequested && !pFound->IsDerivedFrom(pRequested)) {
        Fail(CArchiveException::badClass, Tr("archive.wrongClass")
                                              .arg(QLatin1String(pFound->m_lpszClassName))
                                              .arg(QLatin1String(pRequested->m_lpszClassName)));
    }
}

} // namespace

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested) {
    CheckLoading();
    CTag tag = ReadTag();
    if (!(tag.dwTag & TAG_BIG_CLASS)) {
        if (tag.dwTag == 0) {
            return nullptr;
        }
        // This may be an object whose own body is still being read, when a member refers back to
        // its owner.
        CObject* pObj = LoadedObjectAt(tag.dwTag);
        CheckClass(pObj->GetRuntimeClass(), pClassRefRequested);
        return pObj;
    }

    // The raw word decides, because 0xFFFF and a long reference to class 0x7FFF both give dwTag
    // 0x80007FFF.
    const CRuntimeClass* pClass =
        tag.wRaw == TAG_NEW_CLASS ? ReadClassRecord() : LoadedClassAt(tag.dwTag & ~TAG_BIG_CLASS);
    // Checked before creation, so an object of an unwanted class is never built.
    CheckClass(pClass, pClassRefRequested);

    NextIndex();
    std::unique_ptr<CObject> pNew(pClass->CreateObject());
    if (!pNew) {
        Fail(CArchiveException::badClass,
             Tr("archive.cannotCreate").arg(QLatin1String(pClass->m_lpszClassName)));
    }
    // Owned by m_loadedObjects from here on, so a body that fails halfway is still deleted.
    m_loadedObjects.push_back(pNew.get());
    CObject* pObj = pNew.release();
    // Entered before Serialize, matching the order in WriteObject, so references from inside the
    // body find it.
    m_loadMap.push_back({nullptr, pObj});
    pObj->Serialize(*this);
    return pObj;
}

// For places where the object must already have been read: a null tag or a new object throws.
CObject* CArchive::ReadObjectReference(const CRuntimeClass* pClassRefRequested) {
    CheckLoading();
    CTag tag = ReadTag();
    if (tag.dwTag & TAG_BIG_CLASS) {
        Fail(CArchiveException::badIndex, Tr("archive.newWhereReference"));
    }
    if (tag.dwTag == 0) {
        Fail(CArchiveException::badIndex, Tr("archive.nullWhereObject"));
    }
    CObject* pObj = LoadedObjectAt(tag.dwTag);
    CheckClass(pObj->GetRuntimeClass(), pClassRefRequested);
    return pObj;
}

void CArchive::DeleteLoadedObjects() {
    std::vector<CObject*> objects;
    // The list is emptied first, so a second call deletes nothing twice.
    objects.swap(m_loadedObjects);
    for (CLoadEntry& entry : m_loadMap) {
        // Later references to these entries then throw instead of returning a deleted object.
        entry.pObject = nullptr;
    }
    for (CObject* pObj : objects) {
        delete pObj;
    }
}
