/*
 * Checks how a selection of elements is written to a file and read back. The lists under test hold
 * pointers without owning them: before Load they may refer to the document's elements, afterwards
 * to new ones that no one else destroys. The fixture therefore deletes whatever the lists hold at
 * the end of a test, which is right only once Load has replaced or cleared the document's
 * pointers.
 */
#include "DocumentTestSupport.h"

#include "core/CException.h"
#include "elements/CClassIcon.h"
#include "elements/CComment.h"
#include "elements/CFreeLine.h"
#include "links/CLinkLine.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class ElementListsTest : public testing::Test {
protected:
    // Runs while the document and the lists still exist, and also after a failed assertion.
    void TearDown() override { DestroyStaged(); }

    // The staging lists own nothing; what Load created is the test's to destroy.
    void DestroyStaged() {
        // The casts to the common base let one loop serve four list types.
        for (CObList* pList :
             {static_cast<CObList*>(&m_lists.m_icons), static_cast<CObList*>(&m_lists.m_links),
              static_cast<CObList*>(&m_lists.m_comments),
              static_cast<CObList*>(&m_lists.m_freeLines)}) {
            while (!pList->IsEmpty()) {
                delete pList->RemoveHead();
            }
        }
    }

    QTemporaryDir m_dir;
    CTestDoc m_doc{m_dir.filePath("tessera.ini")};
    CElementLists m_lists;
};

TEST_F(ElementListsTest, EmptyListsAreEightBytes) {
    EXPECT_TRUE(m_lists.IsEmpty());
    CMemFile file;
    m_lists.Store(&file, &m_doc);
    // Four lists, each written as a two-byte count of zero.
    EXPECT_EQ(file.GetData(), Bytes({0, 0, 0, 0, 0, 0, 0, 0}));
    m_lists.Load(&file, &m_doc);
    EXPECT_TRUE(m_lists.IsEmpty());
}

TEST_F(ElementListsTest, StoreAndLoadCarryASelection) {
    CClassIcon* pA = m_doc.AddIcon("a", 100, 100, ICON_CLASS, TRUE);
    CClassIcon* pB = m_doc.AddIcon("b", 300, 100, ICON_NOTE, FALSE);
    CLinkLine* pLink = m_doc.AddLink(pA, pB, Points({CPoint(200, 40)}), END_DIRECTED, 0);
    CComment* pComment = m_doc.AddComment("t", 5, 5);
    // Only the pointers are added; the elements still belong to the document, which is why its own
    // icon count is checked after Load.
    m_lists.m_icons.AddTail(pA);
    m_lists.m_icons.AddTail(pB);
    m_lists.m_links.AddTail(pLink);
    m_lists.m_comments.AddTail(pComment);
    EXPECT_FALSE(m_lists.IsEmpty());
    CMemFile file;
    m_lists.Store(&file, &m_doc);
    // The encoding is the document's, without the canvas size.
    const std::vector<BYTE> doc = FileBytes(m_doc);
    EXPECT_EQ(file.GetData(), std::vector<BYTE>(doc.begin() + 8, doc.end()));

    // Load replaces what the lists held without destroying it.
    m_lists.Load(&file, &m_doc);
    EXPECT_EQ(m_doc.GetIconList().GetCount(), 2);
    ASSERT_EQ(m_lists.m_icons.GetCount(), 2);
    // A new object, not the document's icon, although both came from the same data.
    EXPECT_NE(m_lists.m_icons.GetHead(), pA);
    EXPECT_EQ(m_lists.m_icons.GetTail()->m_nKind, ICON_NOTE);
    ASSERT_EQ(m_lists.m_links.GetCount(), 1);
    // The ends of a loaded link must refer to the icons loaded with it and not to those in the
    // document.
    EXPECT_EQ(m_lists.m_links.GetHead()->m_endA.m_pIcon, m_lists.m_icons.GetHead());
    EXPECT_EQ(m_lists.m_links.GetHead()->m_endB.m_pIcon, m_lists.m_icons.GetTail());
    EXPECT_EQ(m_lists.m_comments.GetCount(), 1);
    EXPECT_TRUE(m_lists.m_freeLines.IsEmpty());
}

TEST_F(ElementListsTest, BadDataLeavesTheListsEmpty) {
    CClassIcon* pA = m_doc.AddIcon("a", 100, 100, ICON_CLASS, TRUE);
    // A link from the icon to itself, so one icon is enough for data that contains a link.
    m_doc.AddLink(pA, pA, CList<CPoint>(), 0, 0);
    m_lists.m_icons.AddTail(pA);
    m_lists.m_links.AddTail(m_doc.GetLinkList().GetHead());
    CMemFile file;
    m_lists.Store(&file, &m_doc);
    std::vector<BYTE> bytes = file.GetData();
    bytes.pop_back(); // the free-line count, cut short
    CMemFile broken{std::move(bytes)};
    EXPECT_THROW(m_lists.Load(&broken, &m_doc), CArchiveException);
    // Matters for the clean-up too: a pointer to pA left in the list would make TearDown delete an
    // icon that the document still owns.
    EXPECT_TRUE(m_lists.IsEmpty());
    EXPECT_EQ(m_doc.GetIconList().GetCount(), 1);
}

} // namespace
