/*
 * Turns a parsed model into document elements, reusing what the stored block recorded about them.
 * Each model icon is first matched to a record, which decides whether it is restored from the
 * record, rebuilt from the text at its old place, or laid out as new. Stored links, texts and free
 * lines follow from the block, and what is left goes through LayoutGraph and is set below the
 * placed elements. Boxes must be measured before the graph is built, and links need the layout's
 * result for their bends. The finished lists then go to the document in one call.
 */
#include "readers/DiagramBuilder.h"

#include "core/CCatalogue.h"
#include "core/CString.h"
#include "document/CTesseraDoc.h"
#include "elements/CClassIcon.h"
#include "elements/CComment.h"
#include "elements/CFreeLine.h"
#include "elements/CLinePath.h"
#include "elements/IconKinds.h"
#include "elements/LineStyles.h"
#include "layout/GraphLayout.h"
#include "links/CLinkLine.h"
#include "readers/CImportReport.h"
#include "readers/DiagramModel.h"
#include "readers/LayoutBlock.h"
#include "readers/TextScan.h"
#include "surface/CDC.h"
#include "surface/CGdiObject.h"
#include "surface/CNullBackEnd.h"

#include <QHash>
#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <unordered_map>

namespace {

// Room between the diagram and the canvas's edges, and above what is laid out anew below the
// placed elements.
constexpr int MARGIN = 20;
constexpr int GAP_BELOW_PLACED = 40;
constexpr int FRAME_INSET = 4;

class CTextConverter {
public:
    explicit CTextConverter(CImportReport& report) : m_report(report) {}

    CString operator()(const QString& str, int nLine) {
        if (!TextScan::FitsCodePage(str)) {
            m_report.Add(nLine, Tr("import.notInShiftJis"));
        }
        return CString::FromUnicode(str);
    }

private:
    CImportReport& m_report;
};

// ---- the block's fields ----

CString Bytes(const CBlockRecord& r, const char* pszKey) {
    // Base64 is plain ASCII, so toLatin1 loses nothing. A missing field decodes to no bytes and
    // gives an empty string.
    const QByteArray bytes =
        QByteArray::fromBase64(r.fields.value(QLatin1String(pszKey)).toLatin1());
    return CString(bytes.constData(), static_cast<int>(bytes.size()));
}

// Parts that do not parse or do not fit an int are left out, so "4,x,7" gives {4, 7} and a missing
// field gives nothing. Callers therefore check the size before they use an element.
std::vector<int> Numbers(const CBlockRecord& r, const char* pszKey, int nBase = 10) {
    std::vector<int> out;
    for (const QString& str : r.fields.value(QLatin1String(pszKey)).split(QLatin1Char(','))) {
        bool bOk = false;
        const long long n = str.toLongLong(&bOk, nBase);
        if (bOk && n >= INT_MIN && n <= INT_MAX) {
            out.push_back(static_cast<int>(n));
        }
    }
    return out;
}

// Leaves the target alone unless there are exactly four numbers, so an element keeps the rectangle
// it had when the field is missing or damaged.
bool RectOf(const CBlockRecord& r, const char* pszKey, CRect* pRect) {
    const auto n = Numbers(r, pszKey);
    if (n.size() != 4) {
        return false;
    }
    *pRect = CRect(n[0], n[1], n[2], n[3]);
    return true;
}

// Like RectOf, writes nothing unless exactly two numbers were read; the values callers set
// beforehand act as defaults.
bool PairOf(const CBlockRecord& r, const char* pszKey, int* pA, int* pB, int nBase = 10) {
    const auto n = Numbers(r, pszKey, nBase);
    if (n.size() != 2) {
        return false;
    }
    *pA = n[0];
    *pB = n[1];
    return true;
}

// Points "x,y;x,y;..."; limited to what a line can sensibly hold.
CList<CPoint> PointsOf(const CBlockRecord& r) {
    CList<CPoint> points;
    const QStringList pairs = r.fields.value(QStringLiteral("p")).split(QLatin1Char(';'));
    for (const QString& strPair : pairs) {
        const qsizetype nComma = strPair.indexOf(QLatin1Char(','));
        bool bX = false;
        bool bY = false;
        const int x = strPair.left(nComma).toInt(&bX);
        const int y = strPair.mid(nComma + 1).toInt(&bY);
        // Without a comma, nComma is -1 and both left and mid return the whole text, so "7" would
        // parse as the point (7, 7). The nComma test is what rejects it.
        if (nComma > 0 && bX && bY && points.GetCount() < 100000) {
            points.AddTail(CPoint(x, y));
        }
    }
    return points;
}

// "E12" gives 12. Anything else gives 0, which Keyed does not accept as a record number either.
int IconRef(const CBlockRecord& r, const char* pszKey) {
    const QString str = r.fields.value(QLatin1String(pszKey));
    return str.startsWith(QLatin1Char('E')) ? str.mid(1).toInt() : 0;
}

// A verbatim icon, every stored field from the block.
void FillFromRecord(CClassIcon& icon, const CBlockRecord& r) {
    icon.m_strName = Bytes(r, "n");
    icon.m_strStereotype = Bytes(r, "st");
    icon.m_strAttributes = Bytes(r, "a");
    icon.m_strOperations = Bytes(r, "o");
    icon.m_strDocument = Bytes(r, "d");
    const auto kind = Numbers(r, "k");
    // The code is checked before it is converted; an unknown one leaves the kind the icon was
    // constructed with.
    if (kind.size() == 1 && IsIconKind(kind[0])) {
        icon.m_nKind = IconKindAt(kind[0]);
    }
    int nFill = 0;
    int nText = 0;
    if (PairOf(r, "c", &nFill, &nText, 16)) {
        // The mask keeps the 24 colour bits of a COLORREF and clears whatever stands above them.
        icon.m_crColor = static_cast<COLORREF>(nFill) & 0xFFFFFFu;
        icon.m_crTextColor = static_cast<COLORREF>(nText) & 0xFFFFFFu;
    }
    int nAttr = 1;
    int nOper = 1;
    if (PairOf(r, "s", &nAttr, &nOper)) {
        icon.m_bShowAttributes = nAttr ? TRUE : FALSE;
        icon.m_bShowOperations = nOper ? TRUE : FALSE;
    }
    // Width and height are restored as well as the position, because BuildDocument does not run
    // CalcLayout on a verbatim icon.
    RectOf(r, "r", &icon.m_rect);
}

// What the text cannot say about an icon it changed: where it was, its text colour and its
// related document.
void PlaceFromRecord(CClassIcon& icon, const CBlockRecord& r) {
    CRect rc;
    if (RectOf(r, "r", &rc)) {
        // Only the corner comes from the record; the size is the one CalcLayout has just found for
        // the current text. A stored 100,50,200,120 and a new size of 140 by 90 give
        // 100,50,240,140.
        icon.m_rect =
            CRect(rc.left, rc.top, rc.left + icon.m_rect.Width(), rc.top + icon.m_rect.Height());
    }
    // The fill is read only because the field holds a pair. It is not applied, so the fill set
    // from the text stays.
    int nFill = 0;
    int nText = 0;
    if (PairOf(r, "c", &nFill, &nText, 16)) {
        icon.m_crTextColor = static_cast<COLORREF>(nText) & 0xFFFFFFu;
    }
    icon.m_strDocument = Bytes(r, "d");
    const auto kind = Numbers(r, "k");
    // The text has one word for both bars.
    if (kind.size() == 1 && icon.m_nKind == ICON_FORK_H && kind[0] == IconKindCode(ICON_FORK_V)) {
        icon.m_nKind = ICON_FORK_V;
    }
}

// The rectangle an icon needs when painted: m_rcSpill holds how far it reaches out on each side,
// not coordinates. A rect of 10,10,110,60 with a top spill of 8 gives 10,2,110,60.
CRect PaintBox(const CClassIcon& icon) {
    const CRect& rc = icon.m_rect;
    const CRect& spill = icon.m_rcSpill;
    return CRect(rc.left - spill.left, rc.top - spill.top, rc.right + spill.right,
                 rc.bottom + spill.bottom);
}

// Aligns the top left corners of the painted box and the target; the target's right and bottom are
// not used. With a left spill of 4 and a target at x 100, m_rect starts at 104.
void MoveBoxTo(CClassIcon& icon, const CRect& rcTarget) {
    const CRect box = PaintBox(icon);
    icon.Offset(rcTarget.left - box.left, rcTarget.top - box.top);
}

// NEW goes through the layout, PLACED is built from the text but takes its record's position,
// VERBATIM takes its stored fields from the record, and DROPPED makes no element because another
// icon already took its record.
enum class EFrom { NEW, PLACED, VERBATIM, DROPPED };

// What became of one model icon, at the same index as in model.icons. At most one of pIcon and
// pComment is set, and neither for DROPPED. nNode is the index in the layout graph, or -1 for what
// is not a node there. The pointers do not own: records stay in the block and elements go into the
// lists.
struct CPlaced {
    EFrom from = EFrom::NEW;
    const CBlockRecord* pRecord = nullptr;
    CClassIcon* pIcon = nullptr;
    CComment* pComment = nullptr;
    int nNode = -1;
};

bool InSpan(const CBlockRecord& r, int nLine) {
    return r.nLines > 0 && nLine >= r.nFirstLine && nLine < r.nFirstLine + r.nLines;
}

// The record a key such as "E12" names.
const CBlockRecord* Keyed(const std::vector<CBlockRecord>& records, const QString& strKey,
                          QChar cType) {
    // The size test must come first, since an empty key has no first character to read.
    if (strKey.size() < 2 || strKey[0] != cType) {
        return nullptr;
    }
    bool bOk = false;
    const int n = strKey.mid(1).toInt(&bOk);
    if (!bOk || n < 1) {
        return nullptr;
    }
    // Records come in order, so the n-th is nearly always E<n>.
    if (static_cast<std::size_t>(n) <= records.size() &&
        records[static_cast<std::size_t>(n) - 1].nIndex == n) {
        return &records[static_cast<std::size_t>(n) - 1];
    }
    // Needed when numbers are skipped: with records E1 and E3, "E3" finds no third entry above and
    // is found here.
    for (const CBlockRecord& r : records) {
        if (r.nIndex == n) {
            return &r;
        }
    }
    return nullptr;
}

} // namespace

void BuildDocument(const CModel& model, const CLayoutBlock& block, CTesseraDoc& doc,
                   CImportReport& report) {
    CTextConverter text(report);
    const std::size_t nIcons = model.icons.size();
    std::vector<CPlaced> placed(nIcons);
    CElementLists lists;

    // Which record each icon and text of the text takes, and how.
    std::map<const CBlockRecord*, std::size_t> taken;
    // Without a block nothing is matched, and every icon keeps its initial NEW.
    for (std::size_t i = 0; i < nIcons && block.bPresent; ++i) {
        const CModelIcon& m = model.icons[i];
        // An entry without a kind is a free text and is looked up among the T records; one with a
        // kind is an icon and belongs to the E records.
        const CBlockRecord* pRecord = !m.nKind ? Keyed(block.texts, m.strKey, QLatin1Char('T'))
                                               : Keyed(block.icons, m.strKey, QLatin1Char('E'));
        if (!pRecord && m.nKind == ICON_NOTE && m.strKey.isEmpty()) {
            // Notes of a text that names them by the icon they are written for.
            for (const CBlockRecord& r : block.icons) {
                if (InSpan(r, m.nLine)) {
                    pRecord = &r;
                    break;
                }
            }
        }
        if (!pRecord) {
            continue;
        }
        // The first icon to claim a record keeps it. A later one gets no pRecord, so the loops
        // that test for a record pass over it too.
        if (taken.count(pRecord)) {
            // The same note written once for each icon it is attached to.
            placed[i].from = EFrom::DROPPED;
            continue;
        }
        taken.emplace(pRecord, i);
        placed[i].pRecord = pRecord;
        placed[i].from = pRecord->bUnchanged ? EFrom::VERBATIM : EFrom::PLACED;
    }

    // Icons and texts in the document's order: the block's first, then the new ones.
    std::vector<std::size_t> order(nIcons);
    for (std::size_t i = 0; i < nIcons; ++i) {
        order[i] = i;
    }
    // Entries without a record all compare as INT_MAX, and the stable sort keeps those in text
    // order: new, E3, E1 becomes E1, E3, new. Icons and texts are numbered apart, but they go into
    // separate lists, so mixing them here does not matter.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int na = placed[a].pRecord ? placed[a].pRecord->nIndex : INT_MAX;
        const int nb = placed[b].pRecord ? placed[b].pRecord->nIndex : INT_MAX;
        return na < nb;
    });
    std::vector<CComment*> restoredTexts;
    for (std::size_t i : order) {
        const CModelIcon& m = model.icons[i];
        CPlaced& p = placed[i];
        if (p.from == EFrom::DROPPED) {
            continue;
        }
        if (!m.nKind) {
            p.pComment = new CComment(text(m.strName, m.nLine), 0, 0);
            if (p.pRecord) {
                if (p.from == EFrom::VERBATIM) {
                    // The stored bytes replace the text converted just above, so an unchanged text
                    // comes back byte for byte.
                    p.pComment->m_strText = Bytes(*p.pRecord, "t");
                }
                int nFill = 0;
                int nText = 0;
                if (PairOf(*p.pRecord, "c", &nFill, &nText, 16)) {
                    p.pComment->m_crColor = static_cast<COLORREF>(nFill) & 0xFFFFFFu;
                    p.pComment->m_crTextColor = static_cast<COLORREF>(nText) & 0xFFFFFFu;
                }
                // A text takes its whole stored rectangle, size included, which is why the
                // measuring loop below calls CalcLayout only for texts without a record.
                RectOf(*p.pRecord, "r", &p.pComment->m_rect);
            }
            lists.m_comments.AddTail(p.pComment);
            continue;
        }
        auto* pIcon = new CClassIcon(text(m.strName, m.nLine), 0, 0, *m.nKind, TRUE);
        p.pIcon = pIcon;
        lists.m_icons.AddTail(pIcon);
        if (p.from == EFrom::VERBATIM) {
            FillFromRecord(*pIcon, *p.pRecord);
            continue;
        }
        pIcon->m_strStereotype = text(m.strStereotype, m.nLine);
        pIcon->m_strAttributes = text(TextScan::JoinLines(m.attributes), m.nLine);
        pIcon->m_strOperations = text(TextScan::JoinLines(m.operations), m.nLine);
        pIcon->m_bShowAttributes = m.bShowAttributes ? TRUE : FALSE;
        pIcon->m_bShowOperations = m.bShowOperations ? TRUE : FALSE;
        // A text that names no fill leaves the colour the constructor gave.
        if (m.bHasFill) {
            pIcon->m_crColor = m.crFill;
        }
    }

    // Sizes as the view will draw them: the document's font on a surface that paints nothing.
    CNullBackEnd nothing(CRect(0, 0, 1, 1));
    CDC dc(nothing);
    CFont font;
    font.CreatePointFont(doc.GetFontSize(), doc.GetFontName(), &dc);
    // Stays selected for all the measuring below, link labels included, so that boxes and labels
    // are sized with the same font.
    CFont* pOldFont = dc.SelectObject(&font);
    // Becomes true as soon as something is built from the text rather than restored, a PLACED
    // icon, a label or a link included. It decides whether the document is redrawn and its canvas
    // grown at the end.
    bool bAnyNew = false;
    for (CPlaced& p : placed) {
        if (p.from == EFrom::VERBATIM || p.from == EFrom::DROPPED) {
            continue;
        }
        bAnyNew = true;
        if (p.pIcon) {
            // The first pass gives the size that PlaceFromRecord keeps. The second is needed
            // because that call may have moved the icon and turned a fork bar from one kind to the
            // other.
            p.pIcon->CalcLayout(&dc);
            if (p.pRecord) {
                PlaceFromRecord(*p.pIcon, *p.pRecord);
                p.pIcon->CalcLayout(&dc);
            }
        } else if (p.pComment && !p.pRecord) {
            p.pComment->CalcLayout(&dc);
        }
    }
    // Starts inside out, so the first Extend takes over its rectangle unchanged. If nothing has a
    // record, left stays greater than right, which is how bHavePlaced is found below.
    CRect rcPlaced(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    const auto Extend = [&rcPlaced](const CRect& rc) {
        rcPlaced = CRect(std::min(rcPlaced.left, rc.left), std::min(rcPlaced.top, rc.top),
                         std::max(rcPlaced.right, rc.right), std::max(rcPlaced.bottom, rc.bottom));
    };
    for (const CPlaced& p : placed) {
        if (p.pRecord && p.pIcon) {
            Extend(p.pIcon->m_rect);
        } else if (p.pRecord && p.pComment) {
            Extend(p.pComment->m_rect);
        }
    }

    // Links the block holds as they were: unchanged relation lines, and those the text says
    // only through a note.
    std::vector<bool> linkDone(model.links.size(), false);
    // Link records name their ends by record number, so this leads from the number to the icon
    // built for it in this run.
    std::map<int, CClassIcon*> iconOfRecord;
    for (const CPlaced& p : placed) {
        if (p.pRecord && p.pIcon) {
            iconOfRecord.emplace(p.pRecord->nIndex, p.pIcon);
        }
    }
    // Records know the lines they came from, not link indexes; this finds the links of a line
    // without a search. One line may hold several.
    std::unordered_map<int, std::vector<std::size_t>> linksAtLine;
    for (std::size_t k = 0; k < model.links.size(); ++k) {
        linksAtLine[model.links[k].nLine].push_back(k);
    }
    // Hands over the links written on a record's lines, by line and then in model order. A record
    // without lines yields none.
    const auto LinksIn = [&](const CBlockRecord& r, auto&& onLink) {
        for (int nLine = r.nFirstLine; nLine < r.nFirstLine + r.nLines; ++nLine) {
            const auto it = linksAtLine.find(nLine);
            if (it != linksAtLine.end()) {
                for (std::size_t k : it->second) {
                    onLink(k);
                }
            }
        }
    };
    for (const CPlaced& p : placed) {
        if (p.from != EFrom::VERBATIM || !p.pIcon || p.pIcon->m_nKind != ICON_NOTE) {
            continue;
        }
        // The block's own record of a note's link holds it.
        LinksIn(*p.pRecord, [&](std::size_t k) {
            const CModelLink& link = model.links[k];
            // Only a link with this note at one end is held back; another relation on the same
            // lines is still made. Marking it done keeps it out of the graph and out of the final
            // loop over the links.
            if (link.nIconA >= 0 && link.nIconB >= 0 &&
                (placed[static_cast<std::size_t>(link.nIconA)].pIcon == p.pIcon ||
                 placed[static_cast<std::size_t>(link.nIconB)].pIcon == p.pIcon)) {
                linkDone[k] = true;
            }
        });
    }
    for (const CBlockRecord& r : block.links) {
        const auto a = iconOfRecord.find(IconRef(r, "A"));
        const auto b = iconOfRecord.find(IconRef(r, "B"));
        // An end whose icon did not come back, for example because it was deleted from the text,
        // takes the stored link with it.
        if (a == iconOfRecord.end() || b == iconOfRecord.end()) {
            continue;
        }
        // A record without lines is something the text cannot say, so it is used whenever both
        // ends exist. One with lines must be unchanged and must claim a link on them that is not
        // yet done. It claims just the first, so two records for the same line take one link each.
        // Links left unclaimed are built from the model below.
        bool bUse = r.nLines == 0;
        if (r.bUnchanged) {
            LinksIn(r, [&](std::size_t k) {
                if (!bUse && !linkDone[k]) {
                    linkDone[k] = true;
                    bUse = true;
                }
            });
        }
        if (!bUse) {
            continue;
        }
        int nKindA = 0;
        int nKindB = 0;
        PairOf(r, "k", &nKindA, &nKindB);
        CList<CPoint> none;
        auto* pLink = new CLinkLine(nKindA, a->second, nKindB, b->second, none);
        pLink->m_nLineStyle = Numbers(r, "y").size() == 1 && Numbers(r, "y")[0] == LINE_DOTTED
                                  ? LINE_DOTTED
                                  : LINE_SOLID;
        pLink->m_endA.m_strText = Bytes(r, "ta");
        pLink->m_endB.m_strText = Bytes(r, "tb");
        RectOf(r, "ba", &pLink->m_endA.m_rcBox);
        RectOf(r, "bb", &pLink->m_endB.m_rcBox);
        CLinePath path;
        path.m_points = PointsOf(r);
        // With fewer than two stored points the link keeps the path its constructor made.
        if (path.m_points.GetCount() >= 2) {
            pLink->SetPath(&path);
        }
        lists.m_links.AddTail(pLink);
    }
    // Free texts the text cannot say (Mermaid has none), and every free line.
    for (const CBlockRecord& r : block.texts) {
        // A text with lines of its own was either matched through the model above or has gone from
        // the text, and must not come back here.
        if (r.nLines > 0) {
            continue;
        }
        auto* pComment = new CComment(Bytes(r, "t"), 0, 0);
        RectOf(r, "r", &pComment->m_rect);
        int nFill = 0;
        int nText = 0;
        if (PairOf(r, "c", &nFill, &nText, 16)) {
            pComment->m_crColor = static_cast<COLORREF>(nFill) & 0xFFFFFFu;
            pComment->m_crTextColor = static_cast<COLORREF>(nText) & 0xFFFFFFu;
        }
        lists.m_comments.AddTail(pComment);
    }
    for (const CBlockRecord& r : block.freeLines) {
        int nStart = 0;
        int nEnd = 0;
        PairOf(r, "w", &nStart, &nEnd);
        const auto style = Numbers(r, "y");
        const CList<CPoint> points = PointsOf(r);
        if (points.GetCount() >= 2) {
            auto* pLine = new CFreeLine(style.size() == 1 && style[0] == LINE_DOTTED ? LINE_DOTTED
                                                                                     : LINE_SOLID,
                                        nStart ? TRUE : FALSE, nEnd ? TRUE : FALSE, points);
            // The constructor straightens; the block holds the points as they were.
            CLinePath path;
            path.m_points = points;
            pLine->SetPath(&path);
            lists.m_freeLines.AddTail(pLine);
        }
    }

    // The rest is laid out: new boxes, and the links the block did not hold.
    std::vector<int> groupOfPackage(nIcons, -1);
    std::vector<int> memberCount(nIcons, 0);
    for (std::size_t i = 0; i < nIcons; ++i) {
        const CModelIcon& m = model.icons[i];
        // Only new members of a new package count. A package with a stored place gets no group, so
        // new members of it are laid out outside any package group.
        if (placed[i].from == EFrom::NEW && m.nPackage >= 0 &&
            static_cast<std::size_t>(m.nPackage) < nIcons &&
            placed[static_cast<std::size_t>(m.nPackage)].from == EFrom::NEW) {
            ++memberCount[static_cast<std::size_t>(m.nPackage)];
        }
    }
    CLayoutGraph graph;
    graph.bLeftToRight = model.bLeftToRight;
    for (std::size_t i = 0; i < nIcons; ++i) {
        const CModelIcon& m = model.icons[i];
        if (placed[i].from != EFrom::NEW || memberCount[i] == 0) {
            continue;
        }
        CLayoutGroup group;
        // The parent's group index is known only if the parent came earlier in this loop;
        // otherwise the group keeps its default parent.
        if (m.nPackage >= 0 && static_cast<std::size_t>(m.nPackage) < i) {
            group.nParent = groupOfPackage[static_cast<std::size_t>(m.nPackage)];
        }
        // Reserves room for the package's own box, which later goes to the top left corner of the
        // frame.
        group.sizeHeader = PaintBox(*placed[i].pIcon).Size();
        groupOfPackage[i] = static_cast<int>(graph.groups.size());
        graph.groups.push_back(group);
    }
    std::vector<int> groupOfTogether(model.togetherParents.size(), -1);
    for (std::size_t t = 0; t < model.togetherParents.size(); ++t) {
        CLayoutGroup group;
        // Keeps its members close without a frame being drawn. A nested one hangs under the
        // earlier group it names; otherwise it goes into the package of its first icon that has
        // one.
        group.bFramed = false;
        const int nParent = model.togetherParents[t];
        if (nParent >= 0 && static_cast<std::size_t>(nParent) < t) {
            group.nParent = groupOfTogether[static_cast<std::size_t>(nParent)];
        } else {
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
        // A package that became a group is not a node as well, or it would be placed twice.
        if (placed[i].from != EFrom::NEW || groupOfPackage[i] >= 0) {
            continue;
        }
        CLayoutNode node;
        node.size =
            placed[i].pIcon ? PaintBox(*placed[i].pIcon).Size() : placed[i].pComment->m_rect.Size();
        // The together group is tried first because it already hangs inside the package's group;
        // naming the package directly would lose the closer tie.
        if (m.nTogether >= 0 && static_cast<std::size_t>(m.nTogether) < groupOfTogether.size()) {
            node.nGroup = groupOfTogether[static_cast<std::size_t>(m.nTogether)];
        } else if (m.nPackage >= 0 && static_cast<std::size_t>(m.nPackage) < nIcons) {
            node.nGroup = groupOfPackage[static_cast<std::size_t>(m.nPackage)];
        }
        placed[i].nNode = static_cast<int>(graph.nodes.size());
        graph.nodes.push_back(node);
    }
    std::vector<CComment*> labels(model.links.size(), nullptr);
    std::vector<int> edgeOfLink(model.links.size(), -1);
    for (std::size_t k = 0; k < model.links.size(); ++k) {
        const CModelLink& link = model.links[k];
        if (linkDone[k] || link.nIconA < 0 || link.nIconB < 0 ||
            static_cast<std::size_t>(link.nIconA) >= nIcons ||
            static_cast<std::size_t>(link.nIconB) >= nIcons) {
            continue;
        }
        const CPlaced& a = placed[static_cast<std::size_t>(link.nIconA)];
        const CPlaced& b = placed[static_cast<std::size_t>(link.nIconB)];
        // Labels are made even for links that do not enter the graph, and measured here because
        // the edge needs the size to keep room for them.
        if (!link.strLabel.isEmpty() && !link.bHidden) {
            labels[k] = new CComment(text(link.strLabel, link.nLine), 0, 0);
            lists.m_comments.AddTail(labels[k]);
            labels[k]->CalcLayout(&dc);
            bAnyNew = true;
        }
        // An end that was placed from the block, or that became a package group, is not a node.
        // Such a link keeps -1 in edgeOfLink and is drawn later without bends.
        if (a.nNode < 0 || b.nNode < 0) {
            continue;
        }
        CLayoutEdge edge;
        // The tail is the upper end, so a link with B above enters the graph turned round; its
        // bends are turned back when the link is made.
        edge.nTail = link.bBAbove ? b.nNode : a.nNode;
        edge.nHead = link.bBAbove ? a.nNode : b.nNode;
        edge.nMinLength = link.nMinLength;
        // A hidden link still pulls its ends into position here, but the final loop makes no line
        // for it.
        edge.bHidden = link.bHidden;
        if (labels[k]) {
            edge.sizeLabel = labels[k]->m_rect.Size();
        }
        edgeOfLink[k] = static_cast<int>(graph.edges.size());
        graph.edges.push_back(edge);
    }

    CLayoutResult result;
    if (!graph.nodes.empty()) {
        QString strReason;
        if (!LayoutGraph(graph, result, &strReason)) {
            const bool bTooMany = graph.nodes.size() > static_cast<std::size_t>(LAYOUT_MAX_NODES) ||
                                  graph.edges.size() > static_cast<std::size_t>(LAYOUT_MAX_EDGES);
            report.Add(0, bTooMany ? Tr("import.tooLargeForLayout") : Tr("import.layoutFailed"));
        }
    }
    // New elements go below the placed ones.
    const bool bHavePlaced = rcPlaced.left <= rcPlaced.right;
    // The layout counts from its own zero, and this is added to all its results. Placed elements
    // from x 5 down to y 300 give the origin (20, 340).
    const CPoint ptOrigin =
        bHavePlaced ? CPoint(std::max(rcPlaced.left, MARGIN), rcPlaced.bottom + GAP_BELOW_PLACED)
                    : CPoint(MARGIN, MARGIN);
    for (std::size_t i = 0; i < nIcons; ++i) {
        const CPlaced& p = placed[i];
        if (p.from != EFrom::NEW) {
            continue;
        }
        CRect rcTarget;
        if (groupOfPackage[i] >= 0) {
            rcTarget = result.groups[static_cast<std::size_t>(groupOfPackage[i])];
            rcTarget.OffsetRect(ptOrigin.x, ptOrigin.y);
            // Inside the cluster's margin, so that neighbouring frames never touch.
            rcTarget.left += FRAME_INSET;
            // The top is not inset. A group of 0,0,200,100 at the origin (20, 340) becomes
            // 20,340,220,440 and then 24,340,216,436.
            rcTarget.right -= FRAME_INSET;
            rcTarget.bottom -= FRAME_INSET;
            // The frame round the members, the package's box at its top left corner.
            CList<CPoint> corners;
            corners.AddTail(CPoint(rcTarget.left, rcTarget.top));
            corners.AddTail(CPoint(rcTarget.right, rcTarget.top));
            corners.AddTail(CPoint(rcTarget.right, rcTarget.bottom));
            corners.AddTail(CPoint(rcTarget.left, rcTarget.bottom));
            // Repeats the first corner, since a free line is open and the frame would otherwise
            // lack its left side.
            corners.AddTail(CPoint(rcTarget.left, rcTarget.top));
            lists.m_freeLines.AddTail(new CFreeLine(LINE_SOLID, FALSE, FALSE, corners));
        } else if (p.nNode >= 0) {
            rcTarget = result.nodes[static_cast<std::size_t>(p.nNode)];
            rcTarget.OffsetRect(ptOrigin.x, ptOrigin.y);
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
        if (linkDone[k] || link.bHidden || link.nIconA < 0 || link.nIconB < 0 ||
            static_cast<std::size_t>(link.nIconA) >= nIcons ||
            static_cast<std::size_t>(link.nIconB) >= nIcons) {
            continue;
        }
        CClassIcon* pA = placed[static_cast<std::size_t>(link.nIconA)].pIcon;
        CClassIcon* pB = placed[static_cast<std::size_t>(link.nIconB)].pIcon;
        // A link line joins two icons, so one that ends at a free text is reported instead of
        // made. A dropped repeat of a note is passed over without a report.
        if (!pA || !pB) {
            if (placed[static_cast<std::size_t>(link.nIconA)].from != EFrom::DROPPED &&
                placed[static_cast<std::size_t>(link.nIconB)].from != EFrom::DROPPED) {
                report.Add(link.nLine, Tr("import.noLinkToText"));
            }
            continue;
        }
        bAnyNew = true;
        CList<CPoint> via;
        if (const int nEdge = edgeOfLink[k]; nEdge >= 0) {
            const auto& bends = result.bends[static_cast<std::size_t>(nEdge)];
            // Routes run from the upper end; a link runs from end A.
            if (link.bBAbove) {
                // For A below B, bends (10, 0), (10, 50) become (10, 50), (10, 0), so that the
                // path starts near end A.
                for (auto it = bends.rbegin(); it != bends.rend(); ++it) {
                    via.AddTail(CPoint(it->x + ptOrigin.x, it->y + ptOrigin.y));
                }
            } else {
                for (const CPoint& pt : bends) {
                    via.AddTail(CPoint(pt.x + ptOrigin.x, pt.y + ptOrigin.y));
                }
            }
            if (labels[k]) {
                const CPoint pt = result.labels[static_cast<std::size_t>(nEdge)];
                labels[k]->Offset(pt.x + ptOrigin.x - labels[k]->m_rect.left,
                                  pt.y + ptOrigin.y - labels[k]->m_rect.top);
            }
        } else if (labels[k]) {
            // Between placed boxes: halfway along.
            const CPoint a = pA->GetCenter();
            const CPoint b = pB->GetCenter();
            // Centres (100, 100) and (300, 200) put the label's corner at (205, 150), with the 5
            // keeping it a little to the right of the midpoint.
            labels[k]->Offset((a.x + b.x) / 2 + 5 - labels[k]->m_rect.left,
                              (a.y + b.y) / 2 - labels[k]->m_rect.top);
        }
        auto* pLink = new CLinkLine(link.nKindA, pA, link.nKindB, pB, via);
        pLink->m_nLineStyle = link.nStyle;
        pLink->m_endA.m_strText = text(link.strTextA, link.nLine);
        pLink->m_endB.m_strText = text(link.strTextB, link.nLine);
        lists.m_links.AddTail(pLink);
    }

    // Both sides must be positive; otherwise the document keeps the canvas size it has.
    const bool bStoredCanvas = block.bPresent && block.sizeCanvas.cx > 0 && block.sizeCanvas.cy > 0;
    // Must come before DrawAll, which works on the elements the document holds.
    doc.LoadElements(bStoredCanvas ? block.sizeCanvas : doc.GetCanvasSize(), lists);
    // Links attach to the borders of what moved; an untouched text keeps every stored value.
    if (bAnyNew) {
        doc.DrawAll(&dc);
    }
    // The font is destroyed before dc when the function ends, so it must not still be selected
    // then.
    dc.SelectObject(pOldFont);
    if (bAnyNew) {
        // Skipped when everything was restored, so that a stored canvas size comes back exactly as
        // it was.
        doc.GrowCanvasToContent(MARGIN);
    }
}
