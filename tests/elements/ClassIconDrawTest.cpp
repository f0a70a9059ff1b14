/*
 * Draws each kind of icon into a small in-memory image and checks both the pixels and the text
 * calls. The recording surface notes every painted line with its position, clip and colours and
 * then passes it on, so one drawing gives both kinds of evidence. The fixture sets up an icon,
 * lays it out and draws it, in that order, because drawing uses the rectangle and separators that
 * the layout computed. Image, surface and recorded lines are shared within a test, so loops reset
 * what they compare. Expected coordinates rest on fixed text metrics, with characters 7 wide and
 * 16 high.
 */
#include "CFixedMetricsDC.h"
#include "IconKindPrint.h"
#include "elements/CClassIcon.h"

#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <vector>

namespace {

// All five colours differ, so a pixel's colour tells which pen, brush or text colour painted it.
constexpr COLORREF WHITE = RGB(255, 255, 255);
constexpr COLORREF BLACK = RGB(0, 0, 0);
constexpr COLORREF RED = RGB(255, 0, 0);   // the icons' text colour
constexpr COLORREF GREEN = RGB(0, 255, 0); // the icons' fill colour
constexpr COLORREF BLUE = RGB(0, 0, 255);  // a pen the caller selected

// One painted line of text: where it went, how it was clipped and in which colours.
struct TextLine {
    int x;
    int y;
    CString text;
    CRect clip;
    // The defaults are the icons' own colours, so an expected line that leaves them out still
    // demands red on green.
    COLORREF crText = RED;
    COLORREF crBk = GREEN;
};

class CRecordingDC : public CFixedMetricsDC {
public:
    using CFixedMetricsDC::CFixedMetricsDC;
    std::vector<TextLine> m_lines;

protected:
    void PaintLine(int x, int y, const CString& line, const CSize& size,
                   const CRect* pClip) override {
        // The colours are read while the line is being painted; after Draw the surface has its
        // earlier colours back.
        m_lines.push_back({x, y, line, pClip ? *pClip : CRect(), GetTextColor(), GetBkColor()});
        CFixedMetricsDC::PaintLine(x, y, line, size, pClip);
    }
};

struct Probe {
    int x;
    int y;
    COLORREF cr;
};

class IconDrawTest : public testing::Test {
protected:
    static constexpr int SIZE = 300;
    const CRect m_rcImage{0, 0, SIZE, SIZE}; // the clip of an unclipped text

    IconDrawTest() { m_image.fill(Qt::white); }

    // Creates an icon at (100, 100) in red on green, lays it out and paints it.
    CClassIcon& Paint(IconKind nKind, const char* name, const char* stereotype = "",
                      const char* attributes = "", const char* operations = "") {
        // Takes the place of the previous icon, so a reference returned by an earlier call is no
        // longer valid. The image and the recorded lines are not reset here; a test that paints
        // more than once does that itself.
        m_pIcon = std::make_unique<CClassIcon>(CString(name), 100, 100, nKind, TRUE);
        m_pIcon->m_strStereotype = CString::FromUtf8(stereotype);
        m_pIcon->m_strAttributes = attributes;
        m_pIcon->m_strOperations = operations;
        m_pIcon->m_crColor = GREEN;
        m_pIcon->m_crTextColor = RED;
        // Must come after the texts are set and before Draw, since the size depends on the texts.
        m_pIcon->CalcLayout(&m_dc);
        m_pIcon->Draw(&m_dc);
        return *m_pIcon;
    }

    void ExpectPixels(std::initializer_list<Probe> probes) {
        for (const Probe& p : probes) {
            EXPECT_EQ(m_dc.GetPixel(p.x, p.y), p.cr) << "at (" << p.x << ", " << p.y << ")";
        }
    }

    // The right and bottom edges are excluded, as usual for a CRect.
    int CountPixels(COLORREF cr, const CRect& rc) {
        int n = 0;
        for (int y = rc.top; y < rc.bottom; ++y) {
            for (int x = rc.left; x < rc.right; ++x) {
                n += m_dc.GetPixel(x, y) == cr ? 1 : 0;
            }
        }
        return n;
    }
    int CountPixels(COLORREF cr) { return CountPixels(cr, m_rcImage); }

    // Declared before the surface that paints on it, so it is built first and destroyed last.
    QImage m_image{SIZE, SIZE, QImage::Format_RGB32};
    CRecordingDC m_dc{&m_image};
    std::unique_ptr<CClassIcon> m_pIcon;
};

void ExpectLine(const TextLine& actual, const TextLine& expected) {
    const QString text = expected.text.ToUnicode();
    EXPECT_EQ(actual.text, expected.text) << actual.text.ToUnicode().toStdString();
    EXPECT_EQ(actual.x, expected.x) << text.toStdString();
    EXPECT_EQ(actual.y, expected.y) << text.toStdString();
    EXPECT_EQ(actual.clip, expected.clip) << text.toStdString();
    EXPECT_EQ(actual.crText, expected.crText) << text.toStdString();
    EXPECT_EQ(actual.crBk, expected.crBk) << text.toStdString();
}

void ExpectLines(const std::vector<TextLine>& actual, const std::vector<TextLine>& expected) {
    // Stops before the loop could read past the shorter list. It leaves only this function; the
    // calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ExpectLine(actual[i], expected[i]);
    }
}

TEST_F(IconDrawTest, ForkBarsAreOneLargerThanTheirRectangleInTextColour) {
    struct {
        IconKind nKind;
        CRect bar; // the painted pixels
    } cases[] = {
        {ICON_FORK_V, {95, 70, 106, 131}}, // 11 x 61
        {ICON_FORK_H, {70, 95, 131, 106}}, // 61 x 11
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nKind);
        m_image.fill(Qt::white);
        Paint(c.nKind, "");
        // The two counts work together: the first proves the bar is filled without holes, the
        // second that no red lies outside it. For the upright bar both must be 11 * 61 = 671.
        EXPECT_EQ(CountPixels(RED, c.bar), c.bar.Width() * c.bar.Height());
        EXPECT_EQ(CountPixels(RED), c.bar.Width() * c.bar.Height());
        EXPECT_EQ(CountPixels(GREEN), 0);
    }
    EXPECT_TRUE(m_dc.m_lines.empty());
}

TEST_F(IconDrawTest, InterfaceNameKeepsTheSurfaceTextColour) {
    CClassIcon& icon = Paint(ICON_INTERFACE, "I"); // circle (90, 90, 110, 110)
    // Centred on the circle and ending where it begins, in black on the fill colour.
    ExpectLines(m_dc.m_lines, {{96, 74, "I", m_rcImage, BLACK, GREEN}});
    // The 7 x 16 cell of the one letter. Its bottom, 90, is the top of the circle.
    const CRect cell(96, 74, 103, 90);
    EXPECT_GT(CountPixels(BLACK, cell), 0);
    EXPECT_EQ(CountPixels(RED, cell), 0);
    // The circle's box excludes its right edge, so the outline's last column is 109, not 110.
    ExpectPixels({{100, 90, RED}, {90, 100, RED}, {109, 100, RED}, {100, 100, GREEN}});
    EXPECT_EQ(icon.m_rect, CRect(90, 90, 110, 110));
}

TEST_F(IconDrawTest, StateOutlineUsesTheCurrentPenAndItsSeparatorTheTextColour) {
    // A pen colour that the icon does not use itself, to tell the outline from the separator.
    CPen penBlue(PS_SOLID, 1, BLUE);
    m_dc.SelectObject(&penBlue);
    CClassIcon& icon = Paint(ICON_STATE, "s", "", "a");
    ASSERT_EQ(icon.m_rect, CRect(75, 85, 125, 136));
    ASSERT_EQ(icon.m_yAttrTop, 111);
    ExpectPixels({
        {75, 100, BLUE},  // left edge
        {125, 100, BLUE}, // right edge: the rounded rectangle is one larger
        {100, 136, BLUE}, // bottom edge
        {100, 85, BLUE},  // top edge
        {75, 85, WHITE},  // rounded corner
        {76, 100, GREEN}, // inside
        {100, 111, RED},  // separator
        {124, 111, RED},  //
    });
    // The name is centred in a box from 77 to 127: (77 + 127 - 7) / 2 = 98, rounded down. The
    // attribute starts 2 right of the left edge and 2 below the separator at 111.
    ExpectLines(m_dc.m_lines, {{98, 86, "s", {77, 86, 127, 111}}, {77, 113, "a", m_rcImage}});
    // Draw must hand back the pen it found, even though it needed a red one for the separator.
    EXPECT_EQ(m_dc.GetCurrentPen(), &penBlue);
}

// No pen or brush is selected here, so the outlines are in the surface's default black and the
// ring in its default white. The name "done" is not painted.
TEST_F(IconDrawTest, EndStateRingUsesTheCurrentBrush) {
    Paint(ICON_FINAL, "done"); // centre (100, 100)
    ExpectPixels({
        {90, 100, BLACK},  // outer outline
        {91, 100, WHITE},  // the ring: the surface's brush, not the icon's fill
        {92, 100, WHITE},  //
        {93, 100, BLACK},  // inner outline
        {100, 100, RED},   // inner disc
        {109, 100, BLACK}, //
        {110, 100, WHITE}, // the box is right-exclusive
    });
    // The icon does have a green fill colour, but this kind does not use it.
    EXPECT_EQ(CountPixels(GREEN), 0);
    EXPECT_TRUE(m_dc.m_lines.empty());
}

// Like the end state, the outline comes from the surface's default black pen, and the name is left
// out.
TEST_F(IconDrawTest, StartStateIsADiscInTextColour) {
    Paint(ICON_INITIAL, "start");
    ExpectPixels({{90, 100, BLACK}, {91, 100, RED}, {100, 100, RED}, {100, 90, BLACK}});
    EXPECT_EQ(CountPixels(GREEN), 0);
    EXPECT_TRUE(m_dc.m_lines.empty());
}

TEST_F(IconDrawTest, ObjectUnderlineSpansFromLeftPlusFiveToRight) {
    CClassIcon& icon = Paint(ICON_OBJECT, "o", "C");
    ASSERT_EQ(icon.m_rect, CRect(75, 85, 125, 131));
    ExpectLines(m_dc.m_lines, {{91, 86, "o:C", {77, 86, 127, 111}}});
    // y = top + 2 + name height; the label is only 21 wide.
    for (int x = 80; x < 125; ++x) {
        EXPECT_EQ(m_dc.GetPixel(x, 103), RED) << x;
    }
    // The red at 75 and 125 is the icon's outline. The green at 79 shows that the underline starts
    // at 80, which is 75 + 5, and does not reach back to the edge.
    ExpectPixels({{79, 103, GREEN}, {76, 103, GREEN}, {75, 103, RED}, {125, 103, RED}});
    // Both compartments shown and empty: two separators, 10 apart.
    ExpectPixels({{100, 111, RED}, {100, 121, RED}, {100, 116, GREEN}, {100, 126, GREEN}});
}

struct ClassCase {
    const char* label;
    const char* stereotype;
    const char* attributes;
    BOOL bShowAttributes;
    CRect rect;
    std::vector<int> separators;
    std::vector<TextLine> lines; // colours filled in below
};

TEST_F(IconDrawTest, ClassTextBoxesAndSeparators) {
    const CRect& all = m_rcImage;
    // A line of text adds 16 to the height, an empty compartment 10 and a hidden one nothing.
    // Without a stereotype the name takes 85 to 101, "x" 101 to 117 and "y" 117 to 133; with empty
    // attributes the second separator falls at 101 + 10 = 111 and the bottom at 127. Text in a
    // compartment starts 2 below its separator.
    const ClassCase cases[] = {
        {"without stereotype",
         "",
         "x",
         TRUE,
         {75, 85, 125, 133},
         {101, 117},
         {{95, 85, "ab", all}, {77, 103, "x", all}, {77, 119, "y", all}}},
        // With a stereotype every box moves one to the right.
        {"with stereotype",
         "s",
         "x",
         TRUE,
         {75, 85, 125, 149},
         {117, 133},
         {{85, 86, CString::FromUtf8("《s》"), all},
          {95, 101, "ab", all},
          {78, 119, "x", all},
          {78, 135, "y", all}}},
        {"empty attributes still get their separator",
         "",
         "",
         TRUE,
         {75, 85, 125, 127},
         {101, 111},
         {{95, 85, "ab", all}, {77, 113, "y", all}}},
        {"hidden attributes are not drawn",
         "",
         "x",
         FALSE,
         {75, 85, 125, 117},
         {101},
         {{95, 85, "ab", all}, {77, 103, "y", all}}},
    };
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(c.label);
        m_image.fill(Qt::white);
        m_dc.m_lines.clear();
        m_pIcon = std::make_unique<CClassIcon>(CString("ab"), 100, 100, ICON_CLASS, TRUE);
        m_pIcon->m_strStereotype = c.stereotype;
        m_pIcon->m_strAttributes = c.attributes;
        m_pIcon->m_strOperations = "y";
        // Set before the layout, as hiding the attributes also makes the icon shorter.
        m_pIcon->m_bShowAttributes = c.bShowAttributes;
        m_pIcon->m_crColor = GREEN;
        m_pIcon->m_crTextColor = RED;
        m_pIcon->CalcLayout(&m_dc);
        m_pIcon->Draw(&m_dc);

        ASSERT_EQ(m_pIcon->m_rect, c.rect);
        ExpectLines(m_dc.m_lines, c.lines);
        for (int y : c.separators) {
            // The outline is painted at x = 125, so white at 126 shows that a separator does not
            // stick out of the box.
            ExpectPixels({{75, y, RED}, {100, y, RED}, {124, y, RED}, {126, y, WHITE}});
        }
        const CRect& r = c.rect;
        // The outline lies on the right and bottom coordinates themselves, so the painted box is
        // one pixel larger than m_rect both ways.
        ExpectPixels({{75, r.top, RED},
                      {100, r.top, RED},
                      {r.right, r.top + 1, RED},
                      {100, r.bottom, RED},
                      {r.right + 1, 100, WHITE},
                      {74, 100, WHITE},
                      {76, r.bottom - 1, GREEN}});
    }
}

TEST_F(IconDrawTest, NoteNameLinesStartInsideTheFold) {
    CClassIcon& icon = Paint(ICON_NOTE, "ab\r\ncd");
    const CRect r = icon.m_rect;
    ASSERT_EQ(r, CRect(75, 85, 125, 127));
    // The text starts 10 in from the left and 10 down from the top, clear of the fold, which is 10
    // by 10. The second line follows 16 lower and ends at the bottom, 127.
    ExpectLines(m_dc.m_lines, {{85, 95, "ab", m_rcImage}, {85, 111, "cd", m_rcImage}});
    ExpectPixels({
        {r.right - 2, r.top + 1, WHITE}, // the cut-off corner
        {r.right - 10, r.top + 5, RED},  // the fold's edge
        {r.right - 5, r.top + 10, RED},  // the fold's bottom
        {r.right - 8, r.top + 7, GREEN}, // the fold itself is filled
        {r.left + 1, r.top + 1, GREEN},
        {r.left, r.bottom - 1, RED},
        {r.right, r.bottom - 1, RED},
    });
}

TEST_F(IconDrawTest, OtherKindsAtTheirKeyPoints) {
    struct KindCase {
        const char* label;
        IconKind nKind;
        const char* name;
        std::vector<Probe> probes;
        std::vector<TextLine> lines;
    };
    const CRect& all = m_rcImage;
    // The comment in each case gives the icon's rectangle. Sending and receipt clip their text at
    // 90, which is 76 plus two characters of 7, so it stays left of the 15 wide point or notch.
    // The decision expects no text although it has a name.
    const KindCase cases[] = {
        {"package, tab on the left half",
         ICON_PACKAGE,
         "p",
         // (75, 85, 125, 155), tab to x = 100, body from y = 105
         {{90, 85, RED},
          {101, 85, WHITE},
          {100, 95, RED},
          {110, 95, WHITE},
          {110, 105, RED},
          {80, 105, RED},
          {110, 110, GREEN},
          {125, 130, RED},
          {100, 155, RED}},
         {{80, 110, "p", all}}},
        {"actor",
         ICON_ACTOR,
         "a",
         // (80, 70, 120, 150)
         {{100, 70, RED},
          {100, 80, GREEN},
          {80, 95, RED},
          {119, 95, RED},
          {100, 100, RED},
          {90, 120, RED},
          {110, 120, RED},
          {81, 129, RED},
          {100, 125, WHITE}},
         {{96, 130, "a", all}}},
        {"use case",
         ICON_USECASE,
         "u",
         // (75, 85, 135, 117)
         {{105, 85, RED}, {75, 101, RED}, {134, 101, RED}, {85, 101, GREEN}, {76, 86, WHITE}},
         {{101, 93, "u", {78, 93, 132, 109}}}},
        {"sending",
         ICON_SEND,
         "go",
         // (75, 85, 105, 102), tip at (105, 93)
         {{104, 86, WHITE},
          {76, 87, GREEN},
          {75, 90, RED},
          {105, 93, RED},
          {89, 85, RED},
          {91, 85, WHITE},
          {91, 102, WHITE},
          {90, 102, RED}},
         {{76, 86, "go", {76, 86, 90, 102}}}},
        {"receipt",
         ICON_RECEIVE,
         "go",
         // (75, 85, 105, 102), notch to (90, 93)
         {{100, 93, WHITE}, {90, 93, RED}, {104, 85, RED}, {83, 87, GREEN}, {75, 90, RED}},
         {{76, 86, "go", {76, 86, 90, 102}}}},
        {"decision, outlined with the current pen",
         ICON_DECISION,
         "d",
         // (90, 90, 110, 110)
         {{100, 90, BLACK},
          {90, 100, BLACK},
          {100, 100, GREEN},
          {92, 92, WHITE},
          {108, 108, WHITE}},
         {}},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Clears the previous kind, whose pixels would otherwise show where white is expected.
        m_image.fill(Qt::white);
        m_dc.m_lines.clear();
        Paint(c.nKind, c.name);
        for (const Probe& p : c.probes) {
            EXPECT_EQ(m_dc.GetPixel(p.x, p.y), p.cr) << "at (" << p.x << ", " << p.y << ")";
        }
        ExpectLines(m_dc.m_lines, c.lines);
    }
    // Looks at what the last case left in the image, so the decision must stay last in the table.
    EXPECT_EQ(CountPixels(RED), 0); // the decision has no text-coloured part
}

TEST_F(IconDrawTest, EveryKindLeavesTheSurfaceAsItFoundIt) {
    CPen pen(PS_SOLID, 1, BLUE);
    CBrush brush(RGB(255, 255, 0));
    for (const IconKind nKind : ALL_ICON_KINDS) {
        SCOPED_TRACE(nKind);
        // Selected anew for each kind, so that one kind that fails to restore them does not make
        // the following ones fail too.
        m_dc.SelectObject(&pen);
        m_dc.SelectObject(&brush);
        // Unusual values that no icon uses, so setting a common default instead of restoring the
        // old colour would be noticed.
        m_dc.SetTextColor(RGB(1, 2, 3));
        m_dc.SetBkColor(RGB(4, 5, 6));
        CClassIcon icon(CString("name"), 100, 100, nKind, TRUE);
        // Every text is filled in, so each kind goes through all the drawing it does for them.
        icon.m_strStereotype = "st";
        icon.m_strAttributes = "a";
        icon.m_strOperations = "o";
        icon.m_crColor = GREEN;
        icon.m_crTextColor = RED;
        icon.CalcLayout(&m_dc);
        icon.Draw(&m_dc);
        EXPECT_EQ(m_dc.GetCurrentPen(), &pen);
        EXPECT_EQ(m_dc.GetCurrentBrush(), &brush);
        EXPECT_EQ(m_dc.GetTextColor(), RGB(1, 2, 3));
        EXPECT_EQ(m_dc.GetBkColor(), RGB(4, 5, 6));
        // The test never sets this mode; it is the surface's initial one, and must survive every
        // kind.
        EXPECT_EQ(m_dc.GetBkMode(), OPAQUE);
    }
}

} // namespace

// A stereotype cut after the lead byte of a two-byte character (an old file, a paste of raw
// bytes) keeps its closing bracket: the lone byte shows as "?" instead of taking the bracket's
// first byte as its trail. The stored text keeps its bytes.
TEST_F(IconDrawTest, AStereotypeEndingInALoneLeadByteKeepsItsClosingBracket) {
    // The lone byte follows a plain letter, a complete two-byte character and a line break, so
    // finding it takes reading the text from its start: the last byte alone does not tell whether
    // it is a lead or a trail.
    for (const char* pszStereotype : {"s\x82", "\x82\xa0\x82", "a\r\n\x93"}) {
        SCOPED_TRACE(pszStereotype);
        m_dc.m_lines.clear();
        CClassIcon icon(CString("ab"), 100, 100, ICON_CLASS, TRUE);
        // Built from the raw bytes, since these are not valid UTF-8.
        icon.m_strStereotype = CString(pszStereotype);
        icon.CalcLayout(&m_dc);
        icon.Draw(&m_dc);
        std::string strDrawn;
        for (const TextLine& line : m_dc.m_lines) {
            // The bar marks the end of each painted line, so the search below matches only a
            // bracket that closes its line.
            strDrawn += line.text.ToUnicode().toStdString() + "|";
        }
        EXPECT_NE(strDrawn.find("?》|"), std::string::npos) << strDrawn;
        EXPECT_EQ(icon.m_strStereotype, CString(pszStereotype));
    }
}
