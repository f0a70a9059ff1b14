#pragma once

#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CSize.h"

#include <QString>
#include <vector>

// A graph to arrange: boxes of given sizes, edges between them and nested groups. It knows
// nothing of diagrams; readers and the Arrange command translate to and from it.
struct CLayoutNode {
    CSize size;
    // The innermost group holding the node, or -1.
    int nGroup = -1;
};

struct CLayoutEdge {
    int nTail = 0;
    int nHead = 0;
    // Ranks between tail and head: 1 puts the head below the tail, 0 lets them share a rank.
    int nMinLength = 1;
    // Takes part in the layout only (hidden links); it gets no route.
    bool bHidden = false;
    // A label's box, placed by the layout beside the route; empty for none.
    CSize sizeLabel;
};

struct CLayoutGroup {
    // The enclosing group, or -1. Groups must come after their parents.
    int nParent = -1;
    // Room kept at the group's top left corner (a package's own box); empty for none.
    CSize sizeHeader;
    // A framed group (a package) keeps a margin round its members; an unframed one (members
    // kept together) only keeps them close.
    bool bFramed = true;
};

struct CLayoutGraph {
    std::vector<CLayoutNode> nodes;
    std::vector<CLayoutEdge> edges;
    std::vector<CLayoutGroup> groups;
    bool bLeftToRight = false;
    // Gaps between boxes in a rank and between ranks.
    int nNodeGap = 30;
    int nRankGap = 50;
};

struct CLayoutResult {
    // Each node's box, each group's frame; the whole layout starts at (0, 0).
    std::vector<CRect> nodes;
    std::vector<CRect> groups;
    // Each edge's bend points between its two ends (none for a straight route or a hidden
    // edge), and the top left corner of its label.
    std::vector<std::vector<CPoint>> bends;
    std::vector<CPoint> labels;
    CSize size;
};

// The largest graph handed to the engine; beyond it layout would take minutes, and callers
// place the boxes on a grid instead.
constexpr int LAYOUT_MAX_NODES = 6000;
constexpr int LAYOUT_MAX_EDGES = 30000;
// Deeper groups are flattened into their ancestor at this depth.
constexpr int LAYOUT_MAX_GROUP_DEPTH = 30;

// Arranges the graph with Graphviz's dot: ranks top to bottom (left to right when asked),
// groups as clusters, routes as polylines. The same graph always gives the same result.
// False with the reason when the engine fails; the result is then a grid.
bool LayoutGraph(const CLayoutGraph& graph, CLayoutResult& result, QString* pstrReason = nullptr);

// The boxes in rows (columns when left to right), in node order, with the graph's gaps; every
// group's frame is the union of its members. Edges get no bends.
void LayoutGrid(const CLayoutGraph& graph, CLayoutResult& result);
