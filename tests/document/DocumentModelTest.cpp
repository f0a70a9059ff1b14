/*
 * Exercises the document's editing operations, searches and view notifications on small diagrams
 * whose coordinates can be worked out by hand. Each test builds its elements through the document,
 * which returns pointers the test may read but does not delete, then calls one operation and
 * compares rectangles, list contents and history length. Operations take one list per element
 * kind, so the fixture offers empty lists for the kinds a test leaves out. Fake views count resets
 * and updates, and an image with fixed text metrics makes layout and painting predictable.
 */
#include "DocumentTestSupport.h"

#include "CFixedMetricsDC.h"
#include "core/FrameworkIds.h"
#include "elements/CClassIcon.h"
#include "elements/CComment.h"
#include "elements/CFreeLine.h"
#include "elements/CLinePath.h"
#include "links/CLinkLine.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

class DocumentModelTest : public testing::Test {
protected:
    // The icon covers 25 to the left and right of (x, y) and 15 above and below it. The call also
    // records a history step, so step counts are taken after the setup.
    CClassIcon* Icon(int x, int y) { return m_doc.AddIcon("c", x, y, ICON_CLASS, TRUE); }

    CLinkLine* Link(CClassIcon* pFrom, CClassIcon* pTo) {
        return m_doc.AddLink(pFrom, pTo, CList<CPoint>(), END_ASSOCIATION, LINE_SOLID);
    }

    CFreeLine* FreeLine(CPoint a, CPoint b) {
        return m_doc.AddFreeLine(LINE_SOLID, FALSE, FALSE, Points({a, b}));
    }

    QTemporaryDir m_dir;
    CTestDoc m_doc{m_dir.filePath("tessera.ini")};
    CIconList m_noIcons;
    CLinkList m_noLinks;
    CCommentList m_noComments;
    CFreeLineList m_noFreeLines;
};

// TYPE is the pointer type and is deduced from the braces, so the elements must share one exact
// type. The list holds plain pointers and destroys nothing, which is why icons on the stack may be
// put in it.
template <class TYPE> CTypedPtrList<TYPE> List(std::initializer_list<TYPE> elements) {
    CTypedPtrList<TYPE> list;
    for (TYPE p : elements) {
        list.AddTail(p);
    }
    return list;
}

TEST_F(DocumentModelTest, NewElementsAreAppendedAsOneStepEach) {
    CClassIcon* pA = Icon(100, 100);
    CClassIcon* pB = Icon(300, 100);
    ASSERT_TRUE(pA && pB);
    EXPECT_EQ(pA->GetRect(), CRect(75, 85, 125, 115));
    CLinkLine* pLink =
        m_doc.AddLink(pA, pB, Points({CPoint(200, 50)}), END_COMPOSITION, LINE_DOTTED);
    ASSERT_TRUE(pLink);
    EXPECT_EQ(pLink->GetKindA(), END_COMPOSITION);
    // AddLink takes one end kind and gives it to end A; end B starts as an association.
    EXPECT_EQ(pLink->GetKindB(), END_ASSOCIATION);
    EXPECT_EQ(pLink->m_nLineStyle, LINE_DOTTED);
    // The single bend plus one point for each end.
    EXPECT_EQ(pLink->m_pPath->m_points.GetCount(), 3);
    EXPECT_TRUE(m_doc.AddComment("note", 10, 10));
    EXPECT_TRUE(FreeLine(CPoint(0, 0), CPoint(50, 0)));
    EXPECT_TRUE(m_doc.IsModified());
    // The baseline and one snapshot per operation.
    EXPECT_EQ(m_doc.GetHistory().GetCount(), 6);

    // Nothing refers to icons outside the document, and a line needs two points.
    CClassIcon stranger("s", 0, 0, ICON_CLASS, TRUE);
    // Refused calls return nullptr and leave no trace: the link, the free line and the history
    // counts below stay as they were, with six being the baseline, two icons, a link, a comment
    // and a free line.
    EXPECT_EQ(Link(pA, &stranger), nullptr);
    EXPECT_EQ(Link(nullptr, pA), nullptr);
    EXPECT_EQ(m_doc.AddFreeLine(LINE_SOLID, FALSE, TRUE, Points({CPoint(5, 5)})), nullptr);
    EXPECT_EQ(m_doc.GetLinkList().GetCount(), 1);
    EXPECT_EQ(m_doc.GetFreeLineList().GetCount(), 1);
    EXPECT_EQ(m_doc.GetHistory().GetCount(), 6);
}

TEST_F(DocumentModelTest, DeletingAnIconDeletesItsLinks) {
    CClassIcon* pA = Icon(100, 100);
    CClassIcon* pB = Icon(300, 100);
    CClassIcon* pC = Icon(500, 100);
    CLinkLine* pAB = Link(pA, pB);
    Link(pB, pC);
    CLinkLine* pAC = Link(pA, pC);
    // Both ends sit on the icon that is about to be deleted, so this link must be removed once,
    // not once for each end.
    Link(pB, pB);
    CComment* pComment = m_doc.AddComment("t", 0, 0);
    CFreeLine* pLine = FreeLine(CPoint(0, 0), CPoint(10, 10));
    // Taken after the setup, so the difference below belongs to DeleteElements alone.
    const int nSteps = m_doc.GetHistory().GetCount();

    // pAB goes with pB and is skipped when its turn comes; the comment goes too.
    m_doc.DeleteElements(List({pB}), List({pAB}), List({pComment}), m_noFreeLines);
    EXPECT_EQ(m_doc.GetIconList().GetCount(), 2);
    ASSERT_EQ(m_doc.GetLinkList().GetCount(), 1);
    // Of the four links, pAC is the only one that does not touch pB.
    EXPECT_EQ(m_doc.GetLinkList().GetHead(), pAC);
    EXPECT_TRUE(m_doc.GetCommentList().IsEmpty());
    EXPECT_EQ(m_doc.GetFreeLineList().GetHead(), pLine);
    // One icon, three links and a comment went, yet the user gets them all back with a single
    // Undo.
    EXPECT_EQ(m_doc.GetHistory().GetCount(), nSteps + 1);

    // The document's own lists as arguments empty it.
    m_doc.DeleteElements(m_doc.GetIconList(), m_doc.GetLinkList(), m_doc.GetCommentList(),
                         m_doc.GetFreeLineList());
    EXPECT_TRUE(m_doc.GetIconList().IsEmpty());
    EXPECT_TRUE(m_doc.GetLinkList().IsEmpty());
    EXPECT_TRUE(m_doc.GetFreeLineList().IsEmpty());
}

TEST_F(DocumentModelTest, OperationsSkipElementsNotInTheDocument) {
    CClassIcon* pIcon = Icon(100, 100);
    // Lies exactly where pIcon does, so only membership in the document can tell the two apart.
    CClassIcon stranger("s", 100, 100, ICON_CLASS, TRUE);
    m_doc.MoveElements(5, 7, List({pIcon, &stranger}), m_noLinks, m_noComments, m_noFreeLines);
    // 75 + 5 and 85 + 7; the size is unchanged.
    EXPECT_EQ(pIcon->GetRect(), CRect(80, 92, 130, 122));
    EXPECT_EQ(stranger.GetRect(), CRect(75, 85, 125, 115));
    // The stranger lives on the stack and must not be deleted, so the document has to look an
    // element up before it destroys it.
    m_doc.DeleteElements(List({&stranger}), m_noLinks, m_noComments, m_noFreeLines);
    EXPECT_EQ(m_doc.GetIconList().GetCount(), 1);
    // Counted here because only the two setters below have to leave the history alone, one given
    // an unknown icon and the other a null comment.
    const int nSteps = m_doc.GetHistory().GetCount();
    m_doc.SetIconProperties(&stranger, pIcon);
    m_doc.SetCommentProperties(nullptr, "x", 0, 0);
    EXPECT_EQ(m_doc.GetHistory().GetCount(), nSteps);
}

TEST_F(DocumentModelTest, MoveByNothingStillRecordsAStep) {
    CClassIcon* pIcon = Icon(100, 100);
    // Adding the icon has already set the flag; without clearing it the last check would pass
    // whatever the move did.
    m_doc.SetModifiedFlag(FALSE);
    const int nSteps = m_doc.GetHistory().GetCount();
    m_doc.MoveElements(0, 0, List({pIcon}), m_noLinks, m_noComments, m_noFreeLines);
    EXPECT_EQ(m_doc.GetHistory().GetCount(), nSteps + 1);
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(DocumentModelTest, MoveAlignAndColourChangeTheGivenElements) {
    CClassIcon* pIcon = Icon(100, 100);
    CComment* pComment = m_doc.AddComment("t", 10, 20);
    CFreeLine* pLine = FreeLine(CPoint(0, 0), CPoint(40, 0));
    CClassIcon* pOther = Icon(300, 300);
    CLinkLine* pLink = Link(pIcon, pOther);
    m_doc.MoveElements(10, -10, List({pIcon}), List({pLink}), List({pComment}), List({pLine}));
    EXPECT_EQ(pIcon->GetRect(), CRect(85, 75, 135, 105));
    // A new one-letter comment is 30 by 20 with its top left corner at the given point: (10, 20,
    // 40, 40) before the move.
    EXPECT_EQ(pComment->GetRect(), CRect(20, 10, 50, 30));
    // A horizontal line has bounds of no height, and coordinates may become negative.
    EXPECT_EQ(pLine->GetBounds(), CRect(10, -10, 50, -10));
    // The path starts at the icon's centre, (100, 100). Both the link and its icon are in the
    // move, but the point is shifted only once; twice would give (120, 80).
    EXPECT_EQ(pLink->m_pPath->m_points.GetHead(), CPoint(110, 90));

    m_doc.AlignLeft(0, List({pIcon}), List({pComment}));
    EXPECT_EQ(pIcon->GetRect(), CRect(0, 75, 50, 105));
    EXPECT_EQ(pComment->GetRect().left, 0);
    // Aligning shifts an element without resizing it: the icon, 50 wide, starts at 200 - 50 = 150
    // and the comment, 30 wide, at 170.
    m_doc.AlignRight(200, List({pIcon}), List({pComment}));
    EXPECT_EQ(pIcon->GetRect(), CRect(150, 75, 200, 105));
    EXPECT_EQ(pComment->GetRect(), CRect(170, 10, 200, 30));
    m_doc.AlignTop(5, List({pIcon}), m_noComments);
    EXPECT_EQ(pIcon->GetRect(), CRect(150, 5, 200, 35));
    // The comment was not in the AlignTop call, so it is still at 10 to 30; with its height of 20
    // it now starts at 100 - 20 = 80.
    m_doc.AlignBottom(100, m_noIcons, List({pComment}));
    EXPECT_EQ(pComment->GetRect(), CRect(170, 80, 200, 100));

    m_doc.SetFillColor(RGB(1, 2, 3), List({pIcon}), List({pComment}));
    m_doc.SetTextColor(RGB(4, 5, 6), List({pIcon}), m_noComments);
    EXPECT_EQ(pIcon->m_crColor, RGB(1, 2, 3));
    EXPECT_EQ(pComment->m_crColor, RGB(1, 2, 3));
    EXPECT_EQ(pIcon->m_crTextColor, RGB(4, 5, 6));
    // The comment was left out of the SetTextColor call and keeps the default black, as pOther
    // below keeps its white fill.
    EXPECT_EQ(pComment->m_crTextColor, RGB(0, 0, 0));
    EXPECT_EQ(pOther->m_crColor, RGB(255, 255, 255));
}

TEST_F(DocumentModelTest, PropertySetters) {
    CClassIcon* pIcon = Icon(100, 100);
    // Serves only as a carrier of new values and never joins the document. Its position is far
    // from pIcon's, which makes a copied rectangle show up.
    CClassIcon edited("Renamed", 500, 500, ICON_STATE, FALSE);
    edited.m_strStereotype = "s";
    edited.m_strAttributes = "a";
    edited.m_strOperations = "o";
    edited.m_crColor = RGB(9, 9, 9);
    edited.m_crTextColor = RGB(8, 8, 8);
    edited.m_strDocument = "doc.txt";
    m_doc.SetIconProperties(pIcon, &edited);
    EXPECT_EQ(pIcon->m_strName, CString("Renamed"));
    EXPECT_EQ(pIcon->m_nKind, ICON_STATE);
    EXPECT_EQ(pIcon->m_bShowAttributes, FALSE);
    EXPECT_EQ(pIcon->m_strDocument, CString("doc.txt"));
    EXPECT_EQ(pIcon->m_crTextColor, RGB(8, 8, 8));
    EXPECT_EQ(pIcon->GetRect(), CRect(75, 85, 125, 115)); // the rectangle stays

    CClassIcon* pOther = Icon(300, 100);
    CLinkLine* pLink = Link(pIcon, pOther);
    m_doc.SetLinkProperties(pLink, LINE_DOTTED, END_GENERALIZATION, "from", END_QUALIFIER, "to");
    EXPECT_EQ(pLink->m_nLineStyle, LINE_DOTTED);
    EXPECT_EQ(pLink->GetKindA(), END_GENERALIZATION);
    EXPECT_EQ(pLink->GetTextA(), CString("from"));
    EXPECT_EQ(pLink->GetKindB(), END_QUALIFIER);
    EXPECT_EQ(pLink->GetTextB(), CString("to"));

    CLinePath path;
    path.m_points.AddTail(CPoint(1, 1));
    path.m_points.AddTail(CPoint(2, 2));
    path.m_points.AddTail(CPoint(3, 9));
    m_doc.SetLinkPath(pLink, &path);
    // Emptying the caller's path must not touch the link, so the count of three below shows that
    // the link keeps points of its own.
    path.m_points.RemoveAll();
    EXPECT_EQ(pLink->m_pPath->m_points.GetCount(), 3);
    m_doc.SetLinkPath(pLink, &path); // too short to be stored
    EXPECT_EQ(pLink->m_pPath->m_points.GetCount(), 3);

    CFreeLine* pLine = FreeLine(CPoint(0, 0), CPoint(10, 0));
    // The same path object is filled again, now with two points, the fewest a line can have.
    path.m_points.AddTail(CPoint(5, 5));
    path.m_points.AddTail(CPoint(6, 50));
    m_doc.SetFreeLinePath(pLine, &path);
    EXPECT_EQ(pLine->GetBounds(), CRect(5, 5, 6, 50));
    m_doc.SetFreeLineProperties(pLine, LINE_DOTTED, TRUE, FALSE);
    EXPECT_EQ(pLine->m_nStyle, LINE_DOTTED);
    EXPECT_EQ(pLine->m_bArrowStart, TRUE);
    EXPECT_EQ(pLine->m_bArrowEnd, FALSE);
}

TEST_F(DocumentModelTest, EmptyCommentTextDeletesTheComment) {
    // The view is deleted at the end of the test, while m_doc still exists, because its destructor
    // calls back into the document.
    CFakeView* pView = new CFakeView;
    m_doc.AddView(pView);
    CComment* pComment = m_doc.AddComment("t", 0, 0);
    m_doc.SetCommentProperties(pComment, "changed", RGB(1, 1, 1), RGB(2, 2, 2));
    EXPECT_EQ(pComment->m_strText, CString("changed"));
    // Read after the first edit, so the one extra reset below comes from the deletion.
    const int nResets = pView->m_nResets;
    const int nSteps = m_doc.GetHistory().GetCount();
    m_doc.SetCommentProperties(pComment, "", 0, 0);
    EXPECT_TRUE(m_doc.GetCommentList().IsEmpty());
    EXPECT_EQ(pView->m_nResets, nResets + 1);
    EXPECT_EQ(m_doc.GetHistory().GetCount(), nSteps + 1);
    // pComment is not used from here on; the restored comment is looked for in the document's
    // list.
    m_doc.Undo();
    EXPECT_EQ(m_doc.GetCommentList().GetCount(), 1);
    delete pView;
}

TEST_F(DocumentModelTest, HitTestsFindTopmostButFreeLinesLowestFirst) {
    CClassIcon* pIcon1 = Icon(100, 100);
    // Covers x from 85 to 135 and so overlaps the first icon between 85 and 125. At x = 120 both
    // are hit and the later one wins; at x = 80 there is only the first.
    CClassIcon* pIcon2 = Icon(110, 100);
    CComment* pComment1 = m_doc.AddComment("a", 100, 200);
    CComment* pComment2 = m_doc.AddComment("b", 105, 200);
    CLinkLine* pLink1 = m_doc.AddLink(pIcon1, pIcon2, Points({CPoint(100, 300)}), 0, 0);
    // Shares its bend with the first link, so a point 2 above the bend is near both.
    CLinkLine* pLink2 = m_doc.AddLink(pIcon2, pIcon1, Points({CPoint(100, 300)}), 0, 0);
    CFreeLine* pLine1 = FreeLine(CPoint(0, 400), CPoint(200, 400));
    // Identical to the line before it. Free lines are searched from the start of the list, so the
    // earlier one is the answer, unlike the other kinds.
    FreeLine(CPoint(0, 400), CPoint(200, 400));
    (void)pComment1;
    (void)pLink1;

    EXPECT_EQ(m_doc.IconAt(120, 100), pIcon2);
    EXPECT_EQ(m_doc.IconAt(80, 100), pIcon1);
    EXPECT_EQ(m_doc.IconAt(75, 85), pIcon1);    // left and top edges inside
    EXPECT_EQ(m_doc.IconAt(135, 100), nullptr); // right edge outside
    EXPECT_EQ(m_doc.CommentAt(110, 205), pComment2);
    EXPECT_EQ(m_doc.LinkAt(100, 298), pLink2);
    EXPECT_EQ(m_doc.FreeLineAt(100, 402), pLine1);
    // A distance of 2 still counts as a hit, 20 does not.
    EXPECT_EQ(m_doc.FreeLineAt(100, 420), nullptr);
}

TEST_F(DocumentModelTest, LinkLabelAtAndSnapToLine) {
    CClassIcon* pA = Icon(100, 100);
    CClassIcon* pB = Icon(300, 100);
    CLinkLine* pLink = m_doc.AddLink(pA, pB, Points({CPoint(200, 300)}), 0, 0);
    CFreeLine* pLine = FreeLine(CPoint(500, 500), CPoint(600, 500));
    QImage image(800, 800, QImage::Format_RGB32);
    CFixedMetricsDC dc(&image);
    // Drawn for the layout it performs: the image is not examined, but the label box of the link's
    // end is needed below and must not be empty.
    m_doc.DrawAll(&dc);
    const CRect rcBox = pLink->m_endA.m_rcBox;
    ASSERT_FALSE(rcBox.IsRectEmpty());
    EXPECT_EQ(m_doc.LinkLabelAt(rcBox.left, rcBox.top), pLink);
    EXPECT_EQ(m_doc.LinkLabelAt(700, 700), nullptr);

    // The point is 2 off the bend in each direction and is pulled onto it.
    EXPECT_EQ(m_doc.SnapToLine(202, 298, nullptr, nullptr), CPoint(200, 300));
    // The link passed in is left out of the search, as suits a line being edited that must not
    // snap to itself. With no other point near, the input comes back unchanged.
    EXPECT_EQ(m_doc.SnapToLine(202, 298, pLink, nullptr), CPoint(202, 298));
    EXPECT_EQ(m_doc.SnapToLine(598, 503, nullptr, nullptr), CPoint(600, 500));
    // The same exclusion for a free line, whose end point at (600, 500) attracted the point in the
    // check above.
    EXPECT_EQ(m_doc.SnapToLine(598, 503, nullptr, pLine), CPoint(598, 503));
}

TEST_F(DocumentModelTest, BandSelectsWhatLiesWhollyInside) {
    CClassIcon* pIcon = Icon(100, 100);                   // (75, 85, 125, 115)
    CComment* pComment = m_doc.AddComment("t", 200, 200); // (200, 200, 230, 220)
    CFreeLine* pLine = FreeLine(CPoint(300, 300), CPoint(340, 320));
    const CRect rcIcon = pIcon->GetRect();
    const CRect rcComment = pComment->GetRect();
    const CRect rcLine = pLine->GetBounds();

    // Packs the three results into one number, icons as hundreds, comments as tens and free lines
    // as units, so 111 means one of each. This is unambiguous only while each count stays below
    // ten.
    auto counts = [&](const CRect& rc) {
        CIconList icons;
        CCommentList comments;
        CFreeLineList lines;
        m_doc.IconsInRect(rc.left, rc.top, rc.right, rc.bottom, icons);
        m_doc.CommentsInRect(rc.left, rc.top, rc.right, rc.bottom, comments);
        m_doc.FreeLinesInRect(rc.left, rc.top, rc.right, rc.bottom, lines);
        return icons.GetCount() * 100 + comments.GetCount() * 10 + lines.GetCount();
    };
    // The first pair names the type and the other two take it over.
    for (const auto& [rc, nWhat] : {std::pair{rcIcon, 100}, {rcComment, 10}, {rcLine, 1}}) {
        EXPECT_EQ(counts(rc), nWhat);
        // A band equal to the element's rectangle just holds it, as checked above; pulling any one
        // side in by 1, for example (76, 85, 125, 115) for the icon, must lose it.
        EXPECT_EQ(counts(CRect(rc.left + 1, rc.top, rc.right, rc.bottom)), 0);
        EXPECT_EQ(counts(CRect(rc.left, rc.top + 1, rc.right, rc.bottom)), 0);
        EXPECT_EQ(counts(CRect(rc.left, rc.top, rc.right - 1, rc.bottom)), 0);
        EXPECT_EQ(counts(CRect(rc.left, rc.top, rc.right, rc.bottom - 1)), 0);
    }
    EXPECT_EQ(counts(CRect(0, 0, 1000, 1000)), 111);

    CClassIcon* pOther = Icon(100, 300);
    CLinkLine* pLink = Link(pIcon, pOther);
    CLinkList links;
    const CRect rcLink = pLink->GetBounds();
    m_doc.LinksInRect(rcLink.left, rcLink.top, rcLink.right, rcLink.bottom, links);
    EXPECT_EQ(links.GetCount(), 1);
    // Cleared so that the second query is counted by itself.
    links.RemoveAll();
    m_doc.LinksInRect(rcLink.left, rcLink.top, rcLink.right, rcLink.bottom - 1, links);
    EXPECT_EQ(links.GetCount(), 0);
}

TEST_F(DocumentModelTest, BoundingRect) {
    // Null lists and empty lists give the same answer, a rectangle of four -1 values, which
    // callers can tell from a real one of zero size at the origin.
    EXPECT_EQ(m_doc.GetBoundingRect(nullptr, nullptr, nullptr, nullptr), CRect(-1, -1, -1, -1));
    EXPECT_EQ(m_doc.GetBoundingRect(&m_noIcons, &m_noComments, &m_noLinks, &m_noFreeLines),
              CRect(-1, -1, -1, -1));
    CClassIcon* pIcon = Icon(100, 100);
    CComment* pComment = m_doc.AddComment("t", 200, 10);
    CFreeLine* pLine = FreeLine(CPoint(50, 300), CPoint(60, 310));
    const CIconList icons = List({pIcon});
    const CCommentList comments = List({pComment});
    const CFreeLineList lines = List({pLine});
    EXPECT_EQ(m_doc.GetBoundingRect(&icons, nullptr, nullptr, nullptr), CRect(75, 85, 125, 115));
    // Left 50 and bottom 310 come from the free line, top 10 and right 200 + 30 from the comment;
    // the icon lies inside.
    EXPECT_EQ(m_doc.GetBoundingRect(&icons, &comments, nullptr, &lines), CRect(50, 10, 230, 310));
}

TEST_F(DocumentModelTest, NextIconWrapsAround) {
    EXPECT_EQ(m_doc.NextIcon(nullptr), nullptr);
    CClassIcon stranger("s", 0, 0, ICON_CLASS, TRUE);
    EXPECT_EQ(m_doc.NextIcon(&stranger), nullptr);
    CClassIcon* pA = Icon(100, 100);
    // A lone icon is its own successor, since the search wraps from the last icon to the first.
    EXPECT_EQ(m_doc.NextIcon(pA), pA);
    CClassIcon* pB = Icon(200, 100);
    EXPECT_EQ(m_doc.NextIcon(pA), pB);
    EXPECT_EQ(m_doc.NextIcon(pB), pA);
    // Asked again now that there are icons: an unknown one must not fall back to the first.
    EXPECT_EQ(m_doc.NextIcon(&stranger), nullptr);
}

TEST_F(DocumentModelTest, ViewsAreResetOrRepaintedAndSelectAllReachesEveryView) {
    CFakeView* pFirst = new CFakeView;
    CFakeView* pSecond = new CFakeView;
    m_doc.AddView(pFirst);
    m_doc.AddView(pSecond);
    EXPECT_EQ(m_doc.GetFirstTesseraView(), pFirst);

    CClassIcon* pIcon = Icon(100, 100);
    EXPECT_EQ(pFirst->m_nResets, 1);
    EXPECT_EQ(pSecond->m_nResets, 1);
    // Moving keeps the elements alive, so the views are only told to repaint. The reset count must
    // stay at 1 while this count grows by one.
    const int nUpdates = pSecond->m_nUpdates;
    m_doc.MoveElements(1, 1, List({pIcon}), m_noLinks, m_noComments, m_noFreeLines);
    EXPECT_EQ(pSecond->m_nResets, 1);
    EXPECT_EQ(pSecond->m_nUpdates, nUpdates + 1);

    m_doc.AddComment("t", 0, 0);
    m_doc.SelectAll();
    // The icon and the comment, handed to each view and not just the first.
    EXPECT_EQ(pFirst->m_nSelected, 2);
    EXPECT_EQ(pSecond->m_nSelected, 2);
    m_doc.Undo();
    // The fake view sets this to 0 when it is reset, so Undo must have reset both; a selection
    // would otherwise point at elements that were replaced.
    EXPECT_EQ(pFirst->m_nSelected, 0);
    EXPECT_EQ(pSecond->m_nSelected, 0);
    // Deleting a view takes it off the document's list, which leaves no first view.
    delete pFirst;
    delete pSecond;
    EXPECT_EQ(m_doc.GetFirstTesseraView(), nullptr);
}

TEST_F(DocumentModelTest, DrawAllLaysOutAndPaintsInStackingOrder) {
    CClassIcon* pIcon = m_doc.AddIcon("abcdefghij", 50, 50, ICON_CLASS, TRUE);
    CComment* pComment = m_doc.AddComment("abc", 20, 45);
    QImage image(200, 200, QImage::Format_RGB32);
    // A new QImage has undefined pixels, and the white ones are checked below.
    image.fill(Qt::white);
    CFixedMetricsDC dc(&image);
    m_doc.DrawAll(&dc);
    // The layout pass sized both from their texts.
    EXPECT_EQ(pIcon->GetRect().Width(), 10 * CFixedMetricsDC::FIXED_CHAR_WIDTH + 10);
    // The position stays and the size follows the text: the height drops from the initial 20 to
    // 16.
    EXPECT_EQ(pComment->GetRect(), CRect(20, 45, 50, 61));
    // The icon's left edge shows above the comment and is covered where the comment's first
    // character cell lies on it.
    EXPECT_EQ(dc.GetPixel(25, 40), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(25, 50), RGB(255, 255, 255));
    // A point away from both elements, which painting must leave as it was.
    EXPECT_EQ(dc.GetPixel(150, 150), RGB(255, 255, 255));
}

} // namespace

namespace {

TEST(DocumentCommandsTest, ClipboardCommandsAreRoutedToTheDocument) {
    QTemporaryDir dir;
    CTestDoc doc(dir.filePath("tessera.ini"));
    EXPECT_TRUE(doc.ExecuteCommand(ID_EDIT_COPY));
    // The offset starts at (0, 0); the command moves it even though no view is attached.
    EXPECT_EQ(doc.GetPasteOffset(), CPoint(10, 10));
    // A view's command is not the document's.
    EXPECT_FALSE(doc.ExecuteCommand(ID_EDIT_SELECT_ALL));
}

} // namespace
