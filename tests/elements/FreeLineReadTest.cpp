#include "core/CArchive.h"
#include "core/CException.h"
#include "core/CMemFile.h"
#include "elements/CFreeLine.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// A free-line record of two points with the given style and arrow flags.
std::vector<BYTE> Record(int nStyle, int nArrowStart, int nArrowEnd) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << nStyle << nArrowStart << nArrowEnd << 2 << CPoint(10, 10) << CPoint(110, 10);
    }
    return file.GetData();
}

CFreeLine MakeLine() {
    CList<CPoint> points;
    points.AddTail(CPoint(1, 1));
    points.AddTail(CPoint(2, 200));
    return CFreeLine(LINE_SOLID, TRUE, FALSE, points);
}

// A style or arrow flag outside 0 and 1 would be drawn as one of them and saved altered, so
// the record is refused with a reason that names the value, and the line stays as it was.
TEST(FreeLineReadTest, StyleAndArrowFlagsOutsideZeroAndOneAreRefused) {
    const struct {
        int nStyle, nArrowStart, nArrowEnd;
        const char* pszValue;
    } bad[] = {
        {2, 0, 0, "2"}, {5, 1, 1, "5"},   {-1, 0, 1, "-1"}, {INT_MIN, 0, 0, "-2147483648"},
        {0, 2, 0, "2"}, {1, -1, 0, "-1"}, {0, 0, 5, "5"},   {1, 1, 0x100, "256"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(testing::Message() << c.nStyle << " " << c.nArrowStart << " " << c.nArrowEnd);
        CFreeLine line = MakeLine();
        CMemFile file(Record(c.nStyle, c.nArrowStart, c.nArrowEnd));
        CArchive ar(&file, CArchive::load);
        try {
            line.Serialize(ar);
            ADD_FAILURE() << "accepted";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.GetCause(), CArchiveException::generic);
            EXPECT_TRUE(e.GetReason().contains(QString::fromUtf8(c.pszValue)))
                << e.GetReason().toStdString();
        }
        EXPECT_EQ(line.m_nStyle, LINE_SOLID);
        EXPECT_EQ(line.m_bArrowStart, TRUE);
        EXPECT_EQ(line.m_bArrowEnd, FALSE);
        EXPECT_EQ(line.m_pPath->m_points.GetHead(), CPoint(1, 1));
    }

    for (int nStyle : {0, 1}) {
        for (int nFlags = 0; nFlags < 4; ++nFlags) {
            CFreeLine line = MakeLine();
            CMemFile file(Record(nStyle, nFlags & 1, nFlags >> 1));
            CArchive ar(&file, CArchive::load);
            line.Serialize(ar);
            EXPECT_EQ(line.m_nStyle, nStyle);
            EXPECT_EQ(line.m_bArrowStart, nFlags & 1);
            EXPECT_EQ(line.m_bArrowEnd, nFlags >> 1);
        }
    }
}

} // namespace
