/*
 * Exercises a free line, a drawn polyline with optional arrowheads, from construction through
 * editing and painting to its stored record. Helpers build a line with an exact path and read its
 * points back as vectors, which compare and print easily. The drawing tests paint the line on one
 * image and a hand-written reference on another of equal size, then compare the whole images. The
 * serialization tests write to and read from a memory file, checking the bytes as well as the
 * points. Expected arrowhead strokes are literal coordinates in some cases and computed ones in
 * the inverting case.
 */
#include "core/CArchive.h"
#include "core/CException.h"
#include "core/CMemFile.h"
#include "elements/CFreeLine.h"
#include "surface/CDC.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <memory>
#include <vector>

namespace {

CList<CPoint> MakePoints(std::initializer_list<CPoint> points) {
    CList<CPoint> list;
    for (const CPoint& pt : points) {
        list.AddTail(pt);
    }
    return list;
}

// GetNext returns the current point and moves pos on, and pos becomes null after the last one. An
// empty list therefore gives an empty vector.
std::vector<CPoint> PointsOf(const CList<CPoint>& list) {
    std::vector<CPoint> points;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        points.push_back(list.GetNext(pos));
    }
    return points;
}

// Dereferences m_pPath without a check, so a default-constructed line, whose path is null, must
// not be passed here.
std::vector<CPoint> PointsOf(const CFreeLine& line) {
    return PointsOf(line.m_pPath->m_points);
}

// A line whose path is exactly these points, not straightened.
std::unique_ptr<CFreeLine> MakeLine(int nStyle, BOOL bStart, BOOL bEnd,
                                    std::initializer_list<CPoint> points) {
    // The constructor straightens the points it is given and would drop nearly collinear ones.
    // Starting from an empty list and setting the path afterwards keeps the test's points as
    // written.
    auto pLine = std::make_unique<CFreeLine>(nStyle, bStart, bEnd, CList<CPoint>());
    CLinePath path;
    path.m_points = MakePoints(points);
    // SetPath copies, so the local path may go out of scope on return.
    pLine->SetPath(&path);
    return pLine;
}

QImage Blank(QColor color = Qt::white) {
    QImage image(240, 140, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// The path as CLinePath draws it, then the given strokes from their tips.
struct CStroke {
    CPoint from, to;
};
// Starts at the first point, then draws a segment to each later one and moves there again. With an
// empty path the strokes alone are drawn, which lets a caller change pens between the line and its
// arrowheads.
void DrawReference(CDC& dc, std::initializer_list<CPoint> path,
                   std::initializer_list<CStroke> strokes) {
    bool bFirst = true;
    for (const CPoint& pt : path) {
        if (!bFirst) {
            dc.LineTo(pt);
        }
        dc.MoveTo(pt);
        bFirst = false;
    }
    for (const CStroke& s : strokes) {
        // A stroke has to start at the tip: a line leaves out its end pixel, so drawing the other
        // way round would paint different pixels.
        dc.MoveTo(s.from);
        dc.LineTo(s.to);
    }
}

std::vector<BYTE> Store(CFreeLine& line) {
    CMemFile file;
    {
        // The inner block ends the archive before the bytes are taken from the file, so nothing it
        // may still hold back is missed.
        CArchive ar(&file, CArchive::store);
        line.Serialize(ar);
    }
    return file.GetData();
}

// Takes the bytes by value and moves them into the file, so a caller can go on using its own
// vector. An exception from Serialize passes through to the caller.
void Load(CFreeLine& line, std::vector<BYTE> data) {
    CMemFile file(std::move(data));
    CArchive ar(&file, CArchive::load);
    line.Serialize(ar);
}

// The record of a free line with the given point count followed by nPoints points.
std::vector<BYTE> Record(int nCount, int nPoints) {
    // The count and the number of points are separate so that a record can contradict itself.
    // Record(3, 2) is a 16-byte header announcing three points, followed by 16 bytes holding two.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << 0 << 1 << 0 << nCount;
        for (int i = 0; i < nPoints; ++i) {
            ar << CPoint(10 * i, 20 * i);
        }
    }
    return file.GetData();
}

} // namespace

// Declared outside the unnamed namespace so that GoogleTest finds it through CPoint's own
// namespace when it prints points in a failure message.
void PrintTo(const CPoint& pt, std::ostream* os);

TEST(FreeLine, CreatingCopiesAndStraightensThePoints) {
    // The middle point lies 2 units off the straight line between its neighbours, so the line
    // drops it. The caller's list must keep its three points.
    CList<CPoint> clicks = MakePoints({{10, 10}, {60, 12}, {110, 10}});
    CFreeLine line(LINE_SOLID, FALSE, TRUE, clicks);
    EXPECT_EQ(line.m_nStyle, LINE_SOLID);
    EXPECT_EQ(line.m_bArrowStart, FALSE);
    EXPECT_EQ(line.m_bArrowEnd, TRUE);
    EXPECT_EQ(PointsOf(line), (std::vector<CPoint>{{10, 10}, {110, 10}}));
    EXPECT_EQ(clicks.GetCount(), 3);
}

TEST(FreeLine, ReadingDefaultsHaveNoPathAndStayHarmless) {
    CFreeLine line;
    EXPECT_EQ(line.m_nStyle, LINE_DOTTED);
    EXPECT_EQ(line.m_bArrowStart, FALSE);
    EXPECT_EQ(line.m_bArrowEnd, FALSE);
    EXPECT_EQ(line.m_pPath, nullptr);
    EXPECT_FALSE(line.HitTest(0, 0, PATH_TOLERANCE));
    // Four times -1 is the rectangle in which no side has been set.
    EXPECT_EQ(line.GetBounds(), CRect(-1, -1, -1, -1));
    // Even without a path the caller gets an object of its own, empty rather than null, and has to
    // delete it.
    std::unique_ptr<CLinePath> pCopy(line.GetPathCopy());
    EXPECT_TRUE(pCopy->m_points.IsEmpty());
}

TEST(FreeLine, HitTestOnVerticesAndSegments) {
    // The hits lie up to 3 units from the path, as (113, 60) does from the vertical segment. (5,
    // 10) is 5 units before the first vertex and misses. (60, 60) lies in the bend, 50 units from
    // both segments, and shows that the enclosed area does not count.
    auto pLine = MakeLine(LINE_SOLID, FALSE, FALSE, {{10, 10}, {110, 10}, {110, 110}});
    struct Case {
        int x, y;
        BOOL expected;
    } cases[] = {
        {10, 10, TRUE},  {112, 8, TRUE},  {60, 12, TRUE}, {113, 60, TRUE},
        {60, 20, FALSE}, {60, 60, FALSE}, {5, 10, FALSE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pLine->HitTest(c.x, c.y, PATH_TOLERANCE), c.expected) << c.x << "," << c.y;
    }
}

// In the last case top and bottom both start as -1 from the first point, so the second point's -3
// replaces both, and bottom ends at -3 although -1 is larger. Other negative values, such as -5,
// are ordinary coordinates.
TEST(FreeLine, BoundsTreatMinusOneAsUnset) {
    struct Case {
        std::initializer_list<CPoint> points;
        CRect expected;
    } cases[] = {
        {{{10, 20}, {5, 30}, {8, 25}}, {5, 20, 10, 30}},
        {{{-5, -5}, {10, 10}}, {-5, -5, 10, 10}},
        // -1 is "not set": the next point replaces it in either direction.
        {{{-1, 5}, {3, 2}}, {3, 2, 3, 5}},
        {{{4, -1}, {2, -3}}, {2, -3, 4, -3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MakeLine(LINE_SOLID, FALSE, FALSE, c.points)->GetBounds(), c.expected);
    }
}

TEST(FreeLine, EditingForwardsToThePath) {
    auto pLine = MakeLine(LINE_SOLID, FALSE, FALSE, {{10, 10}, {110, 10}});
    pLine->Offset(5, -5);
    EXPECT_EQ(PointsOf(*pLine), (std::vector<CPoint>{{15, 5}, {115, 5}}));

    // (60, 6) is 1 unit from the segment at y = 5, so a vertex is inserted there. The result is
    // its index, which the next call uses to move it.
    EXPECT_EQ(pLine->InsertVertex(60, 6, PATH_TOLERANCE), 1);
    pLine->SetVertex(1, 60, 40);
    EXPECT_EQ(PointsOf(*pLine), (std::vector<CPoint>{{15, 5}, {60, 40}, {115, 5}}));
    CPoint found;
    // The search point is one unit off in both directions, so found has to receive the vertex's
    // real position, not the one asked for.
    EXPECT_EQ(pLine->FindVertex(61, 41, PATH_TOLERANCE, &found), 1);
    EXPECT_EQ(found, CPoint(60, 40));

    pLine->SetVertex(3, 0, 0); // not a point index: ignored
    pLine->SetVertex(-1, 0, 0);
    EXPECT_EQ(PointsOf(*pLine), (std::vector<CPoint>{{15, 5}, {60, 40}, {115, 5}}));

    // At y = 7 the vertex is 2 units off the line between its neighbours, close enough for
    // Simplify to remove it.
    pLine->SetVertex(1, 60, 7);
    pLine->Simplify(PATH_TOLERANCE);
    EXPECT_EQ(PointsOf(*pLine), (std::vector<CPoint>{{15, 5}, {115, 5}}));
}

TEST(FreeLine, OffsetClampsAtTheEndsOfTheRange) {
    constexpr int nMax = std::numeric_limits<int>::max();
    constexpr int nMin = std::numeric_limits<int>::min();
    auto pLine = MakeLine(LINE_SOLID, FALSE, FALSE, {{nMax - 1, nMin + 1}, {0, 0}});
    // Plain addition would overflow int for the first point. Its coordinates stop at the limits,
    // while the second point still moves by the full offset, so clamping applies to single
    // coordinates and not to the move as a whole.
    pLine->Offset(10, -10);
    EXPECT_EQ(PointsOf(*pLine), (std::vector<CPoint>{{nMax, nMin}, {10, -10}}));
}

TEST(FreeLine, CopiesAreIndependent) {
    auto pLine = MakeLine(LINE_DOTTED, TRUE, FALSE, {{10, 10}, {60, 40}, {110, 10}});
    std::unique_ptr<CFreeLine> pClone(pLine->Clone());
    std::unique_ptr<CLinePath> pPathCopy(pLine->GetPathCopy());
    // Changing the original after both copies exist would show up in either of them if they shared
    // its path.
    pLine->SetVertex(1, 0, 0);
    EXPECT_EQ(pClone->m_nStyle, LINE_DOTTED);
    EXPECT_EQ(pClone->m_bArrowStart, TRUE);
    EXPECT_EQ(pClone->m_bArrowEnd, FALSE);
    EXPECT_EQ(PointsOf(*pClone), (std::vector<CPoint>{{10, 10}, {60, 40}, {110, 10}}));
    EXPECT_EQ(PointsOf(pPathCopy->m_points), (std::vector<CPoint>{{10, 10}, {60, 40}, {110, 10}}));
}

TEST(FreeLine, SetPathTakesACopy) {
    CFreeLine line(LINE_SOLID, FALSE, FALSE, MakePoints({{0, 0}, {5, 50}}));
    auto pPath = std::make_unique<CLinePath>();
    pPath->m_points = MakePoints({{10, 10}, {60, 40}, {110, 10}});
    line.SetPath(pPath.get());
    // Editing the source path, and later destroying it, must leave the line alone: it may keep
    // neither the pointer nor the list behind it.
    pPath->SetFirstPoint(-1, -1);
    pPath->m_points.AddTail(CPoint(7, 7));
    EXPECT_EQ(PointsOf(line), (std::vector<CPoint>{{10, 10}, {60, 40}, {110, 10}}));
    pPath.reset();
    EXPECT_EQ(PointsOf(line), (std::vector<CPoint>{{10, 10}, {60, 40}, {110, 10}}));
}

// An arrowhead arm is 10 units long and turned 30 degrees from the line: 10 * cos 30 = 8.66 along
// it and 10 * sin 30 = 5 across. From the tip at x = 200 that gives 191.34, drawn at 191; from x =
// 100 it gives 108.66, drawn at 108, so fractions are cut off, not rounded.
TEST(FreeLineDraw, ArrowheadsAreOpenVsAtTheFlaggedEnds) {
    struct Case {
        BOOL bStart, bEnd;
        std::initializer_list<CStroke> strokes;
    } cases[] = {
        {FALSE, TRUE, {{{200, 100}, {191, 95}}, {{200, 100}, {191, 105}}}},
        {TRUE, FALSE, {{{100, 100}, {108, 95}}, {{100, 100}, {108, 105}}}},
        {TRUE,
         TRUE,
         {{{100, 100}, {108, 95}},
          {{100, 100}, {108, 105}},
          {{200, 100}, {191, 95}},
          {{200, 100}, {191, 105}}}},
        {FALSE, FALSE, {}},
        // Only a flag of exactly 1 asks for an arrowhead.
        {2, -1, {}},
    };
    for (const Case& c : cases) {
        auto pLine = MakeLine(LINE_SOLID, c.bStart, c.bEnd, {{100, 100}, {200, 100}});
        QImage image = Blank();
        {
            CDC dc(&image);
            pLine->Draw(&dc);
        }
        QImage expected = Blank();
        {
            CDC dc(&expected);
            DrawReference(dc, {{100, 100}, {200, 100}}, c.strokes);
        }
        EXPECT_EQ(image, expected) << "flags " << c.bStart << ", " << c.bEnd;
        // The line leaves out its end pixel; only the arrowhead strokes start there.
        EXPECT_EQ(image.pixelColor(200, 100) == QColor(Qt::black), c.bEnd == 1);
        // The start pixel belongs to the line itself and is black with or without an arrowhead.
        EXPECT_EQ(image.pixelColor(100, 100), QColor(Qt::black));
    }
}

TEST(FreeLineDraw, DottedInTheCallersColourWithSolidArrowheads) {
    const COLORREF crSelect = RGB(255, 0, 0);
    auto pLine = MakeLine(LINE_DOTTED, FALSE, TRUE, {{20, 100}, {200, 100}});
    // On grey, the white that the dotted pen puts into its gaps can be told from untouched
    // background.
    QImage image = Blank(Qt::gray);
    CPen selectPen(PS_SOLID, 1, crSelect);
    {
        CDC dc(&image);
        dc.SelectObject(&selectPen);
        // Unusual colours make a missing restore visible. The gaps must also come out white
        // instead of in this background colour.
        dc.SetBkColor(RGB(1, 2, 3));
        dc.SetTextColor(RGB(4, 5, 6));
        pLine->Draw(&dc);
        // The line's own pen and colours are gone again.
        EXPECT_EQ(dc.GetCurrentPen(), &selectPen);
        EXPECT_EQ(dc.GetBkColor(), RGB(1, 2, 3));
        EXPECT_EQ(dc.GetTextColor(), RGB(4, 5, 6));
    }
    QImage expected = Blank(Qt::gray);
    {
        CDC dc(&expected);
        // The dotted pen takes its colour from the pen the caller had selected, here red.
        CPen dotPen(PS_DOT, 1, crSelect);
        dc.SelectObject(&dotPen);
        dc.SetBkColor(RGB(255, 255, 255));
        DrawReference(dc, {{20, 100}, {200, 100}}, {});
        // The arrowheads use the caller's solid pen. Selecting it again also means that dotPen is
        // no longer in use when it is destroyed, which happens before dc goes.
        dc.SelectObject(&selectPen);
        DrawReference(dc, {}, {{{200, 100}, {191, 95}}, {{200, 100}, {191, 105}}});
    }
    EXPECT_EQ(image, expected);
    // Dotted indeed: red dots on white gaps along the line.
    int nRed = 0, nWhite = 0;
    // Stops at 180 to stay clear of the arrowhead, whose arms reach back to x = 191. The limits of
    // 20 among 160 pixels prove a mix of dots and gaps without fixing the exact pattern.
    for (int x = 20; x < 180; ++x) {
        QColor c = image.pixelColor(x, 100);
        nRed += c == QColor(255, 0, 0);
        nWhite += c == QColor(255, 255, 255);
    }
    EXPECT_GT(nRed, 20);
    EXPECT_GT(nWhite, 20);
}

TEST(FreeLineDraw, InvertingFeedbackIsSolidAndUndoesItself) {
    auto pLine = MakeLine(LINE_DOTTED, TRUE, TRUE, {{100, 100}, {150, 60}, {200, 100}});
    QImage image = Blank();
    QImage expected = Blank();
    {
        CDC dc(&expected);
        // R2_NOT inverts what is there, so a pixel painted twice gets its old colour back. The
        // reference must therefore paint the same strokes equally often, including the tip pixel
        // that line and arms may share. It uses the default solid pen although the line's style is
        // dotted.
        dc.SetROP2(R2_NOT);
        DrawReference(dc, {{100, 100}, {150, 60}, {200, 100}}, {});
        CPoint tips[] = {{100, 100}, {200, 100}};
        // Both arrowheads take their direction from the middle vertex, the neighbour of either
        // tip, and not from the opposite end of the line.
        CPoint nexts[] = {{150, 60}, {150, 60}};
        for (int i = 0; i < 2; ++i) {
            CPoint back = PointToward(tips[i], nexts[i], 10.0f);
            dc.MoveTo(tips[i]);
            dc.LineTo(RotatePoint(tips[i], back, 30 * ANGLE_DEGREE));
            dc.MoveTo(tips[i]);
            dc.LineTo(RotatePoint(tips[i], back, -30 * ANGLE_DEGREE));
        }
    }
    {
        CDC dc(&image);
        dc.SetROP2(R2_NOT);
        pLine->Draw(&dc);
        EXPECT_EQ(image, expected);
        // The second pass inverts the same pixels again, which must bring back the blank image.
        pLine->Draw(&dc);
    }
    EXPECT_EQ(image, Blank());
}

TEST(FreeLineDraw, ZeroLengthEndSegmentsPointAlongTheLine) {
    // A repeated end point has no direction of its own; the arrowhead follows the nearest
    // distinct point, and a line with no distinct points gets none.
    struct Case {
        std::initializer_list<CPoint> path;
        BOOL bStart, bEnd;
        std::initializer_list<CStroke> strokes;
    } cases[] = {
        {{{100, 100}, {200, 100}, {200, 100}},
         FALSE,
         TRUE,
         {{{200, 100}, {191, 95}}, {{200, 100}, {191, 105}}}},
        {{{100, 100}, {100, 100}, {200, 100}},
         TRUE,
         FALSE,
         {{{100, 100}, {108, 95}}, {{100, 100}, {108, 105}}}},
        {{{50, 50}, {50, 50}}, TRUE, TRUE, {}},
    };
    for (const Case& c : cases) {
        // MakeLine does not straighten, so the repeated points really reach the drawing code.
        auto pLine = MakeLine(LINE_SOLID, c.bStart, c.bEnd, c.path);
        QImage image = Blank();
        {
            CDC dc(&image);
            pLine->Draw(&dc);
        }
        QImage expected = Blank();
        {
            CDC dc(&expected);
            DrawReference(dc, c.path, c.strokes);
        }
        EXPECT_EQ(image, expected);
    }
}

TEST(FreeLineSerialize, RecordBytesAndRoundTrip) {
    // The record is four 4-byte integers for style, two arrow flags and count, then 8 bytes a
    // point: 16 + 3 * 8 = 40 bytes, low byte first. The y of -10 is stored as F6 FF FF FF.
    auto pLine = MakeLine(LINE_DOTTED, FALSE, TRUE, {{10, 10}, {60, 12}, {110, -10}});
    const std::vector<BYTE> bytes = Store(*pLine);
    const std::vector<BYTE> expected = {
        1,   0, 0, 0, 0,    0,    0,    0,    1,  0, 0, 0, 3,  0, 0, 0, // style, arrows, count
        10,  0, 0, 0, 10,   0,    0,    0,    60, 0, 0, 0, 12, 0, 0, 0, // points
        110, 0, 0, 0, 0xF6, 0xFF, 0xFF, 0xFF,
    };
    EXPECT_EQ(bytes, expected);

    // Reading replaces the old path and does not straighten the new one.
    CFreeLine read(LINE_SOLID, TRUE, FALSE, MakePoints({{1, 1}, {2, 200}}));
    Load(read, bytes);
    EXPECT_EQ(read.m_nStyle, LINE_DOTTED);
    EXPECT_EQ(read.m_bArrowStart, FALSE);
    EXPECT_EQ(read.m_bArrowEnd, TRUE);
    EXPECT_EQ(PointsOf(read), (std::vector<CPoint>{{10, 10}, {60, 12}, {110, -10}}));
    EXPECT_EQ(Store(read), bytes);
}

// A count below 2 is refused as a generic format error. A larger count than the data holds is
// found out by reading past the end, and even the largest int must end in endOfFile rather than in
// a failed allocation.
TEST(FreeLineSerialize, MalformedPointCountsAreRejected) {
    struct Case {
        int nCount, nPoints;
        CArchiveException::Cause cause;
    } cases[] = {
        {-1, 2, CArchiveException::generic},
        {std::numeric_limits<int>::min(), 2, CArchiveException::generic},
        {0, 0, CArchiveException::generic},
        {1, 1, CArchiveException::generic},
        {3, 2, CArchiveException::endOfFile},
        {std::numeric_limits<int>::max(), 2, CArchiveException::endOfFile},
    };
    for (const Case& c : cases) {
        CFreeLine line(LINE_SOLID, TRUE, TRUE, MakePoints({{1, 1}, {2, 200}}));
        try {
            Load(line, Record(c.nCount, c.nPoints));
            // Reached when Load did not throw. The failure is recorded without leaving the loop,
            // so the remaining counts are still tried.
            ADD_FAILURE() << "count " << c.nCount << " was accepted";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.GetCause(), c.cause) << "count " << c.nCount;
            EXPECT_FALSE(e.GetErrorMessage().isEmpty());
        }
        // A failed read leaves the line as it was.
        EXPECT_EQ(line.m_nStyle, LINE_SOLID);
        EXPECT_EQ(line.m_bArrowStart, TRUE);
        EXPECT_EQ(PointsOf(line), (std::vector<CPoint>{{1, 1}, {2, 200}}));
    }
}
