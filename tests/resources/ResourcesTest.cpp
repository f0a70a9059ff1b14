#include "framework/CResources.h"
#include "resources/CTesseraResources.h"
#include "resources/Resource.h"

#include <gtest/gtest.h>

namespace {

// Every toolbar button has its picture in the resource file: a drawing of the button's size
// that is neither blank nor missing.
TEST(ResourcesTest, EveryToolbarButtonHasItsImage) {
    for (UINT nBar : {IDR_MAINFRAME, IDR_ICONBAR, IDR_LINEBAR}) {
        const std::vector<UINT>* pButtons = CResources::GetToolBar(nBar);
        ASSERT_TRUE(pButtons) << nBar;
        for (UINT nID : *pButtons) {
            if (nID == 0) {
                continue;
            }
            const QImage image = CResources::GetToolBarImage(nID);
            EXPECT_EQ(image.size(), CResources::GetToolBarButtonSize()) << nID;
            int nOpaque = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    nOpaque += qAlpha(image.pixel(x, y)) == 255;
                }
            }
            EXPECT_GT(nOpaque, 10) << nID;
        }
    }
    EXPECT_EQ(qAlpha(CResources::GetToolBarImage(ID_FILE_CLOSE).pixel(0, 0)), 0);
}

TEST(ResourcesTest, FrameworkFindsTheProgramsTexts) {
    EXPECT_EQ(CResources::GetTable(), &CTesseraResources::Instance());
    EXPECT_FALSE(CResources::LoadString(AFX_IDS_APP_TITLE).isEmpty());
    EXPECT_EQ(CResources::FindMenuItemText(ID_FILE_NEW), QString::fromUtf8("新規作成(&N)\tCtrl+N"));
    // Other instances find the clipboard's private format by this name.
    EXPECT_EQ(CResources::GetClipboardFormatName(), QStringLiteral("Tessera"));
}

} // namespace
