#include "readers/DiagramBuilder.h"

#include "core/CString.h"
#include "document/CTesseraDoc.h"
#include "elements/CClassIcon.h"
#include "elements/CComment.h"
#include "elements/CFreeLine.h"
#include "elements/IconKinds.h"
#include "elements/LineStyles.h"
#include "layout/GraphLayout.h"
#include "links/CLinkLine.h"
#include "readers/CImportReport.h"
#include "readers/DiagramModel.h"
#include "readers/TextScan.h"
#include "surface/CDC.h"
#include "surface/CGdiObject.h"
#include "surface/CNullBackEnd.h"

#include <QHash>
#include <algorithm>
#include <memory>

namespace {

// Room between the diagram and the canvas's edges.
constexpr int MARGIN = 20;

class CTextConverter {
public:
    explicit CTextConverter(CImportReport& report) : m_report(report) {}

    CString operator()(const QString& str, int nLine) {
        if (!TextScan::FitsCodePage(str)) {
            m_report.Add(nLine, QString::fromUtf8("Shift_JIS にない文字は ? になります"));
        }
        return CString::FromUnicode(str);
    }

private:
    CImportReport& m_report;
};

// Where the layout's node for an icon or text sits, and what it measures.
struct CPlaced {
    CClassIcon* pIcon = nullptr;
    CComment* pComment = nullptr;
    int nNode = -1;
};

CRect PaintBox(const CClassIcon& icon) {
    const CRect& rc = icon.m_rect;
    const CRect& spill = icon.m_rcSpill;
    return CRect(rc.left - spill.left, rc.top - spill.top, rc.right + spill.right,
                 rc.bottom + spill.bottom);
}

void MoveBoxTo(CClassIcon& icon, const CRect& rcTarget) {
    const CRect box = PaintBox(icon);
    icon.Offset(rcTarget.left - box.left, rcTarget.top - box.top);
}

} // namespace

void BuildDocument(const CModel& model, CTesseraDoc& doc, CImportReport& report) {
    CTextConverter text(report);
    const std::size_t nIcons = model.icons.size();
    std::vector<CPlaced> placed(nIcons);
    for (std::size_t i = 0; i < nIcons; ++i) {
        const CModelIcon& m = model.icons[i];
        if (!m.nKind) {
            auto* pComment = new CComment(text(m.strName, m.nLine), 0, 0);
            doc.m_commentList.AddTail(pComment);
            placed[i].pComment = pComment;
            continue;
        }
        auto* pIcon = new CClassIcon(text(m.strName, m.nLine), 0, 0, *m.nKind, TRUE);
        doc.m_iconList.AddTail(pIcon);
        pIcon->m_strStereotype = text(m.strStereotype, m.nLine);
        pIcon->m_strAttributes = text(TextScan::JoinLines(m.attributes), m.nLine);
        pIcon->m_strOperations = text(TextScan::JoinLines(m.operations), m.nLine);
        pIcon->m_bShowAttributes = m.bShowAttributes ? TRUE : FALSE;
        pIcon->m_bShowOperations = m.bShowOperations ? TRUE : FALSE;
        if (m.bHasFill) {
            pIcon->m_crColor = m.crFill;
        }
        placed[i].pIcon = pIcon;
    }

    // Sizes as the view will draw them: the document's font on a surface that paints nothing.
    CNullBackEnd nothing(CRect(0, 0, 1, 1));
    CDC dc(nothing);
    CFont font;
    font.CreatePointFont(doc.m_nFontSize, doc.m_strFontName, &dc);
    CFont* pOldFont = dc.SelectObject(&font);
    for (POSITION pos = doc.m_iconList.GetHeadPosition(); pos;) {
        doc.m_iconList.GetNext(pos)->CalcLayout(&dc);
    }
    for (POSITION pos = doc.m_commentList.GetHeadPosition(); pos;) {
        doc.m_commentList.GetNext(pos)->CalcLayout(&dc);
    }

    // Packages that hold members are frames; the rest are boxes like any other.
    std::vector<int> groupOfPackage(nIcons, -1);
    std::vector<int> memberCount(nIcons, 0);
    for (const CModelIcon& m : model.icons) {
        if (m.nPackage >= 0 && static_cast<std::size_t>(m.nPackage) < nIcons) {
            ++memberCount[static_cast<std::size_t>(m.nPackage)];
        }
    }
    CLayoutGraph graph;
    graph.bLeftToRight = model.bLeftToRight;
    // Groups after their parents: packages in declaration order come after the package
    // declared around them.
    for (std::size_t i = 0; i < nIcons; ++i) {
        const CModelIcon& m = model.icons[i];
        if (m.nKind != ICON_PACKAGE || memberCount[i] == 0) {
            continue;
        }
        CLayoutGroup group;
        if (m.nPackage >= 0 && static_cast<std::size_t>(m.nPackage) < i) {
            group.nParent = groupOfPackage[static_cast<std::size_t>(m.nPackage)];
        }
        group.sizeHeader = PaintBox(*placed[i].pIcon).Size();
        groupOfPackage[i] = static_cast<int>(graph.groups.size());
        graph.groups.push_back(group);
    }
    std::vector<int> groupOfTogether(model.togetherParents.size(), -1);
    for (std::size_t t = 0; t < model.togetherParents.size(); ++t) {
        CLayoutGroup group;
        group.bFramed = false;
        const int nParent = model.togetherParents[t];
        if (nParent >= 0 && static_cast<std::size_t>(nParent) < t) {
            group.nParent = groupOfTogether[static_cast<std::size_t>(nParent)];
        } else {
            // Inside the package of its first member.
            for (const CModelIcon& m : model.icons) {
                if (m.nTogether == static_cast<int>(t) && m.nPackage >= 0) {
                    group.nParent = groupOfPackage[static_cast<std::size_t>(m.nPackage)];
                    break;
                }
            }
        }
        groupOfTogether[t] = static_cast<int>(graph.groups.size());
        graph.groups.push_back(group);
    }
    for (std::size_t i = 0; i < nIcons; ++i) {
        const CModelIcon& m = model.icons[i];
        if (groupOfPackage[i] >= 0) {
            continue;
        }
        CLayoutNode node;
        node.size =
            placed[i].pIcon ? PaintBox(*placed[i].pIcon).Size() : placed[i].pComment->m_rect.Size();
        if (m.nTogether >= 0 && static_cast<std::size_t>(m.nTogether) < groupOfTogether.size()) {
            node.nGroup = groupOfTogether[static_cast<std::size_t>(m.nTogether)];
        } else if (m.nPackage >= 0 && static_cast<std::size_t>(m.nPackage) < nIcons) {
            node.nGroup = groupOfPackage[static_cast<std::size_t>(m.nPackage)];
        }
        placed[i].nNode = static_cast<int>(graph.nodes.size());
        graph.nodes.push_back(node);
    }

    // Relations between boxes; labels measured as the free texts they become.
    std::vector<CComment*> labels(model.links.size(), nullptr);
    std::vector<int> edgeOfLink(model.links.size(), -1);
    for (std::size_t k = 0; k < model.links.size(); ++k) {
        const CModelLink& link = model.links[k];
        if (link.nIconA < 0 || link.nIconB < 0 || static_cast<std::size_t>(link.nIconA) >= nIcons ||
            static_cast<std::size_t>(link.nIconB) >= nIcons) {
            continue;
        }
        const CPlaced& a = placed[static_cast<std::size_t>(link.nIconA)];
        const CPlaced& b = placed[static_cast<std::size_t>(link.nIconB)];
        if (!link.strLabel.isEmpty() && !link.bHidden) {
            labels[k] = new CComment(text(link.strLabel, link.nLine), 0, 0);
            doc.m_commentList.AddTail(labels[k]);
            labels[k]->CalcLayout(&dc);
        }
        if (a.nNode < 0 || b.nNode < 0) {
            continue;
        }
        CLayoutEdge edge;
        edge.nTail = link.bBAbove ? b.nNode : a.nNode;
        edge.nHead = link.bBAbove ? a.nNode : b.nNode;
        edge.nMinLength = link.nMinLength;
        edge.bHidden = link.bHidden;
        if (labels[k]) {
            edge.sizeLabel = labels[k]->m_rect.Size();
        }
        edgeOfLink[k] = static_cast<int>(graph.edges.size());
        graph.edges.push_back(edge);
    }

    CLayoutResult result;
    QString strReason;
    if (!LayoutGraph(graph, result, &strReason)) {
        report.Add(0, QString::fromUtf8("自動配置できず、格子状に並べました(%1)").arg(strReason));
    }

    for (std::size_t i = 0; i < nIcons; ++i) {
        const CPlaced& p = placed[i];
        CRect rcTarget;
        if (groupOfPackage[i] >= 0) {
            const CRect& rcFrame = result.groups[static_cast<std::size_t>(groupOfPackage[i])];
            rcTarget = rcFrame;
            rcTarget.OffsetRect(MARGIN, MARGIN);
            // The frame round the members, the package's box at its top left corner.
            CList<CPoint> corners;
            corners.AddTail(CPoint(rcTarget.left, rcTarget.top));
            corners.AddTail(CPoint(rcTarget.right, rcTarget.top));
            corners.AddTail(CPoint(rcTarget.right, rcTarget.bottom));
            corners.AddTail(CPoint(rcTarget.left, rcTarget.bottom));
            corners.AddTail(CPoint(rcTarget.left, rcTarget.top));
            doc.m_freeLineList.AddTail(new CFreeLine(LINE_SOLID, FALSE, FALSE, corners));
        } else if (p.nNode >= 0) {
            rcTarget = result.nodes[static_cast<std::size_t>(p.nNode)];
            rcTarget.OffsetRect(MARGIN, MARGIN);
        } else {
            continue;
        }
        if (p.pIcon) {
            MoveBoxTo(*p.pIcon, rcTarget);
        } else if (p.pComment) {
            p.pComment->Offset(rcTarget.left - p.pComment->m_rect.left,
                               rcTarget.top - p.pComment->m_rect.top);
        }
    }

    for (std::size_t k = 0; k < model.links.size(); ++k) {
        const CModelLink& link = model.links[k];
        if (link.bHidden || link.nIconA < 0 || link.nIconB < 0 ||
            static_cast<std::size_t>(link.nIconA) >= nIcons ||
            static_cast<std::size_t>(link.nIconB) >= nIcons) {
            continue;
        }
        CClassIcon* pA = placed[static_cast<std::size_t>(link.nIconA)].pIcon;
        CClassIcon* pB = placed[static_cast<std::size_t>(link.nIconB)].pIcon;
        if (!pA || !pB) {
            report.Add(link.nLine, QString::fromUtf8("テキストには関連を引けません"));
            continue;
        }
        CList<CPoint> via;
        if (const int nEdge = edgeOfLink[k]; nEdge >= 0) {
            const auto& bends = result.bends[static_cast<std::size_t>(nEdge)];
            // Routes run from the upper end; a link runs from end A.
            if (link.bBAbove) {
                for (auto it = bends.rbegin(); it != bends.rend(); ++it) {
                    via.AddTail(CPoint(it->x + MARGIN, it->y + MARGIN));
                }
            } else {
                for (const CPoint& pt : bends) {
                    via.AddTail(CPoint(pt.x + MARGIN, pt.y + MARGIN));
                }
            }
            if (labels[k]) {
                const CPoint pt = result.labels[static_cast<std::size_t>(nEdge)];
                labels[k]->Offset(pt.x + MARGIN - labels[k]->m_rect.left,
                                  pt.y + MARGIN - labels[k]->m_rect.top);
            }
        }
        auto* pLink = new CLinkLine(link.nKindA, pA, link.nKindB, pB, via);
        pLink->m_nLineStyle = link.nStyle;
        pLink->m_endA.m_strText = text(link.strTextA, link.nLine);
        pLink->m_endB.m_strText = text(link.strTextB, link.nLine);
        doc.m_linkList.AddTail(pLink);
    }

    // Links attach to the borders, and the canvas holds everything.
    doc.DrawAll(&dc);
    dc.SelectObject(pOldFont);
    const CRect rcBounds = doc.GetContentBounds();
    if (rcBounds.right >= 0) {
        doc.m_sizeCanvas.cx = std::max<int>(doc.m_sizeCanvas.cx, rcBounds.right + MARGIN);
        doc.m_sizeCanvas.cy = std::max<int>(doc.m_sizeCanvas.cy, rcBounds.bottom + MARGIN);
    }
}
