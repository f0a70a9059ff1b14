/*
 * Turns the chosen icons and their links into a graph, lets LayoutGraph place it, and translates
 * the result back into document coordinates. Neither the icons nor the links are changed here; new
 * positions and points come back in the plan. nodeOf ties each icon to its node number, while
 * graph.edges, routed and aAbove grow in step, so one index means the same link in all three and
 * in result.bends. Icon positions have to be complete before link points are built, because the
 * points start and end at the new centres.
 */
#include "view/ArrangeLayout.h"

#include "document/CTesseraDoc.h"
#include "elements/CClassIcon.h"
#include "elements/CLinePath.h"
#include "layout/GraphLayout.h"
#include "links/CLinkLine.h"
#include "links/EndKinds.h"

#include <algorithm>
#include <climits>
#include <unordered_map>

namespace {

// m_rcSpill is read as four margins, not as a rectangle. With a left edge at 100 and a left spill
// of 5 the box starts at 95, so the layout leaves room for the spill as well.
CRect PaintBox(const CClassIcon& icon) {
    const CRect& rc = icon.m_rect;
    const CRect& spill = icon.m_rcSpill;
    return CRect(rc.left - spill.left, rc.top - spill.top, rc.right + spill.right,
                 rc.bottom + spill.bottom);
}

bool Leads(int nKind) {
    return nKind == END_GENERALIZATION || nKind == END_AGGREGATION || nKind == END_COMPOSITION;
}

// Whether end A ranks above end B: the parent, the whole, the end an arrow leaves from.
bool AAbove(const CLinkLine& link) {
    const int nA = link.m_endA.m_nKind;
    const int nB = link.m_endB.m_nKind;
    // Only a difference decides: two leading ends, or none, fall through to the arrow test.
    if (Leads(nA) != Leads(nB)) {
        return Leads(nA);
    }
    // The directed end is the lower one, so A ranks above when B alone is directed.
    if ((nA == END_DIRECTED) != (nB == END_DIRECTED)) {
        return nB == END_DIRECTED;
    }
    // With no ranking between the ends B counts as the upper one, and the edge runs from B to A.
    return false;
}

} // namespace

CArrangement PlanArrangement(const CTesseraDoc& doc, const std::vector<CClassIcon*>& given,
                             bool bLeftToRight) {
    std::vector<CClassIcon*> icons = given;
    if (icons.empty()) {
        for (POSITION pos = doc.GetIconList().GetHeadPosition(); pos;) {
            icons.push_back(doc.GetIconList().GetNext(pos));
        }
    }
    CArrangement plan;
    if (icons.empty()) {
        return plan;
    }
    CLayoutGraph graph;
    graph.bLeftToRight = bLeftToRight;
    std::unordered_map<const CClassIcon*, int> nodeOf;
    // Starts at the largest values so that the first box replaces both coordinates.
    CPoint ptOrigin(INT_MAX, INT_MAX);
    for (CClassIcon* pIcon : icons) {
        // An icon given twice gets one node; a second one would be laid out as a separate box.
        if (nodeOf.count(pIcon)) {
            continue;
        }
        const CRect box = PaintBox(*pIcon);
        ptOrigin = CPoint(std::min(ptOrigin.x, box.left), std::min(ptOrigin.y, box.top));
        nodeOf.emplace(pIcon, static_cast<int>(graph.nodes.size()));
        CLayoutNode node;
        node.size = box.Size();
        graph.nodes.push_back(node);
    }
    std::vector<CLinkLine*> routed;
    std::vector<bool> aAbove;
    for (POSITION pos = doc.GetLinkList().GetHeadPosition(); pos;) {
        CLinkLine* pLink = doc.GetLinkList().GetNext(pos);
        const auto a = nodeOf.find(pLink->m_endA.m_pIcon);
        const auto b = nodeOf.find(pLink->m_endB.m_pIcon);
        // A link with no arranged end gets no entry in the plan.
        if (a == nodeOf.end() && b == nodeOf.end()) {
            continue;
        }
        if (a == nodeOf.end() || b == nodeOf.end()) {
            // One end stays: straight, attached again when drawn.
            plan.links.push_back({pLink, {}});
            continue;
        }
        const bool bAAbove = AAbove(*pLink);
        CLayoutEdge edge;
        // The tail is the upper end. A link from an icon to itself becomes an edge too, with equal
        // tail and head, which keeps the indices in step.
        edge.nTail = bAAbove ? a->second : b->second;
        edge.nHead = bAAbove ? b->second : a->second;
        // A plain association says nothing of above and below: it may join neighbours.
        if (pLink->m_endA.m_nKind == END_ASSOCIATION && pLink->m_endB.m_nKind == END_ASSOCIATION) {
            edge.nMinLength = 0;
        }
        graph.edges.push_back(edge);
        routed.push_back(pLink);
        aAbove.push_back(bAAbove);
    }
    CLayoutResult result;
    LayoutGraph(graph, result);

    std::unordered_map<const CClassIcon*, CPoint> placedAt;
    for (const auto& [pIcon, nNode] : nodeOf) {
        const CRect& rcNode = result.nodes[static_cast<std::size_t>(nNode)];
        const CRect box = PaintBox(*pIcon);
        // Goes from the box's corner back to the icon's own. With an origin of 40, a node at 200
        // and the icon 5 inside its box, the new left edge is 245.
        const CPoint pt(ptOrigin.x + rcNode.left + (pIcon->m_rect.left - box.left),
                        ptOrigin.y + rcNode.top + (pIcon->m_rect.top - box.top));
        placedAt.emplace(pIcon, pt);
    }
    // In the order of the given icons, so that the plan reads the same every time.
    for (CClassIcon* pIcon : icons) {
        if (const auto it = placedAt.find(pIcon); it != placedAt.end()) {
            plan.icons.emplace_back(pIcon, it->second);
            // Erasing the entry makes a repeated icon miss on its second turn, so the plan lists
            // it once.
            placedAt.erase(it);
        }
    }
    // Gives the centre after the move for an arranged icon and the present centre for one that
    // stays. It reads plan.icons, so that list must be filled first.
    const auto Centre = [&](const CClassIcon* pIcon) {
        CRect rc = pIcon->m_rect;
        for (const auto& [p, pt] : plan.icons) {
            if (p == pIcon) {
                rc.OffsetRect(pt.x - rc.left, pt.y - rc.top);
                break;
            }
        }
        return rc.CenterPoint();
    };
    // At this point plan.links holds only the links with one arranged end, whose points were left
    // empty above. The loop must run before the routed links are appended, or it would straighten
    // them too.
    for (auto& [pLink, points] : plan.links) {
        points = {Centre(pLink->m_endA.m_pIcon), Centre(pLink->m_endB.m_pIcon)};
    }
    for (std::size_t i = 0; i < routed.size(); ++i) {
        CLinkLine* pLink = routed[i];
        // A loop without a path of its own falls through and takes the bends of the layout like
        // other links.
        if (pLink->m_endA.m_pIcon == pLink->m_endB.m_pIcon && pLink->m_pPath) {
            // A loop keeps its shape and moves with its icon.
            const CPoint ptFrom = pLink->m_endA.m_pIcon->m_rect.CenterPoint();
            // The shift is the difference of the two centres: from (50, 50) to (80, 50) each point
            // moves 30 to the right.
            const CPoint ptTo = Centre(pLink->m_endA.m_pIcon);
            std::vector<CPoint> points;
            for (POSITION pos = pLink->m_pPath->m_points.GetHeadPosition(); pos;) {
                const CPoint& pt = pLink->m_pPath->m_points.GetNext(pos);
                points.emplace_back(pt.x + ptTo.x - ptFrom.x, pt.y + ptTo.y - ptFrom.y);
            }
            plan.links.emplace_back(pLink, std::move(points));
            continue;
        }
        std::vector<CPoint> points{Centre(pLink->m_endA.m_pIcon)};
        // bends[i] belongs to routed[i] because the edges were added in the same order.
        std::vector<CPoint> bends = result.bends[i];
        // Routes run from the upper end; a link's points from end A.
        if (!aAbove[i]) {
            std::reverse(bends.begin(), bends.end());
        }
        for (const CPoint& pt : bends) {
            // Bends are relative to the layout's corner, the centres already are document
            // coordinates; only the bends need the origin added.
            points.emplace_back(pt.x + ptOrigin.x, pt.y + ptOrigin.y);
        }
        points.push_back(Centre(pLink->m_endB.m_pIcon));
        plan.links.emplace_back(pLink, std::move(points));
    }
    return plan;
}
