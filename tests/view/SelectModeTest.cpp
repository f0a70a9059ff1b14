/*
 * Sends mouse, key and menu input to a view whose select tool is current, then checks the
 * selection lists, the tool's state, the elements' geometry, the history count and the screen
 * pixels. The fixture puts two icons on the canvas and paints once, because press points are
 * worked out from the icons' laid-out rectangles. Drags are checked in two phases: while the
 * button is down only feedback changes, and the release changes the document in one history step.
 * Selection lists are compared in order, so the order in which elements were added to them counts.
 */
#include "ViewTestSupport.h"

#include "resources/Resource.h"

namespace {

// Needs a rectangle that is already laid out; the point is four pixels right of and below its top
// left corner.
QPoint Inside(const CRect& rc) {
    return QPoint(rc.left + 4, rc.top + 4);
}

} // namespace

class SelectTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        m_pA = AddClass(100, 100, "A");
        m_pB = AddClass(300, 100, "B");
        Screen(); // lays the icons out
    }
    // Worked out anew on each call, so after a drag it gives the icon's new place, not the old
    // one.
    QPoint AtA() const { return Inside(m_pA->GetRect()); }
    QPoint AtB() const { return Inside(m_pB->GetRect()); }
    // Keeps the order of the tool's list, so a comparison with the result also checks who was
    // selected first.
    std::vector<CClassIcon*> SelectedIcons() {
        std::vector<CClassIcon*> v;
        for (POSITION pos = Sel().m_icons.GetHeadPosition(); pos;) {
            v.push_back(Sel().m_icons.GetNext(pos));
        }
        return v;
    }

    CClassIcon* m_pA = nullptr;
    CClassIcon* m_pB = nullptr;
};

TEST_F(SelectTest, PlainShiftAndCtrlPresses) {
    using Icons = std::vector<CClassIcon*>;
    Click(AtA());
    EXPECT_EQ(SelectedIcons(), (Icons{m_pA}));
    Click(AtB(), Qt::ShiftModifier);
    EXPECT_EQ(SelectedIcons(), (Icons{m_pA, m_pB}));
    // A plain press on a selected element keeps the whole selection.
    Click(AtA());
    EXPECT_EQ(SelectedIcons(), (Icons{m_pA, m_pB}));
    // Ctrl toggles and starts no drag; with Shift it still toggles.
    Press(AtA(), Qt::ControlModifier);
    // Checked between press and release, where a drag would already show in the state.
    EXPECT_EQ(Sel().m_nState, SEL_IDLE);
    Release(AtA(), Qt::ControlModifier);
    EXPECT_EQ(SelectedIcons(), (Icons{m_pB}));
    Click(AtA(), Qt::ControlModifier | Qt::ShiftModifier);
    // A was toggled out and comes back at the tail, hence B before A.
    EXPECT_EQ(SelectedIcons(), (Icons{m_pB, m_pA}));
    // A plain press on an unselected element selects it alone.
    Click(AtB(), Qt::ControlModifier);
    // The Ctrl click above took B out and left A, so this press does land on an unselected
    // element.
    Click(AtB());
    EXPECT_EQ(SelectedIcons(), (Icons{m_pB}));
    // Empty canvas empties the selection.
    Click(QPoint(600, 500));
    EXPECT_FALSE(Sel().HasSelection());
    // The press on empty canvas starts a band, and the state stays SEL_BAND after the release.
    EXPECT_EQ(Sel().m_nState, SEL_BAND);
}

TEST_F(SelectTest, CtrlPressDragsNothing) {
    // A is selected first, so there is something that a wrongly started drag could move.
    Click(AtA());
    const CRect rcA = m_pA->GetRect();
    const int nSteps = HistoryCount();
    Press(AtB(), Qt::ControlModifier);
    Move(AtB() + QPoint(50, 50));
    Release(AtB() + QPoint(50, 50));
    EXPECT_EQ(m_pA->GetRect(), rcA);
    EXPECT_EQ(HistoryCount(), nSteps);
}

TEST_F(SelectTest, DraggingOneOfSeveralSelectedMovesThemAllInOneStep) {
    Click(AtA());
    Click(AtB(), Qt::ShiftModifier);
    const CRect rcA = m_pA->GetRect();
    const CRect rcB = m_pB->GetRect();
    // A deep copy, so painting done during the drag cannot change the picture it is compared with.
    const QImage before = Screen().copy();
    const int nSteps = HistoryCount();

    // B's rectangle does not change until the release, so AtB() gives the same point in all the
    // calls of this drag.
    Press(AtB());
    Move(AtB() + QPoint(10, 20));
    Move(AtB() + QPoint(30, 40));
    // While dragging only the outline is drawn, inverted, on the screen.
    EXPECT_EQ(m_pA->GetRect(), rcA);
    EXPECT_NE(m_pView->GetScreen(), before);
    ASSERT_TRUE(Sel().m_pDragRect);
    const CRect rcOutline = *Sel().m_pDragRect;
    // Offsets count from the press, not from the last move: +10,+20 and then +30,+40 give 30,40
    // and not 40,60. The press is on B, yet the outline starts at A's corner, since A is the
    // leftmost of the selected icons.
    EXPECT_EQ(rcOutline.left, rcA.left + 30);
    EXPECT_EQ(rcOutline.top, rcA.top + 40);
    const QRgb pxOutline = m_pView->GetScreen().pixel(rcOutline.left + 10, rcOutline.top);
    // The complement flips the alpha byte as well, so both sides are cut to the 24 colour bits.
    // White, 0xFFFFFF, must have become 0.
    EXPECT_EQ(pxOutline & 0xFFFFFF, ~before.pixel(rcOutline.left + 10, rcOutline.top) & 0xFFFFFF);

    Release(AtB() + QPoint(30, 40));
    EXPECT_FALSE(Sel().m_pDragRect);
    EXPECT_EQ(m_pA->GetRect().TopLeft(), CPoint(rcA.left + 30, rcA.top + 40));
    EXPECT_EQ(m_pB->GetRect().TopLeft(), CPoint(rcB.left + 30, rcB.top + 40));
    // Two icons moved, but a single undo step covers both.
    EXPECT_EQ(HistoryCount(), nSteps + 1);
    EXPECT_EQ(Sel().m_icons.GetCount(), 2);
}

TEST_F(SelectTest, PressAndReleaseWithoutMoveChangesNothing) {
    // Taken before the click, so a step recorded by merely selecting would show.
    const int nSteps = HistoryCount();
    Click(AtA());
    EXPECT_EQ(HistoryCount(), nSteps);
    EXPECT_FALSE(m_pDoc->IsModified() && HistoryCount() != nSteps);
}

TEST_F(SelectTest, RubberBandSelectsWhatLiesWhollyInsideInEitherDirection) {
    CComment* pText = m_pDoc->AddComment(CString("t"), 120, 300);
    CFreeLine* pLine = AddFreeLine({{100, 400}, {200, 420}});
    CLinkLine* pLink = AddLink(m_pA, m_pB, {});
    Screen();
    const CRect rcA = m_pA->GetRect();
    const CRect rcB = m_pB->GetRect();
    // Around A, the text and the free line, short of B and the link's end at B.
    const QPoint ptTopLeft(rcA.left - 10, rcA.top - 10);
    // The right edge stops 10 short of B, and 450 is below the free line's lowest point at 420.
    const QPoint ptBottomRight(rcB.left - 10, 450);
    for (const auto& [from, to] :
         {std::pair{ptTopLeft, ptBottomRight}, {ptBottomRight, ptTopLeft}}) {
        // Without this the second direction could pass on what the first one had selected.
        Sel().ClearSelection();
        Drag(from, to);
        EXPECT_EQ(Sel().m_icons.GetCount(), 1);
        EXPECT_TRUE(Sel().m_icons.Find(m_pA));
        EXPECT_TRUE(Sel().m_comments.Find(pText));
        EXPECT_TRUE(Sel().m_freeLines.Find(pLine));
        // The link ends at B's border, outside the band.
        EXPECT_FALSE(Sel().m_links.Find(pLink));
    }
    // This band reaches 30 past B's right side, so B and both ends of the link now lie inside.
    Drag(QPoint(rcA.left - 10, rcA.top - 30), QPoint(rcB.right + 30, 460));
    EXPECT_EQ(Sel().m_icons.GetCount(), 2);
    EXPECT_TRUE(Sel().m_links.Find(pLink));
}

TEST_F(SelectTest, RubberBandFeedbackIsInvertedAndGoesWithTheRelease) {
    const QImage before = Screen().copy();
    // The band goes from 500,300 to 600,400, on canvas that must be blank for the pixel values
    // below to hold.
    Press(QPoint(500, 300));
    Move(QPoint(550, 350));
    Move(QPoint(600, 400));
    // A reference to the view's own image, so the pixels have to be read before the release.
    const QImage& during = m_pView->GetScreen();
    EXPECT_EQ(during.pixel(520, 300) & 0xFFFFFF, 0u); // white inverted to black
    // This was the band's corner after the first move. White again means that the earlier outline
    // was taken back, and also that the band is not filled.
    EXPECT_EQ(during.pixel(550, 350) & 0xFFFFFF, 0xFFFFFFu);
    Release(QPoint(600, 400));
    EXPECT_EQ(Screen(), before);
}

TEST_F(SelectTest, ShiftPressOnALineMovesItWholeInsteadOfDraggingAVertex) {
    CFreeLine* pLine = AddFreeLine({{100, 300}, {300, 300}});
    Screen();
    // The same point without Shift would start a vertex drag, as the next test shows.
    Press(QPoint(200, 300), Qt::ShiftModifier);
    EXPECT_EQ(Sel().m_nState, SEL_MOVE);
    Move(QPoint(200, 320));
    Release(QPoint(200, 320));
    // Both ends go down by the 20 pixels of the move and no vertex is added at the press point.
    EXPECT_EQ(Points(pLine->m_pPath->m_points), (std::vector<CPoint>{{100, 320}, {300, 320}}));
}

TEST_F(SelectTest, DraggingASegmentInsertsAVertexAndDraggingItBackRemovesIt) {
    CFreeLine* pLine = AddFreeLine({{100, 300}, {300, 300}});
    Screen();
    const int nSteps = HistoryCount();
    // Halfway between the two ends, away from either vertex.
    Press(QPoint(200, 300));
    EXPECT_EQ(Sel().m_nState, SEL_DRAG_FREELINE_POINT);
    Move(QPoint(200, 350));
    Move(QPoint(210, 400));
    // The line itself waits for the release; its working copy is what moves.
    EXPECT_EQ(pLine->m_pPath->m_points.GetCount(), 2);
    Release(QPoint(210, 400));
    // The new vertex is where the button was released; the stop at 200,350 leaves no trace.
    EXPECT_EQ(Points(pLine->m_pPath->m_points),
              (std::vector<CPoint>{{100, 300}, {210, 400}, {300, 300}}));
    EXPECT_EQ(HistoryCount(), nSteps + 1);

    // The release reset the selection tool only if the document recreated elements; the line
    // is still selected, so pressing on its new vertex drags that vertex.
    ASSERT_TRUE(Sel().m_freeLines.Find(pLine));
    // The end point is 2 pixels off the straight line between the neighbours at 100,300 and
    // 300,300, close enough for the vertex to be dropped.
    Drag(QPoint(210, 400), QPoint(200, 302));
    EXPECT_EQ(Points(pLine->m_pPath->m_points), (std::vector<CPoint>{{100, 300}, {300, 300}}));
}

TEST_F(SelectTest, DraggingALinkSegmentInsertsABendPoint) {
    CLinkLine* pLink = AddLink(m_pA, m_pB, {});
    Screen();
    // The link was added without bend points, so head and tail are its two ends and the point
    // halfway lies on its only segment.
    const CPoint a = pLink->m_pPath->m_points.GetHead();
    const CPoint b = pLink->m_pPath->m_points.GetTail();
    const QPoint mid((a.x + b.x) / 2, (a.y + b.y) / 2);
    Press(mid);
    // Stops here if the press missed the link, since the rest would then test some other drag.
    ASSERT_EQ(Sel().m_nState, SEL_DRAG_LINK_POINT);
    Move(mid + QPoint(0, 60));
    Release(mid + QPoint(0, 60));
    const std::vector<CPoint> points = Points(pLink->m_pPath->m_points);
    ASSERT_EQ(points.size(), 3u);
    // The bend sits between the two ends, at index 1 of three, 60 below the press point.
    EXPECT_EQ(points[1], CPoint(mid.x(), mid.y() + 60));
}

TEST_F(SelectTest, DraggedVertexSnapsToAVertexOfAnotherLine) {
    CFreeLine* pDragged = AddFreeLine({{100, 300}, {300, 300}});
    AddFreeLine({{400, 400}, {500, 450}});
    Screen();
    // The release is 3 pixels off the other line's vertex at 400,400 on each axis, and the new
    // vertex takes that position exactly.
    Drag(QPoint(200, 300), QPoint(403, 397));
    EXPECT_EQ(Points(pDragged->m_pPath->m_points),
              (std::vector<CPoint>{{100, 300}, {400, 400}, {300, 300}}));
    // Farther than the tolerance: the pointer position itself.
    Drag(QPoint(400, 400), QPoint(440, 380));
    EXPECT_EQ(Points(pDragged->m_pPath->m_points),
              (std::vector<CPoint>{{100, 300}, {440, 380}, {300, 300}}));
}

TEST_F(SelectTest, EnterOpensNothingForTwoElementsAndResetsForNone) {
    Click(AtA());
    Click(AtB(), Qt::ShiftModifier);
    {
        // Lives only in this block, around the one key press that must open no dialog.
        CModalScript script;
        Key(Qt::Key_Return);
        EXPECT_EQ(script.m_nDialogs, 0);
    }
    EXPECT_EQ(Sel().m_icons.GetCount(), 2);

    Click(QPoint(600, 500));
    EXPECT_EQ(Sel().m_nState, SEL_BAND);
    // With nothing selected, Enter brings the tool from the left-over band state back to idle.
    Key(Qt::Key_Return);
    EXPECT_EQ(Sel().m_nState, SEL_IDLE);
}

TEST_F(SelectTest, EachArrowKeyIsOneHistoryStepEvenWithNothingSelected) {
    int nSteps = HistoryCount();
    Key(Qt::Key_Down);
    EXPECT_EQ(HistoryCount(), nSteps + 1);

    Click(AtA());
    const CRect rc = m_pA->GetRect();
    nSteps = HistoryCount();
    Key(Qt::Key_Left);
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    // One left and three right make +2, two up and one down make -1, over seven key presses.
    EXPECT_EQ(m_pA->GetRect().TopLeft(), CPoint(rc.left + 2, rc.top - 1));
    EXPECT_EQ(HistoryCount(), nSteps + 7);
    Command(ID_EDIT_UNDO);
    // Undo takes back only the last key, Down, so the top goes from -1 to -2. The icon is read
    // from the document's list, where A comes first, and not through m_pA, since the document can
    // recreate its elements.
    EXPECT_EQ(m_pDoc->GetIconList().GetHead()->GetRect().top, rc.top - 2);
}

TEST_F(SelectTest, DeleteTakesTheSelectionAndTheLinksOfDeletedIcons) {
    AddLink(m_pA, m_pB, {});
    Screen();
    Click(AtA());
    Key(Qt::Key_Delete);
    EXPECT_EQ(m_pDoc->GetIconList().GetCount(), 1);
    // The link was not selected itself; it goes because one of its icons went.
    EXPECT_TRUE(m_pDoc->GetLinkList().IsEmpty());
    EXPECT_TRUE(m_pView->IsSelectModeCurrent());
    EXPECT_FALSE(Sel().HasSelection());
    // With nothing selected it is still a document step.
    const int nSteps = HistoryCount();
    Key(Qt::Key_Delete);
    EXPECT_EQ(HistoryCount(), nSteps + 1);
}

TEST_F(SelectTest, SelectionMarksAreRed) {
    const CRect rc = m_pA->GetRect();
    const QColor red(255, 0, 0);
    // Shows that the point just above the icon is not red before the click, so the check after it
    // means something.
    EXPECT_NE(QColor(Screen().pixel(rc.left + 10, rc.top - 2)), red);
    Click(AtA());
    const QImage& screen = Screen();
    // One point outside each side of the icon: top, right, bottom, left.
    EXPECT_EQ(QColor(screen.pixel(rc.left + 10, rc.top - 2)), red);
    EXPECT_EQ(QColor(screen.pixel(rc.right + 3, rc.top + 10)), red);
    EXPECT_EQ(QColor(screen.pixel(rc.left + 10, rc.bottom + 3)), red);
    EXPECT_EQ(QColor(screen.pixel(rc.left - 2, rc.top + 10)), red);
    // A selected line is drawn over again in red.
    CFreeLine* pLine = AddFreeLine({{100, 400}, {300, 400}});
    (void)pLine;
    Click(QPoint(150, 400));
    // Read 50 pixels from where the click hit, so it is the line that is red and not just a mark
    // at the press point.
    EXPECT_EQ(QColor(Screen().pixel(200, 400)), red);
    // The plain click replaced the selection, so the icon's mark must be gone.
    EXPECT_NE(QColor(Screen().pixel(rc.left + 10, rc.top - 2)), red);
}

TEST_F(SelectTest, CopySelectionTakesALinkOnlyWithBothIcons) {
    CLinkLine* pLink = AddLink(m_pA, m_pB, {});
    Screen();
    m_pView->SelectElements(m_pDoc->GetIconList(), m_pDoc->GetLinkList(), m_pDoc->GetCommentList(),
                            m_pDoc->GetFreeLineList());
    // Takes B out of the selection but leaves the link selected, so the copy has to drop the link
    // on its own account.
    Sel().m_icons.RemoveAt(Sel().m_icons.Find(m_pB));
    CElementLists lists;
    m_pView->CopySelection(&lists);
    EXPECT_EQ(lists.m_icons.GetCount(), 1);
    EXPECT_TRUE(lists.m_links.IsEmpty());
    // Only B is put back; the link was still selected and is copied again.
    Sel().m_icons.AddTail(m_pB);
    CElementLists all;
    m_pView->CopySelection(&all);
    EXPECT_EQ(all.m_icons.GetCount(), 2);
    EXPECT_TRUE(all.m_links.Find(pLink));
    // Another tool current: nothing is copied.
    Command(ID_ADD_CLASS);
    CElementLists none;
    m_pView->CopySelection(&none);
    EXPECT_TRUE(none.IsEmpty());
}

TEST_F(SelectTest, ARightPressSelectsAnUnselectedElementAloneBeforeTheMenu) {
    using Icons = std::vector<CClassIcon*>;
    // Qt reports the pressed button among the held ones on the press and no longer on the release,
    // so the two events differ in that argument.
    auto rightPress = [&](QPoint pt) {
        SendMouse(nullptr, QEvent::MouseButtonPress, pt, Qt::RightButton, Qt::RightButton,
                  Qt::NoModifier);
        SendMouse(nullptr, QEvent::MouseButtonRelease, pt, Qt::RightButton, Qt::NoButton,
                  Qt::NoModifier);
    };
    struct CCase {
        const char* pszName;
        Icons before;
        QPoint pt;
        Icons after;
    };
    const CCase cases[] = {
        {"unselected element: it alone", {m_pA}, AtB(), {m_pB}},
        {"nothing selected", {}, AtA(), {m_pA}},
        {"one of the selection: all stay", {m_pA, m_pB}, AtB(), {m_pA, m_pB}},
        {"empty canvas: the selection stays", {m_pA}, QPoint(600, 500), {m_pA}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Sel().ClearSelection();
        // Fills the list directly, so no left click takes part in setting up a case.
        for (CClassIcon* pIcon : c.before) {
            Sel().m_icons.AddTail(pIcon);
        }
        rightPress(c.pt);
        EXPECT_EQ(SelectedIcons(), c.after);
        // A right press starts neither a move nor a band, on empty canvas either.
        EXPECT_EQ(Sel().m_nState, SEL_IDLE);
    }

    // The menu's Delete then takes what was clicked, not what was selected before.
    Sel().ClearSelection();
    Sel().m_icons.AddTail(m_pA);
    rightPress(AtB());
    Command(ID_DELETE);
    // Must hold before the head is read; one icon left means exactly one was deleted.
    ASSERT_EQ(m_pDoc->GetIconList().GetCount(), 1);
    EXPECT_EQ(m_pDoc->GetIconList().GetHead(), m_pA);

    // Another tool keeps what it is doing.
    Command(ID_ADD_FREELINE);
    rightPress(AtA());
    // The right press on an icon must not switch back to the select tool.
    EXPECT_FALSE(m_pView->IsSelectModeCurrent());
}
