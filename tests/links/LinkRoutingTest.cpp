/*
 * Checks the geometry of links without looking at pixels: where a line leaves an icon, which
 * vertices a new link gets, how drawing attaches the ends, and how the path can be edited. A new
 * link runs from icon centre to icon centre through the given points. Draw then replaces the two
 * end vertices with attachment points and stores the end boxes, while the vertices between stay
 * put. The parameterised suites cover the border calculation alone and then through a whole link;
 * the edit tests work on a link that is never drawn, so its ends remain at the centres.
 */
#include "CFixedMetricsDC.h"
#include "elements/CClassIcon.h"
#include "elements/CLinePath.h"
#include "links/CLinkLine.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

namespace {

// Copies the vertices in path order into a vector, so that whole paths can be compared with ==.
// The path must not be null.
std::vector<CPoint> Points(const CLinePath* pPath) {
    std::vector<CPoint> pts;
    for (POSITION pos = pPath->m_points.GetHeadPosition(); pos;) {
        pts.push_back(pPath->m_points.GetNext(pos));
    }
    return pts;
}

// Tests store the returned list in a variable because the link's constructor takes it by reference
// and may append points to it.
CList<CPoint> Via(std::initializer_list<CPoint> pts) {
    CList<CPoint> via;
    for (const CPoint& pt : pts) {
        via.AddTail(pt);
    }
    return via;
}

// The caller owns the icon, and a link keeps only a plain pointer to it. Declare the icons before
// the link so that they outlive it.
std::unique_ptr<CClassIcon> Icon(const CRect& rc) {
    auto pIcon = std::make_unique<CClassIcon>();
    pIcon->m_rect = rc;
    return pIcon;
}

// A surface to draw on; only the geometry that drawing writes back is looked at here.
struct Surface {
    QImage image{400, 400, QImage::Format_RGB32};
    std::unique_ptr<CFixedMetricsDC> pDC;
    Surface() {
        // The image is filled before a painter is opened on it, and as the member declared first
        // it is destroyed after the surface.
        image.fill(Qt::white);
        pDC = std::make_unique<CFixedMetricsDC>(&image);
    }
};

// The line runs from a point in the direction of another; the expected result is where it crosses
// the rectangle's border and which side that is.
struct BorderCase {
    const char* name;
    CRect rect;
    CPoint from;
    CPoint toward;
    CPoint expected;
    int nSide;
};

class FindBorderPointTest : public testing::TestWithParam<BorderCase> {};

TEST_P(FindBorderPointTest, AttachesWhereTheLineLeavesTheRectangle) {
    const BorderCase& c = GetParam();
    int nSide = 0;
    const CPoint pt =
        CLinkLine::FindBorderPoint(c.from.x, c.from.y, c.toward.x, c.toward.y, c.rect, &nSide);
    EXPECT_EQ(pt, c.expected);
    EXPECT_EQ(nSide, c.nSide);
}

constexpr CRect RC(100, 100, 200, 160); // centre (150, 130)
constexpr CRect SQ(0, 0, 100, 100);     // centre (50, 50)

// SlantedTop climbs 30 of the 100 units to its neighbour, so x moves 30% of 20 and gives 156.
// SlantedLeft covers 50 of 150 units leftward, so y moves a third of -30 and gives 120. A
// neighbour inside the rectangle falls back to the bottom middle, except one straight above, which
// still leaves by the top. In the extreme case the x difference is 4294967295, more than an int
// can hold.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindBorderPointTest,
    testing::Values(
        BorderCase{"Right", RC, {150, 130}, {300, 130}, {200, 130}, SIDE_RIGHT},
        BorderCase{"Left", RC, {150, 130}, {0, 130}, {100, 130}, SIDE_LEFT},
        BorderCase{"Down", RC, {150, 130}, {150, 300}, {150, 160}, SIDE_BOTTOM},
        BorderCase{"Up", RC, {150, 130}, {150, 0}, {150, 100}, SIDE_TOP},
        // Slope 0.4 through the right edge at y = 150.
        BorderCase{"SlantedRight", RC, {150, 130}, {400, 230}, {200, 150}, SIDE_RIGHT},
        BorderCase{"SlantedTop", RC, {150, 130}, {170, 30}, {156, 100}, SIDE_TOP},
        BorderCase{"SlantedLeft", RC, {150, 130}, {0, 100}, {100, 120}, SIDE_LEFT},
        // At an exact corner the earlier side of top, bottom, right, left wins.
        BorderCase{"TopRightCorner", SQ, {50, 50}, {150, -50}, {100, 0}, SIDE_TOP},
        BorderCase{"TopLeftCorner", SQ, {50, 50}, {-50, -50}, {0, 0}, SIDE_TOP},
        BorderCase{"BottomRightCorner", SQ, {50, 50}, {150, 150}, {100, 100}, SIDE_BOTTOM},
        BorderCase{"BottomLeftCorner", SQ, {50, 50}, {-50, 150}, {0, 100}, SIDE_BOTTOM},
        // No direction to leave by: the middle of the bottom edge.
        BorderCase{"NeighbourInside", RC, {150, 130}, {160, 140}, {150, 160}, SIDE_BOTTOM},
        BorderCase{"NeighbourInsideStraightUp", RC, {150, 130}, {150, 110}, {150, 100}, SIDE_TOP},
        // A neighbour on the border itself is not beyond it (maximum edges excluded).
        BorderCase{
            "NeighbourOnTheBorderBelow", RC, {150, 130}, {200, 150}, {150, 160}, SIDE_BOTTOM},
        BorderCase{
            "NeighbourOnTheBorderAbove", RC, {150, 130}, {200, 105}, {150, 160}, SIDE_BOTTOM},
        BorderCase{"SamePoint", RC, {150, 130}, {150, 130}, {150, 160}, SIDE_BOTTOM},
        // Differences beyond the int range must neither wrap nor overflow a conversion.
        BorderCase{"ExtremeCoordinates",
                   CRect(-10, -10, 10, 10),
                   {INT_MIN, INT_MAX},
                   {INT_MAX, INT_MIN},
                   {10, -10},
                   SIDE_TOP}),
    [](const testing::TestParamInfo<BorderCase>& info) { return info.param.name; });

TEST(LinkCreationTest, RunsFromCentreThroughViaToCentre) {
    auto pA = Icon(CRect(0, 0, 100, 60));
    auto pB = Icon(CRect(300, 0, 400, 60));
    CList<CPoint> via = Via({{200, 200}, {250, 210}});
    CLinkLine link(END_DIRECTED, pA.get(), END_ASSOCIATION, pB.get(), via);

    // Before any drawing the ends are the icon centres, (50, 30) and (350, 30), not points on the
    // borders.
    EXPECT_EQ(Points(link.m_pPath),
              (std::vector<CPoint>{{50, 30}, {200, 200}, {250, 210}, {350, 30}}));
    EXPECT_EQ(link.GetKindA(), END_DIRECTED);
    EXPECT_EQ(link.GetKindB(), END_ASSOCIATION);
    EXPECT_EQ(link.m_nLineStyle, LINE_SOLID);
    // Between two different icons the caller's list is left as it was; only a self link may extend
    // it.
    EXPECT_EQ(via.GetCount(), 2);
}

TEST(LinkCreationTest, SelfLinkWithoutViaLoopsOverTheTopRightCorner) {
    auto pIcon = Icon(CRect(100, 100, 200, 160)); // centre (150, 130)
    CList<CPoint> via;
    CLinkLine link(END_ASSOCIATION, pIcon.get(), END_ASSOCIATION, pIcon.get(), via);

    // The loop stays 20 units clear of the icon: above the centre at y = 100 - 20, out to the
    // corner at x = 200 + 20, then down to the centre's height. The ends therefore leave through
    // the top and the right edge.
    const std::vector<CPoint> loop{{150, 80}, {220, 80}, {220, 130}};
    EXPECT_EQ(Points(link.m_pPath),
              (std::vector<CPoint>{{150, 130}, loop[0], loop[1], loop[2], {150, 130}}));
    // The caller's list is extended with the loop.
    EXPECT_EQ(Points(link.m_pPath).size(), 5u);
    EXPECT_EQ(via.GetCount(), 3);

    Surface s;
    link.Draw(s.pDC.get());
    // Drawing moves only the two ends. From the centre (150, 130), straight up meets the top edge
    // at (150, 100) and straight right meets the right edge at (200, 130).
    EXPECT_EQ(Points(link.m_pPath),
              (std::vector<CPoint>{{150, 100}, loop[0], loop[1], loop[2], {200, 130}}));
    EXPECT_EQ(link.m_endA.m_rcBox, CRect(140, 80, 160, 100));  // above the top edge
    EXPECT_EQ(link.m_endB.m_rcBox, CRect(200, 120, 220, 140)); // beyond the right edge
}

TEST(LinkCreationTest, SelfLinkLoopsWhenEveryViaPointIsInsideTheIcon) {
    auto pIcon = Icon(CRect(100, 100, 200, 160));
    // The left and top edges belong to the icon.
    CList<CPoint> via = Via({{100, 100}, {170, 150}});
    CLinkLine link(END_ASSOCIATION, pIcon.get(), END_ASSOCIATION, pIcon.get(), via);
    // Two centres, the two given points and the three loop points.
    EXPECT_EQ(Points(link.m_pPath).size(), 7u);
}

// A single point outside the icon is enough to make the link visible, so no loop is added and the
// path keeps exactly the given vertices.
TEST(LinkCreationTest, SelfLinkWithAPointOutsideGetsNoLoop) {
    auto pIcon = Icon(CRect(100, 100, 200, 160));
    // The right edge does not belong to the icon.
    for (CPoint pt : {CPoint(150, 50), CPoint(200, 130)}) {
        CList<CPoint> via = Via({pt});
        CLinkLine link(END_ASSOCIATION, pIcon.get(), END_ASSOCIATION, pIcon.get(), via);
        EXPECT_EQ(Points(link.m_pPath), (std::vector<CPoint>{{150, 130}, pt, {150, 130}}));
    }
}

// Holds both icons, the vertices between them, and the attachment points and end boxes expected
// after drawing.
struct AttachCase {
    const char* name;
    CRect rcA;
    CRect rcB;
    std::vector<CPoint> via;
    CPoint first;
    CPoint last;
    CRect boxA;
    CRect boxB;
};

class LinkAttachTest : public testing::TestWithParam<AttachCase> {};

TEST_P(LinkAttachTest, DrawAttachesBothEndsToTheIconBorders) {
    const AttachCase& c = GetParam();
    auto pA = Icon(c.rcA);
    auto pB = Icon(c.rcB);
    CList<CPoint> via;
    for (const CPoint& pt : c.via) {
        via.AddTail(pt);
    }
    CLinkLine link(END_ASSOCIATION, pA.get(), END_ASSOCIATION, pB.get(), via);
    Surface s;
    link.Draw(s.pDC.get());

    // The given vertices must come through untouched, even one that lies inside an icon; only the
    // ends are replaced.
    std::vector<CPoint> expected{c.first};
    expected.insert(expected.end(), c.via.begin(), c.via.end());
    expected.push_back(c.last);
    EXPECT_EQ(Points(link.m_pPath), expected);
    EXPECT_EQ(link.m_endA.m_rcBox, c.boxA);
    EXPECT_EQ(link.m_endB.m_rcBox, c.boxB);

    // Nothing but the icons and the intermediate vertices decides the attachment.
    link.Draw(s.pDC.get());
    EXPECT_EQ(Points(link.m_pPath), expected);
    EXPECT_EQ(link.m_endA.m_rcBox, c.boxA);
    EXPECT_EQ(link.m_endB.m_rcBox, c.boxB);
}

// Each box is a 20 x 20 square outside the icon, centred on the attachment point. In
// ThroughTheTopRightCorner the line from (50, 150) toward (150, 50) meets the corner (100, 100)
// exactly; the top side wins, so the box sits above it. In FirstVertexInsideIconA the neighbour
// (60, 70) gives no direction, and the end goes to the bottom middle although the next vertex lies
// outside.
INSTANTIATE_TEST_SUITE_P(Cases, LinkAttachTest,
                         testing::Values(AttachCase{"SideBySide",
                                                    CRect(0, 0, 100, 60),
                                                    CRect(200, 0, 300, 60),
                                                    {},
                                                    {100, 30},
                                                    {200, 30},
                                                    CRect(100, 20, 120, 40),
                                                    CRect(180, 20, 200, 40)},
                                         AttachCase{"OneBelowTheOther",
                                                    CRect(0, 0, 100, 60),
                                                    CRect(0, 200, 100, 260),
                                                    {},
                                                    {50, 60},
                                                    {50, 200},
                                                    CRect(40, 60, 60, 80),
                                                    CRect(40, 180, 60, 200)},
                                         AttachCase{"ThroughTheTopRightCorner",
                                                    CRect(0, 100, 100, 200),
                                                    CRect(300, 30, 400, 70),
                                                    {{150, 50}},
                                                    {100, 100},
                                                    {300, 50},
                                                    CRect(90, 80, 110, 100),
                                                    CRect(280, 40, 300, 60)},
                                         AttachCase{"FirstVertexInsideIconA",
                                                    CRect(0, 0, 100, 100),
                                                    CRect(300, 0, 400, 100),
                                                    {{60, 70}, {200, 50}},
                                                    {50, 100},
                                                    {300, 50},
                                                    CRect(40, 100, 60, 120),
                                                    CRect(280, 40, 300, 60)}),
                         [](const testing::TestParamInfo<AttachCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must be unique within the suite.
                             return info.param.name;
                         });

TEST(LinkAttachTest, FollowsAMovedIconAtTheNextDraw) {
    auto pA = Icon(CRect(0, 0, 100, 60));
    auto pB = Icon(CRect(200, 0, 300, 60));
    CList<CPoint> via = Via({{150, 30}});
    CLinkLine link(END_ASSOCIATION, pA.get(), END_ASSOCIATION, pB.get(), via);
    Surface s;
    link.Draw(s.pDC.get());

    pB->Offset(0, 200); // centre (250, 230)
    // Moving the icon does not touch the link: its path still shows the old attachment until the
    // next Draw recomputes it.
    EXPECT_EQ(Points(link.m_pPath), (std::vector<CPoint>{{100, 30}, {150, 30}, {200, 30}}));
    link.Draw(s.pDC.get());
    // From (250, 230) toward (150, 30): slope 2 leaves through the top edge at x = 235.
    EXPECT_EQ(Points(link.m_pPath), (std::vector<CPoint>{{100, 30}, {150, 30}, {235, 200}}));
    EXPECT_EQ(link.m_endB.m_rcBox, CRect(225, 180, 245, 200));
}

TEST(LinkAttachTest, TwoIconsWithOneCentreAttachAtTheBottom) {
    auto pA = Icon(CRect(0, 0, 100, 60));
    auto pB = Icon(CRect(0, 0, 100, 60));
    CList<CPoint> via;
    CLinkLine link(END_DIRECTED, pA.get(), END_GENERALIZATION, pB.get(), via);
    Surface s;
    link.Draw(s.pDC.get());
    // Neither end has a direction, so both use the bottom middle (50, 60). The arrow starts there,
    // while the generalization pushes its end of the path to the far side of its 20-unit box, at y
    // = 80.
    EXPECT_EQ(Points(link.m_pPath), (std::vector<CPoint>{{50, 60}, {50, 80}}));
}

// Provides a link with one bend that has not been drawn, so index 0 and 2 are the icon centres and
// index 1 is the bend.
class LinkEditTest : public testing::Test {
protected:
    void SetUp() override {
        CList<CPoint> via = Via({{150, 200}});
        m_pLink = std::make_unique<CLinkLine>(END_ASSOCIATION, m_pA.get(), END_ASSOCIATION,
                                              m_pB.get(), via);
        // Path (50, 30), (150, 200), (250, 30).
    }

    // These initialisers run before SetUp, so the icons exist when the link is built, and being
    // declared first they are destroyed after it.
    std::unique_ptr<CClassIcon> m_pA = Icon(CRect(0, 0, 100, 60));
    std::unique_ptr<CClassIcon> m_pB = Icon(CRect(200, 0, 300, 60));
    std::unique_ptr<CLinkLine> m_pLink;
};

TEST_F(LinkEditTest, HitTestFindsVerticesAndSegments) {
    EXPECT_TRUE(m_pLink->HitTest(154, 200, PATH_TOLERANCE));
    // Exactly the midpoint between (50, 30) and (150, 200).
    EXPECT_TRUE(m_pLink->HitTest(100, 115, PATH_TOLERANCE)); // on the first segment
    EXPECT_FALSE(m_pLink->HitTest(100, 60, PATH_TOLERANCE));
    CPoint pt;
    EXPECT_EQ(m_pLink->FindVertex(148, 203, PATH_TOLERANCE, &pt), 1);
    // The output receives the vertex's own position, not the point that was probed. A miss is
    // reported as -1.
    EXPECT_EQ(pt, CPoint(150, 200));
    EXPECT_EQ(m_pLink->FindVertex(100, 60, PATH_TOLERANCE), -1);
}

TEST_F(LinkEditTest, InsertAndSetVertex) {
    // Near an existing vertex nothing is inserted and that vertex's index comes back, so the
    // caller can go on to move it either way.
    EXPECT_EQ(m_pLink->InsertVertex(150, 199, PATH_TOLERANCE), 1); // existing vertex
    EXPECT_EQ(Points(m_pLink->m_pPath).size(), 3u);
    // The midpoint of the second segment, so the new vertex takes index 2 and the last one moves
    // to 3.
    const int nIndex = m_pLink->InsertVertex(200, 115, PATH_TOLERANCE);
    EXPECT_EQ(nIndex, 2);
    m_pLink->SetVertex(nIndex, 210, 140);
    EXPECT_EQ(Points(m_pLink->m_pPath),
              (std::vector<CPoint>{{50, 30}, {150, 200}, {210, 140}, {250, 30}}));

    // The path now has indices 0 to 3. Anything outside that range, including the first index past
    // the end, must be ignored.
    for (int nBad : {-1, 4, INT_MAX}) {
        m_pLink->SetVertex(nBad, 0, 0);
    }
    EXPECT_EQ(Points(m_pLink->m_pPath),
              (std::vector<CPoint>{{50, 30}, {150, 200}, {210, 140}, {250, 30}}));
}

TEST_F(LinkEditTest, SimplifyDropsAVertexOnTheStraightLine) {
    // One unit off the straight line at y = 30, which is within the tolerance. The two end
    // vertices are kept.
    m_pLink->SetVertex(1, 150, 31);
    m_pLink->Simplify(PATH_TOLERANCE);
    EXPECT_EQ(Points(m_pLink->m_pPath), (std::vector<CPoint>{{50, 30}, {250, 30}}));
}

TEST_F(LinkEditTest, OffsetMovesEveryVertexAndSaturatesAtTheRange) {
    m_pLink->Offset(5, -7);
    EXPECT_EQ(Points(m_pLink->m_pPath), (std::vector<CPoint>{{55, 23}, {155, 193}, {255, 23}}));
    // Two calls are needed to reach both limits: 23 + INT_MIN is still a valid int, so y arrives
    // at INT_MIN only with the second call, whereas x is already held at INT_MAX after the first.
    m_pLink->Offset(INT_MAX, INT_MIN);
    m_pLink->Offset(INT_MAX, INT_MIN);
    EXPECT_EQ(Points(m_pLink->m_pPath),
              (std::vector<CPoint>{{INT_MAX, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MIN}}));
}

TEST_F(LinkEditTest, PathCopiesAreIndependent) {
    // The caller owns the returned copy and must delete it.
    std::unique_ptr<CLinePath> pCopy(m_pLink->GetPathCopy());
    pCopy->m_points.AddTail(CPoint(1, 2));
    EXPECT_EQ(Points(m_pLink->m_pPath).size(), 3u);

    // SetPath copies the vertices: emptying the source afterwards leaves the link's path intact,
    // and the caller still owns the source.
    m_pLink->SetPath(pCopy.get());
    pCopy->m_points.RemoveAll();
    EXPECT_EQ(Points(m_pLink->m_pPath),
              (std::vector<CPoint>{{50, 30}, {150, 200}, {250, 30}, {1, 2}}));
}

// A clone takes over kinds and texts, but not the dotted style. It has its own path yet points to
// the same icons, so those must outlive the clone as well.
TEST_F(LinkEditTest, CloneIsASolidWorkingCopy) {
    m_pLink->SetKindA(END_COMPOSITION);
    m_pLink->SetKindB(END_QUALIFIER);
    m_pLink->SetTextA(CString::FromUtf8("役割"));
    m_pLink->SetTextB("key");
    m_pLink->m_nLineStyle = LINE_DOTTED;

    std::unique_ptr<CLinkLine> pCopy(m_pLink->Clone());
    EXPECT_EQ(pCopy->m_nLineStyle, LINE_SOLID);
    EXPECT_EQ(pCopy->GetKindA(), END_COMPOSITION);
    EXPECT_EQ(pCopy->GetKindB(), END_QUALIFIER);
    EXPECT_EQ(pCopy->GetTextA(), CString::FromUtf8("役割"));
    EXPECT_EQ(pCopy->GetTextB(), CString("key"));
    EXPECT_EQ(pCopy->m_endA.m_pIcon, m_pA.get());
    EXPECT_EQ(pCopy->m_endB.m_pIcon, m_pB.get());
    // With a shared path, the SetVertex below would move the original's bend too.
    ASSERT_NE(pCopy->m_pPath, m_pLink->m_pPath);
    pCopy->SetVertex(1, 0, 0);
    EXPECT_EQ(Points(m_pLink->m_pPath)[1], CPoint(150, 200));
}

TEST_F(LinkEditTest, IconNames) {
    m_pA->m_strName = CString::FromUtf8("顧客");
    m_pB->m_strName = "Order";
    EXPECT_EQ(m_pLink->GetIconNameA(), CString::FromUtf8("顧客"));
    EXPECT_EQ(m_pLink->GetIconNameB(), CString("Order"));
}

TEST_F(LinkEditTest, BoundsBeforeTheFirstDrawAreTheVertices) {
    // End boxes that no draw has filled in yet must not enlarge the bounds.
    EXPECT_EQ(m_pLink->GetBounds(), CRect(50, 30, 250, 200));
}

TEST_F(LinkEditTest, BoundsIncludeStoredEndBoxesOfAnyKind) {
    // As read from a file: association ends still carry their last boxes.
    m_pLink->m_endA.m_rcBox = CRect(10, 5, 30, 25);
    m_pLink->m_endB.m_rcBox = CRect(260, 220, 280, 240);
    // The union of path and boxes: left 10 and top 5 come from end A's box, right 280 and bottom
    // 240 from end B's, and both lie beyond the vertices.
    EXPECT_EQ(m_pLink->GetBounds(), CRect(10, 5, 280, 240));
}

TEST_F(LinkEditTest, EndBoxHitsTestEndAFirst) {
    m_pLink->m_endA.m_rcBox = CRect(0, 0, 20, 20);
    m_pLink->m_endB.m_rcBox = CRect(10, 10, 30, 30);
    // (15, 15) lies in both boxes, so the order of testing decides; (25, 25) lies only in end B's.
    EXPECT_EQ(m_pLink->HitEndBox(15, 15), &m_pLink->m_endA);
    EXPECT_EQ(m_pLink->HitEndBox(25, 25), &m_pLink->m_endB);
    EXPECT_EQ(m_pLink->HitEndBox(0, 0), &m_pLink->m_endA);
    EXPECT_EQ(m_pLink->HitEndBox(30, 30), nullptr); // right and bottom edges are outside
}

// A default-constructed link has no path and no icons, so each call here has to cope with null
// pointers.
TEST(LinkDefaultTest, AnUnreadLinkAnswersNothingAndDrawsNothing) {
    CLinkLine link;
    EXPECT_EQ(link.m_pPath, nullptr);
    EXPECT_EQ(link.GetKindA(), END_ASSOCIATION);
    EXPECT_EQ(link.m_endA.m_pIcon, nullptr);
    EXPECT_FALSE(link.HitTest(0, 0, PATH_TOLERANCE));
    EXPECT_EQ(link.HitEndBox(0, 0), nullptr);
    EXPECT_EQ(link.GetIconNameA(), CString());
    Surface s;
    link.Draw(s.pDC.get());
    std::unique_ptr<CLinkLine> pCopy(link.Clone());
    // The clone gets an empty path object rather than a null pointer, unlike the link it was made
    // from.
    EXPECT_TRUE(pCopy->m_pPath->m_points.IsEmpty());
}

} // namespace
