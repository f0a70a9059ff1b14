/*
 * Checks the archive's byte format and its handling of bad data by storing objects, comparing the
 * result with hand-written bytes, and reading them back. The small serializable classes count
 * their live instances in g_nLive, and the fixture expects zero after each test. Store turns a
 * writing callback into bytes, Load runs a reading callback and then deletes whatever the archive
 * created, and LoadFails returns the exception such a read raised. Callbacks therefore never
 * delete what they read, and they empty their lists before Load cleans up. SAMPLE and ITEM are the
 * reference records that the reading and failure tests extend, cut or misuse.
 */
#include "core/CArchive.h"
#include "core/CException.h"
#include "core/CMemFile.h"
#include "core/CObList.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Objects alive right now; every test must end at zero.
int g_nLive = 0;

using Bytes = std::vector<BYTE>;

// The left operand is a copy that grows and is returned, so a chain of additions leaves its named
// operands, such as ITEM, unchanged.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Gives the characters alone, with no length and no terminator; the caller puts the prefix in
// front.
Bytes Ascii(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

} // namespace

// A small element: a number and a text.
class CTestItem : public CObject {
    DECLARE_SERIAL(CTestItem)
public:
    CTestItem() { ++g_nLive; }
    // Both constructors count, because the destructor takes one off however the object was made.
    CTestItem(int nValue, const char* pszText) : m_nValue(nValue), m_strText(pszText) { ++g_nLive; }
    ~CTestItem() override { --g_nLive; }

    // Both branches must name the fields in the same order, since nothing in the data marks them.
    // An item (7, "ab") has a body of 7 bytes: four for the number, one for the length, two for
    // the text.
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            ar << m_nValue << m_strText;
        } else {
            ar >> m_nValue >> m_strText;
        }
    }

    int m_nValue = 0;
    CString m_strText;
};
// The 1 is the schema that is stored after 0xFFFF when the class first appears. SAMPLE and ITEM
// spell it as 0x01, 0x00, and the "schema 2" case relies on 2 being refused.
IMPLEMENT_SERIAL(CTestItem, CObject, 1)

// Names two items read before it, as links name their icons, and owns a path on the heap.
class CTestLink : public CObject {
    DECLARE_SERIAL(CTestLink)
public:
    CTestLink() { ++g_nLive; }
    ~CTestLink() override { --g_nLive; }

    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            ar << m_nKind;
            // An object the archive has already stored goes out as its index only. In WriteSample
            // both items precede the link, so these two calls write 2 and 3.
            ar.WriteObject(m_pA);
            ar.WriteObject(m_pB);
            ar << m_strLabel << static_cast<int>(m_pPath->size());
            for (CPoint pt : *m_pPath) {
                ar << pt;
            }
            return;
        }
        ar >> m_nKind;
        // Accepts only an object read earlier: a null, a new object or another class raises
        // instead. That check is what makes the static_cast valid, and it means the items must
        // come before the link in the data.
        m_pA = static_cast<CTestItem*>(ar.ReadObjectReference(RUNTIME_CLASS(CTestItem)));
        m_pB = static_cast<CTestItem*>(ar.ReadObjectReference(RUNTIME_CLASS(CTestItem)));
        int nCount = 0;
        ar >> m_strLabel >> nCount;
        m_pPath = std::make_unique<std::vector<CPoint>>();
        // Points are appended one by one and no space is reserved from nCount, so a count larger
        // than the data ends in an end-of-file exception at the first missing point. Zero or a
        // negative count gives an empty path.
        for (int i = 0; i < nCount; ++i) {
            CPoint pt;
            ar >> pt;
            m_pPath->push_back(pt);
        }
    }

    int m_nKind = 0;
    // The link does not own the two items; its destructor leaves them alone, and they must live as
    // long as the link uses them.
    CTestItem* m_pA = nullptr;
    CTestItem* m_pB = nullptr;
    CString m_strLabel;
    // Starts as an empty vector and not as null, because storing dereferences it even for a link
    // that was never given a path.
    std::unique_ptr<std::vector<CPoint>> m_pPath = std::make_unique<std::vector<CPoint>>();
};
IMPLEMENT_SERIAL(CTestLink, CObject, 1)

// Holds any reference, itself included.
class CTestNode : public CObject {
    DECLARE_SERIAL(CTestNode)
public:
    CTestNode() { ++g_nLive; }
    ~CTestNode() override { --g_nLive; }

    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            ar.WriteObject(m_pNext);
        } else {
            // Null as the class accepts an object of any class. The node itself may come back
            // here, as its index is given out before its body is read.
            m_pNext = ar.ReadObject(nullptr);
        }
    }

    CObject* m_pNext = nullptr;
};
IMPLEMENT_SERIAL(CTestNode, CObject, 1)

// An element with an empty body.
class CTestOther : public CObject {
    // There is no Serialize of its own, so a record is only the tag. That lets
    // LongTagsFromIndex7FFF measure a class tag as the difference between two file lengths.
    DECLARE_SERIAL(CTestOther)
public:
    CTestOther() { ++g_nLive; }
    ~CTestOther() override { --g_nLive; }
};
IMPLEMENT_SERIAL(CTestOther, CObject, 1)

namespace {

// The helpers are static and take callbacks, so a test states only what is written or read, while
// the file, the archive and the cleanup stay in one place.
class ArchiveTest : public testing::Test {
protected:
    // Runs after the test body has ended, when its local objects are already gone, so anything
    // still counted was leaked.
    void TearDown() override { EXPECT_EQ(g_nLive, 0) << "objects outlived the test"; }

    static Bytes Store(const std::function<void(CArchive&)>& write) {
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        write(ar);
        // The bytes are taken while the archive is still open, so this relies on each write having
        // reached the file by the time it returns.
        return file.GetData();
    }

    // Reads as a document does; whatever the archive created is deleted afterwards, so the
    // reader only checks. Returns the bytes left unread.
    static std::size_t Load(const Bytes& data, const std::function<void(CArchive&)>& read) {
        CMemFile file(data);
        CArchive ar(&file, CArchive::load);
        try {
            read(ar);
        } catch (...) {
            // Objects created before the failure have no other owner, so they go before the
            // exception moves on. Without this the failing reads would leave g_nLive above zero.
            ar.DeleteLoadedObjects();
            throw;
        }
        ar.DeleteLoadedObjects();
        return file.GetRemaining();
    }

    // The exception a read raises; fails the test if it raises none.
    static CArchiveException LoadFails(const Bytes& data,
                                       const std::function<void(CArchive&)>& read) {
        // Only archive exceptions are caught; one of another type passes through and fails the
        // test by itself.
        try {
            Load(data, read);
        } catch (const CArchiveException& e) {
            return e;
        }
        ADD_FAILURE() << "no exception";
        // The cause none differs from the causes the callers expect, so their own comparisons fail
        // as well and show which case it was.
        return CArchiveException(CArchiveException::none, QString());
    }
};

// Two items and a link between them in a list, then a back reference and a null.
void WriteSample(CArchive& ar) {
    CTestItem a(7, "ab");
    // The second byte of this character is 0x5C, the backslash, so the text also shows that bytes
    // are stored as they are and not treated as an escape.
    CTestItem b(-1, "\x95\\"); // 表
    CTestLink link;
    link.m_nKind = 5;
    link.m_pA = &a;
    link.m_pB = &b;
    link.m_pPath->assign({CPoint(1, 2), CPoint(3, 4)});
    CObList list;
    list.AddTail(&a);
    list.AddTail(&b);
    list.AddTail(&link);
    list.Serialize(ar);
    // The first item already has index 2, so this adds only the word 0x0002; the null after it
    // adds 0x0000.
    ar.WriteObject(&a);
    ar.WriteObject(nullptr);
}

// Classes and objects share one counter that starts at 1, which is why the first item is 2 and the
// link's class is 4. A new class is 0xFFFF, its schema, the length of its name and the name. A
// known class is its index with 0x8000 added, so the second item starts with 0x8001. A reference
// is the bare index, and 0 is null.
const Bytes SAMPLE = Bytes{0x03, 0x00} +                                              // count
                     Bytes{0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00} + Ascii("CTestItem") + // class 1
                     Bytes{0x07, 0x00, 0x00, 0x00, 0x02, 'a', 'b'} +                  // object 2
                     Bytes{0x01, 0x80, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x95, '\\'} +    // object 3
                     Bytes{0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00} + Ascii("CTestLink") + // class 4
                     Bytes{0x05, 0x00, 0x00, 0x00, 0x02, 0x00, 0x03, 0x00, 0x00} +    // object 5
                     Bytes{0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00,
                           0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00} +
                     Bytes{0x02, 0x00, 0x00, 0x00}; // back reference to 2, null

// Reads the sample back as a document does: into a list, detaching it again on failure.
void ReadSample(CArchive& ar, CObList& list) {
    try {
        list.Serialize(ar);
        CObject* pAgain = ar.ReadObject(nullptr);
        CObject* pNull = ar.ReadObject(nullptr);
        // A failed ASSERT leaves only this function, not the calling test, so a caller that goes
        // on to walk the list has to check the count again.
        ASSERT_EQ(list.GetCount(), 3);
        EXPECT_EQ(pAgain, list.GetHead());
        EXPECT_EQ(pNull, nullptr);
    } catch (...) {
        // Detaches the elements without deleting them; Load does that when the exception reaches
        // it.
        list.RemoveAll();
        throw;
    }
}

TEST_F(ArchiveTest, ValuesAreLittleEndian) {
    Bytes data = Store([](CArchive& ar) {
        ar << BYTE{0xAB} << WORD{0x1234} << DWORD{0x89ABCDEF} << -2 << CPoint(1, -1)
           << CRect(1, 2, 3, 4) << CSize(5, 6);
    });
    // The fields add up to 43 bytes: 1, 2, 4 and 4 for the numbers, 8 for the point, 16 for the
    // rectangle and 8 for the size. -2 is stored as FE FF FF FF.
    Bytes expected = {0xAB, 0x34, 0x12, 0xEF, 0xCD, 0xAB, 0x89, 0xFE, 0xFF, 0xFF, 0xFF,
                      0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00,
                      0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x04, 0x00,
                      0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00};
    EXPECT_EQ(data, expected);
    Load(data, [](CArchive& ar) {
        BYTE b = 0;
        WORD w = 0;
        DWORD dw = 0;
        int n = 0;
        CPoint pt;
        CRect rc;
        CSize sz;
        ar >> b >> w >> dw >> n >> pt >> rc >> sz;
        EXPECT_EQ(b, 0xAB);
        EXPECT_EQ(w, 0x1234);
        EXPECT_EQ(dw, 0x89ABCDEFu);
        EXPECT_EQ(n, -2);
        EXPECT_EQ(pt, CPoint(1, -1));
        EXPECT_EQ(rc, CRect(1, 2, 3, 4));
        EXPECT_EQ(sz, CSize(5, 6));
    });
}

TEST_F(ArchiveTest, StringPrefixes) {
    struct CCase {
        int nLength;
        Bytes prefix;
    };
    // The lengths sit on both sides of each change of form. Up to 254 one byte is enough; from 255
    // a 0xFF is followed by a word; from 65534 the word is 0xFFFF and a DWORD follows. 100000 is
    // 0x000186A0, hence A0 86 01 00.
    const CCase cases[] = {
        {0, {0x00}},
        {1, {0x01}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {65533, {0xFF, 0xFD, 0xFF}},
        // 0xFFFE in the word would announce UTF-16, so from here the length is a DWORD.
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {65535, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {100000, {0xFF, 0xFF, 0xFF, 0xA0, 0x86, 0x01, 0x00}},
    };
    for (const CCase& c : cases) {
        std::string text;
        for (int i = 0; i < c.nLength; ++i) {
            text += static_cast<char>('a' + i % 26);
        }
        CString str{std::string(text)};
        Bytes data = Store([&](CArchive& ar) { ar << str; });
        EXPECT_EQ(data, c.prefix + Ascii(text)) << c.nLength;
        // Starts with other text so that the read must replace it, which matters most for length
        // 0, where no characters follow the prefix.
        CString read("old");
        EXPECT_EQ(Load(data, [&](CArchive& ar) { ar >> read; }), 0u);
        EXPECT_EQ(read, str) << c.nLength;
    }
}

TEST_F(ArchiveTest, Counts) {
    struct CCase {
        DWORD nCount;
        Bytes bytes;
    };
    // A count is a word up to 0xFFFE. 0xFFFF in the word announces a DWORD, so the value 0xFFFF
    // itself already needs the long form, six bytes in all.
    const CCase cases[] = {
        {0, {0x00, 0x00}},
        {0xFFFE, {0xFE, 0xFF}},
        {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {0x10000, {0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}},
        {0xFFFFFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const CCase& c : cases) {
        Bytes data = Store([&](CArchive& ar) { ar.WriteCount(c.nCount); });
        EXPECT_EQ(data, c.bytes) << c.nCount;
        DWORD nRead = 0;
        Load(data, [&](CArchive& ar) { nRead = ar.ReadCount(); });
        EXPECT_EQ(nRead, c.nCount);
    }
}

TEST_F(ArchiveTest, Utf16StringsAreReadIntoCodePage932) {
    // Works on UTF-16 units, low byte first, so a character outside the basic plane gives two
    // units, and the lengths in the cases count units.
    auto utf16 = [](const std::u16string& s) {
        Bytes b;
        for (char16_t ch : s) {
            b.push_back(static_cast<BYTE>(ch & 0xFF));
            b.push_back(static_cast<BYTE>(ch >> 8));
        }
        return b;
    };
    // The same bytes would be the word form of a length of 0xFFFE, which is why StringPrefixes
    // expects the DWORD form from 65534 on.
    const Bytes MARK = {0xFF, 0xFE, 0xFF};
    struct CCase {
        Bytes data;
        std::string expected;
    };
    const CCase cases[] = {
        {MARK + Bytes{0x00}, ""},
        {MARK + Bytes{0x04} + utf16(u"Aあア表"), "A\x82\xA0\x83"
                                                 "A\x95\\"},
        {MARK + Bytes{0x02} + utf16(u"\uFF9A\u300A"), "\xDA\x81s"}, // ﾚ《
        {MARK + Bytes{0x03} + utf16(u"\u20AC\U0001F600"), "??"},    // €, a surrogate pair
        {MARK + Bytes{0x02} + utf16(u"\xD800x"), "?x"},             // an unpaired surrogate
        // The second prefix has the same forms; in it 0xFFFE is a plain length.
        {MARK + Bytes{0xFF, 0x2C, 0x01} + utf16(std::u16string(300, u'x')), std::string(300, 'x')},
        {MARK + Bytes{0xFF, 0xFE, 0xFF} + utf16(std::u16string(0xFFFE, u'y')),
         std::string(0xFFFE, 'y')},
        {MARK + Bytes{0xFF, 0xFF, 0xFF, 0x03, 0x00, 0x00, 0x00} + utf16(u"abc"), "abc"},
    };
    for (const CCase& c : cases) {
        CString str;
        BYTE bNext = 0;
        // The extra byte shows that the string took exactly its own bytes: a wrong unit count
        // would give bNext another value or leave data over.
        EXPECT_EQ(Load(c.data + Bytes{0x5A}, [&](CArchive& ar) { ar >> str >> bNext; }), 0u);
        EXPECT_EQ(str.Bytes(), c.expected);
        EXPECT_EQ(bNext, 0x5A);
    }
}

// Allocating what these announce would exhaust memory before the read could fail.
TEST_F(ArchiveTest, StringLongerThanTheDataFailsBeforeAllocating) {
    // Each case announces more than follows: 5 bytes with 2 there, 256 with 1, 0xFFFFFFFF with 3.
    // The UTF-16 cases count units, so 2 units need 4 bytes and only 3 are there. In the last one,
    // 0xFFFFFFFF units take 0x1FFFFFFFE bytes, a size that does not fit in 32 bits.
    const Bytes cases[] = {
        {0x05, 'a', 'b'},
        {0xFF, 0x00, 0x01, 'a'},
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'a', 'b', 'c'},
        {0xFF, 0xFE, 0xFF, 0x02, 'a', 0x00, 'b'},
        {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'a', 0x00},
    };
    for (const Bytes& data : cases) {
        CArchiveException e = LoadFails(data, [](CArchive& ar) {
            CString str;
            ar >> str;
        });
        EXPECT_EQ(e.GetCause(), CArchiveException::endOfFile);
        EXPECT_TRUE(e.GetReason().contains(QString::fromUtf8("バイトの文字列があるはず")))
            << e.GetReason().toStdString();
    }
}

TEST_F(ArchiveTest, SampleHasTheFileFormatsBytes) {
    EXPECT_EQ(Store(WriteSample), SAMPLE);
}

TEST_F(ArchiveTest, SampleReadsBackWithItsReferences) {
    std::size_t nLeft = Load(SAMPLE + Bytes{0x99}, [](CArchive& ar) {
        CObList list;
        ReadSample(ar, list);
        ASSERT_EQ(list.GetCount(), 3);
        POSITION pos = list.GetHeadPosition();
        auto* pA = dynamic_cast<CTestItem*>(list.GetNext(pos));
        auto* pB = dynamic_cast<CTestItem*>(list.GetNext(pos));
        auto* pLink = dynamic_cast<CTestLink*>(list.GetNext(pos));
        ASSERT_TRUE(pA && pB && pLink);
        EXPECT_EQ(pA->m_nValue, 7);
        EXPECT_EQ(pA->m_strText, "ab");
        EXPECT_EQ(pB->m_nValue, -1);
        EXPECT_EQ(pB->m_strText, "\x95\\");
        EXPECT_EQ(pLink->m_nKind, 5);
        EXPECT_EQ(pLink->m_pA, pA);
        EXPECT_EQ(pLink->m_pB, pB);
        EXPECT_EQ(*pLink->m_pPath, (std::vector<CPoint>{CPoint(1, 2), CPoint(3, 4)}));
        // Each object is listed once, in the order of reading; the back reference and the null add
        // no entry.
        EXPECT_EQ(ar.GetLoadedObjects(), (std::vector<CObject*>{pA, pB, pLink}));
        // Load deletes the three objects next, so the list lets go of them first.
        list.RemoveAll();
    });
    EXPECT_EQ(nLeft, 1u); // nothing past the data asked for is read
}

TEST_F(ArchiveTest, ReadWriteReadGivesTheSameBytes) {
    Bytes again;
    Load(SAMPLE, [&](CArchive& in) {
        CObList list;
        ReadSample(in, list);
        // Storing happens inside the read because the objects exist only until Load returns. The
        // new archive numbers them afresh and arrives at the same indices.
        again = Store([&](CArchive& out) {
            list.Serialize(out);
            out.WriteObject(list.GetHead());
            out.WriteObject(nullptr);
        });
        list.RemoveAll();
    });
    EXPECT_EQ(again, SAMPLE);
}

TEST_F(ArchiveTest, EveryCutOfTheSampleFailsAndLeavesNothingBehind) {
    // Stops one short of the full size, which would load without an error. The last cut leaves one
    // byte of the final null's word.
    for (std::size_t nCut = 0; nCut < SAMPLE.size(); ++nCut) {
        Bytes data(SAMPLE.begin(), SAMPLE.begin() + static_cast<std::ptrdiff_t>(nCut));
        CArchiveException e = LoadFails(data, [](CArchive& ar) {
            CObList list;
            ReadSample(ar, list);
        });
        EXPECT_EQ(e.GetCause(), CArchiveException::endOfFile) << nCut;
        // Checked for each cut, so that a leak is reported with the position that caused it and
        // not just once at the end.
        EXPECT_EQ(g_nLive, 0) << nCut;
    }
}

TEST_F(ArchiveTest, AnObjectIsNumberedBeforeItsBody) {
    CTestNode node;
    node.m_pNext = &node;
    Bytes data = Store([&](CArchive& ar) { ar << &node; });
    // The class is 1 and the node 2, so the body is a reference to 2. If the index were given out
    // after the body, storing this node would never end.
    Bytes expected =
        Bytes{0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00} + Ascii("CTestNode") + Bytes{0x02, 0x00};
    EXPECT_EQ(data, expected);
    Load(data, [](CArchive& ar) {
        CTestNode* pNode = nullptr;
        ar >> pNode;
        ASSERT_NE(pNode, nullptr);
        EXPECT_EQ(pNode->m_pNext, pNode);
    });
}

// The counter passes 0x7FFF around a second class: its tags and the references on either
// side switch to the long forms exactly there.
TEST_F(ArchiveTest, LongTagsFromIndex7FFF) {
    struct CCase {
        DWORD nItems; // items take indices 2 to nItems + 1, the other class nItems + 2
        Bytes classTag;
        Bytes refLastItem;
        Bytes refFirstOther;
    };
    // With 0x7FFC items the last item is 0x7FFD, the other class 0x7FFE and its first object
    // 0x7FFF. The class tag still fits a word, 0xFFFE, but the reference to 0x7FFF becomes the
    // word 0x7FFF and a DWORD. One item more moves the class to 0x7FFF, and its tag turns long
    // too, with the top bit of the DWORD set: 0x80007FFF.
    const CCase cases[] = {
        {0x7FFC, {0xFE, 0xFF}, {0xFD, 0x7F}, {0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x00}},
        {0x7FFD,
         {0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x80},
         {0xFE, 0x7F},
         {0xFF, 0x7F, 0x00, 0x80, 0x00, 0x00}},
        {0x7FFE,
         {0xFF, 0x7F, 0x00, 0x80, 0x00, 0x80},
         {0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x00},
         {0xFF, 0x7F, 0x01, 0x80, 0x00, 0x00}},
    };
    for (const CCase& c : cases) {
        // Made at its full size at once, so the elements keep the addresses by which the archive
        // recognizes them later.
        std::vector<CTestItem> items(c.nItems);
        CTestOther other1;
        CTestOther other2;
        std::size_t nBeforeTag = 0;
        std::size_t nBeforeRefs = 0;
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            for (CTestItem& item : items) {
                ar << &item;
            }
            // The first object of the class carries the full class record, so only the second one,
            // stored between the two length readings, shows the short or long tag.
            ar << &other1;
            nBeforeTag = file.GetLength();
            ar << &other2;
            nBeforeRefs = file.GetLength();
            ar << &items.back() << &other1;
        }
        const Bytes& data = file.GetData();
        auto slice = [&](std::size_t nFrom, std::size_t nTo) {
            return Bytes(data.begin() + static_cast<std::ptrdiff_t>(nFrom),
                         data.begin() + static_cast<std::ptrdiff_t>(nTo));
        };
        EXPECT_EQ(slice(nBeforeTag, nBeforeRefs), c.classTag) << c.nItems;
        EXPECT_EQ(slice(nBeforeRefs, data.size()), c.refLastItem + c.refFirstOther) << c.nItems;

        Load(data, [&](CArchive& ar) {
            std::vector<CObject*> read;
            for (DWORD i = 0; i < c.nItems + 2; ++i) {
                read.push_back(ar.ReadObject(nullptr));
            }
            EXPECT_TRUE(read.back()->IsKindOf(RUNTIME_CLASS(CTestOther)));
            // The items fill positions 0 to nItems - 1 of read and the two others follow, so the
            // references must give the last item and then the first of the others.
            EXPECT_EQ(ar.ReadObject(RUNTIME_CLASS(CTestItem)), read[c.nItems - 1]);
            EXPECT_EQ(ar.ReadObject(RUNTIME_CLASS(CTestOther)), read[c.nItems]);
        });
    }
}

// An item record as the second object of an archive: class 1, object 2.
const Bytes ITEM = Bytes{0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00} + Ascii("CTestItem") +
                   Bytes{0x00, 0x00, 0x00, 0x00, 0x00};

// Goes on to the end of the data, so a case can put a good record first and the faulty tag after
// it.
void ReadAny(CArchive& ar) {
    while (ar.BytesRemaining() > 0) {
        ar.ReadObject(nullptr);
    }
}

TEST_F(ArchiveTest, MalformedReferencesRaiseWithAReason) {
    // The inner lambda keeps its own copy of pClass, because it is stored in a case and runs after
    // this call has returned; a reference would dangle.
    auto readFirstAs = [](const CRuntimeClass* pClass) {
        return [pClass](CArchive& ar) { ar.ReadObject(pClass); };
    };
    auto readSecondAs = [](const CRuntimeClass* pClass) {
        return [pClass](CArchive& ar) {
            ar.ReadObject(RUNTIME_CLASS(CTestItem));
            ar.ReadObject(pClass);
        };
    };
    auto refAs = [](const CRuntimeClass* pClass) {
        return [pClass](CArchive& ar) { ar.ReadObjectReference(pClass); };
    };
    auto refAfterItem = [](const CRuntimeClass* pClass) {
        return [pClass](CArchive& ar) {
            ar.ReadObject(nullptr);
            ar.ReadObjectReference(pClass);
        };
    };
    // Passing the class makes the list demand CTestItem elements, which the null, wrong-class and
    // duplicate cases depend on.
    auto readList = [](CArchive& ar) {
        CObList list;
        list.Serialize(ar, RUNTIME_CLASS(CTestItem));
        list.RemoveAll();
    };
    const CRuntimeClass* pItem = RUNTIME_CLASS(CTestItem);
    const CRuntimeClass* pOther = RUNTIME_CLASS(CTestOther);
    using Cause = CArchiveException::Cause;
    struct CCase {
        const char* pszName;
        Bytes data;
        std::function<void(CArchive&)> read;
        Cause cause;
        const char* pszReason;
    };
    // ITEM uses up indices 1 and 2, so 3 is the first one not given out. 0x8002 then names an
    // object where a class is needed, and 0x0001 a class where an object is needed. The reasons
    // are fragments of the message, enough to tell apart errors that share a cause.
    const CCase cases[] = {
        {"unknown class", Bytes{0xFF, 0xFF, 0x01, 0x00, 0x05, 0x00} + Ascii("CNope"), ReadAny,
         CArchiveException::badClass, "不明なクラス \"CNope\""},
        {"unknown 63-byte name", Bytes{0xFF, 0xFF, 0x01, 0x00, 0x3F, 0x00} + Bytes(63, 'A'),
         ReadAny, CArchiveException::badClass, "不明なクラス"},
        {"64-byte name", Bytes{0xFF, 0xFF, 0x01, 0x00, 0x40, 0x00} + Bytes(64, 'A'), ReadAny,
         CArchiveException::badClass, "64 バイトのクラス名"},
        {"schema 2", Bytes{0xFF, 0xFF, 0x02, 0x00, 0x09, 0x00} + Ascii("CTestItem"), ReadAny,
         CArchiveException::badSchema, "スキーマ 2 "},
        {"class tag 0",
         {0x00, 0x80},
         ReadAny,
         CArchiveException::badIndex,
         "まだ使われていない番号"},
        {"class tag not given out", ITEM + Bytes{0x03, 0x80}, ReadAny, CArchiveException::badIndex,
         "まだ使われていない番号"},
        {"long class tag not given out", ITEM + Bytes{0xFF, 0x7F, 0x03, 0x00, 0x00, 0x80}, ReadAny,
         CArchiveException::badIndex, "まだ使われていない番号"},
        {"class tag naming an object", ITEM + Bytes{0x02, 0x80}, ReadAny,
         CArchiveException::badIndex, "オブジェクトの番号"},
        {"reference not given out",
         {0x01, 0x00},
         ReadAny,
         CArchiveException::badIndex,
         "まだ使われていない番号"},
        {"reference to the next index", ITEM + Bytes{0x03, 0x00}, ReadAny,
         CArchiveException::badIndex, "まだ使われていない番号"},
        {"long reference not given out", ITEM + Bytes{0xFF, 0x7F, 0x00, 0x00, 0x01, 0x00}, ReadAny,
         CArchiveException::badIndex, "まだ使われていない番号"},
        {"reference naming a class", ITEM + Bytes{0x01, 0x00}, ReadAny, CArchiveException::badIndex,
         "オブジェクトでない番号"},
        {"new object of the wrong class", ITEM, readFirstAs(pOther), CArchiveException::badClass,
         "CTestItem のオブジェクトがありますが、CTestOther"},
        {"reference to the wrong class", ITEM + Bytes{0x02, 0x00}, readSecondAs(pOther),
         CArchiveException::badClass, "CTestItem のオブジェクトがありますが、CTestOther"},
        {"required reference is a new object", ITEM, refAs(pItem), CArchiveException::badIndex,
         "新しいオブジェクト"},
        {"required reference is null",
         {0x00, 0x00},
         refAs(pItem),
         CArchiveException::badIndex,
         "空の参照"},
        {"required reference names a class", ITEM + Bytes{0x01, 0x00}, refAfterItem(pItem),
         CArchiveException::badIndex, "オブジェクトでない番号"},
        {"required reference of the wrong class", ITEM + Bytes{0x02, 0x00}, refAfterItem(pOther),
         CArchiveException::badClass, "CTestItem のオブジェクトがありますが、CTestOther"},
        {"link naming an item written in full",
         Bytes{0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00} + Ascii("CTestLink") +
             Bytes{0x00, 0x00, 0x00, 0x00} + Bytes{0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00} +
             Ascii("CTestItem"),
         ReadAny, CArchiveException::badIndex, "新しいオブジェクト"},
        {"list with a null element",
         {0x01, 0x00, 0x00, 0x00},
         readList,
         CArchiveException::badIndex,
         "空の参照"},
        {"list with an element of another class",
         Bytes{0x01, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x0A, 0x00} + Ascii("CTestOther"), readList,
         CArchiveException::badClass, "CTestOther のオブジェクトがありますが、CTestItem"},
        {"list holding one element twice", Bytes{0x02, 0x00} + ITEM + Bytes{0x02, 0x00}, readList,
         CArchiveException::badIndex, "2 回"},
        {"list announcing more than the data holds",
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
         readList,
         CArchiveException::endOfFile,
         "途中で終わっています"},
    };
    for (const CCase& c : cases) {
        CArchiveException e = LoadFails(c.data, c.read);
        EXPECT_EQ(e.GetCause(), c.cause) << c.pszName;
        EXPECT_TRUE(e.GetReason().contains(QString::fromUtf8(c.pszReason)))
            << c.pszName << ": " << e.GetReason().toStdString();
        // Several cases create a valid item before the faulty tag, so this also covers the cleanup
        // of objects read before the failure.
        EXPECT_EQ(g_nLive, 0) << c.pszName;
    }
}

TEST_F(ArchiveTest, WrongClassIsRejectedBeforeAnythingIsCreated) {
    // Uses an archive directly and not Load, which would delete a wrongly created object before it
    // could be counted.
    CMemFile file(ITEM);
    CArchive ar(&file, CArchive::load);
    EXPECT_THROW(ar.ReadObject(RUNTIME_CLASS(CTestOther)), CArchiveException);
    EXPECT_TRUE(ar.GetLoadedObjects().empty());
    EXPECT_EQ(g_nLive, 0);
}

TEST_F(ArchiveTest, ArchivesRefuseTheWrongDirectionAndUseAfterClose) {
    CMemFile file(Bytes{0x01, 0x02});
    CArchive loading(&file, CArchive::load);
    try {
        loading << BYTE{1};
        ADD_FAILURE();
    } catch (const CArchiveException& e) {
        // The cause matters here: it shows that the direction was refused, and not that the
        // operation failed for some other reason.
        EXPECT_EQ(e.GetCause(), CArchiveException::readOnly);
    }
    CArchive storing(&file, CArchive::store);
    try {
        BYTE b;
        storing >> b;
        ADD_FAILURE();
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.GetCause(), CArchiveException::writeOnly);
    }
    loading.Close();
    BYTE b;
    // Neither of the file's two bytes has been read by now, so the exception is expected from the
    // closed archive and not from running out of data.
    EXPECT_THROW(loading >> b, CArchiveException);
}

} // namespace
