/*
 * Checks the byte format in which a link between two icons is saved and loaded. Store writes
 * objects through a storing CArchive into memory, and the tests then read the bytes back, compare
 * them with a record built by hand, or damage them at known offsets. The icons have to be written
 * and read ahead of the link, because the link's record names them by the index the archive gave
 * them. Objects made by a loading archive live until DeleteLoadedObjects, so each test finishes
 * its comparisons before that call.
 */
#include "CFixedMetricsDC.h"
#include "core/CArchive.h"
#include "core/CException.h"
#include "core/CMemFile.h"
#include "elements/CClassIcon.h"
#include "elements/CLinePath.h"
#include "links/CLinkLine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

// Copies the vertices in order into a vector, so that two paths can be compared with one ==.
// GetNext moves pos on and leaves it null after the last vertex, and an empty path gives an empty
// vector.
std::vector<CPoint> Points(const CLinePath* pPath) {
    std::vector<CPoint> pts;
    for (POSITION pos = pPath->m_points.GetHeadPosition(); pos;) {
        pts.push_back(pPath->m_points.GetNext(pos));
    }
    return pts;
}

// All the objects go through one archive, so the indexes given to classes and objects run on from
// one object to the next. The inner block ends the archive's life before Detach takes the bytes
// out of the file.
Bytes Store(std::initializer_list<const CObject*> objects) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        for (const CObject* pObj : objects) {
            ar.WriteObject(pObj);
        }
    }
    return file.Detach();
}

void PutInt(Bytes& data, std::size_t nOffset, int n) {
    std::memcpy(data.data() + nOffset, &n, sizeof n); // little-endian host
}

void PutWord(Bytes& data, std::size_t nOffset, WORD w) {
    std::memcpy(data.data() + nOffset, &w, sizeof w);
}

void AppendInt(Bytes& data, int n) {
    const auto* p = reinterpret_cast<const BYTE*>(&n);
    data.insert(data.end(), p, p + sizeof n);
}

void AppendWord(Bytes& data, WORD w) {
    const auto* p = reinterpret_cast<const BYTE*>(&w);
    data.insert(data.end(), p, p + sizeof w);
}

// Two icons, written first, and links between them, as a document writes its lists.
class LinkSerializeTest : public testing::Test {
protected:
    LinkSerializeTest() {
        m_iconA.m_strName = "A";
        m_iconA.m_rect = CRect(0, 0, 100, 60);
        m_iconB.m_strName = CString::FromUtf8("注文");
        m_iconB.m_rect = CRect(300, 100, 400, 160);
    }

    // Where the link record starts once both icons are written.
    std::size_t LinkRecordOffset() const { return Store({&m_iconA, &m_iconB}).size(); }

    CClassIcon m_iconA;
    CClassIcon m_iconB;
};

TEST_F(LinkSerializeTest, RoundTripKeepsEveryStoredField) {
    CList<CPoint> via;
    via.AddTail(CPoint(150, 200));
    via.AddTail(CPoint(250, 210));
    CLinkLine link(END_ASSOCIATION, &m_iconA, END_ASSOCIATION, &m_iconB, via);
    link.SetKindA(END_AGGREGATION);
    link.SetKindB(END_QUALIFIER);
    link.SetTextA(CString::FromUtf8("所有者"));
    link.SetTextB("id\r\nkey");
    link.m_nLineStyle = LINE_DOTTED;
    QImage image(500, 300, QImage::Format_RGB32);
    CFixedMetricsDC dc(&image);
    // Laid out and drawn before storing, since the boxes and vertices compared below are the ones
    // the last drawing left.
    link.CalcLayout(&dc);
    link.Draw(&dc);

    const Bytes data = Store({&m_iconA, &m_iconB, &link});
    CMemFile file{Bytes(data)};
    CArchive ar(&file, CArchive::load);
    auto* pA = static_cast<CClassIcon*>(ar.ReadObject(RUNTIME_CLASS(CClassIcon)));
    auto* pB = static_cast<CClassIcon*>(ar.ReadObject(RUNTIME_CLASS(CClassIcon)));
    auto* pLink = static_cast<CLinkLine*>(ar.ReadObject(RUNTIME_CLASS(CLinkLine)));
    EXPECT_EQ(file.GetRemaining(), 0u);

    EXPECT_EQ(pLink->m_endA.m_pIcon, pA);
    EXPECT_EQ(pLink->m_endB.m_pIcon, pB);
    EXPECT_EQ(pLink->GetKindA(), END_AGGREGATION);
    EXPECT_EQ(pLink->GetKindB(), END_QUALIFIER);
    EXPECT_EQ(pLink->GetTextA(), CString::FromUtf8("所有者"));
    EXPECT_EQ(pLink->GetTextB(), CString("id\r\nkey"));
    EXPECT_EQ(pLink->m_nLineStyle, LINE_DOTTED);
    EXPECT_EQ(pLink->m_endA.m_rcBox, link.m_endA.m_rcBox);
    EXPECT_EQ(pLink->m_endB.m_rcBox, link.m_endB.m_rcBox);
    // The vertices as the last drawing left them, the first and last included.
    EXPECT_EQ(Points(pLink->m_pPath), Points(link.m_pPath));
    EXPECT_EQ(pLink->GetBounds(), link.GetBounds());

    // Storing the loaded objects again has to give the same bytes, which also covers fields that
    // no line above compares.
    EXPECT_EQ(Store({pA, pB, pLink}), data);
    ar.DeleteLoadedObjects();
}

TEST_F(LinkSerializeTest, SelfLinkRecordNamesItsIconTwiceByBackReference) {
    CList<CPoint> via;
    CLinkLine link(END_ASSOCIATION, &m_iconB, END_DIRECTED, &m_iconB, via);
    // Eight different numbers, one of them negative, so that swapped coordinates or ends would
    // show in the bytes.
    link.m_endA.m_rcBox = CRect(1, 2, 3, 4);
    link.m_endB.m_rcBox = CRect(-5, 6, 7, 8);
    link.SetTextB("q");

    const Bytes data = Store({&m_iconB, &link});
    const std::size_t nIcon = Store({&m_iconB}).size();

    // The first object of a class starts with the tag 0xFFFF, then schema 1 and name length 9 as
    // little-endian words, then the name without a terminator.
    Bytes expected{0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00};
    for (char ch : std::string("CLinkLine")) {
        expected.push_back(static_cast<BYTE>(ch));
    }
    auto appendEnd = [&expected](int nKind, const char* pszText, const CRect& rc) {
        AppendInt(expected, nKind);
        AppendWord(expected, 0x0002); // class index 1, the icon 2
        expected.push_back(static_cast<BYTE>(std::strlen(pszText)));
        expected.insert(expected.end(), pszText, pszText + std::strlen(pszText));
        for (int n : {rc.left, rc.top, rc.right, rc.bottom}) {
            AppendInt(expected, n);
        }
    };
    appendEnd(END_ASSOCIATION, "", CRect(1, 2, 3, 4));
    appendEnd(END_DIRECTED, "q", CRect(-5, 6, 7, 8));
    AppendInt(expected, LINE_SOLID);
    AppendInt(expected, 5);
    // The loop a link to its own icon gets with no via points: from the icon's centre (350, 130)
    // up to 20 above its top (100 - 20 = 80), across to 20 past its right edge (400 + 20 = 420),
    // down and back to the centre.
    for (CPoint pt :
         {CPoint(350, 130), CPoint(350, 80), CPoint(420, 80), CPoint(420, 130), CPoint(350, 130)}) {
        AppendInt(expected, pt.x);
        AppendInt(expected, pt.y);
    }
    EXPECT_EQ(Bytes(data.begin() + static_cast<std::ptrdiff_t>(nIcon), data.end()), expected);

    CMemFile file{Bytes(data)};
    CArchive ar(&file, CArchive::load);
    CObject* pIcon = ar.ReadObject(RUNTIME_CLASS(CClassIcon));
    auto* pLink = static_cast<CLinkLine*>(ar.ReadObject(RUNTIME_CLASS(CLinkLine)));
    EXPECT_EQ(pLink->m_endA.m_pIcon, pIcon);
    EXPECT_EQ(pLink->m_endB.m_pIcon, pIcon);
    ar.DeleteLoadedObjects();
}

// Offsets inside the body of a link between the two icons, with empty texts and two points.
constexpr std::size_t BODY = 15; // class record: tag, schema, name length, "CLinkLine"
// One end takes 4 bytes of kind, 2 of icon index, 1 of text length for an empty text and 16 of
// box, 23 in all, so end B starts at 23 and the line style at 46. The count ends at 54, and two
// points of 8 bytes bring the body to 70.
constexpr std::size_t KIND_A = BODY + 0;
constexpr std::size_t ICON_A = BODY + 4;
constexpr std::size_t KIND_B = BODY + 23;
constexpr std::size_t ICON_B = BODY + 27;
constexpr std::size_t STYLE = BODY + 46;
constexpr std::size_t COUNT = BODY + 50;
constexpr std::size_t END = BODY + 70;

// One damaged value: nValue is written over the valid record at nOffset, counted from the start of
// the link record, as two bytes if bWord is set and four otherwise. The name becomes part of the
// test's name, so it must be unique and made of letters, digits or underscores.
struct Patch {
    const char* name;
    std::size_t nOffset;
    bool bWord;
    int nValue;
};

class MalformedLinkTest : public LinkSerializeTest, public testing::WithParamInterface<Patch> {
protected:
    Bytes ValidRecord() {
        CList<CPoint> via;
        CLinkLine link(END_ASSOCIATION, &m_iconA, END_ASSOCIATION, &m_iconB, via);
        Bytes data = Store({&m_iconA, &m_iconB, &link});
        // Guards the offsets above: a change in the record's size fails here instead of letting
        // the patches hit other fields.
        EXPECT_EQ(data.size(), LinkRecordOffset() + END);
        return data;
    }

    // Reads both icons and then the link; returns the reason the link was refused.
    static QString LoadFailure(const Bytes& data) {
        CMemFile file{Bytes(data)};
        CArchive ar(&file, CArchive::load);
        QString strReason;
        try {
            ar.ReadObject(RUNTIME_CLASS(CClassIcon));
            ar.ReadObject(RUNTIME_CLASS(CClassIcon));
            ar.ReadObject(RUNTIME_CLASS(CLinkLine));
        } catch (const CArchiveException& e) {
            strReason = e.GetErrorMessage();
            // An empty result means that the record loaded, so a refusal without a message still
            // needs some text.
            if (strReason.isEmpty()) {
                strReason = QStringLiteral("?");
            }
        }
        ar.DeleteLoadedObjects();
        return strReason;
    }
};

TEST_F(MalformedLinkTest, TheValidRecordLoads) {
    EXPECT_TRUE(LoadFailure(ValidRecord()).isEmpty());
}

TEST_P(MalformedLinkTest, IsRefusedWithAReason) {
    const Patch& p = GetParam();
    Bytes data = ValidRecord();
    const std::size_t nOffset = LinkRecordOffset() + p.nOffset;
    if (p.bWord) {
        PutWord(data, nOffset, static_cast<WORD>(p.nValue));
    } else {
        PutInt(data, nOffset, p.nValue);
    }
    EXPECT_FALSE(LoadFailure(data).isEmpty());
}

// The archive hands out index 1 to the icon class, 2 and 3 to the icons, 4 to the link class and 5
// to the link. So 5 names the link being read, 1 a class, 9 nothing yet, and 0x8001 announces a
// new object of class 1 where an index is expected. Three points would need 24 bytes where 16
// follow.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedLinkTest,
    testing::Values(
        Patch{"KindAAboveQualifier", KIND_A, false, 6}, Patch{"KindBNegative", KIND_B, false, -1},
        Patch{"LineStyleTwo", STYLE, false, 2}, Patch{"LineStyleNegative", STYLE, false, -1},
        Patch{"OnePoint", COUNT, false, 1}, Patch{"NoPoints", COUNT, false, 0},
        Patch{"NegativeCount", COUNT, false, -5},
        // Far more points than bytes: fails at the end of the data, allocating nothing for it.
        Patch{"LyingCount", COUNT, false, 0x7FFFFFFF}, Patch{"ThreePointsInTwo", COUNT, false, 3},
        Patch{"IconRefIsTheLinkItself", ICON_A, true, 5},
        Patch{"IconRefIsAClassIndex", ICON_B, true, 1},
        Patch{"IconRefNotYetGivenOut", ICON_A, true, 9}, Patch{"IconRefNull", ICON_B, true, 0},
        Patch{"IconWrittenInFull", ICON_A, true, 0x8001}),
    [](const testing::TestParamInfo<Patch>& info) { return info.param.name; });

TEST_F(MalformedLinkTest, EveryTruncationIsRefused) {
    const Bytes data = ValidRecord();
    const std::size_t nStart = LinkRecordOffset();
    // Runs from no link byte at all to one byte short, 85 cuts, with both icons whole each time.
    for (std::size_t n = nStart; n < data.size(); ++n) {
        EXPECT_FALSE(LoadFailure(Bytes(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(n)))
                         .isEmpty())
            << "cut after " << n - nStart << " bytes";
    }
}

TEST_F(MalformedLinkTest, TheLyingCountIsReportedAsTheEndOfTheData) {
    Bytes data = ValidRecord();
    PutInt(data, LinkRecordOffset() + COUNT, 0x7FFFFFFF);
    CMemFile file{Bytes(data)};
    CArchive ar(&file, CArchive::load);
    ar.ReadObject(RUNTIME_CLASS(CClassIcon));
    ar.ReadObject(RUNTIME_CLASS(CClassIcon));
    try {
        ar.ReadObject(RUNTIME_CLASS(CLinkLine));
        ADD_FAILURE() << "no exception";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.GetCause(), CArchiveException::endOfFile);
    }
    ar.DeleteLoadedObjects();
}

TEST_F(MalformedLinkTest, ARefusedRecordLeavesTheLinkAsItWas) {
    Bytes data = ValidRecord();
    const std::size_t nBody = LinkRecordOffset() + BODY;
    // The count comes after both ends and the style, so those are already read when the value 1 is
    // refused; fields assigned while reading would show up in the checks below.
    PutInt(data, LinkRecordOffset() + COUNT, 1);
    // The body alone, read straight into an existing link.
    Bytes body(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(LinkRecordOffset()));
    // Serialize reads a body without the class record, which ReadObject handles, so those 15 bytes
    // are left out.
    body.insert(body.end(), data.begin() + static_cast<std::ptrdiff_t>(nBody), data.end());

    CList<CPoint> via;
    via.AddTail(CPoint(150, 250));
    CLinkLine link(END_COMPOSITION, &m_iconA, END_QUALIFIER, &m_iconA, via);
    link.SetTextB("x");
    const std::vector<CPoint> before = Points(link.m_pPath);

    CMemFile file{std::move(body)};
    CArchive ar(&file, CArchive::load);
    ar.ReadObject(RUNTIME_CLASS(CClassIcon));
    ar.ReadObject(RUNTIME_CLASS(CClassIcon));
    EXPECT_THROW(link.Serialize(ar), CArchiveException);
    EXPECT_EQ(link.GetKindA(), END_COMPOSITION);
    EXPECT_EQ(link.GetKindB(), END_QUALIFIER);
    EXPECT_EQ(link.m_endB.m_pIcon, &m_iconA);
    EXPECT_EQ(link.GetTextB(), CString("x"));
    EXPECT_EQ(Points(link.m_pPath), before);
    ar.DeleteLoadedObjects();
}

} // namespace
