/*
 * Builds a tangle of overlapping classes in a document, runs the arrange command through the view
 * and checks the icon rectangles and a dump of the document. The direction question is answered by
 * a hook on the view instead of a dialog, so it has to be set before the command runs. Dumps taken
 * before and after show whether undo or a cancelled question left the document as it was.
 */
#include "ViewTestSupport.h"

#include "document/DocumentDump.h"
#include "elements/CClassIcon.h"
#include "links/CLinkLine.h"
#include "links/EndKinds.h"
#include "resources/Resource.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The comparisons are strict, so rectangles that merely share an edge don't overlap: 0 to 10 and
// 10 to 20 are apart.
bool Overlap(const CRect& a, const CRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

class ArrangeTest : public ViewTest {
protected:
    // Thirty classes scattered on top of each other, a hierarchy and some associations.
    std::vector<CClassIcon*> Scatter() {
        std::vector<CClassIcon*> icons;
        for (int i = 0; i < 30; ++i) {
            CClassIcon* p =
                m_pDoc->AddIcon(CString("Class") + CString(std::to_string(i)), 100 + (i * 37) % 200,
                                100 + (i * 53) % 150, ICON_CLASS, TRUE);
            p->m_strAttributes = "-field: int";
            icons.push_back(p);
        }
        CList<CPoint> none;
        // Every class but the first hangs from class (i - 1) / 3, so 1, 2 and 3 belong to 0, and
        // 29 belongs to 9. Each fourth link is an association, which leaves 1, 2 and 3 as true
        // children of 0.
        for (int i = 1; i < 30; ++i) {
            // The end pressed first gets the symbol: the parent.
            m_pDoc->AddLink(icons[static_cast<std::size_t>((i - 1) / 3)],
                            icons[static_cast<std::size_t>(i)], none,
                            i % 4 == 0 ? END_ASSOCIATION : END_GENERALIZATION, LINE_SOLID);
        }
        Screen(); // the view lays them out once
        return icons;
    }
    void Answer(bool bLeftToRight) {
        // The flag is captured by value because the hook runs after this function has returned.
        // Returning true means the question was answered, false that it was cancelled.
        m_pView->m_pfnAskArrangeDirection = [bLeftToRight](bool* pb) {
            *pb = bLeftToRight;
            return true;
        };
    }
};

TEST_F(ArrangeTest, AllIconsWithoutOverlapParentsAboveAndOneUndoRestoresExactly) {
    const std::vector<CClassIcon*> icons = Scatter();
    const QByteArray before = DumpDocument(*m_pDoc);
    Answer(false);
    Command(ID_ARRANGE);
    Screen();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        for (std::size_t j = i + 1; j < icons.size(); ++j) {
            EXPECT_FALSE(Overlap(icons[i]->m_rect, icons[j]->m_rect)) << i << " " << j;
        }
    }
    for (POSITION pos = m_pDoc->GetLinkList().GetHeadPosition(); pos;) {
        const CLinkLine* pLink = m_pDoc->GetLinkList().GetNext(pos);
        // Either end may carry the generalization symbol. When neither does, this falls to the
        // second end, and the kind check below skips the link.
        const CLinkEnd& parent =
            pLink->m_endA.m_nKind == END_GENERALIZATION ? pLink->m_endA : pLink->m_endB;
        const CLinkEnd& child = &parent == &pLink->m_endA ? pLink->m_endB : pLink->m_endA;
        if (parent.m_nKind == END_GENERALIZATION) {
            EXPECT_LE(parent.m_pIcon->m_rect.bottom, child.m_pIcon->m_rect.top);
        }
    }
    EXPECT_TRUE(m_pDoc->IsModified());
    m_pDoc->Undo();
    Screen();
    EXPECT_EQ(DumpDocument(*m_pDoc).toStdString(), before.toStdString());
}

TEST_F(ArrangeTest, OnlyTheSelectionMovesAndTheDirectionCanBeCancelled) {
    const std::vector<CClassIcon*> icons = Scatter();
    // Class 29 is outside the selection of 0 to 4, so its rectangle must survive the arrangement
    // untouched.
    const CRect rcStill = icons[29]->m_rect;
    CIconList selected;
    for (int i = 0; i < 5; ++i) {
        selected.AddTail(icons[static_cast<std::size_t>(i)]);
    }
    m_pView->SelectElements(selected, CLinkList(), CCommentList(), CFreeLineList());
    const QByteArray before = DumpDocument(*m_pDoc);
    m_pView->m_pfnAskArrangeDirection = [](bool*) { return false; };
    Command(ID_ARRANGE);
    EXPECT_EQ(DumpDocument(*m_pDoc), before);
    Answer(true);
    Command(ID_ARRANGE);
    EXPECT_EQ(icons[29]->m_rect, rcStill);
    // Left to right: the parent (0) left of its children (1, 2, 3).
    for (int i : {1, 2, 3}) {
        EXPECT_LE(icons[0]->m_rect.right, icons[static_cast<std::size_t>(i)]->m_rect.left) << i;
    }
}

} // namespace
