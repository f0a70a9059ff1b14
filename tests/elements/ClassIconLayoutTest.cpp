#include "CFixedMetricsDC.h"
#include "IconKindPrint.h"
#include "core/CArchive.h"
#include "core/CException.h"
#include "core/CMemFile.h"
#include "elements/CClassIcon.h"
#include "elements/TextMeasure.h"

#include <gtest/gtest.h>

#include <QImage>
#include <iterator>
#include <memory>
#include <vector>

namespace {

// Every byte 7 wide and every line 16 high.
class IconLayoutTest : public testing::Test {
protected:
    // Declared before the surface that holds its address: members are built in this order and
    // destroyed in reverse, so the surface does not outlive the image it paints on.
    QImage m_image{8, 8, QImage::Format_RGB32};
    CFixedMetricsDC m_dc{&m_image};
};

// Like the fixed surface, but an empty string measures only 3 high, so the rule for an empty
// first line can be seen.
class CShortEmptyDC : public CFixedMetricsDC {
public:
    using CFixedMetricsDC::CFixedMetricsDC;

protected:
    // The width is 0 either way, so just the height differs from the base class. Since 3 is far
    // from 16, a result shows which rule applied: "\r\n" gives 3 + 16 = 19 instead of 32.
    CSize MeasureLine(const CString& line) override {
        return line.IsEmpty() ? CSize(0, 3) : CFixedMetricsDC::MeasureLine(line);
    }
};

// Keeps every line the layout measures.
class CRecordingDC : public CFixedMetricsDC {
public:
    using CFixedMetricsDC::CFixedMetricsDC;
    // Kept in measuring order with repeats, and it grows across layouts until a test clears it.
    std::vector<CString> m_measured;

protected:
    CSize MeasureLine(const CString& line) override {
        // The base result is returned unchanged, so recording does not alter the layout under
        // test.
        m_measured.push_back(line);
        return CFixedMetricsDC::MeasureLine(line);
    }
};

// Converts UTF-8 literals, whose width then follows the converted bytes: "顧客" counts as 4 bytes,
// 28 wide, not as the 6 bytes it has in UTF-8.
CString U8(const char* psz) {
    return CString::FromUtf8(psz);
}

struct LayoutCase {
    const char* label;
    IconKind nKind;
    const char* name;
    const char* stereotype;
    const char* attributes;
    const char* operations;
    BOOL bShowAttributes;
    // For a class or object a hidden compartment takes no height, a shown empty one takes 10, and
    // a shown text takes 16 per line. A class is thus 16 + 10 + 10 = 36 high by default, 16 with
    // both hidden, and 16 + 32 + 10 = 58 with two attribute lines.
    BOOL bShowOperations;
    // A class is as wide as the largest of 50, name + 10, stereotype row + 1 and widest shown
    // compartment line + 1. "<<abcdefgh>>" is 12 bytes, 84 + 1 = 85, which beats "abcdefghi" at 63
    // + 10 = 73. An object adds 11 to its label; a state adds 12 to its name and 2 to its action
    // text.
    CRect expected; // relative to a top-left corner at (100, 200)
    // The text size before margins. For an object it covers the joined label, so "abc:de" is 42
    // wide. An empty sending or receipt name counts as 50 x 20, which makes that icon 66 x 21,
    // larger than the 30 x 17 of "go".
    CSize sizeName;
};

// Start every icon at (100, 200, 150, 230), as a 50 x 30 kind created at (125, 215) is.
const LayoutCase kLayoutCases[] = {
    {"class, default", ICON_CLASS, "class", "", "", "", TRUE, TRUE, {0, 0, 50, 36}, {35, 16}},
    {"class, both compartments hidden",
     ICON_CLASS,
     "class",
     "",
     "",
     "",
     FALSE,
     FALSE,
     {0, 0, 50, 16},
     {35, 16}},
    {"class, only operations shown",
     ICON_CLASS,
     "class",
     "",
     "",
     "",
     FALSE,
     TRUE,
     {0, 0, 50, 26},
     {35, 16}},
    {"class, name just below the minimum",
     ICON_CLASS,
     "abcde",
     "",
     "",
     "",
     FALSE,
     FALSE,
     {0, 0, 50, 16},
     {35, 16}},
    {"class, wide name gets 10 more",
     ICON_CLASS,
     "abcdef",
     "",
     "",
     "",
     FALSE,
     FALSE,
     {0, 0, 52, 16},
     {42, 16}},
    {"class, empty name", ICON_CLASS, "", "", "", "", TRUE, TRUE, {0, 0, 50, 36}, {0, 16}},
    {"class, stereotype row wider than the name",
     ICON_CLASS,
     "abcdefghi",
     "abcdefgh",
     "",
     "",
     FALSE,
     FALSE,
     {0, 0, 85, 32},
     {63, 16}},
    {"class, name wider than the stereotype row",
     ICON_CLASS,
     "abcdefghijklmnopqrst",
     "ab",
     "",
     "",
     FALSE,
     FALSE,
     {0, 0, 150, 32},
     {140, 16}},
    {"class, narrow stereotype keeps 50",
     ICON_CLASS,
     "c",
     "ab",
     "",
     "",
     TRUE,
     TRUE,
     {0, 0, 50, 52},
     {7, 16}},
    {"class, attributes measured by their widest line",
     ICON_CLASS,
     "c",
     "",
     "ab\r\nabcdefghij",
     "",
     TRUE,
     TRUE,
     {0, 0, 71, 58},
     {7, 16}},
    {"class, operations ending in a line break",
     ICON_CLASS,
     "c",
     "",
     "",
     "op()\r\n",
     TRUE,
     TRUE,
     {0, 0, 50, 58},
     {7, 16}},
    {"class, hidden compartments ignore their texts",
     ICON_CLASS,
     "c",
     "",
     "abcdefghijklmn",
     "abcdefghijklmn",
     FALSE,
     FALSE,
     {0, 0, 50, 16},
     {7, 16}},
    {"object, default", ICON_OBJECT, "o", "C", "", "", TRUE, TRUE, {0, 0, 50, 46}, {21, 16}},
    {"object, wide label gets one more than a class",
     ICON_OBJECT,
     "abc",
     "de",
     "",
     "",
     FALSE,
     FALSE,
     {0, 0, 53, 26},
     {42, 16}},
    {"object, wide attributes",
     ICON_OBJECT,
     "o",
     "",
     "abcdefghij",
     "x\r\ny",
     TRUE,
     TRUE,
     {0, 0, 71, 74},
     {14, 16}},
    {"state, default", ICON_STATE, "idle", "", "", "", TRUE, TRUE, {0, 0, 50, 35}, {28, 16}},
    {"state, action hidden",
     ICON_STATE,
     "idle",
     "",
     "entry/x",
     "",
     FALSE,
     TRUE,
     {0, 0, 50, 25},
     {28, 16}},
    {"state, action text",
     ICON_STATE,
     "idle",
     "",
     "entry/x",
     "",
     TRUE,
     TRUE,
     {0, 0, 50, 51},
     {28, 16}},
    {"state, wide action",
     ICON_STATE,
     "idle",
     "",
     "do/activity()",
     "",
     TRUE,
     TRUE,
     {0, 0, 93, 51},
     {28, 16}},
    {"state, wide name gets 12 more",
     ICON_STATE,
     "waiting",
     "",
     "",
     "",
     FALSE,
     FALSE,
     {0, 0, 61, 25},
     {49, 16}},
    {"state, two-line name",
     ICON_STATE,
     "a\r\nb",
     "",
     "",
     "",
     FALSE,
     FALSE,
     {0, 0, 50, 37},
     {7, 32}},
    {"state, ignores operations and stereotype",
     ICON_STATE,
     "s",
     "abcdefghijklmn",
     "",
     "abcdefghijklmn",
     FALSE,
     TRUE,
     {0, 0, 50, 25},
     {7, 16}},
    {"package, small name", ICON_PACKAGE, "pkg", "", "", "", TRUE, TRUE, {0, 0, 50, 70}, {21, 16}},
    {"package, wide three-line name",
     ICON_PACKAGE,
     "application\r\nb\r\nc",
     "",
     "",
     "",
     TRUE,
     TRUE,
     {0, 0, 97, 78},
     {77, 48}},
    {"note, empty", ICON_NOTE, "", "", "", "", TRUE, TRUE, {0, 0, 50, 26}, {0, 16}},
    {"note, multi-line",
     ICON_NOTE,
     "line one\r\nline two\r\nx",
     "",
     "",
     "",
     TRUE,
     TRUE,
     {0, 0, 76, 58},
     {56, 48}},
    {"use case, small name", ICON_USECASE, "use", "", "", "", TRUE, TRUE, {0, 0, 60, 32}, {21, 16}},
    {"use case, wide two-line name",
     ICON_USECASE,
     "register\r\nx",
     "",
     "",
     "",
     TRUE,
     TRUE,
     {0, 0, 112, 64},
     {56, 32}},
    {"sending, empty name", ICON_SEND, "", "", "", "", TRUE, TRUE, {0, 0, 66, 21}, {50, 20}},
    {"sending, short name", ICON_SEND, "go", "", "", "", TRUE, TRUE, {0, 0, 30, 17}, {14, 16}},
    {"receipt, empty name", ICON_RECEIVE, "", "", "", "", TRUE, TRUE, {0, 0, 66, 21}, {50, 20}},
    {"receipt, two-line name",
     ICON_RECEIVE,
     "abcdefgh\r\nb",
     "",
     "",
     "",
     TRUE,
     TRUE,
     {0, 0, 72, 33},
     {56, 32}},
    {"interface", ICON_INTERFACE, "IOrder", "", "", "", TRUE, TRUE, {0, 0, 20, 20}, {42, 16}},
    {"start state", ICON_INITIAL, "", "", "", "", TRUE, TRUE, {0, 0, 20, 20}, {0, 16}},
    {"end state", ICON_FINAL, "done", "", "", "", TRUE, TRUE, {0, 0, 20, 20}, {28, 16}},
    {"actor",
     ICON_ACTOR,
     "a very long actor name",
     "",
     "",
     "",
     TRUE,
     TRUE,
     {0, 0, 40, 80},
     {154, 16}},
    // The last three keep the centre (125, 215) of the starting rectangle.
    {"decision", ICON_DECISION, "", "", "", "", TRUE, TRUE, {15, 5, 35, 25}, {0, 16}},
    {"vertical fork", ICON_FORK_V, "", "", "", "", TRUE, TRUE, {20, -15, 30, 45}, {0, 16}},
    {"horizontal fork", ICON_FORK_H, "", "", "", "", TRUE, TRUE, {-5, 10, 55, 20}, {0, 16}},
};

// Other kinds use other margins: a package adds 20 and 30 to the name size (77 x 48 becomes 97 x
// 78), a note 20 and 10 (56 x 48 becomes 76 x 58), and a use case doubles it (56 x 32 becomes 112
// x 64). Small results are raised to a minimum, while an actor stays 40 x 80 however long its name
// is.
TEST_F(IconLayoutTest, SizeFollowsKindAndTexts) {
    for (const LayoutCase& c : kLayoutCases) {
        SCOPED_TRACE(c.label);
        // Built as a class and switched afterwards, because the constructor would give some kinds
        // another starting size and so another corner.
        CClassIcon icon(CString(c.name), 125, 215, ICON_CLASS, TRUE);
        icon.m_nKind = c.nKind;
        icon.m_strStereotype = c.stereotype;
        icon.m_strAttributes = c.attributes;
        icon.m_strOperations = c.operations;
        icon.m_bShowAttributes = c.bShowAttributes;
        icon.m_bShowOperations = c.bShowOperations;
        icon.CalcLayout(&m_dc);
        CRect expected = c.expected;
        // Moves the expected rectangle to where the icon was created: the vertical fork's (20,
        // -15, 30, 45) becomes (120, 185, 130, 245), still centred on (125, 215).
        expected.OffsetRect(100, 200);
        EXPECT_EQ(icon.m_rect, expected);
        EXPECT_EQ(icon.m_sizeName, c.sizeName);
        // Layout depends only on the texts and the anchor, so a second pass changes nothing.
        icon.CalcLayout(&m_dc);
        EXPECT_EQ(icon.m_rect, expected);
    }
}

// The constructor centres a provisional 50 x 30 box on the point. Layout then keeps the top-left
// corner, so the 6 extra units all go to the bottom, 115 to 121, and the icon is no longer centred
// where it was created.
TEST_F(IconLayoutTest, NewClassTakesItsLaidOutHeightAtFirstPaint) {
    CClassIcon icon(CString("class"), 100, 100, ICON_CLASS, TRUE);
    EXPECT_EQ(icon.m_rect, CRect(75, 85, 125, 115));
    icon.CalcLayout(&m_dc);
    EXPECT_EQ(icon.m_rect, CRect(75, 85, 125, 121));
}

struct CompartmentCase {
    const char* label;
    IconKind nKind;
    const char* stereotype;
    const char* attributes;
    const char* operations;
    // Without a stereotype a class name starts one above the top, and with one it starts at 16 - 1
    // = 15. In the class with texts, attributes begin at 16, their two lines push operations to
    // 48, and one more line ends at 64. A state's action text begins at 26, one below the 25 its
    // name takes, and the icon ends at 25 + 32 + 10 = 67.
    int yNameTop, yAttrTop, yOperTop, bottom; // relative to the top
};

TEST_F(IconLayoutTest, CompartmentLines) {
    const CompartmentCase cases[] = {
        {"class without stereotype", ICON_CLASS, "", "", "", -1, 16, 26, 36},
        {"class with stereotype", ICON_CLASS, "st", "", "", 15, 32, 42, 52},
        {"class with texts", ICON_CLASS, "", "a\r\nb", "op", -1, 16, 48, 64},
        {"object", ICON_OBJECT, "C", "a", "b\r\nc", 0, 26, 42, 74},
        {"state", ICON_STATE, "", "a\r\nb", "", 0, 26, 67, 67},
    };
    for (const CompartmentCase& c : cases) {
        SCOPED_TRACE(c.label);
        CClassIcon icon(CString("n"), 0, 0, c.nKind, TRUE);
        icon.m_strStereotype = c.stereotype;
        icon.m_strAttributes = c.attributes;
        icon.m_strOperations = c.operations;
        icon.CalcLayout(&m_dc);
        // The tops are stored as absolute positions, so subtracting the icon's own top makes them
        // comparable with the table. A class created at (0, 0) has its top at -15.
        const int top = icon.m_rect.top;
        EXPECT_EQ(icon.m_yNameTop - top, c.yNameTop);
        EXPECT_EQ(icon.m_yAttrTop - top, c.yAttrTop);
        // A state shows no operations, so the 67 in its row is not compared.
        if (c.nKind != ICON_STATE) {
            EXPECT_EQ(icon.m_yOperTop - top, c.yOperTop);
        }
        EXPECT_EQ(icon.m_rect.bottom - top, c.bottom);
    }
}

TEST(ClassIconMeasureTest, ClassRowsAreMeasuredAsOneLine) {
    // Full-width and ASCII brackets are both two bytes, so only the measured text tells them
    // apart; a real font gives them different widths.
    QImage image(8, 8, QImage::Format_RGB32);
    CRecordingDC dc(&image);
    // Both compartments are hidden, so the recorded strings come from the stereotype and name rows
    // alone. The line break in the name shows that the row is first measured whole and then split.
    CClassIcon icon(CString("ab\r\ncd"), 0, 0, ICON_CLASS, FALSE);
    icon.m_strStereotype = U8("顧客");
    icon.CalcLayout(&dc);
    // Then the name as it is painted, line by line, for how far it spills.
    const std::vector<CString> expected = {"<<" + U8("顧客") + ">>", CString("ab\r\ncd"),
                                           CString("ab"), CString("cd")};
    EXPECT_EQ(dc.m_measured, expected);
    // Japanese text counts by its code page 932 bytes: "<<顧客>>" is 8 bytes.
    EXPECT_EQ(icon.m_rect.Width(), 57);

    // Without the clear, the strings of the class layout would still precede the object's label.
    dc.m_measured.clear();
    icon.m_nKind = ICON_OBJECT;
    icon.m_strName = U8("注文");
    icon.CalcLayout(&dc);
    // An object measures name, colon and stereotype as one joined string, without the brackets a
    // class puts around its stereotype.
    EXPECT_EQ(dc.m_measured, std::vector<CString>{U8("注文:顧客")});
}

TEST_F(IconLayoutTest, KindSwitchKeepsCornerOrCentre) {
    // A large class switched to each kind: most keep the top-left corner, 10, 13, 14 the centre.
    for (const IconKind nKind : ALL_ICON_KINDS) {
        SCOPED_TRACE(nKind);
        CClassIcon icon(CString("x"), 0, 0, ICON_CLASS, TRUE);
        icon.m_rect = CRect(100, 200, 301, 401);
        icon.m_nKind = nKind;
        icon.CalcLayout(&m_dc);
        if (nKind == ICON_DECISION || nKind == ICON_FORK_V || nKind == ICON_FORK_H) {
            EXPECT_EQ(icon.m_rect.CenterPoint(), CPoint(200, 300));
        } else {
            EXPECT_EQ(icon.m_rect.TopLeft(), CPoint(100, 200));
        }
    }
}

TEST_F(IconLayoutTest, RecentringTruncatesTowardZero) {
    CClassIcon icon(CString(""), 0, 0, ICON_DECISION, TRUE);
    icon.m_rect = CRect(-15, -15, 0, 0); // centre (-7, -7), not (-8, -8)
    icon.CalcLayout(&m_dc);
    // The 20 x 20 decision extends 10 to each side of -7, from -17 to 3. Rounding down would have
    // shifted it by one unit.
    EXPECT_EQ(icon.m_rect, CRect(-17, -17, 3, 3));
    icon.m_nKind = ICON_FORK_V;
    // Restores the odd-sized box. The one the decision left has its centre at exactly -7, so it
    // would not exercise the truncation. The 10 x 60 fork then spans -7 - 5 = -12 to -2 and -7 -
    // 30 = -37 to 23.
    icon.m_rect = CRect(-15, -15, 0, 0);
    icon.CalcLayout(&m_dc);
    EXPECT_EQ(icon.m_rect, CRect(-12, -37, -2, 23));
}

TEST(TextMeasureTest, MultiLine) {
    QImage image(8, 8, QImage::Format_RGB32);
    CShortEmptyDC dc(&image);
    struct {
        const char* text;
        CSize expected;
    } cases[] = {
        {"", {0, 3}},                 // one empty line
        {"abc", {21, 16}},            //
        {"a\r\nabcd", {28, 32}},      // the widest line, without its line break
        {"abcd\r\na", {28, 32}},      //
        {"abc\r\n", {21, 32}},        // a trailing break adds an empty line of full height
        {"\r\n", {0, 19}},            // an empty first line counts with the empty height
        {"\r\nab\r\n\r\n", {14, 51}}, //
        {"a\rb\nc", {35, 16}},        // a lone CR or LF is not a break
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The 3-high rule applies to the first line alone: "\r\nab\r\n\r\n" is four lines, 3 + 16
        // + 16 + 16 = 51, although its last two are empty as well.
        EXPECT_EQ(MeasureMultiLine(CString(c.text), &dc), c.expected);
    }
}

TEST(TextMeasureTest, EmptyNoteUsesTheEmptyHeightWithItsMinimum) {
    QImage image(8, 8, QImage::Format_RGB32);
    CShortEmptyDC dc(&image);
    // A 50 x 30 kind created at (25, 15) has its corner at (0, 0), so the expected right and
    // bottom read directly as width and height.
    CClassIcon note(CString(""), 25, 15, ICON_NOTE, TRUE);
    note.CalcLayout(&dc);
    // 3 plus the note's margin of 10 would be 13, which is below the minimum of 20. With the plain
    // fixed surface the same note is 26 high.
    EXPECT_EQ(note.m_rect, CRect(0, 0, 50, 20));
    // The empty first line of a state name counts 3 high, raised to the state's minimum of 20.
    CClassIcon state(CString("\r\nab"), 25, 15, ICON_STATE, FALSE);
    state.CalcLayout(&dc);
    // The name size keeps the measured 3 + 16 = 19. The minimum affects just the icon's height, 20
    // + 5 = 25.
    EXPECT_EQ(state.m_sizeName, CSize(14, 19));
    EXPECT_EQ(state.m_rect, CRect(0, 0, 50, 25));
}

TEST(ClassIconTest, CreatedSizeAroundThePoint) {
    const CRect expected[] = {
        {75, 85, 125, 115}, {90, 90, 110, 110}, {80, 70, 120, 150}, {75, 85, 125, 115},
        {75, 85, 125, 115}, {75, 85, 125, 115}, {75, 85, 125, 115}, {90, 90, 110, 110},
        {90, 90, 110, 110}, {75, 85, 125, 115}, {90, 90, 110, 110}, {75, 85, 125, 115},
        {75, 85, 125, 115}, {95, 70, 105, 130}, {70, 95, 130, 105},
    };
    static_assert(std::size(expected) == ICON_KIND_COUNT, "a created size for every kind");
    for (const IconKind nKind : ALL_ICON_KINDS) {
        SCOPED_TRACE(nKind);
        CClassIcon icon(CString("n"), 100, 100, nKind, FALSE);
        EXPECT_EQ(icon.m_rect, expected[IconKindCode(nKind)]);
        EXPECT_EQ(icon.m_nKind, nKind);
        EXPECT_EQ(icon.m_bShowAttributes, FALSE);
        EXPECT_EQ(icon.m_bShowOperations, FALSE);
    }
}

TEST(ClassIconTest, Defaults) {
    // An icon built without arguments has an empty rectangle at the origin, unlike one created at
    // a point, yet starts as a white class with black text and both compartments shown.
    CClassIcon icon;
    EXPECT_EQ(icon.m_rect, CRect(0, 0, 0, 0));
    EXPECT_EQ(icon.m_crColor, RGB(255, 255, 255));
    EXPECT_EQ(icon.m_crTextColor, RGB(0, 0, 0));
    EXPECT_EQ(icon.m_nKind, ICON_CLASS);
    EXPECT_EQ(icon.m_bShowAttributes, TRUE);
    EXPECT_EQ(icon.m_bShowOperations, TRUE);
    EXPECT_TRUE(icon.m_strName.IsEmpty());
    CClassIcon created(CString("n"), 0, 0, ICON_CLASS, TRUE);
    EXPECT_EQ(created.m_crColor, RGB(255, 255, 255));
    EXPECT_TRUE(created.m_strStereotype.IsEmpty() && created.m_strDocument.IsEmpty());
}

// The right and bottom edges lie outside, so the 50 x 30 box spans x 75 to 124 and y 85 to 114,
// and two icons that share an edge do not both claim a point on it.
TEST(ClassIconTest, HitTestIncludesLeftAndTopOnly) {
    CClassIcon icon(CString("n"), 100, 100, ICON_CLASS, TRUE); // (75, 85, 125, 115)
    EXPECT_TRUE(icon.HitTest(CPoint(75, 85)));
    EXPECT_TRUE(icon.HitTest(CPoint(124, 114)));
    EXPECT_FALSE(icon.HitTest(CPoint(125, 100)));
    EXPECT_FALSE(icon.HitTest(CPoint(100, 115)));
    EXPECT_FALSE(icon.HitTest(CPoint(74, 100)));
    EXPECT_FALSE(icon.HitTest(CPoint(100, 84)));
}

TEST(ClassIconTest, CentreAndMoves) {
    CClassIcon icon;
    icon.m_rect = CRect(-5, -5, 0, 0);
    // -5 + 5 / 2 gives -3, while halving the sum would give -2. Layout recentres by the halved
    // sum, so the two centres can differ by one for negative coordinates.
    EXPECT_EQ(icon.GetCenter(), CPoint(-3, -3)); // left + width / 2, not (left + right) / 2
    icon.m_rect = CRect(10, 20, 15, 29);
    EXPECT_EQ(icon.GetCenter(), CPoint(12, 24));
    EXPECT_EQ(icon.GetRect(), CRect(10, 20, 15, 29));

    icon.Offset(-3, 7);
    // The moves build on one another, each starting from the rectangle the previous one left. The
    // size stays 5 x 9, so MoveRightTo(50) puts left at 45 and MoveBottomTo(200) puts top at 191.
    EXPECT_EQ(icon.m_rect, CRect(7, 27, 12, 36));
    icon.MoveLeftTo(100);
    EXPECT_EQ(icon.m_rect, CRect(100, 27, 105, 36));
    icon.MoveRightTo(50);
    EXPECT_EQ(icon.m_rect, CRect(45, 27, 50, 36));
    icon.MoveTopTo(-10);
    EXPECT_EQ(icon.m_rect, CRect(45, -10, 50, -1));
    icon.MoveBottomTo(200);
    EXPECT_EQ(icon.m_rect, CRect(45, 191, 50, 200));

    icon.m_strDocument = "C:\\docs\\plan.txt";
    EXPECT_EQ(icon.GetRelatedDocument(), CString("C:\\docs\\plan.txt"));
}

// Writes the icon as a full object record, class header included, which is the form ReadObject
// expects.
std::vector<BYTE> Store(CClassIcon& icon) {
    CMemFile file;
    {
        // The archive lives in its own block so that it is destroyed, and has finished writing,
        // before the bytes are taken from the file.
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&icon);
    }
    return file.GetData();
}

TEST(ClassIconSerializeTest, RecordBytesOfANewClass) {
    CClassIcon icon(CString("class"), 100, 100, ICON_CLASS, TRUE);
    // The class header comes ahead of the icon's own fields. The length of the class name, 10,
    // precedes its characters, and no terminator follows them.
    std::vector<BYTE> expected = {0xFF, 0xFF, 0x01, 0x00, 0x0A, 0x00};
    for (char ch : std::string("CClassIcon")) {
        expected.push_back(static_cast<BYTE>(ch));
    }
    const std::vector<BYTE> body = {
        0x00, 0x05, 'c',  'l',  'a',  's',  's',  0x00, 0x00,                   // texts
        0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00,                         // colours
        0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, // kind, flags
        0x00,                                                                   // document
        0x4B, 0x00, 0x00, 0x00, 0x55, 0x00, 0x00, 0x00,                         // left, top
        0x7D, 0x00, 0x00, 0x00, 0x73, 0x00, 0x00, 0x00,                         // right, bottom
    };
    expected.insert(expected.end(), body.begin(), body.end());
    // Comparing the whole record fixes the order and width of the fields, so a change in either
    // shows up here before existing files stop loading. No layout has run, so the stored rectangle
    // is the constructor's (75, 85, 125, 115).
    EXPECT_EQ(Store(icon), expected);
}

TEST(ClassIconSerializeTest, RoundTripKeepsEveryStoredField) {
    // The two flags get opposite values and the two colours differ, so fields swapped between
    // storing and loading would be noticed.
    CClassIcon icon(U8("顧客"), 0, 0, ICON_OBJECT, FALSE);
    icon.m_strStereotype = U8("注文する");
    icon.m_strAttributes = "a : int\r\nb : int";
    icon.m_strOperations = "op()";
    icon.m_crColor = RGB(1, 2, 3);
    icon.m_crTextColor = RGB(200, 100, 50);
    icon.m_bShowOperations = TRUE;
    icon.m_strDocument = "http://example.com/a b";
    // This size does not come from the texts. Loading must return it as stored and not lay the
    // icon out again.
    icon.m_rect = CRect(-5, 7, 300, 1000);

    CMemFile file(Store(icon));
    CArchive ar(&file, CArchive::load);
    CObject* pObj = ar.ReadObject(RUNTIME_CLASS(CClassIcon));
    // Stops the test here if nothing was loaded, since the checks below dereference the pointer.
    ASSERT_NE(pObj, nullptr);
    auto* pLoaded = static_cast<CClassIcon*>(pObj);
    EXPECT_EQ(pLoaded->m_strStereotype, icon.m_strStereotype);
    EXPECT_EQ(pLoaded->m_strName, icon.m_strName);
    EXPECT_EQ(pLoaded->m_strAttributes, icon.m_strAttributes);
    EXPECT_EQ(pLoaded->m_strOperations, icon.m_strOperations);
    EXPECT_EQ(pLoaded->m_crColor, icon.m_crColor);
    EXPECT_EQ(pLoaded->m_crTextColor, icon.m_crTextColor);
    EXPECT_EQ(pLoaded->m_nKind, ICON_OBJECT);
    EXPECT_EQ(pLoaded->m_bShowAttributes, FALSE);
    EXPECT_EQ(pLoaded->m_bShowOperations, TRUE);
    EXPECT_EQ(pLoaded->m_strDocument, icon.m_strDocument);
    EXPECT_EQ(pLoaded->m_rect, icon.m_rect);
    // Storing both icons again compares the complete records, which also covers a stored field
    // missing from the checks above.
    EXPECT_EQ(Store(*pLoaded), Store(icon));
    // The loaded object belongs to the caller of ReadObject.
    delete pLoaded;
}

// Loads a record whose kind or rectangle was patched after storing.
void ExpectLoadRejected(CClassIcon& icon, std::size_t truncateTo = 0) {
    // Storing does not check the values, so an icon given a bad kind or rectangle in memory yields
    // a record that carries it.
    std::vector<BYTE> bytes = Store(icon);
    // 0 keeps the record whole; another value keeps that many bytes from its start.
    if (truncateTo) {
        bytes.resize(truncateTo);
    }
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    EXPECT_THROW(ar.ReadObject(RUNTIME_CLASS(CClassIcon)), CArchiveException);
    // The exception leaves no pointer to delete here, so the archive is told to release what it
    // had created before the load failed.
    ar.DeleteLoadedObjects();
}

TEST(ClassIconSerializeTest, BadRecordsAreRejected) {
    // An unknown kind would have no shape or size; reject it rather than guess one.
    for (int nKind : {-1, ICON_KIND_COUNT, 0x7FFFFFFF}) {
        SCOPED_TRACE(nKind);
        CClassIcon icon(CString("n"), 0, 0, ICON_CLASS, TRUE);
        icon.m_nKind = static_cast<IconKind>(nKind);
        ExpectLoadRejected(icon);
    }
    // Coordinates this far out would overflow layout and painting.
    for (CRect rc : {CRect(0x7FFFFFF0, 0, 0x7FFFFFFF, 10), CRect(0, -0x7FFFFFFF, 10, 0),
                     CRect(0, 0, 1 << 29, 10)}) {
        CClassIcon icon(CString("n"), 0, 0, ICON_CLASS, TRUE);
        icon.m_rect = rc;
        ExpectLoadRejected(icon);
    }
    CClassIcon icon(CString("n"), 0, 0, ICON_CLASS, TRUE);
    ExpectLoadRejected(icon, 40); // ends inside the body
}

} // namespace

namespace {

TEST_F(IconLayoutTest, ExtremeButAcceptedRecordsLayOutAndPaintSafely) {
    // The farthest rectangles a file may hold, for every kind, with a text that grows them;
    // the sanitizer build checks that no arithmetic overflows.
    const int far = 1 << 28;
    for (CRect rc :
         {CRect(far, far, far, far), CRect(-far, -far, far, far), CRect(far, far, -far, -far)}) {
        for (const IconKind nKind : ALL_ICON_KINDS) {
            CClassIcon icon(CString("name\r\nline"), 0, 0, nKind, TRUE);
            icon.m_strAttributes = "a";
            icon.m_rect = rc;
            CMemFile file(Store(icon));
            CArchive ar(&file, CArchive::load);
            std::unique_ptr<CObject> pLoaded(ar.ReadObject(RUNTIME_CLASS(CClassIcon)));
            auto& loaded = static_cast<CClassIcon&>(*pLoaded);
            loaded.CalcLayout(&m_dc);
            loaded.Draw(&m_dc);
            loaded.HitTest(loaded.GetCenter());
            // Whatever layout and moves made of it must still be a readable record.
            auto readsBack = [](CClassIcon& saved) {
                CMemFile again(Store(saved));
                CArchive arAgain(&again, CArchive::load);
                std::unique_ptr<CObject> p(arAgain.ReadObject(RUNTIME_CLASS(CClassIcon)));
            };
            EXPECT_NO_THROW(readsBack(loaded)) << "kind " << nKind;
            loaded.MoveRightTo(-far);
            loaded.MoveBottomTo(far);
            loaded.Offset(far, far);
            EXPECT_NO_THROW(readsBack(loaded)) << "kind " << nKind;
        }
    }
}

TEST_F(IconLayoutTest, UnknownKindInMemoryLaysOutAsAClass) {
    CClassIcon icon(CString("class"), 100, 100, ICON_CLASS, TRUE);
    icon.m_nKind = static_cast<IconKind>(99);
    icon.CalcLayout(&m_dc);
    EXPECT_EQ(icon.m_rect, CRect(75, 85, 125, 121));
    icon.Draw(&m_dc);
}

} // namespace
