/*
 * Drags one icon until one of its edges or centre lines comes within a few pixels of the same line
 * of a fixed icon, and checks that it jumps into line and that a guide shows meanwhile. Pictures
 * taken before, during and after the drag show that the guide appears, survives a full repaint and
 * vanishes on release or Escape. The fixture turns on the guides alone; one test adds the grid to
 * see which of the two wins.
 */
#include "ViewTestSupport.h"

#include "resources/Resource.h"

namespace {

class GuidesTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        m_pView->SetTidyOptions(FALSE, FALSE, TRUE);
    }
    // What a repaint of everything shows now, feedback included.
    QImage Repainted() {
        // Invalidating first forces everything to be redrawn, so a difference from an earlier
        // picture reveals feedback that was left behind or lost.
        m_pView->Invalidate();
        return Screen().copy();
    }
};

// Integer division drops the half, so 151 and 200 give 175; both icons are measured with this same
// rounding.
int CentreOf(int a, int b) {
    return (a + b) / 2;
}

// A vertical guide aligns x positions, so those cases drag sideways with the icons one above the
// other; the others drag up or down with the icons side by side.
struct GuideCase {
    const char* pszName;
    bool bVertical;
    // Which line of the dragged icon, and of the fixed one, it aligns.
    int (*pfnLine)(const CRect&);
};

} // namespace

TEST_F(GuidesTest, EachEdgeAndCentreSnapsToTheSameLineAndClearsWithoutATrace) {
    const GuideCase cases[] = {
        {"left", true, [](const CRect& rc) { return rc.left; }},
        {"right", true, [](const CRect& rc) { return rc.right; }},
        {"centre across", true, [](const CRect& rc) { return CentreOf(rc.left, rc.right); }},
        {"top", false, [](const CRect& rc) { return rc.top; }},
        {"bottom", false, [](const CRect& rc) { return rc.bottom; }},
        {"centre down", false, [](const CRect& rc) { return CentreOf(rc.top, rc.bottom); }},
    };
    for (const GuideCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_pDoc->DeleteAllElements();
        m_pDoc->ResetViews();
        // Sizes differ both ways, so only the line under test comes near.
        CClassIcon* pFixed = AddClass(150, 150, "A");
        CClassIcon* pDragged =
            AddClass(c.bVertical ? 170 : 450, c.bVertical ? 420 : 170, "Bbbbbbbbbbbbbbbb");
        // A temporary icon carries the new properties to the dragged one. The long name makes it
        // wider and the two attribute lines make it taller than the fixed icon.
        CClassIcon edited(CString("Bbbbbbbbbbbbbbbb"), 0, 0, ICON_CLASS, TRUE);
        edited.m_strAttributes = "-a: int\r\n-b: int";
        m_pDoc->SetIconProperties(pDragged, &edited);
        const QImage before = Screen().copy();
        const CRect rcFixed = pFixed->GetRect();
        const CRect rcDragged = pDragged->GetRect();
        const int nOff = c.pfnLine(rcFixed) + 3 - c.pfnLine(rcDragged);
        const QPoint grip(rcDragged.left + 4, rcDragged.top + 4);
        const QPoint to = grip + (c.bVertical ? QPoint(nOff, 0) : QPoint(0, nOff));
        Press(grip);
        Move(grip + QPoint(1, 1));
        Move(to);
        // The guide shows between the two icons, and a repaint of everything shows the same.
        const QImage during = Screen().copy();
        // The picture left by the moves has to be taken before this call, because the full repaint
        // replaces it.
        EXPECT_EQ(Repainted(), during);
        const int nLine = c.pfnLine(rcFixed);
        // The guide runs between the boxes: the fixed icon's border stays as it was.
        const QRect rcKept(rcFixed.left, rcFixed.top, rcFixed.Width() + 1, rcFixed.Height() + 1);
        EXPECT_EQ(during.copy(rcKept), before.copy(rcKept));
        // Picks a pixel of the guide in the gap between the boxes. With a fixed bottom of 200 the
        // y is (200 + 400) / 2 = 300. The 420 and 450 repeat the positions given to AddClass above
        // and must change with them.
        const QPoint ptGuide = c.bVertical ? QPoint(nLine, (rcFixed.bottom + 420 - 20) / 2)
                                           : QPoint((rcFixed.right + 450 - 60) / 2, nLine);
        EXPECT_NE(during.pixel(ptGuide), qRgb(255, 255, 255))
            << ptGuide.x() << "," << ptGuide.y() << " fixed " << rcFixed.left << "," << rcFixed.top
            << "," << rcFixed.right << "," << rcFixed.bottom << " dragged " << rcDragged.left << ","
            << rcDragged.top << "," << rcDragged.right << "," << rcDragged.bottom;
        Release(to);
        const QImage after = Screen().copy();
        // The pointer let go 3 units away, so equality here comes from the snap and not from the
        // drag distance.
        EXPECT_EQ(c.pfnLine(pDragged->GetRect()), nLine);
        EXPECT_EQ(after.pixel(ptGuide), qRgb(255, 255, 255));
        EXPECT_EQ(Repainted(), after);
    }
}

TEST_F(GuidesTest, FarLinesEscapeAndWinOverTheGridWhereTheyApply) {
    m_pView->SetTidyOptions(FALSE, TRUE, TRUE);
    CClassIcon* pFixed = AddClass(153, 150, "A");
    CClassIcon* pDragged = AddClass(300, 420, "Bbbbbbbbbbbbbbbb");
    Screen();
    const CRect rcFixed = pFixed->GetRect();
    const CRect rcDragged = pDragged->GetRect();
    // Left edges 2 apart: the guide, off the grid, wins on x; y goes to the grid.
    const QPoint grip(rcDragged.left + 4, rcDragged.top + 4);
    Drag(grip, grip + QPoint(rcFixed.left + 2 - rcDragged.left, 7));
    Screen();
    EXPECT_EQ(pDragged->GetRect().left, rcFixed.left);
    // The icons' horizontal lines are far apart, so no guide applies on y: each axis picks its own
    // winner.
    EXPECT_EQ(pDragged->GetRect().top % 10, 0);
    // Beyond 5 screen pixels nothing pulls.
    m_pView->SetTidyOptions(FALSE, FALSE, TRUE);
    const CRect rcNow = pDragged->GetRect();
    const QPoint grip2(rcNow.left + 4, rcNow.top + 4);
    // The left edges start aligned, and 9 pixels is past the reach of the guide, so the icon must
    // break away and keep the full offset.
    Drag(grip2, grip2 + QPoint(9, 0));
    Screen();
    EXPECT_EQ(pDragged->GetRect().left, rcFixed.left + 9);
}

TEST_F(GuidesTest, EscapeTakesTheGuideAway) {
    CClassIcon* pFixed = AddClass(150, 150, "A");
    CClassIcon* pDragged = AddClass(170, 420, "Bbbbbbbbbbbbbbbb");
    const QImage before = Screen().copy();
    const CRect rcDragged = pDragged->GetRect();
    const QPoint grip(rcDragged.left + 4, rcDragged.top + 4);
    Press(grip);
    Move(grip + QPoint(1, 1));
    // Stops 2 units short of alignment, so a guide is showing when Escape arrives.
    Move(grip + QPoint(pFixed->GetRect().left + 2 - rcDragged.left, 0));
    Key(Qt::Key_Escape);
    // The release after Escape must not drop the icon; both the picture and its rectangle are as
    // before the press.
    Release(grip);
    EXPECT_EQ(Screen(), before);
    EXPECT_EQ(pDragged->GetRect(), rcDragged);
}
