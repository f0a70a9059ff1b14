/*
 * Checks the resource tables for the picture and print commands, and that no key in the main
 * frame's accelerator table belongs to two commands.
 */
#include "resources/CTesseraResources.h"
#include "resources/Resource.h"

#include <QKeySequence>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// The picture and print commands sit in the document's File menu with a status-bar prompt,
// and take no key another command has.
TEST(OutputCommandsTest, FileMenuItemsHavePromptsAndNoKeyOfTheirOwnCollides) {
    const CTesseraResources& resources = CTesseraResources::Instance();
    const std::vector<CMenuItem>* pMenu = resources.GetMenu(IDR_TESSERATYPE);
    ASSERT_TRUE(pMenu && !pMenu->empty());
    std::set<UINT> fileIds;
    for (const CMenuItem& item : pMenu->front().items) {
        fileIds.insert(item.nID);
    }
    for (UINT nID : {ID_PICTURE_EXPORT, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PAGE_SETUP}) {
        SCOPED_TRACE(nID);
        EXPECT_EQ(fileIds.count(nID), 1u);
        // A string resource may go on after a newline; only the part before it is the prompt, so a
        // text that begins with a newline fails.
        EXPECT_FALSE(resources.LoadString(nID).section(QLatin1Char('\n'), 0, 0).isEmpty());
    }

    const std::vector<CAccelerator>* pKeys = resources.GetAccelerators(IDR_MAINFRAME);
    ASSERT_TRUE(pKeys);
    std::map<QKeySequence, UINT> owners;
    for (const CAccelerator& accel : *pKeys) {
        // emplace keeps an existing entry, so on a repeated key `it` points at the first owner:
        // the same command listed twice passes, a second command fails.
        const auto [it, bNew] = owners.emplace(accel.key, accel.nID);
        EXPECT_TRUE(bNew || it->second == accel.nID) << accel.key.toString().toStdString();
    }
    // operator[] inserts 0 for a key that is not there, so an unbound Ctrl+P would be compared as
    // 0.
    EXPECT_EQ(owners[QKeySequence(Qt::CTRL | Qt::Key_P)], ID_PROPERTIES);
}

} // namespace
