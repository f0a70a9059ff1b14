#include "CFixedMetricsDC.h"
#include "core/CArchive.h"
#include "core/CException.h"
#include "core/CMemFile.h"
#include "elements/CComment.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// Fill, text and the grey background are three different colours, so one pixel shows which of them
// was painted there.
constexpr COLORREF CR_FILL = RGB(255, 255, 0);
constexpr COLORREF CR_TEXT = RGB(0, 0, 255);

QImage Grey() {
    QImage image(300, 160, QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    return image;
}

// Qt and COLORREF order the colour bytes differently, so the value is rebuilt from its components
// and not cast. Alpha is dropped.
COLORREF PixelAt(const QImage& image, int x, int y) {
    QRgb rgb = image.pixel(x, y);
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

} // namespace

// The point is the top-left corner here, not the centre as for a class icon.
TEST(Comment, CreatedThirtyByTwentyFromTheClick) {
    CComment comment(CString("note"), 200, 100);
    EXPECT_EQ(comment.m_rect, CRect(200, 100, 230, 120));
    EXPECT_EQ(comment.m_strText, CString("note"));
    EXPECT_EQ(comment.m_crColor, RGB(255, 255, 255));
    EXPECT_EQ(comment.m_crTextColor, RGB(0, 0, 0));
    EXPECT_TRUE(CComment().m_strText.IsEmpty());
}

TEST(Comment, LayoutSizesFromTheTextKeepingTheCorner) {
    struct Case {
        CString text;
        CRect expected;
    } cases[] = {
        {CString("ab"), {200, 100, 230, 116}},                 // 14 wide: at least 30
        {CString("abcd"), {200, 100, 230, 116}},               // 28
        {CString("abcde"), {200, 100, 235, 116}},              // 35
        {CString("abcdefghijkl"), {200, 100, 284, 116}},       // 84
        {CString(""), {200, 100, 230, 116}},                   // an empty line is still a line high
        {CString::FromUtf8("テキスト"), {200, 100, 256, 116}}, // 8 bytes
        {CString("ab\r\ncdefgh"), {200, 100, 242, 132}},
    };
    QImage image = Grey();
    CFixedMetricsDC dc(&image);
    for (const Case& c : cases) {
        CComment comment(c.text, 200, 100);
        comment.m_rect = CRect(200, 100, 999, 999); // the old size plays no part
        // Width is the widest line at 7 per byte, at least 30, with no margin added; height is 16
        // per line. "ab\r\ncdefgh" gives 6 x 7 = 42 and 2 x 16 = 32.
        comment.CalcLayout(&dc);
        EXPECT_EQ(comment.m_rect, c.expected) << c.text.GetString();
    }
}

// The box covers x 200 to 229 and y 100 to 119; its right and bottom edges are outside.
TEST(Comment, HitTestIncludesLeftAndTopOnly) {
    CComment comment(CString("x"), 200, 100);
    struct Case {
        CPoint pt;
        BOOL expected;
    } cases[] = {
        {{200, 100}, TRUE},  {{229, 119}, TRUE},  {{230, 100}, FALSE},
        {{200, 120}, FALSE}, {{199, 110}, FALSE}, {{210, 99}, FALSE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(comment.HitTest(c.pt), c.expected) << c.pt.x << "," << c.pt.y;
    }
}

TEST(Comment, MovesKeepTheSize) {
    struct Case {
        // The lambdas capture nothing, so they convert to this plain function pointer.
        void (*move)(CComment&);
        CRect expected;
    } cases[] = {
        {[](CComment& c) { c.Offset(5, -7); }, {205, 93, 235, 113}},
        {[](CComment& c) { c.MoveLeftTo(10); }, {10, 100, 40, 120}},
        {[](CComment& c) { c.MoveRightTo(10); }, {-20, 100, 10, 120}},
        {[](CComment& c) { c.MoveTopTo(10); }, {200, 10, 230, 30}},
        {[](CComment& c) { c.MoveBottomTo(10); }, {200, -10, 230, 10}},
    };
    for (const Case& c : cases) {
        // A new box for each row keeps the moves independent. MoveRightTo(10) sets left to 10 - 30
        // = -20.
        CComment comment(CString("x"), 200, 100);
        c.move(comment);
        EXPECT_EQ(comment.m_rect, c.expected);
    }
}

TEST(Comment, HugeCoordinatesClamp) {
    constexpr int nMax = std::numeric_limits<int>::max();
    // Adding 30 and 20 would pass the largest int, so right and bottom stop there and the box is
    // 10 x 5. Layout wants 84 x 16 and must stop at the same limit.
    CComment comment(CString("abcdefghijkl"), nMax - 10, nMax - 5);
    EXPECT_EQ(comment.m_rect, CRect(nMax - 10, nMax - 5, nMax, nMax));
    QImage image = Grey();
    CFixedMetricsDC dc(&image);
    comment.CalcLayout(&dc);
    EXPECT_EQ(comment.m_rect, CRect(nMax - 10, nMax - 5, nMax, nMax));
    // This width is twice the largest int, so it cannot be kept by the move: left goes to 0 and
    // right stays at the limit.
    comment.m_rect = CRect(-nMax, 0, nMax, 10);
    comment.MoveLeftTo(0);
    EXPECT_EQ(comment.m_rect, CRect(0, 0, nMax, 10));
}

TEST(CommentDraw, CentredCellsInTheFillColourWithoutAFrame) {
    CComment comment(CString("ab"), 200, 100);
    comment.m_crColor = CR_FILL;
    comment.m_crTextColor = CR_TEXT;
    QImage image = Grey();
    {
        CFixedMetricsDC dc(&image);
        // Unusual colours are set first so that the checks after Draw show it puts the previous
        // ones back.
        dc.SetTextColor(RGB(1, 2, 3));
        dc.SetBkColor(RGB(4, 5, 6));
        comment.CalcLayout(&dc);
        ASSERT_EQ(comment.m_rect, CRect(200, 100, 230, 116));
        comment.Draw(&dc);
        EXPECT_EQ(dc.GetTextColor(), RGB(1, 2, 3));
        EXPECT_EQ(dc.GetBkColor(), RGB(4, 5, 6));
    }
    const COLORREF crGrey = RGB(128, 128, 128);
    // 14 units of cells centred in 30, starting one below the top; the last row of the
    // cells falls outside the box and is clipped.
    EXPECT_EQ(PixelAt(image, 208, 101), CR_FILL);
    // (30 - 14) / 2 = 8, so the cells cover x 208 to 221. They start at y 101, and 115 is the last
    // row inside the box.
    EXPECT_EQ(PixelAt(image, 221, 115), CR_FILL);
    EXPECT_EQ(PixelAt(image, 207, 101), crGrey);
    EXPECT_EQ(PixelAt(image, 222, 101), crGrey);
    // The left edge of the box stays grey: the fill covers the text cells and not the whole
    // rectangle, and no frame is drawn.
    EXPECT_EQ(PixelAt(image, 200, 110), crGrey);
    EXPECT_EQ(PixelAt(image, 208, 100), crGrey);
    EXPECT_EQ(PixelAt(image, 208, 116), crGrey);
    int nText = 0;
    for (int y = 100; y < 117; ++y) {
        for (int x = 200; x < 230; ++x) {
            nText += PixelAt(image, x, y) == CR_TEXT;
        }
    }
    // Glyph shapes depend on the font, so the test asks for some text pixels and not for an exact
    // number.
    EXPECT_GT(nText, 0);
}

TEST(CommentDraw, ClippedToItsRectangle) {
    // Before the first layout the box may be narrower than the text.
    CComment comment(CString("abcdefgh"), 200, 100);
    comment.m_crColor = CR_FILL;
    QImage image = Grey();
    {
        CFixedMetricsDC dc(&image);
        // Drawn without CalcLayout on purpose. The 8 bytes need 56 in a box 30 wide, so centred
        // text would stick out 13 on both sides, and clipping must cut it at x 200 and 229.
        comment.Draw(&dc);
    }
    EXPECT_EQ(PixelAt(image, 200, 105), CR_FILL);
    EXPECT_EQ(PixelAt(image, 229, 105), CR_FILL);
    EXPECT_EQ(PixelAt(image, 199, 105), RGB(128, 128, 128));
    EXPECT_EQ(PixelAt(image, 230, 105), RGB(128, 128, 128));
}

TEST(CommentSerialize, RecordBytesAndRoundTrip) {
    CComment comment(CString::FromUtf8("メモ"), 200, 100);
    // The negative bottom checks that the sign survives, and that a bottom above the top is loaded
    // as stored and not reordered.
    comment.m_rect = CRect(200, 100, 230, -116);
    comment.m_crColor = RGB(1, 2, 3);
    comment.m_crTextColor = RGB(4, 5, 6);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        // Serialize is called directly, so the bytes hold the fields alone, without the class
        // header WriteObject would add.
        comment.Serialize(ar);
    }
    const std::vector<BYTE> expected = {
        200, 0,    0,    0,    100,  0, 0, 0, 230, 0, 0, 0, 0x8C, 0xFF, 0xFF, 0xFF, // rectangle
        4,   0x83, 0x81, 0x83, 0x82,          // "メモ" in code page 932
        1,   2,    3,    0,    4,    5, 6, 0, // colours
    };
    // Stops on a mismatch, because reading back a wrong record would tell nothing more.
    ASSERT_EQ(file.GetData(), expected);

    CComment read;
    CMemFile in(file.GetData());
    CArchive ar(&in, CArchive::load);
    read.Serialize(ar);
    EXPECT_EQ(read.m_rect, comment.m_rect);
    EXPECT_EQ(read.m_strText, comment.m_strText);
    EXPECT_EQ(read.m_crColor, RGB(1, 2, 3));
    EXPECT_EQ(read.m_crTextColor, RGB(4, 5, 6));
}

TEST(CommentSerialize, TruncatedRecordFails) {
    // The rectangle is complete, but the text announces 5 bytes and has one, so the load fails in
    // the middle of the string.
    std::vector<BYTE> data = {200, 0, 0, 0, 100, 0, 0, 0, 230, 0, 0, 0, 16, 0, 0, 0, 5, 'a'};
    CComment read;
    CMemFile in(std::move(data));
    CArchive ar(&in, CArchive::load);
    EXPECT_THROW(read.Serialize(ar), CArchiveException);
}
