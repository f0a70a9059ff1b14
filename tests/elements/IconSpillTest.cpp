#include "CFixedMetricsDC.h"
#include "elements/CClassIcon.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Every pixel an icon paints lies in its rectangle widened by m_rcSpill; where a text hangs
// out, the spill reaches exactly to its last painted row or column (7 x 16 cells).
TEST(IconSpillTest, SpillCoversEveryPaintedPixel) {
    struct Case {
        const char* label;
        IconKind nKind;
        const char* name;
        CRect spill; // left, top, right, bottom
    } cases[] = {
        // Measured as one line, painted as three: 2 rows of 16 below a box of 36.
        {"class name of three lines", ICON_CLASS, "a\r\nb\r\nc", CRect(0, 0, 0, 12)},
        {"interface name above the circle", ICON_INTERFACE, "ab", CRect(0, 16, 0, 0)},
        {"actor name wider than the figure", ICON_ACTOR, "abcdefghij", CRect(16, 0, 16, 0)},
        // Layout breaks only at CR LF; DrawText breaks at the lone LF too.
        {"note name broken by a lone LF", ICON_NOTE, "ab\ncd", CRect(0, 0, 0, 16)},
        {"decision", ICON_DECISION, "name", CRect(0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QImage image(400, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        CFixedMetricsDC dc(&image);
        CClassIcon icon(CString(c.name), 200, 200, c.nKind, TRUE);
        icon.CalcLayout(&dc);
        icon.Draw(&dc);
        EXPECT_EQ(icon.m_rcSpill, c.spill);

        const CRect rc = icon.GetRect();
        // Outlines reach one unit past the right and bottom edges; the fixed surface's glyph
        // blocks sit inside their cells.
        const CRect rcPaint(rc.left - icon.m_rcSpill.left, rc.top - icon.m_rcSpill.top,
                            rc.right + icon.m_rcSpill.right + 2,
                            rc.bottom + icon.m_rcSpill.bottom + 2);
        int nOutside = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF && !rcPaint.PtInRect(CPoint(x, y))) {
                    ++nOutside;
                }
            }
        }
        EXPECT_EQ(nOutside, 0);
    }
}

} // namespace
