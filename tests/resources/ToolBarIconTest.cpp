/*
 * Compares the toolbar icons that the frame hands out with the PNG files they come from, at device
 * pixel ratios 1 and 2. The fixture loads the three bars into one frame and gathers their button
 * IDs; its tests walk that list and find both the action and the file by ID. The last test needs
 * no frame and asks the resources directly for the window icons.
 */
#include "framework/CFrameWnd.h"
#include "framework/CResources.h"
#include "framework/CToolBar.h"
#include "resources/Resource.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

const QDir& ImageFolder() {
    // The parts are joined at compile time, so TESSERA_TEST_DATA has to be a string literal.
    static const QDir folder(QStringLiteral(TESSERA_TEST_DATA "/../../platform/resources/toolbar"));
    return folder;
}

QImage FileImage(UINT nID, const char* pszSuffix) {
    return QImage(ImageFolder().filePath(QStringLiteral("%1%2.png").arg(nID).arg(pszSuffix)))
        .convertToFormat(QImage::Format_ARGB32);
}

// QImage's comparison also looks at the format, so both sides are brought to ARGB32 before they
// are compared.
QImage Pixels(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The buttons of all three bars as the frame shows them: each action's icon, for both screens.
class ToolBarIconTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (UINT nBar : {IDR_MAINFRAME, IDR_ICONBAR, IDR_LINEBAR}) {
            auto* pBar = new CToolBar;
            ASSERT_TRUE(pBar->CreateEx(&m_frame, TBSTYLE_FLAT, WS_CHILD | CBRS_TOP, nBar));
            ASSERT_TRUE(pBar->LoadToolBar(nBar));
            for (UINT nID : *CResources::GetToolBar(nBar)) {
                if (nID != 0) {
                    m_buttons.push_back(nID);
                }
            }
        }
        // With an empty list the loops in the tests would pass without checking anything.
        ASSERT_FALSE(m_buttons.empty());
    }

    CFrameWnd m_frame;
    std::vector<UINT> m_buttons;
};

TEST_F(ToolBarIconTest, EveryImageHasAPartnerOfTwiceItsSize) {
    for (UINT nID : m_buttons) {
        const QImage single = FileImage(nID, "");
        const QImage dense = FileImage(nID, "@2x");
        ASSERT_FALSE(single.isNull()) << nID;
        ASSERT_FALSE(dense.isNull()) << nID;
        EXPECT_EQ(single.size(), CResources::GetToolBarButtonSize()) << nID;
        EXPECT_EQ(dense.size(), 2 * single.size()) << nID;
    }
}

TEST_F(ToolBarIconTest, ButtonsShowTheFilesPixelsAtEitherScale) {
    const QSize size = CResources::GetToolBarButtonSize();
    for (UINT nID : m_buttons) {
        const QIcon icon = m_frame.GetCommandAction(nID)->icon();

        // The size passed in is in logical pixels: at ratio 2.0 the same request has to return
        // twice as many pixels each way.
        const QPixmap single = icon.pixmap(size, 1.0);
        EXPECT_EQ(single.devicePixelRatio(), 1.0) << nID;
        EXPECT_EQ(Pixels(single), FileImage(nID, "")) << nID;

        const QPixmap dense = icon.pixmap(size, 2.0);
        EXPECT_EQ(dense.devicePixelRatio(), 2.0) << nID;
        EXPECT_EQ(dense.size(), 2 * size) << nID;
        EXPECT_EQ(Pixels(dense), FileImage(nID, "@2x")) << nID;
    }
}

// The program's and the document's icon are drawn at every size the window decorations and the
// About box ask for, on either screen: short of one, the icon hands out a smaller pixmap that
// the screen then enlarges.
TEST(IconTest, DrawnAtEverySizeForEitherScale) {
    for (UINT nID : {IDR_MAINFRAME, IDR_TESSERATYPE}) {
        const QIcon icon = CResources::GetIcon(nID);
        for (int nSize : {16, 32, 48}) {
            for (double dScale : {1.0, 2.0}) {
                const QPixmap pixmap = icon.pixmap(QSize(nSize, nSize), dScale);
                // For example, size 48 at scale 2.0 has to give 96 by 96 device pixels.
                const int nDevice = qRound(nSize * dScale);
                EXPECT_EQ(pixmap.size(), QSize(nDevice, nDevice))
                    << nID << " " << nSize << "@" << dScale;
                EXPECT_EQ(pixmap.devicePixelRatio(), dScale)
                    << nID << " " << nSize << "@" << dScale;
            }
        }
    }
}

} // namespace
