/*
 * Places, draws and drags elements through the view with coordinates that miss the grid, then
 * checks where they end up. Final positions come either from the JSON dump, parsed into plain
 * point lists, or from the elements themselves, and screen or export pictures are compared pixel
 * by pixel or byte by byte. The fixture turns snapping on with the grid hidden and the guides off;
 * tests that need another mix call SetTidyOptions first. Its three flags are, in order, the
 * visible grid, snapping to the grid and the alignment guides.
 */
#include "ViewTestSupport.h"

#include "document/DocumentDump.h"
#include "elements/CLinePath.h"
#include "headless/BitmapExport.h"
#include "resources/Resource.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A zero remainder marks a grid point on the negative side as well, so -20 passes and -17 does
// not.
bool OnGrid(int n, int nGrid = 10) {
    return n % nGrid == 0;
}

// Every rectangle's top-left corner and every line point that the dump holds, as --dump
// prints them.
struct CDumped {
    // Each list keeps the order of its array in the dump, so index 0 is the first element dumped.
    std::vector<CPoint> iconCorners;
    std::vector<CPoint> textCorners;
    std::vector<std::vector<CPoint>> linkPoints;
    std::vector<std::vector<CPoint>> freeLinePoints;
};

// Reads two numbers only; given a rect array, that leaves out the far corner.
CPoint PointOf(const QJsonArray& a) {
    return CPoint(a.at(0).toInt(), a.at(1).toInt());
}

std::vector<CPoint> PointsOf(const QJsonArray& a) {
    std::vector<CPoint> points;
    for (const QJsonValue& v : a) {
        points.push_back(PointOf(v.toArray()));
    }
    return points;
}

// A key absent from the dump reads as an empty array and gives an empty list, so the tests assert
// a list's size before indexing where the count matters.
CDumped Dumped(const CTesseraDoc& doc) {
    const QJsonObject root = QJsonDocument::fromJson(DumpDocument(doc)).object();
    CDumped d;
    for (const QJsonValue& v : root.value("icons").toArray()) {
        d.iconCorners.push_back(PointOf(v.toObject().value("rect").toArray()));
    }
    for (const QJsonValue& v : root.value("comments").toArray()) {
        d.textCorners.push_back(PointOf(v.toObject().value("rect").toArray()));
    }
    for (const QJsonValue& v : root.value("links").toArray()) {
        d.linkPoints.push_back(PointsOf(v.toObject().value("points").toArray()));
    }
    for (const QJsonValue& v : root.value("freeLines").toArray()) {
        d.freeLinePoints.push_back(PointsOf(v.toObject().value("points").toArray()));
    }
    return d;
}

} // namespace

class GridSnapTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        m_pView->SetTidyOptions(FALSE, TRUE, FALSE);
    }
    // The client point that shows canvas point (x, y).
    QPoint At(int x, int y) const {
        // The conversion applies the view's current zoom and scroll, so call it after both are
        // set; the same canvas coordinates then serve at 50, 100 and 200 percent.
        const CPoint pt = m_pView->LogicalToClient(CPoint(x, y));
        return QPoint(pt.x, pt.y);
    }
};

TEST_F(GridSnapTest, PlacingMovingAndLinePointsLandOnGridPointsAtEveryZoom) {
    for (int nZoom : {50, 100, 200}) {
        SCOPED_TRACE(nZoom);
        // Each zoom starts from an empty document, since the counts and the head and tail lookups
        // below assume this round's elements alone.
        m_pDoc->DeleteAllElements();
        m_pDoc->ResetViews();
        m_pView->SetZoom(nZoom, CPoint(0, 0));
        m_pView->ScrollToPosition(CPoint(0, 0));
        Screen();

        Command(ID_ADD_CLASS);
        Click(At(123, 147));
        // A placing tool gives way to the selection tool after one element, so the second class
        // needs its own command.
        Command(ID_ADD_CLASS);
        Click(At(357, 141));
        Command(ID_ADD_TEXT);
        Click(At(233, 257));
        Screen();
        ASSERT_EQ(m_pDoc->GetIconList().GetCount(), 2);
        CClassIcon* pA = m_pDoc->GetIconList().GetHead();
        CClassIcon* pB = m_pDoc->GetIconList().GetTail();

        // A bend between two icons, then a free line of three points.
        Command(ID_ADD_ASSOCIATION);
        // The link's ends are clicked on the icon centres, so its path holds end, bend, end, and
        // index 1 is the bend.
        Click(At(pA->GetCenter().x, pA->GetCenter().y));
        Click(At(247, 323));
        Click(At(pB->GetCenter().x, pB->GetCenter().y));
        Command(ID_ADD_FREELINE);
        Click(At(512, 97));
        Click(At(566, 163));
        // The double click both adds the last point and finishes the line: three points are
        // expected, not four.
        DoubleClick(At(618, 131));
        Screen();

        CDumped d = Dumped(*m_pDoc);
        ASSERT_EQ(d.linkPoints.size(), 1u);
        ASSERT_EQ(d.linkPoints[0].size(), 3u);
        // The click at (247, 323) rounds to the nearest multiple of ten on each axis. At 50
        // percent a screen pixel spans two canvas units, and being one unit out still rounds to
        // the same point.
        EXPECT_EQ(d.linkPoints[0][1], CPoint(250, 320));
        ASSERT_EQ(d.freeLinePoints.size(), 1u);
        EXPECT_EQ(d.freeLinePoints[0], (std::vector<CPoint>{{510, 100}, {570, 160}, {620, 130}}));
        for (const CPoint& pt : d.iconCorners) {
            EXPECT_TRUE(OnGrid(pt.x) && OnGrid(pt.y)) << pt.x << "," << pt.y;
        }
        ASSERT_EQ(d.textCorners.size(), 1u);
        EXPECT_EQ(d.textCorners[0], CPoint(230, 260));

        // A drag of icon A and the text together: A's corner lands on the grid, and the text
        // moves by the same offset.
        const CPoint ptText = m_pDoc->GetCommentList().GetHead()->GetRect().TopLeft();
        const CPoint ptIcon = pA->GetRect().TopLeft();
        // The selection is filled directly, so that pressing on icon A drags the text along with
        // it.
        Sel().ClearSelection();
        Sel().m_icons.AddTail(pA);
        Sel().m_comments.AddTail(m_pDoc->GetCommentList().GetHead());
        const CPoint ptGrip(pA->GetRect().left + 5, pA->GetRect().top + 5);
        // Neither 37 nor 24 is a multiple of ten, so the move has to be adjusted, and the text
        // must receive the adjusted offset, not round its own corner separately.
        Drag(At(ptGrip.x, ptGrip.y), At(ptGrip.x + 37, ptGrip.y + 24));
        Screen();
        d = Dumped(*m_pDoc);
        const CPoint ptMoved = d.iconCorners[0];
        EXPECT_TRUE(OnGrid(ptMoved.x) && OnGrid(ptMoved.y));
        EXPECT_EQ(d.textCorners[0].x - ptText.x, ptMoved.x - ptIcon.x);
        EXPECT_EQ(d.textCorners[0].y - ptText.y, ptMoved.y - ptIcon.y);

        // A vertex dragged off its grid point lands on another.
        CLinkLine* pLink = m_pDoc->GetLinkList().GetHead();
        Sel().ClearSelection();
        const CPoint ptBend = Points(pLink->m_pPath->m_points)[1];
        // From (250, 320) the pointer goes to (283, 296), which rounds to (280, 300): the bend
        // moves by (30, -20).
        Drag(At(ptBend.x, ptBend.y), At(ptBend.x + 33, ptBend.y - 24));
        Screen();
        d = Dumped(*m_pDoc);
        ASSERT_EQ(d.linkPoints[0].size(), 3u);
        EXPECT_EQ(d.linkPoints[0][1], CPoint(ptBend.x + 30, ptBend.y - 20));
    }
}

TEST_F(GridSnapTest, AltSuspendsItForOneDragAndAnotherLineVertexWins) {
    CClassIcon* pIcon = AddClass(200, 200);
    Screen();
    const CPoint ptFrom = pIcon->GetRect().TopLeft();
    const QPoint grip(ptFrom.x + 5, ptFrom.y + 5);
    // Alt accompanies the press alone, yet the whole drag stays unsnapped and the icon moves by
    // exactly (17, 13).
    Press(grip, Qt::AltModifier);
    Move(grip + QPoint(10, 10));
    Move(grip + QPoint(17, 13));
    Release(grip + QPoint(17, 13));
    Screen();
    EXPECT_EQ(pIcon->GetRect().TopLeft(), CPoint(ptFrom.x + 17, ptFrom.y + 13));
    // The next drag snaps again.
    Drag(grip + QPoint(17, 13), grip + QPoint(40, 40));
    Screen();
    EXPECT_TRUE(OnGrid(pIcon->GetRect().left) && OnGrid(pIcon->GetRect().top));

    // A free line's vertex off the grid pulls a dragged bend onto itself.
    CClassIcon* pB = AddClass(600, 200);
    CLinkLine* pLink = AddLink(pIcon, pB, {{400, 400}});
    AddFreeLine({{403, 457}, {500, 500}});
    Screen();
    Sel().ClearSelection();
    // The drop at (405, 455) is two units from the vertex (403, 457) on both axes. Grid rounding
    // could not give that result, so it proves the vertex took precedence.
    Drag(QPoint(400, 400), QPoint(405, 455));
    Screen();
    EXPECT_EQ(Points(pLink->m_pPath->m_points)[1], CPoint(403, 457));
}

TEST_F(GridSnapTest, OffPlacesWhereThePointerIs) {
    // The fixture turned snapping on, so it is switched off here; the text then keeps the
    // unrounded 233 and 257.
    m_pView->SetTidyOptions(FALSE, FALSE, FALSE);
    Command(ID_ADD_TEXT);
    Click(QPoint(233, 257));
    Screen();
    EXPECT_EQ(m_pDoc->GetCommentList().GetHead()->GetRect().TopLeft(), CPoint(233, 257));
}

// The step doubles from 10 until its lines are far enough apart on screen. At 25 percent, 10 and
// 20 units are 2.5 and 5 pixels, so 40 is used; at 33 percent, 20 units make 6.6 pixels and are
// enough. Snapping does not follow this step: at 50 percent it is 20, yet the first test still
// lands on 250 and 510.
TEST_F(GridSnapTest, TheGridThinsOutWhenItsLinesCrowd) {
    const struct {
        int nZoom;
        int nStep;
    } cases[] = {{25, 40}, {33, 20}, {50, 20}, {67, 10}, {100, 10}, {400, 10}};
    for (const auto& c : cases) {
        m_pView->SetZoom(c.nZoom, CPoint(0, 0));
        EXPECT_EQ(m_pView->GetGridStep(), c.nStep) << c.nZoom;
    }
}

TEST_F(GridSnapTest, TheGridIsOnTheScreenOnlyAndGoesWithoutATrace) {
    CClassIcon* pIcon = AddClass(200, 200);
    const QImage plain = Screen().copy();
    m_pView->SetTidyOptions(TRUE, TRUE, FALSE);
    const QImage gridded = Screen().copy();
    // Grid lines every ten units, behind the icon.
    EXPECT_NE(gridded.pixel(50, 33), plain.pixel(50, 33));
    // One sample lies on a vertical line and this one on a horizontal line, each clear of the
    // other direction; (55, 33) lies on neither.
    EXPECT_NE(gridded.pixel(33, 50), plain.pixel(33, 50));
    EXPECT_EQ(gridded.pixel(55, 33), plain.pixel(55, 33));
    const CPoint ptInside(pIcon->GetRect().left + 3, pIcon->GetRect().bottom - 3);
    EXPECT_EQ(gridded.pixel(ptInside.x, ptInside.y), plain.pixel(ptInside.x, ptInside.y));

    // A picture drawn while the grid shows is the picture without it.
    const QString strWith = m_dir.filePath("with.bmp");
    const QString strWithout = m_dir.filePath("without.bmp");
    ASSERT_TRUE(ExportBitmap(strWith, m_pDoc.get(), 400, 400));
    // Only the visible grid is turned off; snapping stays on and must leave no mark on the screen
    // either.
    m_pView->SetTidyOptions(FALSE, TRUE, FALSE);
    EXPECT_EQ(Screen(), plain);
    ASSERT_TRUE(ExportBitmap(strWithout, m_pDoc.get(), 400, 400));
    QFile with(strWith);
    QFile without(strWithout);
    ASSERT_TRUE(with.open(QIODevice::ReadOnly) && without.open(QIODevice::ReadOnly));
    // The files are compared whole, headers included, so a single grid pixel in the export would
    // fail here.
    EXPECT_EQ(with.readAll(), without.readAll());
}

TEST_F(GridSnapTest, TheTogglesAreCheckedCommandsSharedByEveryView) {
    // Snapping is on from the fixture, and the commands toggle, so without this reset
    // ID_VIEW_SNAP_TO_GRID would switch it off.
    m_pView->SetTidyOptions(FALSE, FALSE, FALSE);
    CTesseraView* pOther = AddView();
    Command(ID_VIEW_GRID);
    EXPECT_TRUE(m_pView->IsGridShown());
    EXPECT_TRUE(pOther->IsGridShown());
    CCmdUI ui(ID_VIEW_GRID);
    // The check mark is asked of the view that did not receive the command, which shows that the
    // menu state is shared too.
    ui.DoUpdate(pOther, TRUE);
    EXPECT_EQ(ui.m_nCheck, 1);
    Command(ID_VIEW_SNAP_TO_GRID, pOther);
    EXPECT_TRUE(m_pView->GetSnap().GetSnapToGrid());
    // The second toggle hides the grid and must leave snapping as it was: the two options are
    // independent.
    Command(ID_VIEW_GRID);
    EXPECT_FALSE(pOther->IsGridShown());
    EXPECT_TRUE(pOther->GetSnap().GetSnapToGrid());
}
