/*
 * Drives the tools that place icons, texts, relationship lines and free lines with mouse and key
 * events, then checks the document's lists, the selection and the view's current mode. A test
 * chooses a tool by its command, sends presses, moves and releases, and reads the result. A
 * finished tool hands the view back to the selection mode, so a further element needs its command
 * again. Some steps are checked between press and release, because the tools differ in which of
 * the two completes the element.
 */
#include "ViewTestSupport.h"

#include "resources/Resource.h"

namespace {

// One icon command and the state its new icon must have.
struct CIconToolCase {
    UINT nID;
    IconKind nKind;
    const char* pszName;
    // Expected of both the attributes flag and the operations flag.
    BOOL bShow;
};

// Only class, interface and actor start with their attributes and operations shown. The rows with
// an empty name are kinds that are placed unnamed.
const CIconToolCase ICON_TOOLS[] = {
    {ID_ADD_CLASS, ICON_CLASS, "class", TRUE},
    {ID_ADD_INTERFACE, ICON_INTERFACE, "interface", TRUE},
    {ID_ADD_ACTOR, ICON_ACTOR, "actor", TRUE},
    {ID_ADD_INITIAL_STATE, ICON_INITIAL, "", FALSE},
    {ID_ADD_FINAL_STATE, ICON_FINAL, "", FALSE},
    {ID_ADD_STATE, ICON_STATE, "", FALSE},
    {ID_ADD_DECISION, ICON_DECISION, "", FALSE},
    {ID_ADD_SIGNAL_SEND, ICON_SEND, "", FALSE},
    {ID_ADD_SIGNAL_RECEIVE, ICON_RECEIVE, "", FALSE},
    {ID_ADD_FORK_V, ICON_FORK_V, "", FALSE},
    {ID_ADD_FORK_H, ICON_FORK_H, "", FALSE},
    {ID_ADD_NOTE, ICON_NOTE, "note", FALSE},
    {ID_ADD_PACKAGE, ICON_PACKAGE, "package", FALSE},
    {ID_ADD_USECASE, ICON_USECASE, "usecase", FALSE},
    {ID_ADD_OBJECT, ICON_OBJECT, "a", FALSE},
};

} // namespace

class PlacingToolTest : public ViewTest {};

// Goes through the table with one press per command and then clicks elsewhere to show that the
// choice is used up.
TEST_F(PlacingToolTest, EachIconToolPlacesExactlyOneIconOfItsKindPerChoice) {
    for (const CIconToolCase& c : ICON_TOOLS) {
        SCOPED_TRACE(c.nID);
        // Starts each row with no icons, so that a count of 1 and the list's head both refer to
        // the icon just placed.
        m_pDoc->DeleteAllElements();
        Command(c.nID);
        EXPECT_FALSE(m_pView->IsSelectModeCurrent());
        Click(QPoint(200, 150));
        ASSERT_EQ(m_pDoc->GetIconList().GetCount(), 1);
        const CClassIcon* pIcon = m_pDoc->GetIconList().GetHead();
        EXPECT_EQ(pIcon->m_nKind, c.nKind);
        EXPECT_EQ(pIcon->m_strName, CString(c.pszName));
        EXPECT_EQ(pIcon->m_bShowAttributes, c.bShow);
        EXPECT_EQ(pIcon->m_bShowOperations, c.bShow);
        // Only asks that the icon covers the press, which does not depend on the size of its kind.
        EXPECT_TRUE(pIcon->GetRect().PtInRect(CPoint(200, 150)));
        // The tool is done: the next press on empty canvas only starts a rubber band.
        EXPECT_TRUE(m_pView->IsSelectModeCurrent());
        Click(QPoint(600, 500));
        EXPECT_EQ(m_pDoc->GetIconList().GetCount(), 1);
    }
}

// Unlike an icon, which is only required to cover the press, a text has its top left corner
// exactly there.
TEST_F(PlacingToolTest, TextToolPlacesOneTextAtThePress) {
    Command(ID_ADD_TEXT);
    Click(QPoint(300, 200));
    ASSERT_EQ(m_pDoc->GetCommentList().GetCount(), 1);
    const CComment* pComment = m_pDoc->GetCommentList().GetHead();
    EXPECT_EQ(pComment->m_strText, CString("comment"));
    EXPECT_EQ(pComment->GetRect().TopLeft(), CPoint(300, 200));
    Click(QPoint(600, 500));
    EXPECT_EQ(m_pDoc->GetCommentList().GetCount(), 1);
}

// A single press creates the icon, ends the tool, selects the icon and starts moving it, so the
// user can go on dragging without letting go.
TEST_F(PlacingToolTest, PlacingPressSelectsTheNewIconAndDragsItOnWithoutRelease) {
    Command(ID_ADD_CLASS);
    Press(QPoint(200, 150));
    ASSERT_EQ(m_pDoc->GetIconList().GetCount(), 1);
    CClassIcon* pIcon = m_pDoc->GetIconList().GetHead();
    const CRect rcBefore = pIcon->GetRect();
    EXPECT_TRUE(m_pView->IsSelectModeCurrent());
    ASSERT_EQ(Sel().m_icons.GetCount(), 1);
    EXPECT_EQ(Sel().m_icons.GetHead(), pIcon);
    EXPECT_EQ(Sel().m_nState, SEL_MOVE);
    // Taken after the placing, so that the difference at the end counts the drag alone.
    const int nSteps = HistoryCount();

    Move(QPoint(230, 170));
    Move(QPoint(260, 190));
    // Only the outline moves until the release.
    EXPECT_EQ(pIcon->GetRect().TopLeft(), rcBefore.TopLeft());
    Release(QPoint(260, 190));
    // The shift is release minus press, 260 - 200 and 190 - 150. The stop at (230, 170) adds
    // nothing of its own.
    EXPECT_EQ(pIcon->GetRect().TopLeft(), CPoint(rcBefore.left + 60, rcBefore.top + 40));
    // However many moves it had, the drag is one step in the history.
    EXPECT_EQ(HistoryCount(), nSteps + 1);
}

// The press at (195, 145) lies on the text that starts at (190, 140) and also on the new icon. The
// icon is still placed, but the selection goes to the text.
TEST_F(PlacingToolTest, PlacingPressOverATextSelectsTheTextInstead) {
    CComment* pComment = m_pDoc->AddComment(CString("text"), 190, 140);
    Command(ID_ADD_CLASS);
    Press(QPoint(195, 145));
    Release(QPoint(195, 145));
    EXPECT_EQ(m_pDoc->GetIconList().GetCount(), 1);
    ASSERT_EQ(Sel().m_comments.GetCount(), 1);
    EXPECT_EQ(Sel().m_comments.GetHead(), pComment);
    EXPECT_TRUE(Sel().m_icons.IsEmpty());
}

// ---- Relationship-line tool ---------------------------------------------------------------

class LinkToolTest : public ViewTest {
protected:
    // The icons stand 400 apart, which leaves empty canvas between them for the bend points used
    // below.
    void SetUp() override {
        ViewTest::SetUp();
        m_pA = AddClass(100, 100, "A");
        m_pB = AddClass(500, 100, "B");
        Screen(); // lays the icons out
        // Five units inside the top left corner, so a press here hits the icon. The rectangles are
        // read only after the layout above.
        m_ptA = QPoint(m_pA->GetRect().left + 5, m_pA->GetRect().top + 5);
        m_ptB = QPoint(m_pB->GetRect().left + 5, m_pB->GetRect().top + 5);
    }
    CClassIcon* m_pA = nullptr;
    CClassIcon* m_pB = nullptr;
    QPoint m_ptA;
    QPoint m_ptB;
};

// The press alone leaves the tool active; only the release returns to the selection mode, and no
// line is made.
TEST_F(LinkToolTest, PressOnEmptyCanvasEndsTheToolAtTheRelease) {
    Command(ID_ADD_ASSOCIATION);
    Press(QPoint(300, 400));
    EXPECT_FALSE(m_pView->IsSelectModeCurrent());
    Release(QPoint(300, 400));
    EXPECT_TRUE(m_pView->IsSelectModeCurrent());
    EXPECT_TRUE(m_pDoc->GetLinkList().IsEmpty());
}

// The press on A sets the source and the release on B the target. The path has just its two end
// points and no bend.
TEST_F(LinkToolTest, DragFromSourceToTargetDrawsAStraightLine) {
    Command(ID_ADD_ASSOCIATION);
    Drag(m_ptA, m_ptB);
    ASSERT_EQ(m_pDoc->GetLinkList().GetCount(), 1);
    const CLinkLine* pLink = m_pDoc->GetLinkList().GetHead();
    EXPECT_EQ(pLink->m_endA.m_pIcon, m_pA);
    EXPECT_EQ(pLink->m_endB.m_pIcon, m_pB);
    EXPECT_EQ(pLink->m_pPath->m_points.GetCount(), 2);
    EXPECT_TRUE(m_pView->IsSelectModeCurrent());
}

// A click on the source leaves the tool waiting for a target. Press and release at the same spot
// count as one bend, so the path has 3 points, with the bend between the two ends.
TEST_F(LinkToolTest, OneClickOnEmptyCanvasGivesOneBendPoint) {
    Command(ID_ADD_ASSOCIATION);
    Click(m_ptA);
    Click(QPoint(300, 300));
    EXPECT_TRUE(m_pDoc->GetLinkList().IsEmpty());
    Click(m_ptB);
    ASSERT_EQ(m_pDoc->GetLinkList().GetCount(), 1);
    std::vector<CPoint> points = Points(m_pDoc->GetLinkList().GetHead()->m_pPath->m_points);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[1], CPoint(300, 300));
}

TEST_F(LinkToolTest, DragOverEmptyCanvasGivesBendPointsAtPressAndRelease) {
    Command(ID_ADD_ASSOCIATION);
    // Released on empty canvas: the drag's end is the bend point.
    Drag(m_ptA, QPoint(300, 350));
    // The press on B completes the line begun by the drag: source end, (300, 350), target end.
    Press(m_ptB);
    Release(m_ptB);
    ASSERT_EQ(m_pDoc->GetLinkList().GetCount(), 1);
    std::vector<CPoint> points = Points(m_pDoc->GetLinkList().GetHead()->m_pPath->m_points);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[1], CPoint(300, 350));

    // Two drags on empty canvas: press and release positions both count.
    Command(ID_ADD_ASSOCIATION);
    // The first line ended the tool, hence the new command. This path has 4 points, the two ends
    // and the two bends at (250, 400) and (350, 420).
    Click(m_ptA);
    Drag(QPoint(250, 400), QPoint(350, 420));
    Click(m_ptB);
    ASSERT_EQ(m_pDoc->GetLinkList().GetCount(), 2);
    // The newer line is at the tail of the list.
    points = Points(m_pDoc->GetLinkList().GetTail()->m_pPath->m_points);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[1], CPoint(250, 400));
    EXPECT_EQ(points[2], CPoint(350, 420));
}

// The first click on the icon makes it the source, and the second press on it makes it the target
// as well. The line exists before the release, which is why the count is checked between the two.
TEST_F(LinkToolTest, ClickingTheSourceTwiceMakesASelfLinkWithItsLoop) {
    Command(ID_ADD_AGGREGATION);
    Click(m_ptA);
    EXPECT_TRUE(m_pDoc->GetLinkList().IsEmpty());
    Press(m_ptA);
    ASSERT_EQ(m_pDoc->GetLinkList().GetCount(), 1);
    Release(m_ptA);
    const CLinkLine* pLink = m_pDoc->GetLinkList().GetHead();
    EXPECT_EQ(pLink->m_endA.m_pIcon, m_pA);
    EXPECT_EQ(pLink->m_endB.m_pIcon, m_pA);
    // The chosen kind goes to the source end; the other end stays a plain association.
    EXPECT_EQ(pLink->GetKindA(), END_AGGREGATION);
    EXPECT_EQ(pLink->GetKindB(), END_ASSOCIATION);
    // The loop's points lie outside the icon.
    EXPECT_GT(pLink->m_pPath->m_points.GetCount(), 2);
}

TEST_F(LinkToolTest, EachLineCommandSetsTheSourceEndAndStyle) {
    // Dependency and directed association share the same source end and differ only in the line
    // style.
    const struct {
        UINT nID;
        int nKind;
        int nStyle;
    } cases[] = {
        {ID_ADD_ASSOCIATION, END_ASSOCIATION, LINE_SOLID},
        {ID_ADD_DIRECTED_ASSOCIATION, END_DIRECTED, LINE_SOLID},
        {ID_ADD_AGGREGATION, END_AGGREGATION, LINE_SOLID},
        {ID_ADD_COMPOSITION, END_COMPOSITION, LINE_SOLID},
        {ID_ADD_GENERALIZATION, END_GENERALIZATION, LINE_SOLID},
        {ID_ADD_DEPENDENCY, END_DIRECTED, LINE_DOTTED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nID);
        // The lines pile up between the same two icons, so the count is compared with the one
        // before and the new line is taken from the tail.
        const int nBefore = m_pDoc->GetLinkList().GetCount();
        Command(c.nID);
        Drag(m_ptA, m_ptB);
        ASSERT_EQ(m_pDoc->GetLinkList().GetCount(), nBefore + 1);
        const CLinkLine* pLink = m_pDoc->GetLinkList().GetTail();
        EXPECT_EQ(pLink->GetKindA(), c.nKind);
        EXPECT_EQ(pLink->GetKindB(), END_ASSOCIATION);
        EXPECT_EQ(pLink->m_nLineStyle, c.nStyle);
    }
}

TEST_F(LinkToolTest, RubberBandIsErasedByTheNextMove) {
    Command(ID_ADD_ASSOCIATION);
    Click(m_ptA);
    // A deep copy, so that later drawing cannot change the picture kept for comparison.
    const QImage before = Screen().copy();
    Move(QPoint(300, 400));
    Move(QPoint(320, 450));
    const QImage during = m_pView->GetScreen().copy();
    // Shows that a band was drawn at all; otherwise the comparison after the last move would prove
    // nothing.
    EXPECT_NE(during, before);
    // Back to where it started: the band runs from the centre to the pointer.
    Move(QPoint(m_pA->GetCenter().x, m_pA->GetCenter().y));
    EXPECT_EQ(m_pView->GetScreen(), before);
    // Escape gives up the tool although a source has already been chosen.
    Key(Qt::Key_Escape);
    EXPECT_TRUE(m_pView->IsSelectModeCurrent());
}

// ---- Free-line tool -----------------------------------------------------------------------

TEST_F(PlacingToolTest, FreeLineCollectsClicksAndEndsWithADoubleClick) {
    // Each click adds a point, and the double click adds its own position as the last one and ends
    // the tool. This command puts an arrow at the end only.
    Command(ID_ADD_FREELINE_ARROW);
    Click(QPoint(100, 100));
    Click(QPoint(200, 120));
    DoubleClick(QPoint(300, 300));
    ASSERT_EQ(m_pDoc->GetFreeLineList().GetCount(), 1);
    const CFreeLine* pLine = m_pDoc->GetFreeLineList().GetHead();
    EXPECT_EQ(pLine->m_bArrowStart, FALSE);
    EXPECT_EQ(pLine->m_bArrowEnd, TRUE);
    EXPECT_EQ(Points(pLine->m_pPath->m_points),
              (std::vector<CPoint>{{100, 100}, {200, 120}, {300, 300}}));
    // The double click's press went on to the selection tool, which found the new line.
    EXPECT_TRUE(m_pView->IsSelectModeCurrent());
    ASSERT_EQ(Sel().m_freeLines.GetCount(), 1);
    EXPECT_EQ(Sel().m_freeLines.GetHead(), pLine);
}

// With no earlier click the double click leaves a single point, too few for a line, yet the tool
// still ends.
TEST_F(PlacingToolTest, FreeLineDoubleClickOnItsOnlyPointCreatesNothing) {
    Command(ID_ADD_FREELINE);
    DoubleClick(QPoint(100, 100));
    EXPECT_TRUE(m_pDoc->GetFreeLineList().IsEmpty());
    EXPECT_TRUE(m_pView->IsSelectModeCurrent());
}

TEST_F(PlacingToolTest, FreeLineTakesTheSameSpotOnce) {
    Command(ID_ADD_FREELINE);
    Click(QPoint(100, 100));
    Click(QPoint(100, 100));
    // The second click on the same spot added nothing.
    EXPECT_EQ(m_pView->m_addFreeLineMode.m_points.GetCount(), 1);
    Click(QPoint(150, 100));
    // While the tool is active the delete command finishes the line instead of deleting something.
    Command(ID_DELETE);
    ASSERT_EQ(m_pDoc->GetFreeLineList().GetCount(), 1);
    EXPECT_EQ(Points(m_pDoc->GetFreeLineList().GetHead()->m_pPath->m_points),
              (std::vector<CPoint>{{100, 100}, {150, 100}}));
    const CFreeLine* pLine = m_pDoc->GetFreeLineList().GetHead();
    // The plain command gives no arrow at either end.
    EXPECT_EQ(pLine->m_bArrowStart, FALSE);
    EXPECT_EQ(pLine->m_bArrowEnd, FALSE);
}

TEST_F(PlacingToolTest, DeleteCommandFinishesAFreeLineOrKeepsTheToolWhenTooShort) {
    Command(ID_ADD_FREELINE_ARROW);
    Click(QPoint(100, 100));
    Command(ID_DELETE);
    // One point makes no line, and the command ignores that the tool would end.
    EXPECT_TRUE(m_pDoc->GetFreeLineList().IsEmpty());
    EXPECT_EQ(m_pView->m_pMode, &m_pView->m_addFreeLineMode);

    // The first point was kept, so this second one is enough for the same command to make a line
    // and end the tool.
    Click(QPoint(200, 200));
    Command(ID_DELETE);
    ASSERT_EQ(m_pDoc->GetFreeLineList().GetCount(), 1);
    EXPECT_TRUE(m_pView->IsSelectModeCurrent());
}

// Tab leaves the tool active with its points, while Space turns the two points into a line and
// returns to the selection mode.
TEST_F(PlacingToolTest, AnyKeyButTabAndEscapeFinishesAFreeLine) {
    Command(ID_ADD_FREELINE);
    Click(QPoint(100, 100));
    Click(QPoint(200, 100));
    Key(Qt::Key_Tab);
    EXPECT_EQ(m_pView->m_pMode, &m_pView->m_addFreeLineMode);
    Key(Qt::Key_Space);
    EXPECT_EQ(m_pDoc->GetFreeLineList().GetCount(), 1);
    EXPECT_TRUE(m_pView->IsSelectModeCurrent());
}
