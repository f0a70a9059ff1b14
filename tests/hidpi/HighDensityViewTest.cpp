// A screen of scale factor 2: the view draws device pixels.

#include "../view/ViewTestSupport.h"

#include "core/CMemFile.h"
#include "headless/CClipboardPictureRenderer.h"
#include "headless/Picture.h"

#include <climits>
#include <vector>

namespace {
// Before main makes the application, so Qt reads it at start-up.
const bool g_bScaled = qputenv("QT_SCALE_FACTOR", "2");
} // namespace

class HighDensityViewTest : public ViewTest {};

TEST_F(HighDensityViewTest, TheCanvasIsDrawnAtDevicePixelsNotEnlargedAfterwards) {
    ASSERT_EQ(m_pView->GetDevicePixelPercent(), 200) << "QT_SCALE_FACTOR=2 was not applied";
    CClassIcon* pIcon = AddClass(150, 120, "Dense");
    const QImage screen = Screen().copy();
    // Twice the window's size in pixels.
    ASSERT_EQ(screen.size(),
              QSize(2 * m_pView->viewport()->width(), 2 * m_pView->viewport()->height()));

    // The box spans twice its canvas size, and its edges are one device pixel wide: a picture
    // drawn at 100 % and enlarged would show two.
    const CRect rc = pIcon->GetRect();
    auto dark = [&](int x, int y) { return qGray(screen.pixel(x, y)) < 128; };
    const int xMid = rc.left + rc.right;
    int nTopRows = 0;
    for (int y = 2 * rc.top - 3; y <= 2 * rc.top + 3; ++y) {
        nTopRows += dark(xMid, y) ? 1 : 0;
    }
    EXPECT_EQ(nTopRows, 1);
    EXPECT_TRUE(dark(xMid, 2 * rc.top));
    // Across the box's middle (below the name's compartment): its two side edges only, each
    // where the canvas pixel it covers at 100 % begins.
    std::vector<int> columns;
    for (int x = 2 * rc.left - 3; x <= 2 * rc.right + 3; ++x) {
        if (dark(x, 2 * rc.bottom - 4)) {
            columns.push_back(x);
        }
    }
    EXPECT_EQ(columns, (std::vector<int>{2 * rc.left, 2 * rc.right}));

    // The name is drawn with a font of twice the height: its ink is more than a 100 % line's.
    int nInkTop = INT_MAX;
    int nInkBottom = -1;
    for (int y = 2 * rc.top + 2; y < 2 * rc.bottom - 2; ++y) {
        for (int x = 2 * rc.left + 2; x < 2 * rc.right - 2; ++x) {
            if (dark(x, y)) {
                nInkTop = std::min(nInkTop, y);
                nInkBottom = std::max(nInkBottom, y);
                break;
            }
        }
        if (nInkBottom >= 0 && nInkBottom < y - 2) {
            break; // the end of the name's line
        }
    }
    EXPECT_GE(nInkBottom - nInkTop, 16);
}

// Pictures are the same on every screen: the glyphs must not follow the screen's hinting. The
// clipboard's PNG alone is drawn at the screen's pixel ratio, as sharp as the view shows it.
TEST_F(HighDensityViewTest, PicturesAreThoseOfAScreenOfScaleOne) {
    CTesseraDoc doc(m_dir.filePath("none.ini"));
    doc.m_bAutoDelete = FALSE;
    doc.LoadFile(QStringLiteral(TESSERA_EXAMPLES "/showcase.cdg"));
    const QString strPng = m_dir.filePath("showcase.png");
    QString strError;
    ASSERT_TRUE(ExportPicture(strPng, &doc, EPictureFormat::PNG, {}, &strError))
        << strError.toStdString();
    // The checked-in bitmap export, drawn at scale 1 with the same default font.
    const QImage expected(QStringLiteral(TESSERA_EXAMPLES "/showcase.png"));
    ASSERT_FALSE(expected.isNull());
    EXPECT_TRUE(QImage(strPng).convertToFormat(QImage::Format_RGB32) ==
                expected.convertToFormat(QImage::Format_RGB32));

    CClipboardPictureRenderer renderer;
    CClipboardPictures pictures;
    renderer.MakePictures(&doc, doc.TakeSnapshot().Detach(), &pictures);
    ASSERT_TRUE(pictures.m_pfnPng);
    CPictureOptions crop;
    crop.bContentOnly = true;
    const CRect rcContent = PictureArea(&doc, crop);
    EXPECT_EQ(QImage::fromData(pictures.m_pfnPng()).size(),
              QSize(2 * rcContent.Width(), 2 * rcContent.Height()));
}
