/*
 * Places the nodes, groups, edge bends and labels of a graph with Graphviz's dot engine, or in a
 * plain grid when dot can't be used. LayoutGraph builds clusters first, then the nodes inside
 * them, then the edges, because each step looks up what the one before created. It then runs dot
 * and turns the coordinates into rectangles and points measured from the top left. If the graph is
 * too large or the engine fails, it calls LayoutGrid and returns false, so the result is filled
 * either way. Calls must not overlap, since the error collector is one shared pointer.
 */
#include "layout/GraphLayout.h"

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace {

// Graphviz prints its complaints; they belong in the reason instead.
std::string* g_pErrors = nullptr;

// The length is tested before adding, so the text can pass 1000 characters by one message. With no
// collector set the message is dropped.
int CollectError(char* pszMessage) {
    if (g_pErrors && pszMessage && g_pErrors->size() < 1000) {
        *g_pErrors += pszMessage;
    }
    return 0;
}

struct CContextDeleter {
    void operator()(GVC_t* p) const { gvFreeContext(p); }
};

char* Str(const char* psz) {
    // cgraph takes char* but copies what it is given.
    return const_cast<char*>(psz);
}

// One layout unit is one point, 72 to the inch, so dot's results come back in the same units. 100
// gives "1.3889"; zero or less counts as one unit.
std::string Inches(int nUnits) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", std::max(nUnits, 1) / 72.0);
    return buf;
}

// The prefix keeps the kinds of node apart in the graph's one name space: n3, h3 and l3 are a
// node, a group's header and an edge's label. A shared name would make agnode hand back the
// existing node.
std::string Name(char cPrefix, std::size_t i) {
    return cPrefix + std::to_string(i);
}

// Room for a label beside the route through its node: the text goes right of the line.
constexpr int LABEL_GAP = 5;

int Round(double d) {
    return static_cast<int>(std::lround(d));
}

// Drops vertices on the straight line through their neighbours.
void DropStraightVertices(std::vector<CPoint>& pts) {
    std::vector<CPoint> out;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        if (i > 0 && i + 1 < pts.size()) {
            // Compared with the last vertex kept, not the last one seen, so a slow curve can't
            // lose all its vertices through many small steps.
            const CPoint a = out.back();
            const CPoint b = pts[i];
            const CPoint c = pts[i + 1];
            const long long cross = static_cast<long long>(b.x - a.x) * (c.y - a.y) -
                                    static_cast<long long>(b.y - a.y) * (c.x - a.x);
            // The cross product is the distance from the line times the length of a to c. From
            // (0,0) to (100,0), a vertex at (50,1) gives 100 against 100 and is dropped; one at
            // (50,2) gives 200 and stays.
            const long long len = std::llabs(c.x - a.x) + std::llabs(c.y - a.y);
            // Within about a unit of the line.
            if (std::llabs(cross) <= len) {
                continue;
            }
        }
        if (out.empty() || out.back() != pts[i]) {
            out.push_back(pts[i]);
        }
    }
    pts = std::move(out);
}

// Counts the group itself and its ancestors: a top-level group gives 1, a negative index 0. The
// chain of parents must end in a negative index, or the loop never does.
int GroupDepth(const CLayoutGraph& graph, int nGroup) {
    int nDepth = 0;
    while (nGroup >= 0) {
        ++nDepth;
        nGroup = graph.groups[static_cast<std::size_t>(nGroup)].nParent;
    }
    return nDepth;
}

} // namespace

// Fills rows of about the square root of the node count, in node order, or columns when the graph
// runs left to right. Five nodes of 100 by 40 with a node gap of 20 and a rank gap of 50 make a
// row of three at y 0 and a row of two at y 90, 340 by 130 in all. Edges get no bends, and their
// labels stay at (0, 0).
void LayoutGrid(const CLayoutGraph& graph, CLayoutResult& result) {
    const std::size_t nNodes = graph.nodes.size();
    result = CLayoutResult();
    result.nodes.resize(nNodes);
    result.bends.assign(graph.edges.size(), {});
    result.labels.assign(graph.edges.size(), CPoint(0, 0));
    const int nPerRow = std::max(1, static_cast<int>(std::ceil(std::sqrt(double(nNodes)))));
    int x = 0;
    int y = 0;
    int nRowExtent = 0;
    int nInRow = 0;
    int nRight = 0;
    int nBottom = 0;
    for (std::size_t i = 0; i < nNodes; ++i) {
        const CSize size = graph.nodes[i].size;
        // The line is closed only when another node follows, so no rank gap is added after the
        // last one.
        if (nInRow == nPerRow) {
            if (graph.bLeftToRight) {
                x += nRowExtent + graph.nRankGap;
                y = 0;
            } else {
                y += nRowExtent + graph.nRankGap;
                x = 0;
            }
            nRowExtent = 0;
            nInRow = 0;
        }
        result.nodes[i] = CRect(x, y, x + size.cx, y + size.cy);
        nRight = std::max(nRight, x + size.cx);
        nBottom = std::max(nBottom, y + size.cy);
        if (graph.bLeftToRight) {
            y += size.cy + graph.nNodeGap;
            nRowExtent = std::max(nRowExtent, static_cast<int>(size.cx));
        } else {
            x += size.cx + graph.nNodeGap;
            nRowExtent = std::max(nRowExtent, static_cast<int>(size.cy));
        }
        ++nInRow;
    }
    // Node coordinates here start at 0, so a negative left marks a group that has no node yet. A
    // group without nodes, its own or nested, keeps this rectangle.
    result.groups.assign(graph.groups.size(), CRect(-1, -1, -1, -1));
    for (std::size_t i = 0; i < nNodes; ++i) {
        // Every ancestor grows with the node too, so a parent's rectangle encloses those of its
        // children.
        for (int g = graph.nodes[i].nGroup; g >= 0;
             g = graph.groups[static_cast<std::size_t>(g)].nParent) {
            CRect& rc = result.groups[static_cast<std::size_t>(g)];
            const CRect& rcNode = result.nodes[i];
            if (rc.left < 0) {
                rc = rcNode;
            } else {
                rc = CRect(std::min(rc.left, rcNode.left), std::min(rc.top, rcNode.top),
                           std::max(rc.right, rcNode.right), std::max(rc.bottom, rcNode.bottom));
            }
        }
    }
    result.size = CSize(nRight, nBottom);
}

// Returns true only for a layout made by dot. On false the result holds the grid, and the reason
// is set if the caller asked for one.
bool LayoutGraph(const CLayoutGraph& graph, CLayoutResult& result, QString* pstrReason) {
    const std::size_t nNodes = graph.nodes.size();
    if (nNodes > static_cast<std::size_t>(LAYOUT_MAX_NODES) ||
        graph.edges.size() > static_cast<std::size_t>(LAYOUT_MAX_EDGES)) {
        LayoutGrid(graph, result);
        if (pstrReason) {
            *pstrReason = QStringLiteral("too many elements for automatic layout");
        }
        return false;
    }
    std::string strErrors;
    g_pErrors = &strErrors;
    agseterr(AGMAX);
    agseterrf(CollectError);
    // Declared before the context and the graph, so it is destroyed after them on every return:
    // the hook stays in place while they are freed and is gone before strErrors is.
    struct CRestore {
        ~CRestore() {
            agseterrf(nullptr);
            g_pErrors = nullptr;
        }
    } restore;

    std::unique_ptr<GVC_t, CContextDeleter> gvc(gvContext());
    Agraph_t* g = gvc ? agopen(Str("g"), Agdirected, nullptr) : nullptr;
    if (!g) {
        LayoutGrid(graph, result);
        if (pstrReason) {
            *pstrReason = QStringLiteral("the layout engine could not start");
        }
        return false;
    }
    // Declared after gvc, so it runs first: the layout is freed before the graph, and the graph
    // before its context. bLaidOut is set only once gvLayout has succeeded.
    struct CCloseGraph {
        GVC_t* gvc;
        Agraph_t* g;
        bool bLaidOut = false;
        ~CCloseGraph() {
            if (bLaidOut) {
                gvFreeLayout(gvc, g);
            }
            agclose(g);
        }
    } close{gvc.get(), g};

    const std::string strNodeGap = Inches(graph.nNodeGap);
    const std::string strRankGap = Inches(graph.nRankGap);
    // Defaults are declared on the root graph before any node or edge exists; the agsafeset calls
    // below override them for single objects. The fixed size makes dot use the given boxes as they
    // are, and polyline routes have straight segments, which RoutePoints relies on.
    agattr(g, AGRAPH, Str("rankdir"), Str(graph.bLeftToRight ? "LR" : "TB"));
    agattr(g, AGRAPH, Str("nodesep"), Str(strNodeGap.c_str()));
    agattr(g, AGRAPH, Str("ranksep"), Str(strRankGap.c_str()));
    agattr(g, AGRAPH, Str("splines"), Str("polyline"));
    agattr(g, AGRAPH, Str("ordering"), Str(""));
    agattr(g, AGRAPH, Str("margin"), Str("0"));
    agattr(g, AGRAPH, Str("pad"), Str("0"));
    agattr(g, AGRAPH, Str("label"), Str(""));
    agattr(g, AGRAPH, Str("style"), Str(""));
    agattr(g, AGRAPH, Str("penwidth"), Str("1"));
    agattr(g, AGNODE, Str("shape"), Str("box"));
    agattr(g, AGNODE, Str("fixedsize"), Str("true"));
    agattr(g, AGNODE, Str("label"), Str(""));
    agattr(g, AGNODE, Str("width"), Str("0.75"));
    agattr(g, AGNODE, Str("height"), Str("0.5"));
    agattr(g, AGNODE, Str("margin"), Str("0"));
    agattr(g, AGEDGE, Str("minlen"), Str("1"));
    agattr(g, AGEDGE, Str("style"), Str(""));
    agattr(g, AGEDGE, Str("arrowhead"), Str("none"));
    agattr(g, AGEDGE, Str("weight"), Str("1"));

    // Groups as clusters, each inside its parent's; too deep ones join their ancestor.
    std::vector<Agraph_t*> groups(graph.groups.size(), nullptr);
    // For each group, the index of the group whose cluster really holds its members: itself, or
    // the ancestor it joined. Go through this before indexing groups or headers, whose entries
    // stay null for a joined group.
    std::vector<int> effective(graph.groups.size(), -1);
    std::vector<Agnode_t*> headers(graph.groups.size(), nullptr);
    for (std::size_t i = 0; i < graph.groups.size(); ++i) {
        const CLayoutGroup& group = graph.groups[i];
        int nParent = group.nParent;
        // Parents must come before their children, because effective is filled in index order. A
        // parent at or after the group's own index is taken as none.
        if (nParent >= static_cast<int>(i)) {
            nParent = -1;
        }
        if (nParent >= 0) {
            nParent = effective[static_cast<std::size_t>(nParent)];
        }
        // With a limit of 3 and a chain of groups 0 to 4, group 3 joins group 2, whose depth is 3.
        // Group 4 then finds 2 through effective[3] and joins it as well.
        if (nParent >= 0 && GroupDepth(graph, nParent) >= LAYOUT_MAX_GROUP_DEPTH) {
            effective[i] = nParent;
            continue;
        }
        effective[i] = static_cast<int>(i);
        Agraph_t* pParent = nParent >= 0 ? groups[static_cast<std::size_t>(nParent)] : g;
        // Dot treats a subgraph as a cluster, kept together in a box of its own, only if its name
        // starts with "cluster".
        const std::string strName = "cluster" + std::to_string(i);
        groups[i] = agsubg(pParent, Str(strName.c_str()), 1);
        agsafeset(groups[i], Str("margin"), Str(group.bFramed ? "12" : "4"), Str(""));
        agsafeset(groups[i], Str("style"), Str(group.bFramed ? "" : "invis"), Str(""));
        if (group.sizeHeader.cx > 0 && group.sizeHeader.cy > 0) {
            headers[i] = agnode(groups[i], Str(Name('h', i).c_str()), 1);
            agsafeset(headers[i], Str("width"), Str(Inches(group.sizeHeader.cx).c_str()), Str(""));
            agsafeset(headers[i], Str("height"), Str(Inches(group.sizeHeader.cy).c_str()), Str(""));
        }
    }
    std::vector<Agnode_t*> nodes(nNodes);
    for (std::size_t i = 0; i < nNodes; ++i) {
        const CLayoutNode& node = graph.nodes[i];
        Agraph_t* pOwner = g;
        // A node whose group index is negative or out of range goes into the root graph.
        if (node.nGroup >= 0 && node.nGroup < static_cast<int>(groups.size())) {
            pOwner =
                groups[static_cast<std::size_t>(effective[static_cast<std::size_t>(node.nGroup)])];
        }
        nodes[i] = agnode(pOwner, Str(Name('n', i).c_str()), 1);
        agsafeset(nodes[i], Str("width"), Str(Inches(node.size.cx).c_str()), Str(""));
        agsafeset(nodes[i], Str("height"), Str(Inches(node.size.cy).c_str()), Str(""));
    }
    // A group's header ranks above the members that sit directly in it.
    for (std::size_t i = 0; i < nNodes; ++i) {
        const int nGroup = graph.nodes[i].nGroup;
        if (nGroup < 0 || nGroup >= static_cast<int>(groups.size())) {
            continue;
        }
        const int nEffective = effective[static_cast<std::size_t>(nGroup)];
        if (Agnode_t* pHeader = headers[static_cast<std::size_t>(nEffective)]) {
            // The edge only orders the ranks: it is invisible, and its zero weight keeps it from
            // pulling the member into line with the header. In a left-to-right graph the header
            // comes to the left instead.
            Agedge_t* e = agedge(g, pHeader, nodes[i], nullptr, 1);
            agsafeset(e, Str("style"), Str("invis"), Str(""));
            agsafeset(e, Str("weight"), Str("0"), Str(""));
        }
    }
    // A labelled edge runs through a node of the label's size, so that the label's room is
    // kept without measuring text: its route is the two halves joined at the node's centre.
    std::vector<Agedge_t*> edges(graph.edges.size(), nullptr);
    std::vector<Agedge_t*> secondHalves(graph.edges.size(), nullptr);
    std::vector<Agnode_t*> labelNodes(graph.edges.size(), nullptr);
    for (std::size_t i = 0; i < graph.edges.size(); ++i) {
        const CLayoutEdge& edge = graph.edges[i];
        // An edge with an invalid end is skipped; its null entry in edges later leaves it with no
        // bends and its label at (0, 0).
        if (edge.nTail < 0 || edge.nHead < 0 || edge.nTail >= static_cast<int>(nNodes) ||
            edge.nHead >= static_cast<int>(nNodes)) {
            continue;
        }
        Agnode_t* pTail = nodes[static_cast<std::size_t>(edge.nTail)];
        Agnode_t* pHead = nodes[static_cast<std::size_t>(edge.nHead)];
        const std::string strMinLength = std::to_string(std::max(0, edge.nMinLength));
        // A self-loop gets no label node; its label is placed beside the box after the layout.
        const bool bLabel = !edge.bHidden && edge.sizeLabel.cx > 0 && edge.sizeLabel.cy > 0 &&
                            edge.nTail != edge.nHead;
        if (bLabel) {
            // Inside the group both ends share, so the route stays in its frame.
            const int nTailGroup = graph.nodes[static_cast<std::size_t>(edge.nTail)].nGroup;
            const int nHeadGroup = graph.nodes[static_cast<std::size_t>(edge.nHead)].nGroup;
            Agraph_t* pOwner = g;
            // Ends in different groups, even when one group lies inside the other, put the label
            // node in the root graph.
            if (nTailGroup >= 0 && nTailGroup == nHeadGroup &&
                nTailGroup < static_cast<int>(groups.size())) {
                pOwner = groups[static_cast<std::size_t>(
                    effective[static_cast<std::size_t>(nTailGroup)])];
            }
            Agnode_t* pLabel = agnode(pOwner, Str(Name('l', i).c_str()), 1);
            labelNodes[i] = pLabel;
            const CSize size = edge.sizeLabel;
            // The route passes through the node's centre, so only the right half holds text. A
            // label 40 wide makes a node 90 wide: 45 right of the centre, for the gap of 5 and the
            // text.
            agsafeset(pLabel, Str("width"), Str(Inches(2 * size.cx + 2 * LABEL_GAP).c_str()),
                      Str(""));
            agsafeset(pLabel, Str("height"), Str(Inches(size.cy).c_str()), Str(""));
            edges[i] = agedge(g, pTail, pLabel, nullptr, 1);
            secondHalves[i] = agedge(g, pLabel, pHead, nullptr, 1);
            // Two halves of one rank keep the ends one rank apart, as the edge alone would.
            const std::string strHalf = edge.nMinLength <= 0 ? "0" : "1";
            // A minimum length of 0 or less gives the halves 0 and 0, lengths 1 and 2 both give 1
            // and 1, and 3 gives 1 and 2.
            agsafeset(edges[i], Str("minlen"), Str(strHalf.c_str()), Str(""));
            agsafeset(secondHalves[i], Str("minlen"),
                      Str(edge.nMinLength > 1 ? std::to_string(edge.nMinLength - 1).c_str()
                                              : strHalf.c_str()),
                      Str(""));
            continue;
        }
        Agedge_t* e = agedge(g, pTail, pHead, nullptr, 1);
        edges[i] = e;
        // One is the default declared above. Zero, which negative lengths become, lets both ends
        // share a rank.
        if (edge.nMinLength != 1) {
            agsafeset(e, Str("minlen"), Str(strMinLength.c_str()), Str(""));
        }
        // A hidden edge still takes part in the ranking, but no route is read back for it.
        if (edge.bHidden) {
            agsafeset(e, Str("style"), Str("invis"), Str(""));
        }
    }

    if (gvLayout(gvc.get(), g, "dot") != 0) {
        LayoutGrid(graph, result);
        if (pstrReason) {
            *pstrReason = QStringLiteral("the layout engine failed: ") +
                          QString::fromUtf8(strErrors.c_str()).trimmed();
        }
        return false;
    }
    close.bLaidOut = true;

    const boxf bb = GD_bb(g);
    // Graphviz's y grows upwards and the result's downwards, so y is measured from the box's upper
    // edge: with a top of 100, a y of 70 becomes 30.
    const auto X = [&](double x) { return Round(x - bb.LL.x); };
    const auto Y = [&](double y) { return Round(bb.UR.y - y); };
    result = CLayoutResult();
    result.nodes.resize(nNodes);
    for (std::size_t i = 0; i < nNodes; ++i) {
        const pointf c = ND_coord(nodes[i]);
        const CSize size = graph.nodes[i].size;
        // Dot gives the centre. Only the left and top are rounded and the size is added whole, so
        // rounding can't change a node's size: centre 50 and width 33 give 34 to 67.
        const int nLeft = Round(c.x - bb.LL.x - size.cx / 2.0);
        const int nTop = Round(bb.UR.y - c.y - size.cy / 2.0);
        result.nodes[i] = CRect(nLeft, nTop, nLeft + size.cx, nTop + size.cy);
    }
    result.groups.assign(graph.groups.size(), CRect(0, 0, 0, 0));
    for (std::size_t i = 0; i < graph.groups.size(); ++i) {
        // A group that joined an ancestor gets that ancestor's rectangle.
        const Agraph_t* sg = groups[static_cast<std::size_t>(effective[i])];
        if (!sg) {
            continue;
        }
        const boxf box = GD_bb(sg);
        result.groups[i] = CRect(X(box.LL.x), Y(box.UR.y), X(box.UR.x), Y(box.LL.y));
        // Only the group that owns the header has its top moved to the header's upper edge.
        if (Agnode_t* pHeader = headers[static_cast<std::size_t>(effective[i])];
            pHeader && static_cast<int>(i) == effective[i]) {
            // The header sits in the frame's top left corner.
            const CSize size = graph.groups[i].sizeHeader;
            result.groups[i].top = Y(ND_coord(pHeader).y) - size.cy / 2;
        }
    }
    // Returns the route's corners, or nothing for an edge without a route. Every third control
    // point lies on the curve, so a piece of 7 points gives those at 0, 3 and 6; the others only
    // shape the segments between.
    const auto RoutePoints = [&](Agedge_t* e, const CRect& rcFrom, const CRect& rcTo) {
        std::vector<CPoint> pts;
        const splines* pSpl = e ? ED_spl(e) : nullptr;
        if (!pSpl) {
            return pts;
        }
        for (int b = 0; b < pSpl->size; ++b) {
            const bezier& bz = pSpl->list[b];
            for (int k = 0; k < bz.size; k += 3) {
                pts.emplace_back(X(bz.list[k].x), Y(bz.list[k].y));
            }
        }
        // From rcFrom to rcTo; dot hands back the edges it reversed the other way round.
        const auto Distance = [](CPoint p, const CRect& rc) {
            const CPoint c = rc.CenterPoint();
            return std::llabs(p.x - c.x) + std::llabs(p.y - c.y);
        };
        // Reversed only if the swapped ends lie closer in sum to the two centres. A self-loop has
        // the same box at both ends, so it ties and keeps its order.
        if (pts.size() >= 2 && Distance(pts.front(), rcTo) + Distance(pts.back(), rcFrom) <
                                   Distance(pts.front(), rcFrom) + Distance(pts.back(), rcTo)) {
            std::reverse(pts.begin(), pts.end());
        }
        return pts;
    };
    result.bends.assign(graph.edges.size(), {});
    result.labels.assign(graph.edges.size(), CPoint(0, 0));
    for (std::size_t i = 0; i < graph.edges.size(); ++i) {
        if (!edges[i] || graph.edges[i].bHidden) {
            continue;
        }
        const CRect& rcTail = result.nodes[static_cast<std::size_t>(graph.edges[i].nTail)];
        const CRect& rcHead = result.nodes[static_cast<std::size_t>(graph.edges[i].nHead)];
        std::vector<CPoint> pts;
        if (Agnode_t* pLabel = labelNodes[i]) {
            const pointf c = ND_coord(pLabel);
            const CPoint ptCentre(X(c.x), Y(c.y));
            // A rectangle of one unit at the label's centre, enough for RoutePoints to tell which
            // way each half runs.
            const CRect rcLabel(ptCentre.x, ptCentre.y, ptCentre.x + 1, ptCentre.y + 1);
            pts = RoutePoints(edges[i], rcTail, rcLabel);
            std::vector<CPoint> second = RoutePoints(secondHalves[i], rcLabel, rcHead);
            if (!pts.empty()) {
                pts.back() = ptCentre;
            } else {
                pts.push_back(ptCentre);
            }
            // The second half's first point is left out, as the centre already stands for it:
            // halves of 3 and 3 points join into 5. A half of one point or none adds nothing.
            pts.insert(pts.end(), second.size() > 1 ? second.begin() + 1 : second.end(),
                       second.end());
            const CSize size = graph.edges[i].sizeLabel;
            // The label's top left corner: for a centre of (100, 50) and a label of 40 by 12 it is
            // (105, 44).
            result.labels[i] = CPoint(ptCentre.x + LABEL_GAP, ptCentre.y - size.cy / 2);
        } else {
            pts = RoutePoints(edges[i], rcTail, rcHead);
            if (graph.edges[i].nTail == graph.edges[i].nHead) {
                // Beside the loop, which dot draws on the box's right.
                result.labels[i] =
                    CPoint(rcTail.right + 4 * LABEL_GAP, rcTail.top - graph.edges[i].sizeLabel.cy);
            }
        }
        if (pts.size() < 2) {
            continue;
        }
        DropStraightVertices(pts);
        // Only the inner vertices are kept as bends. The first and last, where the route ends at
        // the boxes, are left out, so a straight edge has none.
        if (pts.size() > 2) {
            result.bends[i].assign(pts.begin() + 1, pts.end() - 1);
        }
    }
    result.size = CSize(Round(bb.UR.x - bb.LL.x), Round(bb.UR.y - bb.LL.y));
    return true;
}
