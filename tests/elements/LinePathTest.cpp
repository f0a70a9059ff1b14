/*
 * Pins down the exact results of the line path and of the arrow geometry it is used with: finding
 * and inserting vertices, hitting segments, dropping superfluous points, and computing and turning
 * points. Most tests run a table of literal cases whose values sit on the edge of a rule, such as
 * strict tolerances, truncation toward zero or the limits of int. Paths are built by adding points
 * directly to the list, so they start out exactly as written. The drawing tests compare images.
 */
#include "elements/ArrowGeometry.h"
#include "elements/CLinePath.h"
#include "surface/CDC.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

// The trailing underscore keeps the names apart from the standard macros INT_MAX and INT_MIN,
// which would otherwise be expanded inside the declarations.
constexpr int INT_MAX_ = std::numeric_limits<int>::max();
constexpr int INT_MIN_ = std::numeric_limits<int>::min();

std::unique_ptr<CLinePath> MakePath(std::initializer_list<CPoint> points) {
    auto pPath = std::make_unique<CLinePath>();
    for (const CPoint& pt : points) {
        pPath->m_points.AddTail(pt);
    }
    return pPath;
}

std::vector<CPoint> PointsOf(const CLinePath& path) {
    std::vector<CPoint> points;
    for (POSITION pos = path.m_points.GetHeadPosition(); pos;) {
        points.push_back(path.m_points.GetNext(pos));
    }
    return points;
}

} // namespace

// googletest finds this through the namespace of CPoint, so it has to be global. Failure messages
// then show coordinates instead of raw bytes.
void PrintTo(const CPoint& pt, std::ostream* os) {
    *os << "(" << pt.x << ", " << pt.y << ")";
}

// Both the x and the y distance must be below the tolerance, which makes the area a square: (6,
// 14) is 4 off each way and matches, though its straight distance is about 5.7. (15, 10) is
// exactly 5 off and does not. With a tolerance of 0 or less even the vertex itself is missed.
TEST(LinePathFindVertex, SquareIsStrict) {
    auto pPath = MakePath({{10, 10}, {50, 50}});
    struct Case {
        int x, y, tol, expected;
    } cases[] = {
        {14, 10, 5, 0},  {15, 10, 5, -1}, {6, 14, 5, 0},   {5, 10, 5, -1},
        {10, 15, 5, -1}, {54, 46, 5, 1},  {10, 10, 0, -1}, {10, 10, -3, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pPath->FindVertex(c.x, c.y, c.tol), c.expected) << c.x << "," << c.y;
    }
    CPoint found(-7, -7);
    EXPECT_EQ(pPath->FindVertex(52, 48, PATH_TOLERANCE, &found), 1);
    EXPECT_EQ(found, CPoint(50, 50));
}

TEST(LinePathFindVertex, FirstMatchWins) {
    // (11, 10) is 1 away from each of the three vertices, so only the order of the list decides.
    auto pPath = MakePath({{10, 10}, {12, 10}, {10, 10}});
    CPoint found;
    EXPECT_EQ(pPath->FindVertex(11, 10, PATH_TOLERANCE, &found), 0);
    EXPECT_EQ(found, CPoint(10, 10));
}

// A slanted segment needs the point inside its bounding box, edges included and without margin,
// and closer than the tolerance to the truncated foot of the perpendicular. For (60, 70) on the
// diagonal the foot is (65, 65), 7.07 away: too far for 5, near enough for 8. Axis-parallel
// segments measure the distance directly and exclude their end points.
TEST(LinePathSegmentTest, Cases) {
    struct Case {
        CPoint p, q;
        int x, y, tol;
        bool expected;
        const char* why;
    } cases[] = {
        {{10, 10}, {110, 11}, 60, 7, 5, false, "above the bounding box, though near the line"},
        {{10, 10}, {110, 11}, 60, 10, 5, true, "inside the box on the line"},
        {{10, 10}, {110, 11}, 60, 11, 5, true, "inside the box, bottom edge"},
        {{10, 10}, {110, 11}, 9, 10, 5, false, "left of the box"},
        {{50, 10}, {50, 100}, 53, 55, 5, true, "beside a vertical segment"},
        {{50, 10}, {50, 100}, 46, 55, 5, true, "other side"},
        {{50, 10}, {50, 100}, 55, 55, 5, false, "tolerance is strict"},
        {{50, 10}, {50, 100}, 50, 10, 5, false, "end point of a vertical segment"},
        {{50, 100}, {50, 10}, 50, 100, 5, false, "end point, reversed"},
        {{50, 10}, {50, 100}, 50, 11, 5, true, "just inside the end"},
        {{50, 10}, {50, 100}, 50, 55, 0, false, "no tolerance"},
        {{50, 10}, {50, 100}, 50, 55, -2, false, "negative tolerance, axis parallel"},
        {{10, 10}, {110, 10}, 60, 14, 5, true, "beside a horizontal segment"},
        {{10, 10}, {110, 10}, 60, 15, 5, false, "horizontal, strict"},
        {{10, 10}, {110, 10}, 110, 10, 5, false, "horizontal end point"},
        {{10, 10}, {110, 110}, 60, 62, 5, true, "foot at (61, 61)"},
        {{10, 10}, {110, 110}, 60, 70, 5, false, "foot at (65, 65), too far"},
        {{10, 10}, {110, 110}, 60, 70, 8, true, "the same with a wider tolerance"},
        {{10, 10}, {110, 110}, 60, 62, 0, false, "slanted, no tolerance"},
        {{10, 10}, {110, 110}, 60, 62, -3, true, "slanted, negative tolerance means 5"},
        {{10, 10}, {110, 110}, 10, 10, 5, true, "slanted end point (box has no margin)"},
        // The foot comes out at 28.0000019 in single precision (27.99... in double), so the
        // truncated foot lies exactly 5 away.
        {{10, 10}, {34, 42}, 24, 37, 5, false, "single precision foot"},
        // Foot (-48.06, -28.08): truncated toward zero it is 4.47 away, floored 5.10.
        {{-10, -10}, {-50, -29}, -50, -24, 5, true, "truncation toward zero"},
    };
    // With the foot at (28, 34), the point (24, 37) is 4 and 3 off, exactly 5, which the strict
    // test rejects. Computed in double precision the foot would truncate to x = 27, giving 4.24
    // and a hit, so the precision of the calculation is part of the result.
    for (const Case& c : cases) {
        EXPECT_EQ(CLinePath::SegmentHit(c.p, c.q, c.x, c.y, c.tol), c.expected) << c.why;
    }
}

TEST(LinePathSegmentTest, HugeCoordinatesStayDefined) {
    // Hostile files can hold any int; the answers just have to come without overflow.
    const CPoint ends[][2] = {
        {{INT_MIN_, INT_MIN_}, {INT_MAX_, INT_MAX_}},
        {{INT_MIN_, INT_MAX_}, {INT_MAX_, INT_MIN_}},
        {{INT_MIN_, 0}, {INT_MAX_, 1}},
        {{0, INT_MIN_}, {1, INT_MAX_}},
        {{INT_MAX_, INT_MAX_}, {INT_MAX_, INT_MIN_}},
    };
    // The results are ignored here. Coordinate differences reach 4294967295, which does not fit an
    // int, and the calls only have to get through them.
    for (const auto& e : ends) {
        CLinePath::SegmentHit(e[0], e[1], 0, 0, PATH_TOLERANCE);
        CLinePath::SegmentHit(e[0], e[1], INT_MAX_, INT_MIN_, INT_MAX_);
        CLinePath::SegmentHit(e[0], e[1], INT_MIN_, INT_MAX_, INT_MIN_);
    }
    // (0, 0) lies on this diagonal, so one answer can be checked as well.
    EXPECT_TRUE(CLinePath::SegmentHit({INT_MIN_, INT_MIN_}, {INT_MAX_, INT_MAX_}, 0, 0, 5));
    auto pPath = MakePath({{INT_MAX_, INT_MAX_}, {INT_MIN_, INT_MIN_}});
    EXPECT_EQ(pPath->FindVertex(INT_MAX_, INT_MAX_, PATH_TOLERANCE), 0);
    // The first vertex is 4294967295 away, more than the tolerance, so the second one is found. A
    // difference wrapped to int would be 1 in size and wrongly match index 0.
    EXPECT_EQ(pPath->FindVertex(INT_MIN_, INT_MIN_, INT_MAX_), 1);
}

// Segments count from 1: segment 2 joins the points at index 1 and 2. The number is thus also the
// index a vertex inserted into that segment gets.
TEST(LinePathHitSegment, NumbersTheFirstSegmentHit) {
    auto pPath = MakePath({{10, 10}, {110, 10}, {110, 110}});
    EXPECT_EQ(pPath->HitSegment(60, 12, PATH_TOLERANCE), 1);
    EXPECT_EQ(pPath->HitSegment(112, 60, PATH_TOLERANCE), 2);
    EXPECT_EQ(pPath->HitSegment(108, 12, PATH_TOLERANCE), 1); // near both: the first wins
    EXPECT_EQ(pPath->HitSegment(60, 60, PATH_TOLERANCE), -1);

    // Without two points there is no segment, so even the exact position of a single point is no
    // hit.
    EXPECT_EQ(MakePath({})->HitSegment(0, 0, PATH_TOLERANCE), -1);
    auto pSingle = MakePath({{10, 10}});
    EXPECT_EQ(pSingle->HitSegment(10, 10, PATH_TOLERANCE), -1);
    EXPECT_EQ(pSingle->HitSegment(11, 10, PATH_TOLERANCE), -1);
}

// The new vertex takes the given position, not the nearest point on the segment: (112, 60) goes in
// as it is, not as (110, 60).
TEST(LinePathInsertVertex, InsertsIntoTheSegmentHit) {
    auto pPath = MakePath({{10, 10}, {110, 10}, {110, 110}});
    EXPECT_EQ(pPath->InsertVertex(112, 60, PATH_TOLERANCE), 2);
    EXPECT_EQ(PointsOf(*pPath), (std::vector<CPoint>{{10, 10}, {110, 10}, {112, 60}, {110, 110}}));

    pPath = MakePath({{10, 10}, {110, 10}, {110, 110}});
    EXPECT_EQ(pPath->InsertVertex(60, 9, PATH_TOLERANCE), 1);
    EXPECT_EQ(PointsOf(*pPath), (std::vector<CPoint>{{10, 10}, {60, 9}, {110, 10}, {110, 110}}));
}

TEST(LinePathInsertVertex, ExistingVertexOrNothing) {
    const std::vector<CPoint> original{{10, 10}, {110, 10}, {110, 110}};
    auto pPath = MakePath({{10, 10}, {110, 10}, {110, 110}});
    // A vertex within the tolerance wins over the segments next to it. Its index is returned and
    // nothing is inserted, so (12, 11) gives 0 and (108, 108) gives 2.
    EXPECT_EQ(pPath->InsertVertex(12, 11, PATH_TOLERANCE), 0);
    EXPECT_EQ(pPath->InsertVertex(108, 108, PATH_TOLERANCE), 2);
    EXPECT_EQ(PointsOf(*pPath), original);
    // Off the path: no index, and no stray vertex either.
    EXPECT_EQ(pPath->InsertVertex(300, 300, PATH_TOLERANCE), -1);
    EXPECT_EQ(PointsOf(*pPath), original);
}

// In the case with (160, 12), the first pass keeps (110, 8), which is above the box from (10, 10)
// to (160, 12), and drops (160, 12), 4 off its neighbours' line. Now (110, 8) lies between (10,
// 10) and (210, 8) and goes too. Paths with fewer than three points have nothing to drop.
TEST(LinePathSimplify, DropsPointsOnTheSegmentBetweenTheirNeighbours) {
    struct Case {
        std::vector<CPoint> in, out;
    } cases[] = {
        {{{10, 10}, {60, 12}, {110, 10}}, {{10, 10}, {110, 10}}},
        {{{10, 10}, {60, 62}, {110, 110}}, {{10, 10}, {110, 110}}},
        {{{10, 10}, {60, 30}, {110, 10}}, {{10, 10}, {60, 30}, {110, 10}}},
        {{{10, 10}, {40, 10}, {70, 10}, {110, 10}}, {{10, 10}, {110, 10}}},
        // Dropping (160, 12) straightens the corner before it, which the next pass catches.
        {{{10, 10}, {110, 8}, {160, 12}, {210, 8}}, {{10, 10}, {210, 8}}},
        {{{10, 10}, {110, 10}}, {{10, 10}, {110, 10}}},
        {{{10, 10}}, {{10, 10}}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        CLinePath path;
        for (const CPoint& pt : c.in) {
            path.m_points.AddTail(pt);
        }
        path.Simplify(PATH_TOLERANCE);
        EXPECT_EQ(PointsOf(path), c.out) << "input of " << c.in.size() << " points";
    }
}

// (60, 11) and (60, 9) go, each 1 off its segment. That leaves (110, 10) between two equal points;
// it is 100 away from them and stays, so the loop does not collapse.
TEST(LinePathSimplify, KeepsTheEndsOfAClosedLoop) {
    auto pPath = MakePath({{10, 10}, {60, 11}, {110, 10}, {60, 9}, {10, 10}});
    pPath->Simplify(PATH_TOLERANCE);
    EXPECT_EQ(PointsOf(*pPath), (std::vector<CPoint>{{10, 10}, {110, 10}, {10, 10}}));
}

TEST(LinePathAccessors, EndsAndCopies) {
    auto pPath = MakePath({{1, 2}, {3, 4}, {5, 6}, {7, 8}});
    EXPECT_EQ(pPath->GetSecondPoint(), CPoint(3, 4));
    EXPECT_EQ(pPath->GetSecondLastPoint(), CPoint(5, 6));
    pPath->SetFirstPoint(-1, -2);
    pPath->SetLastPoint(70, 80);
    EXPECT_EQ(PointsOf(*pPath), (std::vector<CPoint>{{-1, -2}, {3, 4}, {5, 6}, {70, 80}}));

    // Changing a point and adding one after cloning shows that the copy shares neither the points
    // nor the list. The caller owns the clone.
    std::unique_ptr<CLinePath> pCopy(pPath->Clone());
    pPath->SetFirstPoint(0, 0);
    pPath->m_points.AddTail(CPoint(9, 9));
    EXPECT_EQ(PointsOf(*pCopy), (std::vector<CPoint>{{-1, -2}, {3, 4}, {5, 6}, {70, 80}}));

    // With two points, the second is also the last and the second last is also the first.
    auto pTwo = MakePath({{1, 2}, {3, 4}});
    EXPECT_EQ(pTwo->GetSecondPoint(), CPoint(3, 4));
    EXPECT_EQ(pTwo->GetSecondLastPoint(), CPoint(1, 2));
}

TEST(ArrowGeometry, LineLength) {
    EXPECT_DOUBLE_EQ(LineLength({0, 0}, {3, 4}), 5.0);
    EXPECT_DOUBLE_EQ(LineLength({3, 4}, {0, 0}), 5.0);
    // The difference is one less than 2 to the power of 32, so the subtraction must not be done in
    // int.
    EXPECT_DOUBLE_EQ(LineLength({INT_MIN_, 0}, {INT_MAX_, 0}), 4294967295.0);
}

// b gives only the direction, d the distance from a. From (0, 0) toward (30, 40) the length is 50,
// so a distance of 10 gives 10/50 of each coordinate, (6, 8).
TEST(ArrowGeometry, PointToward) {
    struct Case {
        CPoint a, b;
        float d;
        CPoint expected;
    } cases[] = {
        {{100, 100}, {200, 100}, 10, {110, 100}}, {{200, 100}, {100, 100}, 10, {190, 100}},
        {{100, 100}, {100, 50}, 10, {100, 90}},   {{0, 0}, {30, 40}, 10, {6, 8}},
        {{0, 0}, {-30, -40}, 10, {-6, -8}},       // truncated toward zero, not down
        {{0, 0}, {-3, -4}, 7.5f, {-4, -6}},       // -4.5, -6: past b, still truncated
        {{100, 100}, {100, 100}, 10, {100, 100}}, // no direction: a itself
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PointToward(c.a, c.b, c.d), c.expected);
    }
}

// The second point turns about the first. (110, 100) turned by 30 degrees gives x = 100 + 8.66,
// truncated to 108, and y = 95; since y grows downward, the positive angle goes up here.
TEST(ArrowGeometry, RotatePointExamples) {
    EXPECT_EQ(RotatePoint({100, 100}, {110, 100}, 30 * ANGLE_DEGREE), CPoint(108, 95));
    EXPECT_EQ(RotatePoint({100, 100}, {110, 100}, -30 * ANGLE_DEGREE), CPoint(108, 105));
    EXPECT_EQ(RotatePoint({100, 100}, {110, 100}, 0), CPoint(110, 100));
    EXPECT_EQ(RotatePoint({100, 100}, {100, 100}, 30 * ANGLE_DEGREE), CPoint(100, 100));
}

TEST(ArrowGeometry, OppositeAnglesGiveTheSamePairInEveryDirection) {
    // The sense of a turn depends on the quadrant; the pair of results must not.
    using Pair = std::set<std::pair<int, int>>;
    struct Case {
        CPoint b;
        Pair expected;
    } cases[] = {
        {{110, 100}, {{108, 95}, {108, 105}}},
        {{90, 100}, {{91, 95}, {91, 105}}},
        // Vertical: atan of an infinite quotient is a true right angle while 90 degrees by the
        // factor is a hair less, and truncation shows it.
        {{100, 110}, {{104, 108}, {95, 108}}},
        {{100, 90}, {{104, 91}, {94, 91}}},
        {{107, 107}, {{109, 102}, {102, 109}}},
        {{93, 93}, {{90, 97}, {97, 90}}},
        {{107, 93}, {{109, 97}, {102, 90}}},
        {{93, 107}, {{90, 102}, {97, 109}}},
    };
    for (const Case& c : cases) {
        CPoint w1 = RotatePoint({100, 100}, c.b, 30 * ANGLE_DEGREE);
        CPoint w2 = RotatePoint({100, 100}, c.b, -30 * ANGLE_DEGREE);
        // Comparing sets ignores which angle gave which point. For (107, 107) the offsets are 9.56
        // and 2.56, giving 109 and 102; for (93, 93) they are subtracted, and 90.44 and 97.44
        // truncate to 90 and 97.
        EXPECT_EQ((Pair{{w1.x, w1.y}, {w2.x, w2.y}}), c.expected) << c.b.x << "," << c.b.y;
    }
}

TEST(ArrowGeometry, HugeCoordinatesClampInsteadOfOverflowing) {
    EXPECT_EQ(PointToward({INT_MAX_ - 1, 0}, {INT_MAX_, 0}, 10), CPoint(INT_MAX_, 0));
    EXPECT_EQ(PointToward({INT_MIN_ + 1, 0}, {INT_MIN_, 0}, 10), CPoint(INT_MIN_, 0));
    CPoint p = PointToward({INT_MIN_, INT_MIN_}, {INT_MAX_, INT_MAX_}, 10);
    EXPECT_EQ(p, CPoint(INT_MIN_ + 8, INT_MIN_ + 8)); // -2147483640.9 toward zero
    // These two results are not checked; the calls just have to cope with the full range of int.
    RotatePoint({INT_MAX_, INT_MAX_}, {INT_MIN_, INT_MIN_}, 30 * ANGLE_DEGREE);
    RotatePoint({INT_MIN_, 0}, {INT_MAX_, 0}, 3.0);
    // Converting NaN or an out-of-range double to int is undefined in C++, so these values need
    // their own handling: 0 for NaN, the nearer limit for the others.
    EXPECT_EQ(TruncateToCoord(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(TruncateToCoord(1e300), INT_MAX_);
    EXPECT_EQ(TruncateToCoord(-1e300), INT_MIN_);
    EXPECT_EQ(TruncateToCoord(-2.9), -2);
    EXPECT_EQ(ClampToCoord(1LL << 40), INT_MAX_);
}

TEST(LinePathDraw, EverySegmentWithTheCurrentPen) {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        CDC dc(&image);
        CPen pen(PS_SOLID, 1, RGB(255, 0, 0));
        dc.SelectObject(&pen);
        // Draw must use the pen the caller has selected, so red has to show up in the image.
        MakePath({{5, 5}, {30, 5}, {30, 30}})->Draw(&dc);
    }
    QImage expected(40, 40, QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        CDC dc(&expected);
        CPen pen(PS_SOLID, 1, RGB(255, 0, 0));
        dc.SelectObject(&pen);
        dc.MoveTo(5, 5);
        dc.LineTo(30, 5);
        dc.MoveTo(30, 5);
        dc.LineTo(30, 30);
    }
    EXPECT_EQ(image, expected);
    // Equal images alone would also pass if both were blank, so one pixel on each segment is
    // checked for colour.
    EXPECT_EQ(image.pixelColor(20, 5), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(30, 20), QColor(255, 0, 0));
}

TEST(LinePathDraw, OnePointOrNoneDrawsNothing) {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    // QImage copies share their data until one is written to, so painting on image leaves blank
    // white.
    QImage blank = image;
    {
        CDC dc(&image);
        MakePath({})->Draw(&dc);
        MakePath({{10, 10}})->Draw(&dc);
    }
    EXPECT_EQ(image, blank);
}
