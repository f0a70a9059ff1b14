#include "CFixedMetricsDC.h"
#include "elements/CClassIcon.h"
#include "elements/CLinePath.h"
#include "links/CLinkLine.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

bool BlackNear(const QImage& image, CPoint pt) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if ((image.pixel(pt.x + dx, pt.y + dy) & 0xFFFFFF) == 0) {
                return true;
            }
        }
    }
    return false;
}

// A directed end whose neighbouring vertex lies exactly on its attachment point still gets
// its arrowhead, pointing back along the line to the next vertex that differs.
TEST(LinkArrowAimTest, VertexOnTheTipLooksFurtherAlongThePath) {
    struct Case {
        const char* label;
        bool bEndA;
        CPoint tip;
        CPoint aim;
    } cases[] = {
        // Icon A's top edge at (100, 100), then up to (100, 40).
        {"end A", true, {100, 100}, {100, 40}},
        // Icon B's left edge at (250, 40), then back left to (100, 40).
        {"end B", false, {250, 40}, {100, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        CFixedMetricsDC dc(&image);
        CClassIcon iconA;
        iconA.m_rect = CRect(80, 100, 120, 140);
        CClassIcon iconB;
        iconB.m_rect = CRect(250, 20, 290, 60);
        CList<CPoint> via;
        via.AddTail(CPoint(100, 100));
        via.AddTail(CPoint(100, 40));
        via.AddTail(CPoint(250, 40));
        CLinkLine link(END_ASSOCIATION, &iconA, END_ASSOCIATION, &iconB, via);
        c.bEndA ? link.SetKindA(END_DIRECTED) : link.SetKindB(END_DIRECTED);
        link.Draw(&dc);

        EXPECT_EQ(c.bEndA ? link.m_pPath->m_points.GetHead() : link.m_pPath->m_points.GetTail(),
                  c.tip);
        CPoint wing1;
        CPoint wing2;
        CLinkLine::CalcArrowBarbs(c.tip, c.aim, &wing1, &wing2);
        ASSERT_NE(wing1, c.tip);
        // Half way along each barb, clear of the path.
        for (const CPoint& wing : {wing1, wing2}) {
            const CPoint mid((c.tip.x + wing.x) / 2, (c.tip.y + wing.y) / 2);
            EXPECT_TRUE(BlackNear(image, mid)) << "barb toward " << wing.x << "," << wing.y;
        }
    }
}

} // namespace
