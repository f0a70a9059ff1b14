// At a zoom the surface rounds the font to a whole pixel size, which runs wider or narrower
// than the layout measured at 100 %; texts must still stay inside the boxes laid out for them.

#include "elements/CClassIcon.h"
#include "surface/CDC.h"

#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Dark pixels of rows nTop to nBottom (exclusive) outside the columns nLeft to nRight.
int InkOutside(const QImage& image, int nLeft, int nRight, int nTop, int nBottom) {
    int n = 0;
    for (int y = std::max(0, nTop); y < std::min(image.height(), nBottom); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((x < nLeft || x >= nRight) && qGray(image.pixel(x, y)) < 128) {
                ++n;
            }
        }
    }
    return n;
}

TEST(ZoomedText, StaysInsideItsBoxAtEveryZoom) {
    CClassIcon icon(CString("Order"), 200, 100, ICON_CLASS, TRUE);
    icon.m_strAttributes = "-items: List<Item>\r\n-total: Money";
    icon.m_strOperations = "+placeOrder(cart: Cart): Order\r\n+cancel(reason: String): void";
    // The zoom steps and a few fitted values.
    for (const int nPercent : {25, 33, 50, 67, 75, 87, 114, 125, 150, 200, 300, 400}) {
        QImage image(1800, 900, QImage::Format_RGB32);
        image.fill(Qt::white);
        CDC dc(&image);
        dc.SetScale(nPercent, 100);
        icon.CalcLayout(&dc);
        icon.Draw(&dc);
        const CRect rc = icon.GetRect();
        const CPoint tl = dc.LPtoDP(CPoint(rc.left, rc.top));
        const CPoint br = dc.LPtoDP(CPoint(rc.right, rc.bottom));
        ASSERT_LT(br.x, image.width());
        // The border runs along the box's far edges; a glyph may reach into the canvas unit
        // beyond, as it touches the border at 100 %.
        const int nUnit = std::max(1, nPercent / 100);
        EXPECT_EQ(InkOutside(image, tl.x, br.x + nUnit, tl.y, br.y + nUnit), 0) << nPercent << " %";
    }
}

} // namespace
