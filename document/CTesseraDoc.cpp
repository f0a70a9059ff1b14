/*
 * Holds one diagram document: four lists of icons, links, comments and free lines, which it owns,
 * plus the canvas size, font and undo history. Edits go through Step, which lets the history see
 * the state before and after the change, marks the document modified and refreshes the views.
 * Serialize writes the canvas size and the lists for a file, while the history's snapshots hold
 * the lists alone. Drawing needs a layout pass first, and attaching links to icons while drawing
 * changes the links. The recovery journal and the save listener are optional pointers, tested
 * before they are called.
 */
#include "document/CTesseraDoc.h"

#include "core/CArchive.h"
#include "core/CException.h"
#include "core/CMemFile.h"
#include "core/ErrorReport.h"
#include "core/FrameworkIds.h"
#include "core/GuardedCall.h"
#include "document/CClipboardCommands.h"
#include "document/CRecoveryJournal.h"
#include "document/CSaveListener.h"
#include "document/CTesseraViewBase.h"
#include "document/Settings.h"
#include "elements/ArrowGeometry.h"
#include "elements/CClassIcon.h"
#include "elements/CComment.h"
#include "elements/CFreeLine.h"
#include "elements/CLinePath.h"
#include "links/CLinkLine.h"
#include "surface/CDC.h"

#include <QImage>
#include <algorithm>
#include <climits>
#include <memory>
#include <new>
#include <unordered_set>

namespace {

using CMemberSet = std::unordered_set<const CObject*>;

// The elements of a document list, for skipping arguments that are no longer in it.
CMemberSet Members(const CObList& list) {
    // Only addresses go into the set, so it can be built from pointers whose elements are gone;
    // whoever uses the set must not follow them before finding them in a live list.
    CMemberSet members;
    members.reserve(static_cast<std::size_t>(list.GetCount()));
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        members.insert(list.GetNext(pos));
    }
    return members;
}

// Calls fn for every element of args that is in the document's list, in the order of args.
template <class TList, class F> void ForEachMember(const TList& args, const TList& list, F fn) {
    // Returns before the set is built, so an empty argument costs nothing however long the
    // document's list is.
    if (args.IsEmpty()) {
        return;
    }
    const CMemberSet members = Members(list);
    for (POSITION pos = args.GetHeadPosition(); pos;) {
        // Until it is found in the set the pointer is compared by address alone, so an argument
        // destroyed earlier is skipped without being read. An element listed twice in args reaches
        // fn twice.
        auto* pElement = args.GetNext(pos);
        if (members.count(pElement)) {
            fn(pElement);
        }
    }
}

// Each element leaves the list before its destructor runs, so the list does not hold a dead
// pointer at that moment.
template <class TList> void DestroyAll(TList& list) {
    while (!list.IsEmpty()) {
        delete list.RemoveHead();
    }
}

// Destroys every element of list that is in doomed.
template <class TList> void DestroyListed(TList& list, const CMemberSet& doomed) {
    if (doomed.empty()) {
        return;
    }
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        // GetNext moves pos on to the following node, so the element's own position is kept for
        // RemoveAt, and removing it leaves pos valid. Walking the document's list also means that
        // entries of doomed which are not in it are never deleted.
        POSITION posThis = pos;
        auto* pElement = list.GetNext(pos);
        if (doomed.count(pElement)) {
            list.RemoveAt(posThis);
            delete pElement;
        }
    }
}

// The edges count as inside: a rectangle equal to the given area fits. The area has to be
// normalised, with left not beyond right and top not beyond bottom, or no normal rectangle fits.
bool Inside(const CRect& rc, int left, int top, int right, int bottom) {
    return rc.left >= left && rc.top >= top && rc.right <= right && rc.bottom <= bottom;
}

// A coordinate of -1 is unset: it takes the element's value; otherwise the extremes grow.
void Fold(CRect& rcAll, const CRect& rc) {
    // Starting from (-1, -1, -1, -1), a first rectangle (10, 20, 110, 80) is taken whole; a second
    // one (50, 5, 90, 200) then moves only the top and bottom, giving (10, 5, 110, 200).
    rcAll.left = (rcAll.left == -1 || rc.left < rcAll.left) ? rc.left : rcAll.left;
    rcAll.top = (rcAll.top == -1 || rc.top < rcAll.top) ? rc.top : rcAll.top;
    rcAll.right = (rcAll.right == -1 || rc.right > rcAll.right) ? rc.right : rcAll.right;
    rcAll.bottom = (rcAll.bottom == -1 || rc.bottom > rcAll.bottom) ? rc.bottom : rcAll.bottom;
}

// A box of canvas coordinates in 64 bits, so widening never overflows.
struct CBox {
    // These starting values are no area at all; bSet alone tells whether the four numbers mean
    // anything.
    long long left = 0;
    long long top = 0;
    long long right = -1;
    long long bottom = -1;
    bool bSet = false;

    // The first call replaces the starting values instead of joining them, otherwise every box
    // would reach to the origin: a first box from 100 to 200 must not become one from 0 to 200.
    void Add(long long l, long long t, long long r, long long b) {
        left = bSet ? std::min(left, l) : l;
        top = bSet ? std::min(top, t) : t;
        right = bSet ? std::max(right, r) : r;
        bottom = bSet ? std::max(bottom, b) : b;
        bSet = true;
    }
    void Add(const CRect& rc) { Add(rc.left, rc.top, rc.right, rc.bottom); }
    void Add(const CBox& box) {
        // An unset box adds nothing, so callers can pass on the result of an empty path or a link
        // without labels unchecked.
        if (box.bSet) {
            Add(box.left, box.top, box.right, box.bottom);
        }
    }
    // Grows the box by each vertex as a box without extent. A null path or one without points
    // leaves the box as it was, possibly unset.
    void Add(const CLinePath* pPath) {
        if (!pPath) {
            return;
        }
        for (POSITION pos = pPath->m_points.GetHeadPosition(); pos;) {
            const CPoint& pt = pPath->m_points.GetNext(pos);
            Add(pt.x, pt.y, pt.x, pt.y);
        }
    }
    // Does not touch bSet: an unset box gets other numbers but stays unset, so Shows and Add still
    // ignore it.
    CBox& Widen(long long dx, long long dy) {
        left -= dx;
        top -= dy;
        right += dx;
        bottom += dy;
        return *this;
    }
};

// The canvas area a surface shows, widened by what elements may paint beyond their bounds:
// end symbols, arrowheads, a one-line stereotype's full-width brackets, and the few units by
// which texts and glyphs overhang the boxes they are drawn from. A surface without an image
// shows nothing.
class CVisibleArea {
public:
    explicit CVisibleArea(CDC* pDC) {
        // The back end's area, not an image: a vector back end has no pixels.
        const CRect rcDevice = pDC->GetBackEnd()->GetDeviceRect();
        // Leaves m_area unset, so that Shows answers false for every box and nothing is painted.
        if (rcDevice.IsRectEmpty()) {
            return;
        }
        const CSize sizeChar = pDC->GetTextExtent(CString::FromUtf8("《》"));
        // The margin follows the font of the surface: a text extent of 24 by 16 gives 32 + 2 * 40
        // = 112 units on each side.
        const long long nMargin = 32LL + 2LL * (sizeChar.cx + sizeChar.cy);
        if (pDC->IsScaled()) {
            // Zoomed, a device pixel shows a fraction of a unit or several units.
            const CPoint ptTopLeft = pDC->DPtoLP(rcDevice.TopLeft());
            const CPoint ptBottomRight = pDC->DPtoLP(rcDevice.BottomRight());
            // One unit is added on the right and bottom for the fraction that a conversion to
            // whole units may lose; showing slightly too much costs a little painting, too little
            // would drop an element at the edge.
            m_area.Add(ptTopLeft.x, ptTopLeft.y, static_cast<long long>(ptBottomRight.x) + 1,
                       static_cast<long long>(ptBottomRight.y) + 1);
        } else {
            // Without scaling, canvas and device units differ only by the origin: a device 800
            // wide with its origin at -100 shows the units from 100 to 900.
            const CPoint ptOrg = pDC->GetViewportOrg();
            m_area.Add(static_cast<long long>(rcDevice.left) - ptOrg.x,
                       static_cast<long long>(rcDevice.top) - ptOrg.y,
                       static_cast<long long>(rcDevice.right) - ptOrg.x,
                       static_cast<long long>(rcDevice.bottom) - ptOrg.y);
        }
        m_area.Widen(nMargin, nMargin);
    }

    // The comparison includes the edges, so a box that only touches the area is painted. It is
    // false when either side is unset.
    bool Shows(const CBox& box) const {
        return m_area.bSet && box.bSet && box.right >= m_area.left && box.left <= m_area.right &&
               box.bottom >= m_area.top && box.top <= m_area.bottom;
    }

private:
    CBox m_area;
};

// Texts may spill far from the icon: an interface's name above it, a class name of many lines
// below it. Layout found how far.
CBox IconPaintBounds(const CClassIcon& icon) {
    // The spill values are distances outwards from the icon's rectangle, one for each side. They
    // are set by layout, so this is only right after CalcLayout has run for the icon.
    const CRect& rc = icon.GetRect();
    const CRect& spill = icon.m_rcSpill;
    CBox box;
    box.Add(static_cast<long long>(rc.left) - spill.left,
            static_cast<long long>(rc.top) - spill.top,
            static_cast<long long>(rc.right) + spill.right,
            static_cast<long long>(rc.bottom) + spill.bottom);
    return box;
}

// After attachment a link runs between its icons' borders through its inner vertices; its
// symbols and qualifier boxes sit at those borders.
CBox LinkPaintBounds(const CLinkLine& link) {
    CBox box;
    for (const CLinkEnd* pEnd : {&link.m_endA, &link.m_endB}) {
        // An end without an icon adds nothing; the path's vertices may still set the box.
        if (pEnd->m_pIcon) {
            box.Add(pEnd->m_pIcon->GetRect());
        }
    }
    box.Add(link.m_pPath);
    // The larger side of either end's text is used in all directions, and 30 units at least: texts
    // of 80 by 16 and 40 by 16 widen the box by 80. Labels are left out here and tested apart
    // through LabelBounds.
    const long long nOut = std::max({link.m_endA.m_sizeText.cx, link.m_endA.m_sizeText.cy,
                                     link.m_endB.m_sizeText.cx, link.m_endB.m_sizeText.cy, 30});
    return box.Widen(nOut, nOut);
}

// The labels beside the ends, as the last Draw placed them; unset without labels.
CBox LabelBounds(const CLinkLine& link) {
    CBox box;
    for (const CLinkEnd* pEnd : {&link.m_endA, &link.m_endB}) {
        if (!pEnd->m_rcLabel.IsRectEmpty()) {
            box.Add(pEnd->m_rcLabel);
        }
    }
    return box;
}

// Puts a rectangle into the 64-bit form that CVisibleArea and GetContentBounds work with.
CBox RectBounds(const CRect& rc) {
    CBox box;
    box.Add(rc);
    return box;
}

// The bare vertices without any margin; the result is unset for a null or empty path.
CBox PathBounds(const CLinePath* pPath) {
    CBox box;
    box.Add(pPath);
    return box;
}

} // namespace

CTesseraDoc::CTesseraDoc() : m_strIniPath(::GetIniPath()) {
    Init();
}

CTesseraDoc::CTesseraDoc(const QString& strIniPath) : m_strIniPath(strIniPath) {
    Init();
}

void CTesseraDoc::Init() {
    // The history keeps no elements of its own but calls back for them: one function writes the
    // four lists into a memory file, the other replaces the lists from such a file. Both hold this
    // document's address.
    m_history.SetDocument(
        this, [this] { return TakeSnapshot(); }, [this](CMemFile& file) { RestoreSnapshot(file); });
    // These limits hold until OnNewDocument reads those of the settings file.
    m_history.m_nMaxUndo = 20;
    m_history.m_bFiniteUndo = TRUE;
    // Font and end labels are read once for each document, here; OnNewDocument does not read them
    // again.
    ReadFont(m_strIniPath, m_nFontSize, m_strFontName);
    m_bEndLabels = ReadEndLabels(m_strIniPath);
    MapCommand(ID_EDIT_COPY, ID_EDIT_COPY, [this](UINT) { CClipboardCommands::OnEditCopy(this); });
    MapCommand(ID_EDIT_CUT, ID_EDIT_CUT, [this](UINT) { CClipboardCommands::OnEditCut(this); });
    MapCommand(ID_EDIT_PASTE, ID_EDIT_PASTE,
               [this](UINT) { CClipboardCommands::OnEditPaste(this); });
}

CTesseraDoc::~CTesseraDoc() {
    // The journal is told first, while the document is still whole, so that it stops following
    // this pointer before the elements go. The journal is not owned here and is null when none is
    // kept.
    if (m_pRecoveryJournal) {
        m_pRecoveryJournal->Closed(this);
    }
    DeleteAllElements();
    m_history.Clear();
}

// The frame of an edit. Callers check their arguments first and return without calling it when
// there is nothing to do, since reaching Record makes a history step and sets the modified flag.
template <class F> void CTesseraDoc::Step(F&& change, bool bResetViews) {
    GuardedCall([&] {
        // Must come before the change: the history reads the document through TakeSnapshot, and
        // once change has run the earlier state can no longer be taken. An exception in change
        // skips the rest, so neither Record nor the modified flag follows.
        m_history.EnsureBaseline();
        change();
        m_history.Record();
        SetModifiedFlag(TRUE);
        // Steps that add or destroy elements pass true, those that alter existing ones in place
        // pass false. ResetViews ends with the same update, so the views are refreshed either way.
        if (bResetViews) {
            ResetViews();
        } else {
            UpdateAllViews(nullptr);
        }
    });
}

// ---- Adding -------------------------------------------------------------------------------

CClassIcon* CTesseraDoc::AddIcon(const CString& strName, int x, int y, IconKind nKind,
                                 BOOL bShowCompartments) {
    // Stays null when the step fails before the icon is in the list, and the caller then gets
    // null.
    CClassIcon* pAdded = nullptr;
    Step(
        [&] {
            auto pIcon = std::make_unique<CClassIcon>(strName, x, y, nKind, bShowCompartments);
            // The list gets the pointer while pIcon still owns it: should AddTail throw, the icon
            // is freed, and only after it has succeeded is ownership given up to the list. The
            // other Add methods do the same.
            m_iconList.AddTail(pIcon.get());
            pAdded = pIcon.release();
        },
        true);
    return pAdded;
}

CLinkLine* CTesseraDoc::AddLink(CClassIcon* pFromIcon, CClassIcon* pToIcon,
                                const CList<CPoint>& points, int nLinkKind, int nLineStyle) {
    // A link must never point at an icon outside this document.
    if (!pFromIcon || !pToIcon || !m_iconList.Find(pFromIcon) || !m_iconList.Find(pToIcon)) {
        return nullptr;
    }
    CLinkLine* pAdded = nullptr;
    Step(
        [&] {
            // The constructor works on a copy, so the caller's points stay as they are.
            CList<CPoint> via(points);
            auto pLink = std::make_unique<CLinkLine>(END_ASSOCIATION, pFromIcon, END_ASSOCIATION,
                                                     pToIcon, via);
            // Both ends are built as associations, then the given kind is set on end A, the one at
            // pFromIcon. End B remains an association until SetLinkProperties changes it.
            pLink->SetKindA(nLinkKind);
            pLink->m_nLineStyle = nLineStyle;
            m_linkList.AddTail(pLink.get());
            pAdded = pLink.release();
        },
        true);
    return pAdded;
}

CComment* CTesseraDoc::AddComment(const CString& strText, int x, int y) {
    CComment* pAdded = nullptr;
    Step(
        [&] {
            auto pComment = std::make_unique<CComment>(strText, x, y);
            m_commentList.AddTail(pComment.get());
            pAdded = pComment.release();
        },
        true);
    return pAdded;
}

CFreeLine* CTesseraDoc::AddFreeLine(int nStyle, BOOL bArrowStart, BOOL bArrowEnd,
                                    const CList<CPoint>& points) {
    // A shorter path could be saved but never read back.
    if (points.GetCount() < 2) {
        return nullptr;
    }
    CFreeLine* pAdded = nullptr;
    Step(
        [&] {
            auto pFreeLine = std::make_unique<CFreeLine>(nStyle, bArrowStart, bArrowEnd, points);
            m_freeLineList.AddTail(pFreeLine.get());
            pAdded = pFreeLine.release();
        },
        true);
    return pAdded;
}

// ---- Deleting and moving ------------------------------------------------------------------

void CTesseraDoc::DeleteElements(const CIconList& icons, const CLinkList& links,
                                 const CCommentList& comments, const CFreeLineList& freeLines) {
    Step(
        [&] {
            // Taken before anything is destroyed: the arguments may be these very lists.
            CMemberSet doomedIcons;
            // Icons are filtered by the document's list because this set is also compared with the
            // links' ends: an icon of another document or a null must not match there. The other
            // three sets need no filter, as DestroyListed walks the document's own lists.
            ForEachMember(icons, m_iconList, [&](CClassIcon* pIcon) { doomedIcons.insert(pIcon); });
            CMemberSet doomedLinks = Members(links);
            CMemberSet doomedComments = Members(comments);
            CMemberSet doomedFreeLines = Members(freeLines);

            // Links attached to a deleted icon go with it, given or not.
            if (!doomedIcons.empty()) {
                CMemberSet attached;
                for (POSITION pos = m_linkList.GetHeadPosition(); pos;) {
                    CLinkLine* pLink = m_linkList.GetNext(pos);
                    if (doomedIcons.count(pLink->m_endA.m_pIcon) ||
                        doomedIcons.count(pLink->m_endB.m_pIcon)) {
                        attached.insert(pLink);
                        doomedLinks.erase(pLink); // its turn below would find it gone
                    }
                }
                // The attached links go before their icons, so no link in the list is left
                // pointing at a destroyed icon.
                DestroyListed(m_linkList, attached);
                DestroyListed(m_iconList, doomedIcons);
            }
            DestroyListed(m_commentList, doomedComments);
            DestroyListed(m_linkList, doomedLinks);
            DestroyListed(m_freeLineList, doomedFreeLines);
        },
        true);
}

void CTesseraDoc::MoveElements(int dx, int dy, const CIconList& icons, const CLinkList& links,
                               const CCommentList& comments, const CFreeLineList& freeLines) {
    // The four kinds move by the same distance in one history step. A link that is not given but
    // hangs on a moved icon is attached to it again when it is next drawn by DrawAll or
    // DrawLaidOut.
    Step(
        [&] {
            ForEachMember(icons, m_iconList, [&](CClassIcon* p) { p->Offset(dx, dy); });
            ForEachMember(comments, m_commentList, [&](CComment* p) { p->Offset(dx, dy); });
            ForEachMember(links, m_linkList, [&](CLinkLine* p) { p->Offset(dx, dy); });
            ForEachMember(freeLines, m_freeLineList, [&](CFreeLine* p) { p->Offset(dx, dy); });
        },
        false);
}

// Shared by the four Align methods, which differ only in the pair of member functions they pass.
// All given elements get the same edge value, in a single history step.
void CTesseraDoc::AlignEdges(const CIconList& icons, const CCommentList& comments,
                             void (CClassIcon::*pfnIcon)(int), void (CComment::*pfnComment)(int),
                             int nEdge) {
    Step(
        [&] {
            ForEachMember(icons, m_iconList, [&](CClassIcon* p) { (p->*pfnIcon)(nEdge); });
            ForEachMember(comments, m_commentList, [&](CComment* p) { (p->*pfnComment)(nEdge); });
        },
        false);
}

void CTesseraDoc::SpaceEvenly(BOOL bHorizontal, const CIconList& icons) {
    std::vector<CClassIcon*> boxes;
    ForEachMember(icons, m_iconList, [&](CClassIcon* p) {
        // An icon given twice must count once, or its extent would be subtracted twice from the
        // free space and it would take up a gap of its own.
        if (std::find(boxes.begin(), boxes.end(), p) == boxes.end()) {
            boxes.push_back(p);
        }
    });
    // The outer two boxes stay where they are, so with fewer than three there is nothing to move,
    // and no history step is made.
    if (boxes.size() < 3) {
        return;
    }
    // Start and extent are taken along the chosen direction only, in 64 bits, so the sums and
    // products below do not overflow with large coordinates.
    auto start = [bHorizontal](const CClassIcon* p) -> long long {
        return bHorizontal ? p->GetRect().left : p->GetRect().top;
    };
    auto extent = [bHorizontal](const CClassIcon* p) -> long long {
        const CRect rc = p->GetRect();
        return bHorizontal ? static_cast<long long>(rc.right) - rc.left
                           : static_cast<long long>(rc.bottom) - rc.top;
    };
    // Equal starts keep the selection's order, so the result does not depend on the sort.
    std::stable_sort(boxes.begin(), boxes.end(),
                     [&](const CClassIcon* a, const CClassIcon* b) { return start(a) < start(b); });
    const long long nGaps = static_cast<long long>(boxes.size()) - 1;
    long long nBoxes = 0;
    // The last box is left out: the free space is measured up to its start, so its own extent
    // plays no part. With starts 0, 50 and 300 and extents 40, 60 and 40, nBoxes is 100 and nFree
    // is 200.
    for (std::size_t i = 0; i + 1 < boxes.size(); ++i) {
        nBoxes += extent(boxes[i]);
    }
    const long long nFirst = start(boxes.front());
    // What the gaps share; negative where the boxes overlap.
    const long long nFree = start(boxes.back()) - nFirst - nBoxes;
    Step(
        [&] {
            long long nBefore = 0;
            for (std::size_t i = 0; i + 1 < boxes.size(); ++i) {
                // In the example above, box 1 goes to 0 + 40 + 200 * 1 / 2 = 140 and ends at 200,
                // with 100 free on both sides. Multiplying before dividing keeps rounding from
                // adding up: 100 units over three gaps give offsets 33 and 66, so the gaps are 33,
                // 33 and 34.
                const long long nTarget =
                    nFirst + nBefore + nFree * static_cast<long long>(i) / nGaps;
                // Added before the first box is skipped, since the second one's target needs the
                // first one's extent.
                nBefore += extent(boxes[i]);
                if (i == 0) {
                    continue;
                }
                const int nMove = ClampToCoord(nTarget - start(boxes[i]));
                boxes[i]->Offset(bHorizontal ? nMove : 0, bHorizontal ? 0 : nMove);
            }
        },
        false);
}

void CTesseraDoc::AlignLeft(int x, const CIconList& icons, const CCommentList& comments) {
    AlignEdges(icons, comments, &CClassIcon::MoveLeftTo, &CComment::MoveLeftTo, x);
}

void CTesseraDoc::AlignRight(int x, const CIconList& icons, const CCommentList& comments) {
    AlignEdges(icons, comments, &CClassIcon::MoveRightTo, &CComment::MoveRightTo, x);
}

void CTesseraDoc::AlignTop(int y, const CIconList& icons, const CCommentList& comments) {
    AlignEdges(icons, comments, &CClassIcon::MoveTopTo, &CComment::MoveTopTo, y);
}

void CTesseraDoc::AlignBottom(int y, const CIconList& icons, const CCommentList& comments) {
    AlignEdges(icons, comments, &CClassIcon::MoveBottomTo, &CComment::MoveBottomTo, y);
}

// ---- Properties ---------------------------------------------------------------------------

void CTesseraDoc::SetIconProperties(CClassIcon* pIcon, const CClassIcon* pEdited) {
    // pIcon must belong to this document; pEdited is only read and may be a copy kept by a dialog.
    if (!pIcon || !pEdited || !m_iconList.Find(pIcon)) {
        return;
    }
    Step([&] { pIcon->CopyPropertiesFrom(*pEdited); }, false);
}

void CTesseraDoc::SetLinkPath(CLinkLine* pLink, const CLinePath* pPath) {
    // A path needs a point for each end, so fewer than two are refused, as is a link that is not
    // in this document. Refusing before Step leaves the history and the modified flag alone.
    if (!pLink || !pPath || pPath->m_points.GetCount() < 2 || !m_linkList.Find(pLink)) {
        return;
    }
    Step([&] { pLink->SetPath(pPath); }, false);
}

void CTesseraDoc::SetLinkProperties(CLinkLine* pLink, int nLineStyle, int nFromKind,
                                    const CString& strFromText, int nToKind,
                                    const CString& strToText) {
    if (!pLink || !m_linkList.Find(pLink)) {
        return;
    }
    Step(
        [&] {
            pLink->m_nLineStyle = nLineStyle;
            pLink->SetKindA(nFromKind);
            pLink->SetTextA(strFromText);
            pLink->SetKindB(nToKind);
            pLink->SetTextB(strToText);
        },
        false);
}

void CTesseraDoc::ReverseLinks(const CLinkList& links) {
    // Reversing nothing would still be a history step, so an empty list returns here.
    if (links.IsEmpty()) {
        return;
    }
    Step([&] { ForEachMember(links, m_linkList, [](CLinkLine* p) { p->Reverse(); }); }, false);
}

void CTesseraDoc::ArrangeElements(
    const std::vector<std::pair<CClassIcon*, CPoint>>& icons,
    const std::vector<std::pair<CLinkLine*, std::vector<CPoint>>>& links) {
    if (icons.empty() && links.empty()) {
        return;
    }
    // The whole arrangement is one step, so a single Undo takes it back. Entries that are null,
    // not in this document or have too short a path are skipped, and the others still apply.
    Step(
        [&] {
            for (const auto& [pIcon, pt] : icons) {
                if (pIcon && m_iconList.Find(pIcon)) {
                    const CRect rc = pIcon->GetRect();
                    // The point is the icon's new top left corner, turned into a distance: an icon
                    // with its left edge at 40 and a target of 100 moves by 60.
                    pIcon->Offset(pt.x - rc.left, pt.y - rc.top);
                }
            }
            // Links come after the icons, so each path is set when the icons already stand at
            // their new places.
            for (const auto& [pLink, points] : links) {
                if (pLink && points.size() >= 2 && m_linkList.Find(pLink)) {
                    // This path ends with the block, so SetPath has to copy the points and must
                    // not keep the pointer.
                    CLinePath path;
                    for (const CPoint& pt : points) {
                        path.m_points.AddTail(pt);
                    }
                    pLink->SetPath(&path);
                }
            }
        },
        false);
}

void CTesseraDoc::SetFreeLinePath(CFreeLine* pFreeLine, const CLinePath* pPath) {
    if (!pFreeLine || !pPath || pPath->m_points.GetCount() < 2 || !m_freeLineList.Find(pFreeLine)) {
        return;
    }
    Step([&] { pFreeLine->SetPath(pPath); }, false);
}

void CTesseraDoc::SetFreeLineProperties(CFreeLine* pFreeLine, int nStyle, BOOL bArrowStart,
                                        BOOL bArrowEnd) {
    if (!pFreeLine || !m_freeLineList.Find(pFreeLine)) {
        return;
    }
    Step(
        [&] {
            pFreeLine->m_nStyle = nStyle;
            pFreeLine->m_bArrowStart = bArrowStart;
            pFreeLine->m_bArrowEnd = bArrowEnd;
        },
        false);
}

void CTesseraDoc::SetCommentProperties(CComment* pComment, const CString& strText, COLORREF crColor,
                                       COLORREF crTextColor) {
    // One lookup serves both purposes: a null position means a null or foreign comment, and a
    // valid one is used again below to remove it. The list does not change in between.
    POSITION pos = pComment ? m_commentList.Find(pComment) : nullptr;
    if (!pos) {
        return;
    }
    if (strText.IsEmpty()) {
        // An empty text element would be invisible and impossible to hit: it goes.
        Step(
            [&] {
                // Views are reset for this case, as after DeleteElements, because an element is
                // destroyed; the colours passed along are ignored.
                m_commentList.RemoveAt(pos);
                delete pComment;
            },
            true);
        return;
    }
    Step(
        [&] {
            pComment->m_strText = strText;
            pComment->m_crColor = crColor;
            pComment->m_crTextColor = crTextColor;
        },
        false);
}

void CTesseraDoc::SetFillColor(COLORREF crColor, const CIconList& icons,
                               const CCommentList& comments) {
    // Only icons and comments are coloured; the step covers both lists, so they are undone
    // together.
    Step(
        [&] {
            ForEachMember(icons, m_iconList, [&](CClassIcon* p) { p->m_crColor = crColor; });
            ForEachMember(comments, m_commentList, [&](CComment* p) { p->m_crColor = crColor; });
        },
        false);
}

void CTesseraDoc::SetTextColor(COLORREF crColor, const CIconList& icons,
                               const CCommentList& comments) {
    Step(
        [&] {
            ForEachMember(icons, m_iconList, [&](CClassIcon* p) { p->m_crTextColor = crColor; });
            ForEachMember(comments, m_commentList,
                          [&](CComment* p) { p->m_crTextColor = crColor; });
        },
        false);
}

// ---- Queries ------------------------------------------------------------------------------

CClassIcon* CTesseraDoc::IconAt(int x, int y) const {
    // Searches from the tail because DrawVisible paints from the head: where icons overlap, the
    // one painted last lies on top and has to be hit first.
    for (POSITION pos = m_iconList.GetTailPosition(); pos;) {
        CClassIcon* pIcon = m_iconList.GetPrev(pos);
        if (pIcon->HitTest(CPoint(x, y))) {
            return pIcon;
        }
    }
    return nullptr;
}

CLinkLine* CTesseraDoc::LinkAt(int x, int y, int nTolerance) const {
    for (POSITION pos = m_linkList.GetTailPosition(); pos;) {
        CLinkLine* pLink = m_linkList.GetPrev(pos);
        if (pLink->HitTest(x, y, nTolerance)) {
            return pLink;
        }
    }
    return nullptr;
}

CLinkLine* CTesseraDoc::LinkLabelAt(int x, int y) const {
    for (POSITION pos = m_linkList.GetTailPosition(); pos;) {
        CLinkLine* pLink = m_linkList.GetPrev(pos);
        if (pLink->HitEndBox(x, y)) {
            return pLink;
        }
    }
    return nullptr;
}

CComment* CTesseraDoc::CommentAt(int x, int y) const {
    for (POSITION pos = m_commentList.GetTailPosition(); pos;) {
        CComment* pComment = m_commentList.GetPrev(pos);
        if (pComment->HitTest(CPoint(x, y))) {
            return pComment;
        }
    }
    return nullptr;
}

CFreeLine* CTesseraDoc::FreeLineAt(int x, int y, int nTolerance) const {
    for (POSITION pos = m_freeLineList.GetHeadPosition(); pos;) {
        CFreeLine* pFreeLine = m_freeLineList.GetNext(pos);
        if (pFreeLine->HitTest(x, y, nTolerance)) {
            return pFreeLine;
        }
    }
    return nullptr;
}

CPoint CTesseraDoc::SnapToLine(int x, int y, const CLinkLine* pExceptLink,
                               const CFreeLine* pExceptFreeLine, int nTolerance) const {
    // ptFound is read only when a vertex was found; otherwise the given point comes back
    // unchanged, so callers can use the result without a test.
    CPoint ptFound;
    return FindLineVertex(x, y, pExceptLink, pExceptFreeLine, nTolerance, &ptFound) ? ptFound
                                                                                    : CPoint(x, y);
}

BOOL CTesseraDoc::FindLineVertex(int x, int y, const CLinkLine* pExceptLink,
                                 const CFreeLine* pExceptFreeLine, int nTolerance,
                                 CPoint* pFound) const {
    // All links are tried before any free line, and the first line with a vertex within the
    // tolerance ends the search. The excepted line, typically the one being edited, would
    // otherwise find its own vertex; null excepts none.
    for (POSITION pos = m_linkList.GetTailPosition(); pos;) {
        const CLinkLine* pLink = m_linkList.GetPrev(pos);
        if (pLink != pExceptLink && pLink->FindVertex(x, y, nTolerance, pFound) >= 0) {
            return TRUE;
        }
    }
    for (POSITION pos = m_freeLineList.GetTailPosition(); pos;) {
        const CFreeLine* pFreeLine = m_freeLineList.GetPrev(pos);
        if (pFreeLine != pExceptFreeLine && pFreeLine->FindVertex(x, y, nTolerance, pFound) >= 0) {
            return TRUE;
        }
    }
    return FALSE;
}

// Appends to outList without emptying it, so the caller decides whether results add up. Only icons
// lying wholly inside are taken; overlapping the area is not enough. The three methods below work
// alike.
void CTesseraDoc::IconsInRect(int left, int top, int right, int bottom, CIconList& outList) const {
    for (POSITION pos = m_iconList.GetHeadPosition(); pos;) {
        CClassIcon* pIcon = m_iconList.GetNext(pos);
        if (Inside(pIcon->GetRect(), left, top, right, bottom)) {
            outList.AddTail(pIcon);
        }
    }
}

void CTesseraDoc::CommentsInRect(int left, int top, int right, int bottom,
                                 CCommentList& outList) const {
    for (POSITION pos = m_commentList.GetHeadPosition(); pos;) {
        CComment* pComment = m_commentList.GetNext(pos);
        if (Inside(pComment->GetRect(), left, top, right, bottom)) {
            outList.AddTail(pComment);
        }
    }
}

void CTesseraDoc::LinksInRect(int left, int top, int right, int bottom, CLinkList& outList) const {
    for (POSITION pos = m_linkList.GetHeadPosition(); pos;) {
        CLinkLine* pLink = m_linkList.GetNext(pos);
        if (Inside(pLink->GetBounds(), left, top, right, bottom)) {
            outList.AddTail(pLink);
        }
    }
}

void CTesseraDoc::FreeLinesInRect(int left, int top, int right, int bottom,
                                  CFreeLineList& outList) const {
    for (POSITION pos = m_freeLineList.GetHeadPosition(); pos;) {
        CFreeLine* pFreeLine = m_freeLineList.GetNext(pos);
        if (Inside(pFreeLine->GetBounds(), left, top, right, bottom)) {
            outList.AddTail(pFreeLine);
        }
    }
}

// Covers the elements of the given lists, which need not be the document's; a null list is
// skipped. It uses their plain rectangles without spilled texts or symbols, unlike
// GetContentBounds. With nothing to cover, all four values are -1.
CRect CTesseraDoc::GetBoundingRect(const CIconList* pIcons, const CCommentList* pComments,
                                   const CLinkList* pLinks, const CFreeLineList* pFreeLines) const {
    CRect rcAll(-1, -1, -1, -1);
    if (pIcons) {
        for (POSITION pos = pIcons->GetHeadPosition(); pos;) {
            Fold(rcAll, pIcons->GetNext(pos)->GetRect());
        }
    }
    if (pComments) {
        for (POSITION pos = pComments->GetHeadPosition(); pos;) {
            Fold(rcAll, pComments->GetNext(pos)->GetRect());
        }
    }
    if (pLinks) {
        for (POSITION pos = pLinks->GetHeadPosition(); pos;) {
            Fold(rcAll, pLinks->GetNext(pos)->GetBounds());
        }
    }
    if (pFreeLines) {
        for (POSITION pos = pFreeLines->GetHeadPosition(); pos;) {
            Fold(rcAll, pFreeLines->GetNext(pos)->GetBounds());
        }
    }
    return rcAll;
}

CRect CTesseraDoc::GetContentBounds() const {
    // Spilled texts and labels come from the last layout and drawing, so the document should have
    // been drawn, for instance on a surface that paints nothing, before this is asked.
    CBox box;
    for (POSITION pos = m_iconList.GetHeadPosition(); pos;) {
        // Some outlines (a note's folded corner) are lines that cover their last pixel, on the
        // rectangle's right and bottom edges.
        CBox icon = IconPaintBounds(*m_iconList.GetNext(pos));
        icon.right += 1;
        icon.bottom += 1;
        box.Add(icon);
    }
    for (POSITION pos = m_linkList.GetHeadPosition(); pos;) {
        const CLinkLine* pLink = m_linkList.GetNext(pos);
        // Only the path counts here, as the icons at its ends have been added above. For a link
        // without a path the box stays unset, and widening it below does no harm.
        CBox line = PathBounds(pLink->m_pPath);
        // End symbols and the end texts beside them.
        const long long nOut =
            std::max({pLink->m_endA.m_sizeText.cx, pLink->m_endA.m_sizeText.cy,
                      pLink->m_endB.m_sizeText.cx, pLink->m_endB.m_sizeText.cy, 16});
        box.Add(line.Widen(nOut, nOut));
        box.Add(LabelBounds(*pLink));
    }
    for (POSITION pos = m_commentList.GetHeadPosition(); pos;) {
        box.Add(RectBounds(m_commentList.GetNext(pos)->GetRect()));
    }
    for (POSITION pos = m_freeLineList.GetHeadPosition(); pos;) {
        box.Add(PathBounds(m_freeLineList.GetNext(pos)->m_pPath));
    }
    if (!box.bSet) {
        return CRect(-1, -1, -1, -1);
    }
    auto clamp = [](long long n) {
        // Half the integer range leaves callers room to calculate: the widest result, 1073741823 -
        // (-1073741824), is 2147483647 and just fits, and a margin can still be added to an edge.
        return static_cast<int>(std::clamp<long long>(n, INT_MIN / 2, INT_MAX / 2));
    };
    return CRect(clamp(box.left), clamp(box.top), clamp(box.right), clamp(box.bottom));
}

CClassIcon* CTesseraDoc::NextIcon(const CClassIcon* pIcon) const {
    // The cast only satisfies Find, which compares the pointer; the icon is not changed. A null or
    // foreign icon gives null.
    POSITION pos = pIcon ? m_iconList.Find(const_cast<CClassIcon*>(pIcon)) : nullptr;
    if (!pos) {
        return nullptr;
    }
    // Called to move pos on; the returned icon is the given one. After the last icon pos is null
    // and the search wraps to the head, so a lone icon is its own successor.
    m_iconList.GetNext(pos);
    return pos ? m_iconList.GetAt(pos) : m_iconList.GetHead();
}

// ---- Drawing ------------------------------------------------------------------------------

void CTesseraDoc::DrawAll(CDC* pDC) {
    // Icons are laid out before the links that hang on them, and each link learns whether labels
    // are wanted before its own layout. An exception ends the layout, but the drawing below stands
    // outside the guard and still runs.
    GuardedCall([&] {
        for (POSITION pos = m_iconList.GetHeadPosition(); pos;) {
            m_iconList.GetNext(pos)->CalcLayout(pDC);
        }
        for (POSITION pos = m_commentList.GetHeadPosition(); pos;) {
            m_commentList.GetNext(pos)->CalcLayout(pDC);
        }
        for (POSITION pos = m_linkList.GetHeadPosition(); pos;) {
            CLinkLine* pLink = m_linkList.GetNext(pos);
            pLink->SetEndLabels(m_bEndLabels);
            pLink->CalcLayout(pDC);
        }
    });

    DrawVisible(pDC, true);
}

void CTesseraDoc::DrawShown(CDC* pDC) {
    // Needs an earlier layout. Links outside the surface are neither painted nor attached, so
    // their data may lag behind moved icons until DrawAll or DrawLaidOut runs.
    DrawVisible(pDC, false);
}

void CTesseraDoc::DrawLaidOut(CDC* pDC) {
    // Skips the layout but attaches all links, for a document whose layout still holds and whose
    // link data must be up to date everywhere.
    DrawVisible(pDC, true);
}

void CTesseraDoc::DrawVisible(CDC* pDC, bool bAttachAll) {
    // Painting what lies wholly outside the surface is skipped; links still attach to their
    // icons everywhere, on a surface that paints nothing, because that changes their data.
    const CVisibleArea visible(pDC);
    std::unique_ptr<CDC> pNoPaint;
    // A failing element ends its pass; the next pass still runs. Comments are guarded too:
    // an exception must not leave a paint handler.
    GuardedCall([&] {
        // The passes fix what covers what: links are painted over icons, comments over links, and
        // free lines over everything.
        for (POSITION pos = m_iconList.GetHeadPosition(); pos;) {
            CClassIcon* pIcon = m_iconList.GetNext(pos);
            if (visible.Shows(IconPaintBounds(*pIcon))) {
                pIcon->Draw(pDC);
            }
        }
    });
    GuardedCall([&] {
        for (POSITION pos = m_linkList.GetHeadPosition(); pos;) {
            CLinkLine* pLink = m_linkList.GetNext(pos);
            if (visible.Shows(LinkPaintBounds(*pLink))) {
                pLink->Draw(pDC);
                continue;
            }
            if (!bAttachAll) {
                continue;
            }
            // Made for the first link outside the area and then shared by the rest, so a drawing
            // where all links show does not need it.
            if (!pNoPaint) {
                pNoPaint = std::make_unique<CDC>(nullptr);
            }
            pLink->Draw(pNoPaint.get());
            // A label may lie farther from its line than the bounds reach; it is placed now.
            if (visible.Shows(LabelBounds(*pLink))) {
                // The first Draw painted nothing, so a link whose label turns out to reach the
                // area is drawn again, this time on the real surface.
                pLink->Draw(pDC);
            }
        }
    });
    GuardedCall([&] {
        for (POSITION pos = m_commentList.GetHeadPosition(); pos;) {
            CComment* pComment = m_commentList.GetNext(pos);
            if (visible.Shows(RectBounds(pComment->GetRect()))) {
                pComment->Draw(pDC);
            }
        }
    });
    GuardedCall([&] {
        for (POSITION pos = m_freeLineList.GetHeadPosition(); pos;) {
            CFreeLine* pFreeLine = m_freeLineList.GetNext(pos);
            if (visible.Shows(PathBounds(pFreeLine->m_pPath))) {
                pFreeLine->Draw(pDC);
            }
        }
    });
}

// ---- Views, history and life cycle --------------------------------------------------------

void CTesseraDoc::ResetViews() {
    for (POSITION pos = GetFirstViewPosition(); pos;) {
        // The document may have views of other kinds; these are passed over here but still take
        // part in the update below, where null means that no view is left out.
        if (auto* pView = dynamic_cast<CTesseraViewBase*>(GetNextView(pos))) {
            pView->ResetToSelection();
        }
    }
    UpdateAllViews(nullptr);
}

void CTesseraDoc::Undo() {
    GuardedCall([this] { m_history.Undo(); });
    // Restoring a snapshot destroys every element and reads new ones, so pointers held by the
    // views no longer hold. The reset therefore stands outside the guard and runs even when Undo
    // throws. Redo follows the same order.
    ResetViews();
    // This path does not go through SetModifiedFlag in this class, so the journal is told directly
    // that the contents changed.
    if (m_pRecoveryJournal) {
        m_pRecoveryJournal->Changed(this);
    }
}

void CTesseraDoc::Redo() {
    GuardedCall([this] { m_history.Redo(); });
    ResetViews();
    if (m_pRecoveryJournal) {
        m_pRecoveryJournal->Changed(this);
    }
}

void CTesseraDoc::SelectAll() {
    for (POSITION pos = GetFirstViewPosition(); pos;) {
        if (auto* pView = dynamic_cast<CTesseraViewBase*>(GetNextView(pos))) {
            pView->SelectElements(m_iconList, m_linkList, m_commentList, m_freeLineList);
        }
    }
    UpdateAllViews(nullptr);
}

// Empties the lists but leaves the history, canvas size and modified flag alone, which lets
// RestoreSnapshot use it in the middle of an undo. Views are not told, so callers have to see to
// that.
void CTesseraDoc::DeleteAllElements() {
    DestroyAll(m_iconList);
    DestroyAll(m_linkList);
    DestroyAll(m_commentList);
    DestroyAll(m_freeLineList);
}

CTesseraViewBase* CTesseraDoc::GetFirstTesseraView() const {
    for (POSITION pos = GetFirstViewPosition(); pos;) {
        if (auto* pView = dynamic_cast<CTesseraViewBase*>(GetNextView(pos))) {
            return pView;
        }
    }
    return nullptr;
}

CMemFile CTesseraDoc::TakeSnapshot() {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    // Set before the lists are written or read, so that the elements can reach their document
    // through the archive.
    ar.m_pDocument = this;
    // The canvas size is not part of a snapshot, so Undo and Redo leave it as it is.
    CElementLists::SerializeLists(ar, m_iconList, m_linkList, m_commentList, m_freeLineList);
    // The archive buffers what it writes; closing it puts the rest into the file, which would be
    // incomplete if returned earlier.
    ar.Close();
    return file;
}

void CTesseraDoc::RestoreSnapshot(CMemFile& file) {
    // DeleteContents would not do here: it also clears the history, which is calling this method.
    DeleteAllElements();
    // Writing or an earlier reading left the position at the end; going back lets the same
    // snapshot be restored more than once.
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    ar.m_pDocument = this;
    CElementLists::SerializeLists(ar, m_iconList, m_linkList, m_commentList, m_freeLineList);
    ar.Close();
}

void CTesseraDoc::WriteDocument(CMemFile* pFile) {
    CArchive ar(pFile, CArchive::store);
    ar.m_pDocument = this;
    // Goes through Serialize, so unlike a snapshot the result includes the canvas size and matches
    // what a document file holds.
    Serialize(ar);
    ar.Close();
}

void CTesseraDoc::ReadDocument(CMemFile* pFile) {
    // The old elements and history go before reading starts, so a failed read does not bring the
    // previous contents back.
    DeleteContents();
    CArchive ar(pFile, CArchive::load);
    ar.m_pDocument = this;
    Serialize(ar);
    ar.Close();
    // Comes last: only a document read to the end counts as unmodified. An exception above leaves
    // this method before the flag is cleared.
    SetModifiedFlag(FALSE);
}

void CTesseraDoc::DeleteContents() {
    DeleteAllElements();
    // The steps describe the contents just destroyed; kept, an Undo would bring the old elements
    // into the next document.
    m_history.Clear();
    CDocument::DeleteContents();
}

BOOL CTesseraDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument()) {
        return FALSE;
    }
    // Read after the base class has started the new document, so each new document begins with the
    // limits and canvas size last saved by the Settings command.
    m_history.m_bFiniteUndo = ReadUndoFinite(m_strIniPath);
    m_history.m_nMaxUndo = ReadUndoMax(m_strIniPath);
    m_sizeCanvas = ReadDefaultCanvasSize(m_strIniPath);
    return TRUE;
}

void CTesseraDoc::LoadElements(CSize sizeCanvas, CElementLists& lists) {
    m_sizeCanvas = sizeCanvas;
    // The elements are added behind those already present; nothing is replaced. This is no history
    // step and does not set the modified flag.
    m_iconList.AddTail(lists.m_icons);
    m_linkList.AddTail(lists.m_links);
    m_commentList.AddTail(lists.m_comments);
    m_freeLineList.AddTail(lists.m_freeLines);
    // AddTail copied only the pointers, so the given lists are emptied, without destroying the
    // elements, to leave the document as their one owner.
    lists.m_icons.RemoveAll();
    lists.m_links.RemoveAll();
    lists.m_comments.RemoveAll();
    lists.m_freeLines.RemoveAll();
}

void CTesseraDoc::GrowCanvasToContent(int nMargin) {
    const CRect rcBounds = GetContentBounds();
    // An empty document gives -1 here, as does content lying wholly left of the canvas in effect,
    // and the canvas keeps its size.
    if (rcBounds.right >= 0) {
        // The canvas only grows: 800 by 600 with content reaching 900 and 500 and a margin of 20
        // becomes 920 by 600.
        m_sizeCanvas.cx = std::max<int>(m_sizeCanvas.cx, rcBounds.right + nMargin);
        m_sizeCanvas.cy = std::max<int>(m_sizeCanvas.cy, rcBounds.bottom + nMargin);
    }
}

void CTesseraDoc::TakeDrawingSettings(const CTesseraDoc& doc) {
    // Copies what affects how a drawing looks, but no elements and no settings path, and writes
    // nothing to the settings file.
    m_sizeCanvas = doc.m_sizeCanvas;
    m_nFontSize = doc.m_nFontSize;
    m_strFontName = doc.m_strFontName;
    m_bEndLabels = doc.m_bEndLabels;
}

void CTesseraDoc::UseDefaultFont() {
    // Applies to this document only; the font stored in the settings file stays.
    m_nFontSize = DEFAULT_FONT_TENTHS;
    m_strFontName = DEFAULT_FONT_FACE;
}

const CRect& CTesseraDoc::GetDialogRect(IconDialogPlace nPlace) const {
    switch (nPlace) {
    case ICON_PLACE_CLASS:
        return m_rcDlgClass;
    case ICON_PLACE_PACKAGE:
        return m_rcDlgPackage;
    case ICON_PLACE_USECASE:
        return m_rcDlgUseCase;
    case ICON_PLACE_NOTE:
        return m_rcDlgNote;
    case ICON_PLACE_OBJECT:
        return m_rcDlgObject;
    }
    // A value outside the cases gets the class dialog's place, so the caller receives a valid
    // reference in any event. SetDialogRect, by contrast, stores nothing for such a value.
    return m_rcDlgClass;
}

void CTesseraDoc::SetDialogRect(IconDialogPlace nPlace, const CRect& rc) {
    switch (nPlace) {
    case ICON_PLACE_CLASS:
        m_rcDlgClass = rc;
        return;
    case ICON_PLACE_PACKAGE:
        m_rcDlgPackage = rc;
        return;
    case ICON_PLACE_USECASE:
        m_rcDlgUseCase = rc;
        return;
    case ICON_PLACE_NOTE:
        m_rcDlgNote = rc;
        return;
    case ICON_PLACE_OBJECT:
        m_rcDlgObject = rc;
        return;
    }
}

void CTesseraDoc::SetModifiedFlag(BOOL bModified) {
    // The flag is set before the journal is told, since Changed acts on it: a modified document
    // gets its journal written, an unmodified one loses it.
    CDocument::SetModifiedFlag(bModified);
    if (m_pRecoveryJournal) {
        m_pRecoveryJournal->Changed(this);
    }
}

BOOL CTesseraDoc::OnSaveDocument(const QString& strPathName) {
    // When the base class reports failure the listener is not called, so it hears only of files
    // that were written.
    if (!CDocument::OnSaveDocument(strPathName)) {
        return FALSE;
    }
    if (m_pSaveListener) {
        // The file is written: nothing the listener meets may turn the save into a failure.
        try {
            m_pSaveListener->DocumentSaved(*this, strPathName);
        } catch (...) {
            ReportCurrentException();
        }
    }
    return TRUE;
}

IStagedSaveLog* CTesseraDoc::GetStagedSaveLog() {
    // The journal also keeps note of staged copies made while saving; without a journal this is
    // null and no note is kept.
    return m_pRecoveryJournal;
}

void CTesseraDoc::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // The canvas size comes first, then the four lists, and loading below reads them in the
        // same order. Changing either side alone, or the order of both, makes existing files
        // unreadable.
        ar << m_sizeCanvas;
        CElementLists::SerializeLists(ar, m_iconList, m_linkList, m_commentList, m_freeLineList);
        return;
    }
    // The canvas is taken only once the whole file has been read.
    CSize sizeCanvas;
    ar >> sizeCanvas;
    CElementLists::SerializeLists(ar, m_iconList, m_linkList, m_commentList, m_freeLineList);
    m_sizeCanvas = sizeCanvas;
}
