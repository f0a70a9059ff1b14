#include "ShellTestSupport.h"

#include <QMenu>
#include <QPointer>

TEST_F(ShellTest, MenusGoWithTheMainFrame) {
    ASSERT_TRUE(Start());
    std::vector<QPointer<QMenu>> menus;
    for (UINT nID : {IDR_MAINFRAME, IDR_TESSERATYPE}) {
        for (QMenu* pMenu : Main()->GetMenuPopups(nID)) {
            menus.emplace_back(pMenu);
        }
    }
    ASSERT_EQ(menus.size(), 9u);
    m_pApp.reset();
    FlushDeletes();
    for (const QPointer<QMenu>& pMenu : menus) {
        EXPECT_TRUE(pMenu.isNull());
    }
}
