/*
 * Pins down the binary document format by building byte sequences by hand and comparing them with
 * what the document writes and reads. The helpers at the top produce records for classes, icons,
 * links, comments and free lines; the fixture's Read feeds such bytes to the document and turns an
 * archive exception into text. Classes and objects share one running index, starting at 1, and
 * later records refer back to it, so the expected indices depend on the order of records. The save
 * tests go through real files and check that a failed save leaves the old file and the modified
 * flag alone.
 */
#include "DocumentTestSupport.h"
#include "SmallFileSystem.h"
#include "TesseraDocAccess.h"
#include "TestFiles.h"

#include "core/CArchive.h"
#include "core/CException.h"
#include "elements/CClassIcon.h"
#include "elements/CComment.h"
#include "elements/CFreeLine.h"
#include "elements/CLinePath.h"
#include "links/CLinkLine.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

// Width and height as little-endian 32-bit values: 1000 is 0x03E8 and 2000 is 0x07D0.
const std::vector<BYTE> CANVAS_1000_2000 = Bytes({0xE8, 0x03, 0, 0, 0xD0, 0x07, 0, 0});
// Three WORD counts of zero, for the links, comments and free lines that follow the icon list.
const std::vector<BYTE> NO_MORE_LISTS = Bytes({0, 0, 0, 0, 0, 0});

// Introduces a class at its first use: the tag 0xFFFF, the schema, the name's length and the name
// without a terminator. "CClassIcon" has 10 letters, so its record takes 2 + 2 + 2 + 10 = 16
// bytes.
std::vector<BYTE> NewClassRecord(const std::string& strName, int nSchema = 1) {
    std::vector<BYTE> out = Bytes({0xFF, 0xFF});
    AppendWord(out, static_cast<unsigned>(nSchema));
    AppendWord(out, static_cast<unsigned>(strName.size()));
    AppendText(out, strName);
    return out;
}

// The cast keeps the two's complement bits, so -1 becomes four 0xFF bytes.
std::vector<BYTE> Int(int n) {
    std::vector<BYTE> out;
    AppendDword(out, static_cast<unsigned>(n));
    return out;
}

std::vector<BYTE> RectBytes(int l, int t, int r, int b) {
    std::vector<BYTE> out;
    for (int n : {l, t, r, b}) {
        Append(out, Int(n));
    }
    return out;
}

// The body of a class icon named "x" with default colours at (75, 85, 125, 115).
std::vector<BYTE> IconBody(int nKind = 0) {
    // Strings carry a length byte in front: an empty stereotype, the name of length 1, then empty
    // attributes and operations.
    std::vector<BYTE> out = Bytes({0x00, 0x01, 'x', 0x00, 0x00});
    // Background white and text black, each as a 32-bit value with red in the lowest byte.
    Append(out, Bytes({0xFF, 0xFF, 0xFF, 0x00, 0, 0, 0, 0}));
    Append(out, Int(nKind));
    Append(out, Int(1));
    Append(out, Int(1));
    out.push_back(0x00);
    Append(out, RectBytes(75, 85, 125, 115));
    return out;
}

// The body of a link from the object with index nA to nB, with a path of nPoints points.
std::vector<BYTE> LinkBody(unsigned nA, unsigned nB, int nPoints, int nKindA = 0, int nStyle = 0) {
    // Each end takes 4 + 2 + 1 + 16 = 23 bytes: kind, icon index, empty text and a box of -1
    // values. The tests that step from end A to end B rely on this size.
    std::vector<BYTE> out = Int(nKindA);
    AppendWord(out, nA);
    out.push_back(0x00);
    Append(out, RectBytes(-1, -1, -1, -1));
    Append(out, Int(0));
    AppendWord(out, nB);
    out.push_back(0x00);
    Append(out, RectBytes(-1, -1, -1, -1));
    Append(out, Int(nStyle));
    Append(out, Int(nPoints));
    // A count of zero or below writes no points but still stands in the data, which is what the
    // malformed cases need.
    for (int i = 0; i < nPoints; ++i) {
        Append(out, Int(100 + i));
        Append(out, Int(100));
    }
    return out;
}

std::vector<BYTE> CommentBody() {
    std::vector<BYTE> out = RectBytes(10, 10, 40, 30);
    Append(out, Bytes({0x01, 'c', 0xFF, 0xFF, 0xFF, 0x00, 0, 0, 0, 0}));
    return out;
}

std::vector<BYTE> FreeLineBody(int nPoints) {
    std::vector<BYTE> out = Int(0);
    Append(out, Int(0));
    Append(out, Int(1));
    Append(out, Int(nPoints));
    // The cap of 8 lets a case announce 0x7FFFFFFF points without this helper building them.
    for (int i = 0; i < nPoints && i < 8; ++i) {
        Append(out, Int(10 * i));
        Append(out, Int(20));
    }
    return out;
}

// Canvas, one icon (index 2) and then whatever the case puts after it.
std::vector<BYTE> WithOneIcon(const std::vector<BYTE>& rest) {
    // The class record takes index 1 and the icon index 2, so a link class placed in rest gets 3
    // and the first link 4.
    std::vector<BYTE> out = CANVAS_1000_2000;
    Append(out, Bytes({0x01, 0x00}));
    Append(out, NewClassRecord("CClassIcon"));
    Append(out, IconBody());
    Append(out, rest);
    return out;
}

class DocumentFileTest : public testing::Test {
protected:
    // Reads bytes into the document; the archive's reason, or empty when it loaded.
    QString Read(const std::vector<BYTE>& bytes) {
        // The braces matter: with parentheses this line would declare a function. The copy is
        // needed because bytes is const.
        CMemFile file{std::vector<BYTE>(bytes)};
        try {
            m_doc.ReadDocument(&file);
        } catch (const CArchiveException& e) {
            // An exception without a reason becomes "?", since an empty string means success to
            // the callers.
            return e.GetReason().isEmpty() ? QStringLiteral("?") : e.GetReason();
        }
        return QString();
    }

    bool IsEmpty() const {
        return m_doc.GetIconList().IsEmpty() && m_doc.GetLinkList().IsEmpty() &&
               m_doc.GetCommentList().IsEmpty() && m_doc.GetFreeLineList().IsEmpty();
    }

    // A diagram with every element class, a self-link, texts in code page 932 and CR LF.
    void BuildSample(CTesseraDoc& doc) {
        CTesseraDocTestAccess::SetCanvasSize(doc, CSize(640, 480));
        auto* pA = new CClassIcon("Order", 100, 100, ICON_CLASS, TRUE);
        pA->m_strStereotype = "entity";
        pA->m_strAttributes = CString::FromUtf8("番号 : int\r\n日付 : Date");
        pA->m_strOperations = "total()";
        pA->m_strDocument = "plan/order.cdg";
        auto* pB = new CClassIcon("Customer", 300, 120, ICON_ACTOR, FALSE);
        pB->m_crColor = RGB(255, 255, 0);
        pB->m_crTextColor = RGB(0, 0, 255);
        Adopt(doc, pA);
        Adopt(doc, pB);
        // One via point between the icons gives this link a path that is more than its two ends.
        CList<CPoint> via = Points({CPoint(200, 60)});
        auto* pLink = new CLinkLine(END_AGGREGATION, pA, END_QUALIFIER, pB, via);
        pLink->SetTextB("id");
        pLink->m_nLineStyle = LINE_DOTTED;
        CList<CPoint> none;
        Adopt(doc, pLink);
        // Both ends name the same icon, so a reader has to resolve two references to one object.
        Adopt(doc, new CLinkLine(END_ASSOCIATION, pA, END_ASSOCIATION, pA, none));
        auto* pComment = new CComment(CString::FromUtf8("注文の流れ"), 50, 300);
        Adopt(doc, pComment);
        Adopt(doc,
              new CFreeLine(LINE_DOTTED, TRUE, FALSE, Points({CPoint(10, 400), CPoint(200, 420)})));
    }

    // Declared before m_doc, whose initializer already uses the directory's path.
    QTemporaryDir m_dir;
    CTestDoc m_doc{m_dir.filePath("tessera.ini")};
};

TEST_F(DocumentFileTest, WorkedExampleByteForByte) {
    CTesseraDocTestAccess::SetCanvasSize(m_doc, CSize(1000, 2000));
    Adopt(m_doc, new CClassIcon("class", 100, 100, ICON_CLASS, TRUE));

    std::vector<BYTE> expected = CANVAS_1000_2000;
    Append(expected, Bytes({0x01, 0x00}));
    Append(expected, NewClassRecord("CClassIcon"));
    // Empty stereotype, length 5 and "class", then empty attributes and operations.
    Append(expected, Bytes({0x00, 0x05, 0x63, 0x6C, 0x61, 0x73, 0x73, 0x00, 0x00}));
    // Two colours of four bytes each, followed by the icon kind 0.
    Append(expected, Bytes({0xFF, 0xFF, 0xFF, 0x00, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Both show flags as 32-bit ones, then the empty document string.
    Append(expected, Bytes({1, 0, 0, 0, 1, 0, 0, 0, 0x00}));
    // The rectangle 75, 85, 125, 115 in hexadecimal is 4B, 55, 7D, 73: 25 to each side of the
    // centre (100, 100) and 15 above and below.
    Append(expected, Bytes({0x4B, 0, 0, 0, 0x55, 0, 0, 0, 0x7D, 0, 0, 0, 0x73, 0, 0, 0}));
    Append(expected, NO_MORE_LISTS);
    EXPECT_EQ(FileBytes(m_doc), expected);

    // A second icon names the known class; a link between the two refers back to both.
    Adopt(m_doc, new CClassIcon("class", 300, 100, ICON_CLASS, TRUE));
    CList<CPoint> via;
    Adopt(m_doc, new CLinkLine(END_ASSOCIATION, m_doc.GetIconList().GetHead(), END_ASSOCIATION,
                               m_doc.GetIconList().GetTail(), via));
    // The three zero counts ended the first version; they are cut off so that the second icon can
    // follow the first directly.
    expected.resize(expected.size() - NO_MORE_LISTS.size());
    // Byte 8 is the low byte of the icon count, right after the eight canvas bytes.
    expected[8] = 0x02;
    // The known class is named by its index with the top bit set: index 1 gives the WORD 0x8001.
    Append(expected, Bytes({0x01, 0x80}));
    Append(expected, Bytes({0x00, 0x05, 0x63, 0x6C, 0x61, 0x73, 0x73, 0x00, 0x00}));
    Append(expected, Bytes({0xFF, 0xFF, 0xFF, 0x00, 0, 0, 0, 0, 0, 0, 0, 0}));
    Append(expected, Bytes({1, 0, 0, 0, 1, 0, 0, 0, 0x00}));
    Append(expected, RectBytes(275, 85, 325, 115));
    Append(expected, Bytes({0x01, 0x00}));
    Append(expected, NewClassRecord("CLinkLine"));
    // The class has index 1, so the icons are 2 and 3. The link has no via points, so its path is
    // the two centres; the zero count that LinkBody wrote is replaced by 2 and those points.
    std::vector<BYTE> link = LinkBody(2, 3, 0);
    link.resize(link.size() - 4);
    Append(link, Int(2));
    Append(link, Int(100));
    Append(link, Int(100));
    Append(link, Int(300));
    Append(link, Int(100));
    Append(expected, link);
    // Zero comments and zero free lines.
    Append(expected, Bytes({0, 0, 0, 0}));
    EXPECT_EQ(FileBytes(m_doc), expected);

    EXPECT_EQ(Read(expected), QString());
    // The document already held two icons, so a count of 2 shows that reading replaces the content
    // and does not add to it.
    ASSERT_EQ(m_doc.GetIconList().GetCount(), 2);
    EXPECT_EQ(m_doc.GetLinkList().GetHead()->m_endB.m_pIcon, m_doc.GetIconList().GetTail());
    EXPECT_EQ(m_doc.GetCanvasSize(), CSize(1000, 2000));
}

TEST_F(DocumentFileTest, EmptyDocumentIsSixteenBytes) {
    CTesseraDocTestAccess::SetCanvasSize(m_doc, CSize(1000, 2000));
    std::vector<BYTE> expected = CANVAS_1000_2000;
    // Four WORD counts of zero, which with the eight canvas bytes make sixteen.
    Append(expected, Bytes({0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(FileBytes(m_doc), expected);
    // Changed before reading, so the last check can only pass if the canvas size comes from the
    // data.
    CTesseraDocTestAccess::SetCanvasSize(m_doc, CSize(1, 1));
    EXPECT_EQ(Read(expected), QString());
    EXPECT_TRUE(IsEmpty());
    EXPECT_EQ(m_doc.GetCanvasSize(), CSize(1000, 2000));
}

TEST_F(DocumentFileTest, StringLengthPrefixes) {
    // The name's prefix starts after the canvas, the count, the class record and the empty
    // stereotype.
    constexpr std::size_t NAME_AT = 8 + 2 + 16 + 1;
    // One byte holds lengths up to 254. From 255 on, 0xFF is followed by a WORD, up to 65533
    // (0xFFFD). The WORD 0xFFFE is taken as the mark of UTF-16 text, so 65534 already needs 0xFF,
    // the WORD 0xFFFF and a DWORD. For 70000, which is 0x00011170, the DWORD is 70 11 01 00.
    const struct {
        int nLength;
        std::vector<BYTE> prefix;
    } cases[] = {
        {0, Bytes({0x00})},
        {254, Bytes({0xFE})},
        {255, Bytes({0xFF, 0xFF, 0x00})},
        {65533, Bytes({0xFF, 0xFD, 0xFF})},
        {65534, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
        {70000, Bytes({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nLength);
        m_doc.DeleteAllElements();
        const CString strName(std::string(static_cast<std::size_t>(c.nLength), 'n'));
        Adopt(m_doc, new CClassIcon(strName, 100, 100, ICON_CLASS, TRUE));
        const std::vector<BYTE> bytes = FileBytes(m_doc);
        // Guards the iterator arithmetic below, which would run past the end of a shorter result.
        ASSERT_GT(bytes.size(), NAME_AT + c.prefix.size());
        EXPECT_EQ(
            std::vector<BYTE>(bytes.begin() + NAME_AT, bytes.begin() + NAME_AT + c.prefix.size()),
            c.prefix);
        // The first letter right after the prefix shows that the prefix is no longer than
        // expected. An empty name has no letter to look at.
        if (c.nLength > 0) {
            EXPECT_EQ(bytes[NAME_AT + c.prefix.size()], 'n');
        }
        EXPECT_EQ(Read(bytes), QString());
        ASSERT_EQ(m_doc.GetIconList().GetCount(), 1);
        EXPECT_EQ(m_doc.GetIconList().GetHead()->m_strName, strName);
    }
}

// The bytes FF FE FF announce UTF-16, and the length after them counts code units, not bytes: 2
// for the four bytes 61 00 42 30. The second unit, 0x3042, becomes the two bytes 82 A0 in code
// page 932.
TEST_F(DocumentFileTest, ReadsUtf16Strings) {
    // "aあ" stored as UTF-16 reads as code page 932.
    std::vector<BYTE> body = Bytes({0x00, 0xFF, 0xFE, 0xFF, 0x02, 'a', 0x00, 0x42, 0x30, 0, 0});
    std::vector<BYTE> rest = IconBody();
    body.insert(body.end(), rest.begin() + 3, rest.end());
    std::vector<BYTE> bytes = CANVAS_1000_2000;
    Append(bytes, Bytes({0x01, 0x00}));
    Append(bytes, NewClassRecord("CClassIcon"));
    Append(bytes, body);
    Append(bytes, NO_MORE_LISTS);
    ASSERT_EQ(Read(bytes), QString());
    EXPECT_EQ(m_doc.GetIconList().GetHead()->m_strName, CString("a\x82\xa0"));
}

TEST_F(DocumentFileTest, LargeCountsAndLongIndices) {
    // 65535 icons take the long count; icons from index 0x7FFF on are named by long back
    // references, and the link class, with an index beyond 0x7FFF, by a long class tag.
    constexpr int ICONS = 65535;
    // Keeps the icons by number, as the links below need particular ones out of the 65535.
    std::vector<CClassIcon*> icons;
    for (int i = 0; i < ICONS; ++i) {
        auto* pIcon = new CClassIcon("c", 100, 100, ICON_CLASS, FALSE);
        icons.push_back(pIcon);
        Adopt(m_doc, pIcon);
    }
    // Icon i has index i + 2 (the class has 1).
    const int nShortLast = 0x7FFE - 2;
    // Index 0x7FFE is the last that fits a short reference and 0x7FFF the first that does not;
    // they belong to icons 32764 and 32765.
    const int nLongFirst = 0x7FFF - 2;
    CList<CPoint> via;
    // One link spans the border between the short and the long form; the next needs the long class
    // tag and the highest icon index.
    Adopt(m_doc, new CLinkLine(0, icons[nShortLast], 0, icons[nLongFirst], via));
    Adopt(m_doc, new CLinkLine(0, icons[0], 0, icons[ICONS - 1], via));
    const std::vector<BYTE> bytes = FileBytes(m_doc);

    // 65535 is itself the mark 0xFFFF for a long count, so it is written as that mark followed by
    // a DWORD.
    EXPECT_EQ(std::vector<BYTE>(bytes.begin() + 8, bytes.begin() + 14),
              Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}));
    // Returns the size of bytes when nothing is found, which the ASSERT_LT checks after each
    // search catch.
    auto find = [&](const std::vector<BYTE>& needle, std::size_t from) {
        auto it = std::search(bytes.begin() + static_cast<long>(from), bytes.end(), needle.begin(),
                              needle.end());
        return static_cast<std::size_t>(it - bytes.begin());
    };
    const std::size_t nLinkClass = find(NewClassRecord("CLinkLine"), 0);
    ASSERT_LT(nLinkClass, bytes.size());
    // Steps over tag, schema, name length, the nine letters of "CLinkLine" and the kind of end A,
    // to reach the icon index of end A.
    std::size_t at = nLinkClass + 2 + 2 + 2 + 9 + 4;
    EXPECT_EQ(std::vector<BYTE>(bytes.begin() + at, bytes.begin() + at + 2), Bytes({0xFE, 0x7F}));
    // Steps over the short index, the empty text, the box and the kind of end B, to reach the icon
    // index of end B.
    at += 2 + 1 + 16 + 4;
    EXPECT_EQ(std::vector<BYTE>(bytes.begin() + at, bytes.begin() + at + 6),
              Bytes({0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x00}));
    // Link class index 65537: WORD 0x7FFF, DWORD 0x80010001; the last icon has index 0x10000.
    const std::size_t nSecond = find(Bytes({0xFF, 0x7F, 0x01, 0x00, 0x01, 0x80}), at);
    ASSERT_LT(nSecond, bytes.size());
    // Steps over the six bytes of the long class tag and the kind of end A.
    at = nSecond + 6 + 4;
    EXPECT_EQ(std::vector<BYTE>(bytes.begin() + at, bytes.begin() + at + 2), Bytes({0x02, 0x00}));
    at += 2 + 1 + 16 + 4;
    EXPECT_EQ(std::vector<BYTE>(bytes.begin() + at, bytes.begin() + at + 6),
              Bytes({0xFF, 0x7F, 0x00, 0x00, 0x01, 0x00}));

    ASSERT_EQ(Read(bytes), QString());
    ASSERT_EQ(m_doc.GetIconList().GetCount(), ICONS);
    // Copied out of the list so that the loaded icons can be looked up by the same numbers as the
    // originals.
    std::vector<CClassIcon*> loaded;
    for (POSITION pos = m_doc.GetIconList().GetHeadPosition(); pos;) {
        loaded.push_back(m_doc.GetIconList().GetNext(pos));
    }
    const CLinkLine* pFirst = m_doc.GetLinkList().GetHead();
    const CLinkLine* pSecond = m_doc.GetLinkList().GetTail();
    EXPECT_EQ(pFirst->m_endA.m_pIcon, loaded[nShortLast]);
    EXPECT_EQ(pFirst->m_endB.m_pIcon, loaded[nLongFirst]);
    EXPECT_EQ(pSecond->m_endA.m_pIcon, loaded[0]);
    EXPECT_EQ(pSecond->m_endB.m_pIcon, loaded[ICONS - 1]);
    // Writing the loaded document again must choose the same short and long forms.
    EXPECT_EQ(FileBytes(m_doc), bytes);
}

TEST_F(DocumentFileTest, SelfLinkWritesTwoEqualBackReferences) {
    Adopt(m_doc, new CClassIcon("self", 100, 100, ICON_CLASS, TRUE));
    CList<CPoint> via;
    CClassIcon* pIcon = m_doc.GetIconList().GetHead();
    Adopt(m_doc, new CLinkLine(0, pIcon, 0, pIcon, via));
    const std::vector<BYTE> bytes = FileBytes(m_doc);
    const std::vector<BYTE> linkClass = NewClassRecord("CLinkLine");
    auto it = std::search(bytes.begin(), bytes.end(), linkClass.begin(), linkClass.end());
    ASSERT_NE(it, bytes.end());
    // The class record and the four bytes of end A's kind come before the first icon index.
    const std::size_t at = static_cast<std::size_t>(it - bytes.begin()) + linkClass.size() + 4;
    EXPECT_EQ(bytes[at], 0x02);
    EXPECT_EQ(bytes[at + 1], 0x00);
    // End B's index lies 23 bytes further on: index 2, text 1, box 16 and kind 4. Both ends hold
    // the WORD 2, the only icon's index.
    EXPECT_EQ(bytes[at + 2 + 1 + 16 + 4], 0x02);
    EXPECT_EQ(bytes[at + 2 + 1 + 16 + 4 + 1], 0x00);

    ASSERT_EQ(Read(bytes), QString());
    const CLinkLine* pLink = m_doc.GetLinkList().GetHead();
    EXPECT_EQ(pLink->m_endA.m_pIcon, m_doc.GetIconList().GetHead());
    EXPECT_EQ(pLink->m_endB.m_pIcon, m_doc.GetIconList().GetHead());
}

TEST_F(DocumentFileTest, ReadWriteReadGivesTheSameBytes) {
    BuildSample(m_doc);
    const std::vector<BYTE> bytes = FileBytes(m_doc);
    CTestDoc other(m_dir.filePath("tessera.ini"));
    CMemFile file{std::vector<BYTE>(bytes)};
    other.ReadDocument(&file);
    EXPECT_EQ(FileBytes(other), bytes);
    EXPECT_EQ(other.GetCanvasSize(), CSize(640, 480));
    // The last link of the sample is the self-link on the first icon, so this checks a resolved
    // pointer and not just equal bytes.
    EXPECT_EQ(other.GetLinkList().GetTail()->m_endA.m_pIcon, other.GetIconList().GetHead());

    // Whatever follows the fourth list is never read.
    std::vector<BYTE> trailing = bytes;
    Append(trailing, Bytes({0xDE, 0xAD, 0xBE, 0xEF}));
    // ReadDocument stops after the fourth list and does not look further; LoadFile is the one that
    // refuses extra bytes, as the last test shows.
    EXPECT_EQ(Read(trailing), QString());
    EXPECT_EQ(FileBytes(m_doc), bytes);
}

TEST_F(DocumentFileTest, EveryTruncationFailsAndLeavesNothing) {
    BuildSample(m_doc);
    const std::vector<BYTE> bytes = FileBytes(m_doc);
    // Tries every length from 0 to one byte short of the whole. The first pass also starts from
    // the full sample, so the failed read has to clear it.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        SCOPED_TRACE(n);
        // From eight bytes on, the canvas size in the data can be read in full; 7 by 7 must still
        // stand, so the new size may take effect only after a complete read.
        CTesseraDocTestAccess::SetCanvasSize(m_doc, CSize(7, 7));
        EXPECT_FALSE(Read(std::vector<BYTE>(bytes.begin(), bytes.begin() + n)).isEmpty());
        EXPECT_TRUE(IsEmpty());
        EXPECT_EQ(m_doc.GetCanvasSize(), CSize(7, 7));
    }
}

TEST_F(DocumentFileTest, MalformedDataIsRejectedWithAReason) {
    std::vector<BYTE> longName(64, 'C');
    // A class record written out by hand with the name length 0x0040, that is 64.
    std::vector<BYTE> longClass = Bytes({0xFF, 0xFF, 0x01, 0x00, 0x40, 0x00});
    Append(longClass, longName);

    // Wraps the records in an otherwise complete document, so the record is the only fault. nCount
    // has to match the number of records a case passes.
    auto iconList = [](const std::vector<BYTE>& records, unsigned nCount = 1) {
        std::vector<BYTE> out = CANVAS_1000_2000;
        AppendWord(out, nCount);
        Append(out, records);
        Append(out, NO_MORE_LISTS);
        return out;
    };
    // Puts the links behind one valid icon. The indices are then 1 for the icon class, 2 for the
    // icon, 3 for the link class and 4 for the link.
    auto links = [](const std::vector<BYTE>& records, unsigned nCount = 1) {
        std::vector<BYTE> out;
        AppendWord(out, nCount);
        Append(out, records);
        Append(out, Bytes({0, 0, 0, 0}));
        return WithOneIcon(out);
    };
    // Takes the first part by value and returns it extended, so calls can be nested to join
    // several pieces.
    auto with = [](std::vector<BYTE> a, const std::vector<BYTE>& b) {
        Append(a, b);
        return a;
    };
    const std::vector<BYTE> linkClass = NewClassRecord("CLinkLine");

    // The link cases follow from those indices: LinkBody(4, 4, 2) names the link itself, 3 its
    // class, 1 the icon class, 9 an index not given out yet and 0 no object. In the icon list,
    // 0x0001 without the top bit asks for an object but finds the class, and 0x0002 names the
    // first icon a second time.
    const struct {
        const char* pszCase;
        // The free-line cases put three zero counts before the count of 1; the comment-list case
        // puts only two, which moves the free line into the third list. The huge counts have
        // almost no data behind them: 0xFFFFFFFF icons with one present, and a string of
        // 0xFFFFFFF0 bytes with one letter.
        std::vector<BYTE> bytes;
    } cases[] = {
        {"unknown class", iconList(with(NewClassRecord("CFooIcon"), IconBody()))},
        {"class name of 64 bytes", iconList(with(longClass, IconBody()))},
        {"schema 2", iconList(with(NewClassRecord("CClassIcon", 2), IconBody()))},
        {"class tag index 0", iconList(with(Bytes({0x00, 0x80}), IconBody()))},
        {"class tag not given out", iconList(with(Bytes({0x05, 0x80}), IconBody()))},
        {"long class tag not given out",
         iconList(with(Bytes({0xFF, 0x7F, 0x05, 0x00, 0x00, 0x80}), IconBody()))},
        {"back reference not given out", iconList(Bytes({0x05, 0x00}))},
        {"back reference to a class",
         iconList(with(with(NewClassRecord("CClassIcon"), IconBody()), Bytes({0x01, 0x00})), 2)},
        {"same icon twice",
         iconList(with(with(NewClassRecord("CClassIcon"), IconBody()), Bytes({0x02, 0x00})), 2)},
        {"null in a list", iconList(Bytes({0x00, 0x00}))},
        {"comment in the icon list", iconList(with(NewClassRecord("CComment"), CommentBody()))},
        {"icon kind past the last",
         iconList(with(NewClassRecord("CClassIcon"), IconBody(ICON_KIND_COUNT)))},
        {"link refers to itself", links(with(linkClass, LinkBody(4, 4, 2)))},
        {"link refers to its class", links(with(linkClass, LinkBody(2, 3, 2)))},
        {"link refers to a class", links(with(linkClass, LinkBody(1, 2, 2)))},
        {"link refers ahead", links(with(linkClass, LinkBody(2, 9, 2)))},
        {"link with a null icon", links(with(linkClass, LinkBody(2, 0, 2)))},
        {"link path of one point", links(with(linkClass, LinkBody(2, 2, 1)))},
        {"link path of no points", links(with(linkClass, LinkBody(2, 2, 0)))},
        {"link path of -1 points", links(with(linkClass, LinkBody(2, 2, -1)))},
        {"link end kind 6", links(with(linkClass, LinkBody(2, 2, 2, 6)))},
        {"link line style 2", links(with(linkClass, LinkBody(2, 2, 2, 0, 2)))},
        {"icon written inside a link",
         links(with(linkClass, with(Int(0), with(Bytes({0x01, 0x80}), IconBody()))))},
        {"free line of one point",
         with(CANVAS_1000_2000, with(Bytes({0, 0, 0, 0, 0, 0, 1, 0}),
                                     with(NewClassRecord("CFreeLine"), FreeLineBody(1))))},
        {"free line of -5 points",
         with(CANVAS_1000_2000, with(Bytes({0, 0, 0, 0, 0, 0, 1, 0}),
                                     with(NewClassRecord("CFreeLine"), FreeLineBody(-5))))},
        {"free line announcing 0x7FFFFFFF points",
         with(CANVAS_1000_2000, with(Bytes({0, 0, 0, 0, 0, 0, 1, 0}),
                                     with(NewClassRecord("CFreeLine"), FreeLineBody(0x7FFFFFFF))))},
        {"more icons announced than held",
         with(with(CANVAS_1000_2000, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})),
              with(NewClassRecord("CClassIcon"), IconBody()))},
        {"string announcing 4 GB",
         iconList(with(NewClassRecord("CClassIcon"),
                       Bytes({0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0xFF, 'x'})))},
        {"free line in the comment list",
         with(CANVAS_1000_2000,
              with(Bytes({0, 0, 0, 0, 1, 0}), with(NewClassRecord("CFreeLine"), FreeLineBody(2))))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        // Set again for each case, so a canvas size taken over from rejected data would show.
        CTesseraDocTestAccess::SetCanvasSize(m_doc, CSize(7, 7));
        const QString strReason = Read(c.bytes);
        EXPECT_FALSE(strReason.isEmpty());
        EXPECT_TRUE(IsEmpty());
        EXPECT_EQ(m_doc.GetCanvasSize(), CSize(7, 7));
    }
}

TEST_F(DocumentFileTest, OpenOfABrokenFileLeavesAnEmptyDocument) {
    BuildSample(m_doc);
    std::vector<BYTE> bytes = FileBytes(m_doc);
    // The data ends with the last point of the free line, so the cut falls inside its final
    // coordinate, after nearly everything has been read.
    bytes.resize(bytes.size() - 3);
    const QString strPath = m_dir.filePath("broken.cdg");
    QFile file(strPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    // Closing flushes the buffered bytes, which must be on disk before the document opens the
    // file.
    file.close();

    EXPECT_FALSE(m_doc.OnOpenDocument(strPath));
    // The sample that was in the document before is gone too: a failed open does not bring back
    // the earlier content.
    EXPECT_TRUE(IsEmpty());
    EXPECT_FALSE(m_doc.CanUndo());
}

// Saving goes through a file beside the target that replaces it only when complete.
class DocumentSaveTest : public DocumentFileTest {
protected:
};

TEST_F(DocumentSaveTest, SaveWritesTheFileAndClearsTheModifiedFlag) {
    BuildSample(m_doc);
    // Set by hand so that the check after saving sees the flag change.
    m_doc.SetModifiedFlag(TRUE);
    const QString strPath = m_dir.filePath("sample.cdg");
    ASSERT_TRUE(m_doc.OnSaveDocument(strPath));
    EXPECT_FALSE(m_doc.IsModified());
    const std::vector<BYTE> bytes = FileBytes(m_doc);
    EXPECT_EQ(ReadAll(strPath), QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                           static_cast<qsizetype>(bytes.size())));

    CTestDoc other(m_dir.filePath("tessera.ini"));
    ASSERT_TRUE(other.OnOpenDocument(strPath));
    EXPECT_EQ(FileBytes(other), bytes);
    EXPECT_FALSE(other.IsModified());
}

TEST_F(DocumentSaveTest, FailedSaveKeepsTheDocumentModified) {
    BuildSample(m_doc);
    // A directory under the target's name makes the second save fail; the first fails because its
    // parent folder does not exist.
    QDir(m_dir.path()).mkdir("folder.cdg");
    const QString targets[] = {m_dir.filePath("missing/sample.cdg"), m_dir.filePath("folder.cdg")};
    for (const QString& strTarget : targets) {
        SCOPED_TRACE(strTarget.toStdString());
        m_doc.SetModifiedFlag(TRUE);
        EXPECT_FALSE(m_doc.OnSaveDocument(strTarget));
        EXPECT_TRUE(m_doc.IsModified());
        EXPECT_EQ(m_doc.GetIconList().GetCount(), 2);
    }
    // The save must not create the missing folder or replace the directory.
    EXPECT_FALSE(QFile::exists(m_dir.filePath("missing")));
    EXPECT_TRUE(QFileInfo(m_dir.filePath("folder.cdg")).isDir());
}

TEST_F(DocumentSaveTest, FullDiskKeepsTheOldFileByteForByte) {
    CSmallFileSystem fs(m_dir.filePath("small"), 64);
    // Mounting may not be permitted where the tests run, so the test is skipped there and does not
    // fail.
    if (!fs.IsMounted()) {
        GTEST_SKIP() << "mounting a small tmpfs is not allowed here";
    }
    const QString strMount = m_dir.filePath("small");

    const QString strPath = strMount + "/diagram.cdg";
    BuildSample(m_doc);
    // The small sample fits, which puts a valid old file in place for the failing save to
    // threaten.
    ASSERT_TRUE(m_doc.OnSaveDocument(strPath));
    const QByteArray old = ReadAll(strPath);
    ASSERT_FALSE(old.isEmpty());

    // Far more than the 64 KB the file system holds.
    for (int i = 0; i < 2000; ++i) {
        // The names alone come to 2000 * 100 = 200000 bytes, about three times the 65536
        // available.
        Adopt(m_doc, new CClassIcon(CString(std::string(100, 'z')), 100, 100, ICON_CLASS, TRUE));
    }
    m_doc.SetModifiedFlag(TRUE);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(m_doc.OnSaveDocument(strPath));
    const std::string strMessage = testing::internal::GetCapturedStderr();
    // The message says why: Qt itself reports nothing for a short write.
    EXPECT_NE(strMessage.find("ディスクの空き領域が不足しています"), std::string::npos)
        << strMessage;
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(ReadAll(strPath), old);
    // Only the diagram itself may remain; hidden files are listed too, so a leftover temporary
    // file with a hidden name would be counted.
    EXPECT_EQ(QDir(strMount).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

} // namespace

// The format has no trailer: bytes after the fourth list mean the file is something else (a
// file of zeros is no empty diagram), and the reason names where the document ended.
TEST_F(DocumentFileTest, BytesAfterTheDocumentAreRefusedWithTheirOffset) {
    BuildSample(m_doc);
    const std::vector<BYTE> sample = FileBytes(m_doc);
    std::vector<BYTE> withZero = sample;
    withZero.push_back(0);
    std::vector<BYTE> withText = sample;
    AppendText(withText, "junk");
    // Read as a document, zeros give a canvas of 0 by 0 and four empty lists, so the document ends
    // at byte 16 and the other 4080 bytes are left over.
    const std::vector<BYTE> zeros(4096, 0);
    struct Case {
        const char* pszCase;
        // Only a reference, so the vectors above must outlive the table of cases.
        const std::vector<BYTE>& bytes;
        std::size_t nEnd;
    };
    const Case cases[] = {{"one zero", withZero, sample.size()},
                          {"text", withText, sample.size()},
                          {"zeros", zeros, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszCase);
        const QString strPath = m_dir.filePath("trailing.cdg");
        WriteAll(strPath, QByteArray(reinterpret_cast<const char*>(c.bytes.data()),
                                     static_cast<qsizetype>(c.bytes.size())));
        CTestDoc doc{m_dir.filePath("tessera.ini")};
        try {
            doc.LoadFile(strPath);
            // Reached only when LoadFile accepts the file, which is the failure this test looks
            // for.
            ADD_FAILURE() << "read";
        } catch (const CArchiveException& e) {
            // %1 is replaced by the offset where the document ended: the sample's size for the
            // first two cases and 16 for the zeros.
            EXPECT_TRUE(e.GetReason().contains(QString::fromUtf8("%1 バイト目").arg(c.nEnd)))
                << e.GetReason().toStdString();
        }
        // The lists before the extra bytes were readable, yet none of the sample's icons may stay
        // in the document.
        EXPECT_EQ(doc.GetIconList().GetCount(), 0);
    }
    // Every file the program keeps as an example still reads.
    for (const char* pszFile : {TESSERA_TEST_DATA "/sample.cdg", TESSERA_EXAMPLES_CDG}) {
        // A new document for each file, so nothing from one load can affect the next.
        CTestDoc doc{m_dir.filePath("tessera.ini")};
        EXPECT_NO_THROW(doc.LoadFile(QString::fromUtf8(pszFile))) << pszFile;
    }
}
