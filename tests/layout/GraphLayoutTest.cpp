/*
 * Feeds small hand-built graphs to LayoutGraph and checks how the returned rectangles, bends and
 * labels lie relative to one another, rather than fixed coordinates. The helpers build nodes,
 * edges and groups that refer to each other by index. The result's vectors use the same indices,
 * so a test reads the rectangle or bends of an item by the position at which it was pushed. Checks
 * that index into a result come after the return value or the vector size has been asserted.
 */
#include "layout/GraphLayout.h"

#include <gtest/gtest.h>

namespace {

// The comparisons are strict, so rectangles that only share an edge do not overlap: one with right
// 100 and one with left 100 give false.
bool Overlap(const CRect& a, const CRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Shared edges count as inside, so a node may touch the border of its group or of the whole
// drawing.
bool Inside(const CRect& inner, const CRect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

CLayoutEdge Edge(int nTail, int nHead) {
    CLayoutEdge edge;
    edge.nTail = nTail;
    edge.nHead = nHead;
    return edge;
}

CLayoutGroup Group(int nParent, CSize sizeHeader) {
    CLayoutGroup group;
    group.nParent = nParent;
    group.sizeHeader = sizeHeader;
    return group;
}

// Widths grow by 10 per node (60, 70, 80, ...), so a mix-up of node sizes shows. Edge i joins node
// i to i + 1, and edges appended later start at index n - 1.
CLayoutGraph Chain(int n) {
    CLayoutGraph graph;
    for (int i = 0; i < n; ++i) {
        graph.nodes.push_back(CLayoutNode{CSize(60 + 10 * i, 40), -1});
    }
    for (int i = 0; i + 1 < n; ++i) {
        graph.edges.push_back(Edge(i, i + 1));
    }
    return graph;
}

TEST(GraphLayout, RanksTailsAboveHeadsWithoutOverlapAndTheSameEveryTime) {
    CLayoutGraph graph = Chain(4);
    graph.edges.push_back(Edge(0, 3));
    graph.edges.push_back(Edge(3, 0)); // a cycle
    // The three chain edges hold indices 0 to 2 and the appended ones 3 to 5, which makes this
    // loop bends[5] below.
    graph.edges.push_back(Edge(2, 2)); // a loop
    CLayoutResult first;
    ASSERT_TRUE(LayoutGraph(graph, first));
    for (int i = 0; i + 1 < 4; ++i) {
        EXPECT_LE(first.nodes[i].bottom, first.nodes[i + 1].top) << i;
    }
    for (std::size_t i = 0; i < first.nodes.size(); ++i) {
        EXPECT_EQ(first.nodes[i].Size(), graph.nodes[i].size);
        EXPECT_TRUE(Inside(first.nodes[i], CRect(0, 0, first.size.cx, first.size.cy)));
        for (std::size_t j = i + 1; j < first.nodes.size(); ++j) {
            EXPECT_FALSE(Overlap(first.nodes[i], first.nodes[j])) << i << " " << j;
        }
    }
    // Neighbours one rank apart are joined straight.
    EXPECT_TRUE(first.bends[0].empty());
    EXPECT_FALSE(first.bends[5].empty()); // the loop leaves the box and comes back
    CLayoutResult second;
    ASSERT_TRUE(LayoutGraph(graph, second));
    EXPECT_EQ(first.nodes, second.nodes);
    EXPECT_EQ(first.bends, second.bends);
}

TEST(GraphLayout, LeftToRightAndSideBySide) {
    CLayoutGraph graph = Chain(3);
    graph.bLeftToRight = true;
    CLayoutResult result;
    ASSERT_TRUE(LayoutGraph(graph, result));
    EXPECT_LE(result.nodes[0].right, result.nodes[1].left);
    EXPECT_LE(result.nodes[1].right, result.nodes[2].left);

    CLayoutGraph flat = Chain(2);
    // A minimum length of 0 lets both ends share a rank, so their centres must be level.
    flat.edges[0].nMinLength = 0;
    ASSERT_TRUE(LayoutGraph(flat, result));
    EXPECT_EQ(result.nodes[0].CenterPoint().y, result.nodes[1].CenterPoint().y);
}

TEST(GraphLayout, GroupsHoldTheirMembersAndHeaderAndNothingElse) {
    CLayoutGraph graph = Chain(5);
    graph.groups.push_back(Group(-1, CSize(70, 50)));
    // Parent 0 is the index of the group pushed just before, and -1 marks an outermost group.
    // Nodes 2 and 3 thus belong to group 0 only through group 1.
    graph.groups.push_back(Group(0, CSize(50, 30)));
    graph.nodes[1].nGroup = 0;
    graph.nodes[2].nGroup = 1;
    graph.nodes[3].nGroup = 1;
    CLayoutResult result;
    ASSERT_TRUE(LayoutGraph(graph, result));
    EXPECT_TRUE(Inside(result.nodes[1], result.groups[0]));
    EXPECT_TRUE(Inside(result.groups[1], result.groups[0]));
    EXPECT_TRUE(Inside(result.nodes[2], result.groups[1]));
    EXPECT_TRUE(Inside(result.nodes[3], result.groups[1]));
    EXPECT_FALSE(Overlap(result.nodes[0], result.groups[0]));
    EXPECT_FALSE(Overlap(result.nodes[4], result.groups[0]));
    // The header's room lies above every member.
    for (int i : {1, 2, 3}) {
        EXPECT_GE(result.nodes[i].top, result.groups[0].top + 50) << i;
    }
}

TEST(GraphLayout, LabelsGetRoomBesideTheirRoute) {
    CLayoutGraph graph = Chain(2);
    graph.edges[0].sizeLabel = CSize(80, 16);
    CLayoutResult result;
    ASSERT_TRUE(LayoutGraph(graph, result));
    // The label's point is its top left corner; the extent is the 80 x 16 requested above.
    const CPoint pt = result.labels[0];
    const CRect rcLabel(pt.x, pt.y, pt.x + 80, pt.y + 16);
    EXPECT_FALSE(Overlap(rcLabel, result.nodes[0]));
    EXPECT_FALSE(Overlap(rcLabel, result.nodes[1]));
    EXPECT_GE(rcLabel.top, result.nodes[0].bottom);
    EXPECT_LE(rcLabel.bottom, result.nodes[1].top);
}

TEST(GraphLayout, HiddenEdgesRankButGetNoRoute) {
    CLayoutGraph graph = Chain(2);
    graph.edges[0].bHidden = true;
    CLayoutResult result;
    ASSERT_TRUE(LayoutGraph(graph, result));
    EXPECT_LE(result.nodes[0].bottom, result.nodes[1].top);
    EXPECT_TRUE(result.bends[0].empty());
}

TEST(GraphLayout, TooLargeAGraphGoesOnAGridAtOnce) {
    CLayoutGraph graph;
    // One node over the limit makes LayoutGraph return false with a reason, yet it still fills in
    // a rectangle for each node.
    graph.nodes.assign(LAYOUT_MAX_NODES + 1, CLayoutNode{CSize(50, 30), -1});
    CLayoutResult result;
    QString strReason;
    EXPECT_FALSE(LayoutGraph(graph, result, &strReason));
    EXPECT_FALSE(strReason.isEmpty());
    ASSERT_EQ(result.nodes.size(), graph.nodes.size());
    EXPECT_FALSE(Overlap(result.nodes[0], result.nodes[1]));
    EXPECT_FALSE(Overlap(result.nodes[0], result.nodes[78])); // the next row
}

} // namespace
