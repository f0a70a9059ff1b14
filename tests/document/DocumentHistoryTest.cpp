/*
 * Drives a document's undo history through its ordinary operations and checks what Undo and Redo
 * bring back, how many steps are kept and which settings apply. The tests add elements, walk back
 * and forth, then compare the element lists, the step counts or the raw snapshot bytes. A document
 * gets the path of its settings file when it is built, so a test that needs settings writes the
 * file first and then creates a second document on the same path.
 */
#include "DocumentTestSupport.h"
#include "TesseraDocAccess.h"

#include "elements/CClassIcon.h"
#include "elements/CComment.h"
#include "links/CLinkLine.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class DocumentHistoryTest : public testing::Test {
protected:
    // Operations 1 to n add icons named "1" to "n".
    void AddIcons(int nCount) {
        for (int i = 1; i <= nCount; ++i) {
            m_doc.AddIcon(CString(std::to_string(i)), 100 * i, 100, ICON_CLASS, TRUE);
        }
    }

    // Leaves the document in the oldest state still kept and returns the steps it took to get
    // there, so a test can check both the count and that state.
    int UndoAll() {
        int n = 0;
        while (m_doc.CanUndo()) {
            m_doc.Undo();
            ++n;
        }
        return n;
    }

    // The QFile is flushed and closed on leaving this function, so a document created afterwards
    // reads the whole text. A failed ASSERT_TRUE ends this helper alone; the calling test runs on.
    void WriteIni(const char* pszText) {
        QFile file(m_strIni);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pszText);
    }

    QTemporaryDir m_dir;
    // The declaration order matters: the path is built from the folder and the document from the
    // path, and members are initialised from top to bottom.
    QString m_strIni = m_dir.filePath("tessera.ini");
    CTestDoc m_doc{m_strIni};
};

TEST_F(DocumentHistoryTest, UndoAndRedoRebuildTheDiagram) {
    EXPECT_FALSE(m_doc.CanUndo());
    m_doc.AddIcon("class", 100, 100, ICON_CLASS, TRUE);
    EXPECT_TRUE(m_doc.CanUndo());
    EXPECT_FALSE(m_doc.CanRedo());
    m_doc.Undo();
    EXPECT_TRUE(m_doc.GetIconList().IsEmpty());
    EXPECT_FALSE(m_doc.CanUndo());
    EXPECT_TRUE(m_doc.CanRedo());
    m_doc.Redo();
    ASSERT_EQ(m_doc.GetIconList().GetCount(), 1);
    EXPECT_EQ(m_doc.GetIconList().GetHead()->m_strName, CString("class"));
    // The icon is 50 by 30 and centred on the given point: 100 - 25 = 75 and 100 - 15 = 85 give
    // the left and top edges.
    EXPECT_EQ(m_doc.GetIconList().GetHead()->GetRect(), CRect(75, 85, 125, 115));
}

TEST_F(DocumentHistoryTest, LinksComeBackAttachedToTheRestoredIcons) {
    CClassIcon* pA = m_doc.AddIcon("a", 100, 100, ICON_CLASS, TRUE);
    CClassIcon* pB = m_doc.AddIcon("b", 300, 100, ICON_CLASS, TRUE);
    m_doc.AddLink(pA, pB, CList<CPoint>(), END_DIRECTED, LINE_SOLID);
    // A further step is needed so that Undo returns to a state that still holds the link.
    m_doc.AddComment("t", 0, 0);
    m_doc.Undo();
    ASSERT_EQ(m_doc.GetLinkList().GetCount(), 1);
    const CLinkLine* pLink = m_doc.GetLinkList().GetHead();
    // The ends are compared with the icons now in the list, because Undo rebuilds the elements; pA
    // and pB are not used after it.
    EXPECT_EQ(pLink->m_endA.m_pIcon, m_doc.GetIconList().GetHead());
    EXPECT_EQ(pLink->m_endB.m_pIcon, m_doc.GetIconList().GetTail());
    EXPECT_EQ(pLink->GetKindA(), END_DIRECTED);
    EXPECT_TRUE(m_doc.GetCommentList().IsEmpty());
}

TEST_F(DocumentHistoryTest, ANewOperationDropsTheUndoneStates) {
    AddIcons(3);
    m_doc.Undo();
    m_doc.Undo();
    m_doc.AddComment("t", 0, 0);
    EXPECT_FALSE(m_doc.CanRedo());
    EXPECT_EQ(m_doc.GetIconList().GetCount(), 1);
    // Two undos left icon "1" alone and the comment came on top of it, so the remaining steps are
    // the comment and that icon.
    EXPECT_EQ(UndoAll(), 2);
    EXPECT_TRUE(m_doc.GetIconList().IsEmpty());
}

TEST_F(DocumentHistoryTest, LimitOfThreeKeepsThreeUndoSteps) {
    // Must be set before the icons are added. Five additions pass through the states of 0 to 5
    // icons; three undo steps need four of them, those with 2, 3, 4 and 5.
    CTesseraDocTestAccess::History(m_doc).m_nMaxUndo = 3;
    AddIcons(5);
    EXPECT_EQ(UndoAll(), 3);
    // The baseline and the first state are gone: two icons remain.
    EXPECT_EQ(m_doc.GetIconList().GetCount(), 2);
}

TEST_F(DocumentHistoryTest, WithoutTheLimitEveryStateComesBack) {
    CTesseraDocTestAccess::History(m_doc).m_bFiniteUndo = FALSE;
    // More than the default limit of 20, which is still set, so the flag alone must switch the
    // limit off.
    AddIcons(25);
    EXPECT_EQ(UndoAll(), 25);
    EXPECT_TRUE(m_doc.GetIconList().IsEmpty());
}

TEST_F(DocumentHistoryTest, UndoAfterSaveLeavesTheDocumentUnmodified) {
    AddIcons(2);
    ASSERT_TRUE(m_doc.OnSaveDocument(m_dir.filePath("a.cdg")));
    EXPECT_FALSE(m_doc.IsModified());
    m_doc.Undo();
    // Undo does not raise the modified flag by itself, although one icon is left here.
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(m_doc.GetIconList().GetCount(), 1);
}

TEST_F(DocumentHistoryTest, SnapshotIsTheFileWithoutTheCanvas) {
    AddIcons(2);
    m_doc.AddComment("t", 0, 0);
    const std::vector<BYTE> file = FileBytes(m_doc);
    const std::vector<BYTE> snapshot = m_doc.TakeSnapshot().GetData();
    // The first 8 bytes of the file hold the canvas size; everything after them must match the
    // snapshot.
    EXPECT_EQ(snapshot, std::vector<BYTE>(file.begin() + 8, file.end()));

    // The copy keeps the original bytes for the comparison below. The braces matter: with
    // parentheses this line would declare a function.
    CMemFile again{std::vector<BYTE>(snapshot)};
    m_doc.RestoreSnapshot(again);
    EXPECT_EQ(m_doc.TakeSnapshot().GetData(), snapshot);
    // The snapshot can be read again.
    m_doc.RestoreSnapshot(again);
    EXPECT_EQ(m_doc.GetIconList().GetCount(), 2);
}

TEST_F(DocumentHistoryTest, ConstructionReadsTheFontOnly) {
    WriteIni("[config]\r\nfontName=Gothic\r\nfontSize=90\r\nundo=false\r\nundoMax=4\r\n"
             "defaultScreenSizeX=300\r\ndefaultScreenSizeY=400\r\n");
    // The fixture's own document was built before the file existed, so another one is needed to
    // see these values.
    CTestDoc doc(m_strIni);
    EXPECT_EQ(doc.GetFontName(), CString("Gothic"));
    EXPECT_EQ(doc.GetFontSize(), 90);
    // The file says undo=false and undoMax=4, but construction leaves the defaults in place, and
    // likewise the canvas size; OnNewDocument is what applies them.
    EXPECT_EQ(doc.GetHistory().m_bFiniteUndo, TRUE);
    EXPECT_EQ(doc.GetHistory().m_nMaxUndo, 20);
    EXPECT_EQ(doc.GetCanvasSize(), CSize(1000, 1000));
    EXPECT_EQ(doc.GetPasteOffset(), CPoint(0, 0));
    EXPECT_EQ(doc.GetDialogRect(ICON_PLACE_CLASS), CRect(200, 100, 500, 600));
    EXPECT_EQ(doc.GetDialogRect(ICON_PLACE_NOTE), CRect(200, 100, 500, 400));
}

TEST_F(DocumentHistoryTest, NewDocumentsReadTheSettingsOpenedOnesKeepLimitTwenty) {
    {
        CTestDoc doc(m_strIni);
        ASSERT_TRUE(doc.OnNewDocument());
        EXPECT_EQ(doc.GetCanvasSize(), CSize(1000, 2000)); // defaults without a settings file
        EXPECT_EQ(doc.GetHistory().m_bFiniteUndo, TRUE);
        EXPECT_EQ(doc.GetHistory().m_nMaxUndo, 20);
        EXPECT_EQ(doc.GetFontName(), CString("System"));
        EXPECT_EQ(doc.GetFontSize(), 140);
    }
    WriteIni("[config]\r\nundo=false\r\nundoMax=4\r\ndefaultScreenSizeX=300\r\n"
             "defaultScreenSizeY=400\r\n");
    CTestDoc fresh(m_strIni);
    ASSERT_TRUE(fresh.OnNewDocument());
    EXPECT_EQ(fresh.GetHistory().m_bFiniteUndo, FALSE);
    EXPECT_EQ(fresh.GetHistory().m_nMaxUndo, 4);
    EXPECT_EQ(fresh.GetCanvasSize(), CSize(300, 400));

    // Differs from the 300 by 400 of the settings, so the size seen after opening can only have
    // come from the saved file.
    CTesseraDocTestAccess::SetCanvasSize(fresh, CSize(700, 800));
    const QString strPath = m_dir.filePath("opened.cdg");
    ASSERT_TRUE(fresh.OnSaveDocument(strPath));
    CTestDoc opened(m_strIni);
    ASSERT_TRUE(opened.OnOpenDocument(strPath));
    EXPECT_EQ(opened.GetHistory().m_bFiniteUndo, TRUE);
    EXPECT_EQ(opened.GetHistory().m_nMaxUndo, 20);
    EXPECT_EQ(opened.GetCanvasSize(), CSize(700, 800));
}

TEST_F(DocumentHistoryTest, DeleteContentsEmptiesTheDocumentAndTheHistory) {
    AddIcons(3);
    m_doc.DeleteContents();
    EXPECT_TRUE(m_doc.GetIconList().IsEmpty());
    // Emptying the document is not a step of its own: there is nothing to go back to, not even the
    // three icons.
    EXPECT_FALSE(m_doc.CanUndo());
    EXPECT_FALSE(m_doc.CanRedo());
}

} // namespace
