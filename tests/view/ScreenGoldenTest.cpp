#include "ViewTestSupport.h"

#include "resources/Resource.h"

#include <QImage>

namespace {

// The window's image where it shows the canvas, against the golden export of the showcase:
// at 100 % the screen shows exactly the exported pixels.
class ScreenGoldenTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        m_pDoc->LoadFile(QStringLiteral(TESSERA_EXAMPLES "/showcase.cdg"));
        m_pView->resize(1400, 1000);
        m_pView->OnInitialUpdate();
    }
};

} // namespace

TEST_F(ScreenGoldenTest, At100PercentTheWindowShowsTheGoldenPixels) {
    const QImage golden(QStringLiteral(TESSERA_EXAMPLES "/showcase.png"));
    ASSERT_FALSE(golden.isNull());
    ASSERT_EQ(m_pView->GetZoom(), 100);
    const QImage expected = golden.convertToFormat(QImage::Format_RGB32);
    auto differing = [&] {
        const QImage screen = Screen().convertToFormat(QImage::Format_RGB32);
        if (screen.width() < expected.width() || screen.height() < expected.height()) {
            return -1;
        }
        int nDiffer = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                nDiffer += screen.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
            }
        }
        return nDiffer;
    };
    EXPECT_EQ(differing(), 0);
    // Zoomed in and back, nothing of the other scale stays behind.
    Command(ID_VIEW_ZOOM_IN);
    EXPECT_NE(differing(), 0);
    Command(ID_VIEW_ZOOM_100);
    EXPECT_EQ(differing(), 0);
}
