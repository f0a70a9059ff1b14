#include "CFixedMetricsDC.h"
#include "elements/CClassIcon.h"
#include "elements/CLinePath.h"
#include "links/CLinkLine.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Fixed metrics: "1" is 7 x 16 and "0..*" 28 x 16.
class EndLabelTest : public testing::Test {
protected:
    void SetUp() override { m_image.fill(Qt::white); }

    CLinkLine& Link(const CRect& rcA, const CRect& rcB, int nKindA = END_ASSOCIATION,
                    std::initializer_list<CPoint> via = {}) {
        m_iconA.m_rect = rcA;
        m_iconB.m_rect = rcB;
        CList<CPoint> list;
        for (const CPoint& pt : via) {
            list.AddTail(pt);
        }
        m_pLink = std::make_unique<CLinkLine>(nKindA, &m_iconA, END_ASSOCIATION, &m_iconB, list);
        m_pLink->SetTextA("1");
        m_pLink->SetTextB("0..*");
        return *m_pLink;
    }

    void Draw(BOOL bLabels = TRUE) {
        CFixedMetricsDC dc(&m_image);
        m_pLink->SetEndLabels(bLabels);
        m_pLink->CalcLayout(&dc);
        m_pLink->Draw(&dc);
    }

    bool TextPainted(const CRect& rc) {
        for (int y = rc.top; y < rc.bottom; ++y) {
            for (int x = rc.left; x < rc.right; ++x) {
                if (m_image.pixel(x, y) == qRgb(0, 0, 0)) {
                    return true;
                }
            }
        }
        return false;
    }

    QImage m_image{500, 400, QImage::Format_RGB32};
    CClassIcon m_iconA;
    CClassIcon m_iconB;
    std::unique_ptr<CLinkLine> m_pLink;
};

bool Overlap(const CRect& a, const CRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

struct LabelCase {
    const char* pszName;
    CRect rcA;
    CRect rcB;
    int nKindA;
    CRect labelA;
    CRect labelB;
};

TEST_F(EndLabelTest, SitsOutsideTheBorderOnOppositeSidesOfAStraightLine) {
    const LabelCase cases[] = {
        // A left of B: A's label above the line, B's below it.
        {"right",
         {0, 100, 100, 160},
         {300, 100, 400, 160},
         END_ASSOCIATION,
         {102, 110, 109, 126},
         {270, 134, 298, 150}},
        {"left",
         {300, 100, 400, 160},
         {0, 100, 100, 160},
         END_ASSOCIATION,
         {291, 134, 298, 150},
         {102, 110, 130, 126}},
        // A above B: A's label right of the line, B's left of it.
        {"bottom",
         {100, 0, 200, 60},
         {100, 200, 200, 260},
         END_ASSOCIATION,
         {154, 62, 161, 78},
         {118, 182, 146, 198}},
        {"top",
         {100, 200, 200, 260},
         {100, 0, 200, 60},
         END_ASSOCIATION,
         {139, 182, 146, 198},
         {154, 62, 182, 78}},
        // A symbol keeps the label clear of its half width.
        {"generalization",
         {0, 100, 100, 160},
         {300, 100, 400, 160},
         END_GENERALIZATION,
         {102, 102, 109, 118},
         {270, 134, 298, 150}},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SetUp();
        Link(c.rcA, c.rcB, c.nKindA);
        Draw();
        EXPECT_EQ(m_pLink->m_endA.m_rcLabel, c.labelA);
        EXPECT_EQ(m_pLink->m_endB.m_rcLabel, c.labelB);
        EXPECT_TRUE(TextPainted(c.labelA));
        EXPECT_TRUE(TextPainted(c.labelB));
        // Never over either icon.
        for (const CRect& rcLabel : {c.labelA, c.labelB}) {
            for (const CRect& rcIcon : {c.rcA, c.rcB}) {
                EXPECT_FALSE(Overlap(rcLabel, rcIcon));
            }
        }
    }
}

TEST_F(EndLabelTest, MovesAlongTheBorderSoASlantedLineNeverCrossesIt) {
    // The line leaves A's top-left corner heading up-left, toward the side its label takes.
    Link(CRect(100, 100, 200, 200), CRect(0, 0, 40, 40), END_ASSOCIATION, {CPoint(50, 50)});
    Draw();
    const CRect rc = m_pLink->m_endA.m_rcLabel;
    EXPECT_EQ(rc, CRect(71, 82, 78, 98));
    // The line runs along x = y; every label pixel lies left of it.
    EXPECT_LT(rc.right, rc.top);
}

TEST_F(EndLabelTest, FollowsItsIconAndBend) {
    CLinkLine& link = Link(CRect(0, 100, 100, 160), CRect(300, 100, 400, 160));
    Draw();
    const CRect before = link.m_endB.m_rcLabel;
    m_iconB.m_rect.OffsetRect(40, 0);
    Draw();
    CRect expected = before;
    expected.OffsetRect(40, 0);
    EXPECT_EQ(link.m_endB.m_rcLabel, expected);

    // A bend straight above the icon's centre turns end B to its top edge.
    link.InsertVertex(200, 130, 5);
    link.SetVertex(1, 390, 20);
    Draw();
    EXPECT_EQ(link.m_endB.m_rcLabel, CRect(358, 82, 386, 98));
}

TEST_F(EndLabelTest, HitTestsAndBoundsIncludeIt) {
    CLinkLine& link = Link(CRect(0, 100, 100, 160), CRect(300, 100, 400, 160));
    Draw();
    const CRect rcA = link.m_endA.m_rcLabel;
    EXPECT_EQ(link.HitEndBox(rcA.right - 1, rcA.top), &link.m_endA);
    EXPECT_EQ(link.HitEndBox(rcA.right, rcA.top), nullptr);
    const CRect rcB = link.m_endB.m_rcLabel;
    EXPECT_EQ(link.HitEndBox(rcB.left, rcB.bottom - 1), &link.m_endB);
    // Both labels stick out of the boxes and the line, above and below.
    const CRect bounds = link.GetBounds();
    EXPECT_EQ(bounds.top, rcA.top);
    EXPECT_EQ(bounds.bottom, rcB.bottom);
}

TEST_F(EndLabelTest, NoneWhenOffEmptyOrAQualifier) {
    CLinkLine& link = Link(CRect(0, 100, 100, 160), CRect(300, 100, 400, 160));
    Draw(FALSE);
    EXPECT_TRUE(link.m_endA.m_rcLabel.IsRectEmpty());
    EXPECT_TRUE(link.m_endB.m_rcLabel.IsRectEmpty());
    // Off, the texts stay hidden: the picture is that of a link without texts.
    const QImage withTexts = m_image.copy();
    SetUp();
    Link(CRect(0, 100, 100, 160), CRect(300, 100, 400, 160));
    m_pLink->SetTextA("");
    m_pLink->SetTextB("");
    Draw(TRUE);
    EXPECT_EQ(m_image, withTexts);
    EXPECT_TRUE(m_pLink->m_endA.m_rcLabel.IsRectEmpty());

    // A qualifier shows its text in its box, not beside it.
    SetUp();
    Link(CRect(0, 100, 100, 160), CRect(300, 100, 400, 160), END_QUALIFIER);
    Draw(TRUE);
    EXPECT_TRUE(m_pLink->m_endA.m_rcLabel.IsRectEmpty());
    EXPECT_FALSE(m_pLink->m_endB.m_rcLabel.IsRectEmpty());
}

TEST_F(EndLabelTest, FeedbackPlacesItWithoutText) {
    CLinkLine& link = Link(CRect(0, 100, 100, 160), CRect(300, 100, 400, 160));
    CFixedMetricsDC dc(&m_image);
    link.SetEndLabels(TRUE);
    // As the selection tool drags a vertex: on a clone, inverted.
    std::unique_ptr<CLinkLine> pCopy(link.Clone());
    pCopy->CalcLayout(&dc);
    dc.SetROP2(R2_NOT);
    pCopy->Draw(&dc);
    EXPECT_EQ(pCopy->m_endA.m_rcLabel, CRect(102, 110, 109, 126));
    EXPECT_FALSE(TextPainted(pCopy->m_endA.m_rcLabel));
}

} // namespace
