#include "DocumentTestSupport.h"

#include "document/DocumentDump.h"
#include "elements/CClassIcon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

struct SpacingCase {
    const char* pszName;
    // Left, top, width, height of each icon, in selection order.
    std::vector<CRect> boxes;
    BOOL bHorizontal;
    // Where each icon's left (or top) edge ends up, in the same order.
    std::vector<int> starts;
};

// Icons are placed by their rectangles directly: no layout runs, so the sizes stay as given.
TEST(SpaceEvenlyTest, KeepsTheOutermostAndEqualisesTheGaps) {
    const SpacingCase cases[] = {
        {"three", {{0, 0, 50, 30}, {60, 0, 110, 30}, {300, 0, 350, 30}}, TRUE, {0, 150, 300}},
        // Mixed widths: gaps of (400 - 40 - 100 - 20) / 3 = 80 each.
        {"mixed sizes",
         {{0, 0, 40, 30}, {100, 50, 200, 80}, {150, 0, 170, 30}, {400, 0, 460, 30}},
         TRUE,
         {0, 120, 300, 400}},
        // The selection order does not matter, only the positions.
        {"unsorted", {{300, 0, 350, 30}, {0, 0, 50, 30}, {10, 0, 60, 30}}, TRUE, {300, 0, 150}},
        // Equal positions keep their selection order; the rounding goes to the later gaps.
        {"equal starts",
         {{0, 0, 10, 10}, {0, 0, 10, 10}, {0, 0, 10, 10}, {100, 0, 110, 10}},
         TRUE,
         {0, 33, 66, 100}},
        // Boxes wider than the room overlap evenly.
        {"overlapping", {{0, 0, 100, 10}, {20, 0, 120, 10}, {50, 0, 150, 10}}, TRUE, {0, 25, 50}},
        {"down", {{0, 0, 10, 20}, {0, 30, 10, 40}, {0, 100, 10, 120}}, FALSE, {0, 55, 100}},
    };
    for (const SpacingCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        QTemporaryDir dir;
        CTestDoc doc(dir.filePath("tessera.ini"));
        CIconList icons;
        for (const CRect& rc : c.boxes) {
            CClassIcon* pIcon = doc.AddIcon("c", 0, 0, ICON_CLASS, TRUE);
            pIcon->m_rect = rc;
            icons.AddTail(pIcon);
        }
        // A step that records the rectangles as they now are, for Undo to return to.
        doc.MoveElements(0, 0, icons, CLinkList(), CCommentList(), CFreeLineList());
        const QByteArray before = DumpDocument(doc);
        const int nSteps = doc.GetHistory().GetCount();
        doc.SpaceEvenly(c.bHorizontal, icons);
        std::vector<int> starts;
        for (POSITION pos = icons.GetHeadPosition(); pos;) {
            const CRect rc = icons.GetNext(pos)->GetRect();
            starts.push_back(c.bHorizontal ? rc.left : rc.top);
        }
        EXPECT_EQ(starts, c.starts);
        // Only along the one axis, sizes kept.
        POSITION pos = icons.GetHeadPosition();
        for (const CRect& rc : c.boxes) {
            const CRect now = icons.GetNext(pos)->GetRect();
            EXPECT_EQ(now.Size(), rc.Size());
            EXPECT_EQ(c.bHorizontal ? now.top : now.left, c.bHorizontal ? rc.top : rc.left);
        }
        EXPECT_EQ(doc.GetHistory().GetCount(), nSteps + 1);
        doc.Undo();
        EXPECT_EQ(DumpDocument(doc), before);
    }
}

TEST(SpaceEvenlyTest, FewerThanThreeIconsChangeNothing) {
    QTemporaryDir dir;
    CTestDoc doc(dir.filePath("tessera.ini"));
    CIconList icons;
    icons.AddTail(doc.AddIcon("a", 100, 100, ICON_CLASS, TRUE));
    icons.AddTail(doc.AddIcon("b", 300, 100, ICON_CLASS, TRUE));
    // The same icon twice is still two icons.
    icons.AddTail(icons.GetHead());
    const int nSteps = doc.GetHistory().GetCount();
    const QByteArray before = DumpDocument(doc);
    doc.SpaceEvenly(TRUE, icons);
    EXPECT_EQ(doc.GetHistory().GetCount(), nSteps);
    EXPECT_EQ(DumpDocument(doc), before);
}

} // namespace
