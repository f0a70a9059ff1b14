/*
 * Draws links on a white in-memory image and checks both the pixels and the geometry that drawing
 * writes back into the link: the end vertices and the end boxes. The fixture owns the image, its
 * drawing surface, two icons and the current link, and a test that loops calls SetUp to get a
 * blank image and a surface in its default state. The usual order is to build the link, set kinds,
 * texts and style, call CalcLayout if a text must be measured, and then Draw. Later tests switch
 * the surface to R2_NOT, where drawing inverts what lies beneath, to check that a second pass
 * undoes the first.
 */
#include "CFixedMetricsDC.h"
#include "elements/CClassIcon.h"
#include "elements/CLinePath.h"
#include "links/CLinkLine.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

namespace {

constexpr COLORREF WHITE = RGB(255, 255, 255);
constexpr COLORREF BLACK = RGB(0, 0, 0);
constexpr COLORREF RED = RGB(255, 0, 0);

// Qt keeps red in the high colour byte and COLORREF keeps it in the low one, so the channels are
// repacked before they can be compared with RGB values. Alpha is dropped.
COLORREF Pixel(const QImage& image, int x, int y) {
    const QRgb rgb = image.pixel(x, y);
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// Rasterisation may put a slanted line one pixel either way; look around the expected spot.
bool AnyNear(const QImage& image, int x, int y, COLORREF cr) {
    // Reads a 3 x 3 block, so the spot must lie at least one pixel inside the image.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (Pixel(image, x + dx, y + dy) == cr) {
                return true;
            }
        }
    }
    return false;
}

// Two icons and a link between them on a white memory surface. The icons are not drawn,
// so every pixel that changes is the link's.
class LinkDrawTest : public testing::Test {
protected:
    // Also starts afresh within a test: one painter per image at a time.
    void SetUp() override {
        // The old surface must go first: make_unique builds the new one before the assignment
        // would destroy the old, which would put two painters on one image.
        m_pDC.reset();
        m_image.fill(Qt::white);
        m_pDC = std::make_unique<CFixedMetricsDC>(&m_image);
    }

    // Replaces the current link, so a reference from an earlier call dangles afterwards. The link
    // points at the fixture's icons, and changing their rectangles therefore also affects a link
    // that already exists.
    CLinkLine& Link(const CRect& rcA, const CRect& rcB, std::initializer_list<CPoint> via = {}) {
        m_iconA.m_rect = rcA;
        m_iconB.m_rect = rcB;
        CList<CPoint> list;
        for (const CPoint& pt : via) {
            list.AddTail(pt);
        }
        m_pLink =
            std::make_unique<CLinkLine>(END_ASSOCIATION, &m_iconA, END_ASSOCIATION, &m_iconB, list);
        return *m_pLink;
    }
    // End A on the left edge of icon A at (200, 130); the path runs left to icon B.
    CLinkLine& LeftSideLink() { return Link(CRect(200, 100, 300, 160), CRect(0, 100, 100, 160)); }

    // Holds the attachment point only after Draw; until then the end vertices are the icon
    // centres.
    CPoint First() const { return m_pLink->m_pPath->m_points.GetHead(); }
    CPoint Last() const { return m_pLink->m_pPath->m_points.GetTail(); }

    // Members are destroyed in reverse order, so the link goes before the icons it points to and
    // the surface before the image it paints on. Keep this order.
    QImage m_image{400, 300, QImage::Format_RGB32};
    std::unique_ptr<CFixedMetricsDC> m_pDC;
    CClassIcon m_iconA;
    CClassIcon m_iconB;
    std::unique_ptr<CLinkLine> m_pLink;
};

// The order of the two wings matters, because each is compared on its own.
struct BarbCase {
    CPoint tip;
    CPoint toward;
    CPoint wing1;
    CPoint wing2;
};

TEST(ArrowBarbTest, BarbsAre15UnitsBackAt30Degrees) {
    // 15 units at 30 degrees are 12.99 back along the line and 7.5 to each side. For the tip (100,
    // 100) aiming up, y is 87.01 and x is 107.5 and 92.5, which truncate to (107, 87) and (92,
    // 87).
    const BarbCase cases[] = {
        // Truncation toward zero makes the vertical pair one unit asymmetric.
        {{100, 100}, {100, 40}, {107, 87}, {92, 87}},
        {{200, 100}, {300, 100}, {212, 92}, {212, 107}},
        // A zero-length end segment has no direction: the barbs collapse onto the tip.
        {{50, 50}, {50, 50}, {50, 50}, {50, 50}},
    };
    for (const BarbCase& c : cases) {
        CPoint w1;
        CPoint w2;
        CLinkLine::CalcArrowBarbs(c.tip, c.toward, &w1, &w2);
        EXPECT_EQ(w1, c.wing1) << c.tip.x << "," << c.tip.y;
        EXPECT_EQ(w2, c.wing2) << c.tip.x << "," << c.tip.y;
    }
}

TEST_F(LinkDrawTest, DirectedEndStartsThePathAtTheArrowTip) {
    // End A leaves the top edge at (100, 100) toward (100, 40).
    CLinkLine& link = Link(CRect(80, 100, 120, 140), CRect(250, 20, 290, 60), {{100, 40}});
    // An arrow takes no length from the path, which still starts on the border; the symbols that
    // occupy an area move the start outward by the depth of their box.
    link.SetKindA(END_DIRECTED);
    link.Draw(m_pDC.get());

    EXPECT_EQ(First(), CPoint(100, 100));
    EXPECT_EQ(link.m_endA.m_rcBox, CRect(90, 80, 110, 100));
    EXPECT_EQ(Pixel(m_image, 100, 100), BLACK);
    // Near the barb ends (107, 87) and (92, 87); a line leaves its end pixel out.
    EXPECT_TRUE(AnyNear(m_image, 106, 88, BLACK));
    // The block searched here spans x 92 to 94 and the one above 105 to 107, so the path itself at
    // x = 100 cannot satisfy either check.
    EXPECT_TRUE(AnyNear(m_image, 93, 88, BLACK));
}

// The counterpart of the arrow test: same geometry and same probes, so black found there really
// comes from the barbs.
TEST_F(LinkDrawTest, AssociationEndDrawsNoSymbol) {
    CLinkLine& link = Link(CRect(80, 100, 120, 140), CRect(250, 20, 290, 60), {{100, 40}});
    link.Draw(m_pDC.get());
    EXPECT_EQ(First(), CPoint(100, 100));
    EXPECT_FALSE(AnyNear(m_image, 106, 88, BLACK));
    EXPECT_FALSE(AnyNear(m_image, 93, 88, BLACK));
}

TEST_F(LinkDrawTest, GeneralizationOnALeftSide) {
    CLinkLine& link = LeftSideLink();
    link.SetKindA(END_GENERALIZATION);
    link.Draw(m_pDC.get());

    EXPECT_EQ(First(), CPoint(180, 130)); // the middle of the base
    // The box is 20 x 20, centred on the attachment point (200, 130) and lying outside the icon.
    // The triangle's apex touches the border and its base is the box's far edge at x = 180.
    EXPECT_EQ(link.m_endA.m_rcBox, CRect(180, 120, 200, 140));
    for (int y = 120; y < 140; ++y) {
        EXPECT_EQ(Pixel(m_image, 180, y), BLACK) << "base at y " << y;
    }
    EXPECT_EQ(Pixel(m_image, 200, 130), BLACK); // apex
    EXPECT_EQ(Pixel(m_image, 190, 130), WHITE); // the path stays out of the triangle
    EXPECT_EQ(Pixel(m_image, 170, 130), BLACK); // the path
}

TEST_F(LinkDrawTest, DiamondsAreHollowForAggregationAndFilledForComposition) {
    for (auto [nKind, crInside] : {std::pair{END_AGGREGATION, WHITE}, {END_COMPOSITION, BLACK}}) {
        // Both kinds are drawn in the same place, so pixels left by the first would be counted for
        // the second.
        SetUp();
        CLinkLine& link = LeftSideLink();
        link.SetKindA(nKind);
        link.Draw(m_pDC.get());
        EXPECT_EQ(First(), CPoint(180, 130)) << nKind; // the far tip
        EXPECT_EQ(Pixel(m_image, 190, 130), crInside) << nKind;
        EXPECT_EQ(Pixel(m_image, 190, 124), crInside) << nKind;
        EXPECT_EQ(Pixel(m_image, 188, 130), crInside) << nKind;
        EXPECT_EQ(Pixel(m_image, 185, 120), WHITE) << nKind; // outside the diamond
    }
}

TEST_F(LinkDrawTest, ASelectedLinkDrawnWithARedPenIsRedThroughout) {
    CLinkLine& link = LeftSideLink();
    link.SetKindA(END_COMPOSITION);
    link.SetKindB(END_DIRECTED);
    link.m_nLineStyle = LINE_DOTTED;
    // The pen selected by the caller must colour the fill, the symbols and the path alike, so any
    // black left on the image is an error.
    CPen red(PS_SOLID, 1, RED);
    m_pDC->SelectObject(&red);
    link.Draw(m_pDC.get());

    EXPECT_EQ(Pixel(m_image, 190, 130), RED); // the composition fill
    EXPECT_EQ(Pixel(m_image, 100, 130), RED); // the arrow tip at end B
    int nRed = 0;
    for (int y = 0; y < m_image.height(); ++y) {
        for (int x = 0; x < m_image.width(); ++x) {
            const COLORREF cr = Pixel(m_image, x, y);
            // Asserting instead of expecting stops at the first wrong pixel rather than reporting
            // thousands.
            ASSERT_TRUE(cr == WHITE || cr == RED) << x << "," << y;
            nRed += cr == RED;
        }
    }
    // Guards against a link that draws nothing, which would pass the loop above.
    EXPECT_GT(nRed, 100);
}

TEST_F(LinkDrawTest, ADottedLinkDrawsItsSymbolsSolid) {
    for (int nStyle : {LINE_SOLID, LINE_DOTTED}) {
        SetUp();
        CLinkLine& link = LeftSideLink();
        link.SetKindA(END_GENERALIZATION);
        link.m_nLineStyle = nStyle;
        link.Draw(m_pDC.get());

        for (int y = 120; y < 140; ++y) {
            ASSERT_EQ(Pixel(m_image, 180, y), BLACK) << "style " << nStyle << " y " << y;
        }
        int nGaps = 0;
        // Counts only the path between icon B's border at x = 100 and the triangle's base at x =
        // 180; both of those columns are left out.
        for (int x = 101; x < 180; ++x) {
            nGaps += Pixel(m_image, x, 130) == WHITE;
        }
        if (nStyle == LINE_DOTTED) {
            EXPECT_GT(nGaps, 10);
        } else {
            EXPECT_EQ(nGaps, 0);
        }
    }
}

TEST_F(LinkDrawTest, DrawingRestoresTheCallersSurfaceState) {
    CLinkLine& link = LeftSideLink();
    link.m_nLineStyle = LINE_DOTTED;
    CPen pen(PS_SOLID, 2, RGB(0, 0, 255));
    m_pDC->SelectObject(&pen);
    // Unusual colours that drawing itself has no use for, so a value that was not put back, or one
    // that leaks into the gaps, can be told apart.
    m_pDC->SetBkColor(RGB(1, 2, 3));
    m_pDC->SetTextColor(RGB(4, 5, 6));
    link.Draw(m_pDC.get());
    // Compares pointers: the caller's own pen object must be selected again, not merely an equal
    // one.
    EXPECT_EQ(m_pDC->GetCurrentPen(), &pen);
    EXPECT_EQ(m_pDC->GetBkColor(), RGB(1, 2, 3));
    EXPECT_EQ(m_pDC->GetTextColor(), RGB(4, 5, 6));
    // The dotted stroke's gaps were white, not the caller's background.
    bool bWhiteGap = false;
    for (int x = 101; x < 199; ++x) {
        bWhiteGap |= Pixel(m_image, x, 130) == WHITE;
        ASSERT_NE(Pixel(m_image, x, 130), RGB(1, 2, 3));
    }
    EXPECT_TRUE(bWhiteGap);
}

// The text size is given directly and the box is worked out from it, so the cases do not depend on
// font metrics.
struct QualifierCase {
    const char* name;
    CRect rcA;
    CRect rcB;
    CSize sizeText;
    CRect box;
    CPoint start;
};

// Inherits the surface and link helpers from the drawing fixture and takes its cases as
// parameters.
class QualifierBoxTest : public LinkDrawTest, public testing::WithParamInterface<QualifierCase> {};

TEST_P(QualifierBoxTest, BoxGrowsFromTheBorderAndThePathStartsAtItsFarEdge) {
    const QualifierCase& c = GetParam();
    CLinkLine& link = Link(c.rcA, c.rcB);
    link.SetKindA(END_QUALIFIER);
    // Set by hand without calling CalcLayout, which would measure the end's text and overwrite
    // this size.
    link.m_endA.m_sizeText = c.sizeText;
    link.Draw(m_pDC.get());
    EXPECT_EQ(link.m_endA.m_rcBox, c.box);
    EXPECT_EQ(First(), c.start);
    // The whole box selects the end, not only the 20 x 20 square.
    EXPECT_EQ(link.HitEndBox(c.box.right - 2, c.box.bottom - 2), &link.m_endA);
    // The right edge is exclusive, so the first column past the box already misses.
    EXPECT_EQ(link.HitEndBox(c.box.right, c.box.bottom - 2), nullptr);
}

// In these cases the box is at least 30 wide and 10 high, and along the border it reaches half the
// size plus one to each side. A 20 x 8 text on the top edge becomes 30 x 10 and spans 100 - 16 to
// 100 + 16; a 50 x 14 text on the bottom edge spans 50 - 26 to 50 + 26. On the top and left sides
// the box also runs one pixel into the icon, hence 101 and 201.
INSTANTIATE_TEST_SUITE_P(
    Cases, QualifierBoxTest,
    testing::Values(
        // Top edge at (100, 100): w = 30, h = 10, hw = 16.
        QualifierCase{"TopSmallText", CRect(80, 100, 120, 140), CRect(80, 0, 120, 40), CSize(20, 8),
                      CRect(84, 90, 116, 101), CPoint(100, 90)},
        // Right edge at (200, 100): hh = 8.
        QualifierCase{"RightWideText", CRect(160, 80, 200, 120), CRect(300, 80, 340, 120),
                      CSize(50, 14), CRect(200, 92, 250, 108), CPoint(250, 100)},
        QualifierCase{"LeftSmallText", CRect(200, 100, 300, 160), CRect(0, 100, 100, 160),
                      CSize(20, 8), CRect(170, 124, 201, 136), CPoint(170, 130)},
        QualifierCase{"BottomWideText", CRect(0, 0, 100, 60), CRect(0, 200, 100, 260),
                      CSize(50, 14), CRect(24, 60, 76, 74), CPoint(50, 74)}),
    [](const testing::TestParamInfo<QualifierCase>& info) { return info.param.name; });

TEST_F(LinkDrawTest, LayoutMeasuresOnlyQualifierEnds) {
    CLinkLine& link = Link(CRect(0, 0, 100, 60), CRect(0, 200, 100, 260));
    link.SetKindA(END_QUALIFIER);
    link.SetTextA("abcdefgh");
    link.SetKindB(END_DIRECTED);
    link.SetTextB("xyz");
    // A marker value: end B is an arrow with a text, and its size must come through CalcLayout
    // unchanged. End A's eight characters at 7 pixels each give 56 x 16.
    link.m_endB.m_sizeText = CSize(3, 4);
    link.CalcLayout(m_pDC.get());
    EXPECT_EQ(link.m_endA.m_sizeText, CSize(56, 16));
    EXPECT_EQ(link.m_endB.m_sizeText, CSize(3, 4));

    link.Draw(m_pDC.get());
    // Bottom edge at (50, 60): w = 56, h = 16, hw = 29.
    EXPECT_EQ(link.m_endA.m_rcBox, CRect(21, 60, 79, 76));
    // The path starts at the box's far edge, 60 + 16 = 76.
    EXPECT_EQ(First(), CPoint(50, 76));
    // The outline, and the text's cells inside it.
    EXPECT_EQ(Pixel(m_image, 21, 68), BLACK);
    // Right is exclusive, so the outline of a box ending at 79 is drawn in column 78.
    EXPECT_EQ(Pixel(m_image, 78, 68), BLACK);
    bool bText = false;
    // Scans strictly inside the outline, which occupies rows 60 and 75 and columns 21 and 78, so
    // black found here can only be text.
    for (int y = 61; y < 75; ++y) {
        for (int x = 22; x < 78; ++x) {
            bText |= Pixel(m_image, x, y) == BLACK;
        }
    }
    EXPECT_TRUE(bText);
}

// Draws the same box once with a text and once without. Identical images show that the text was
// skipped.
TEST_F(LinkDrawTest, InvertModeDrawsTheQualifierOutlineWithoutText) {
    QImage images[2];
    for (int i = 0; i < 2; ++i) {
        SetUp();
        CLinkLine& link = Link(CRect(0, 0, 100, 60), CRect(0, 200, 100, 260));
        link.SetKindA(END_QUALIFIER);
        link.SetTextA(i == 0 ? "abcdefgh" : "");
        // Both passes get the same size by hand; a measured empty text could change the box and
        // make the images differ for another reason.
        link.m_endA.m_sizeText = CSize(56, 16);
        // SetUp made a new surface, so the mode has to be set again in each pass.
        m_pDC->SetROP2(R2_NOT);
        link.Draw(m_pDC.get());
        EXPECT_EQ(link.m_endA.m_rcBox, CRect(21, 60, 79, 76));
        EXPECT_EQ(Pixel(m_image, 21, 68), BLACK); // the inverted outline
        images[i] = m_image.copy();
    }
    EXPECT_EQ(images[0], images[1]);
}

TEST_F(LinkDrawTest, InvertModeTwiceRestoresThePixels) {
    // Something under the link, so that inverting is not the same as painting black.
    for (int y = 0; y < m_image.height(); ++y) {
        for (int x = 0; x < m_image.width(); ++x) {
            m_image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
        }
    }
    // Restoring works only if the second draw inverts exactly the pixels of the first. The first
    // draw moves the end vertices from the icon centres to the borders, so the second must compute
    // the same attachment from there or stray inverted pixels remain.
    const QImage before = m_image.copy();
    CLinkLine& link = Link(CRect(200, 100, 300, 160), CRect(0, 100, 100, 160), {{150, 250}});
    link.SetKindA(END_COMPOSITION);
    link.SetKindB(END_QUALIFIER);
    link.SetTextB("key");
    link.m_nLineStyle = LINE_DOTTED;
    link.CalcLayout(m_pDC.get());
    m_pDC->SetROP2(R2_NOT);

    link.Draw(m_pDC.get());
    // Without this check, a Draw that painted nothing would also leave the image equal to the
    // original.
    EXPECT_NE(m_image, before);
    link.Draw(m_pDC.get());
    EXPECT_EQ(m_image, before);
}

// In normal mode a dotted path leaves gaps. Here each pixel from 101 to 199 must be inverted from
// white to black, so the stroke has none.
TEST_F(LinkDrawTest, InvertModeStrokesADottedPathWithTheCallersPen) {
    CLinkLine& link = LeftSideLink();
    link.m_nLineStyle = LINE_DOTTED;
    m_pDC->SetROP2(R2_NOT);
    link.Draw(m_pDC.get());
    for (int x = 101; x < 200; ++x) {
        ASSERT_EQ(Pixel(m_image, x, 130), BLACK) << x;
    }
}

TEST_F(LinkDrawTest, DrawingTwiceKeepsVerticesAndBoxes) {
    CLinkLine& link = Link(CRect(200, 100, 300, 160), CRect(0, 100, 100, 160), {{150, 250}});
    link.SetKindA(END_QUALIFIER);
    link.SetTextA("role");
    link.SetKindB(END_DIRECTED);
    link.CalcLayout(m_pDC.get());
    link.Draw(m_pDC.get());
    // An independent copy, owned by the test; the second Draw rewrites the link's own path.
    std::unique_ptr<CLinePath> pFirst(link.GetPathCopy());
    const CRect boxA = link.m_endA.m_rcBox;
    const CRect boxB = link.m_endB.m_rcBox;

    link.CalcLayout(m_pDC.get());
    link.Draw(m_pDC.get());
    EXPECT_EQ(link.m_endA.m_rcBox, boxA);
    EXPECT_EQ(link.m_endB.m_rcBox, boxB);
    // Must hold before the loop, which advances both positions but tests only p1 for the end.
    ASSERT_EQ(link.m_pPath->m_points.GetCount(), pFirst->m_points.GetCount());
    POSITION p1 = link.m_pPath->m_points.GetHeadPosition();
    POSITION p2 = pFirst->m_points.GetHeadPosition();
    while (p1) {
        EXPECT_EQ(link.m_pPath->m_points.GetNext(p1), pFirst->m_points.GetNext(p2));
    }
}

// A kind outside the known range is treated like a plain association: the path begins on the
// border, no symbol appears, and the end still gets its 20 x 20 box.
TEST_F(LinkDrawTest, UnknownEndKindsDrawNothingAndAttachAtTheBorder) {
    for (int nKind : {-1, 6, INT_MAX}) {
        SetUp();
        CLinkLine& link = LeftSideLink();
        link.SetKindA(nKind);
        link.m_nLineStyle = 7; // any non-zero style strokes dotted
        link.Draw(m_pDC.get());
        EXPECT_EQ(First(), CPoint(200, 130)) << nKind;
        EXPECT_EQ(link.m_endA.m_rcBox, CRect(180, 120, 200, 140)) << nKind;
        // Composition fills this very pixel, so white here shows that no symbol was drawn.
        EXPECT_EQ(Pixel(m_image, 190, 124), WHITE) << nKind;
    }
}

TEST_F(LinkDrawTest, IconsAtTheEndsOfTheRangeDrawWithoutOverflow) {
    // Hostile files can put icons anywhere; symbols and boxes must saturate, not wrap.
    for (int nKind = END_ASSOCIATION; nKind <= END_QUALIFIER; ++nKind) {
        SetUp();
        CLinkLine& link =
            Link(CRect(INT_MAX - 40, INT_MAX - 40, INT_MAX, INT_MAX),
                 CRect(INT_MIN, INT_MIN, INT_MIN + 40, INT_MIN + 40), {{INT_MAX, INT_MIN}});
        link.SetKindA(nKind);
        link.SetKindB(nKind);
        link.SetTextA("abc");
        link.CalcLayout(m_pDC.get());
        link.Draw(m_pDC.get());
        const CRect rc = link.GetBounds();
        // A coordinate that wrapped would jump to the other end of the int range and could turn
        // the bounds inside out.
        EXPECT_LE(rc.left, rc.right) << nKind;
        EXPECT_LE(rc.top, rc.bottom) << nKind;
    }
}

} // namespace
