#include "EditorShellTest.h"

#include "document/CTesseraDoc.h"
#include "view/CTesseraView.h"

#include <QAction>
#include <QMdiSubWindow>

TEST_F(EditorShellTest, EditorDocumentAndViewReceiveTheirCommands) {
    ASSERT_TRUE(StartEditor());
    CMDIChildWnd* pChild = EditorMain()->MDIGetActive();
    ASSERT_NE(pChild, nullptr);
    auto* pDoc = dynamic_cast<CTesseraDoc*>(pChild->GetActiveDocument());
    ASSERT_NE(pDoc, nullptr);
    EXPECT_EQ(pDoc->GetTitle(), QStringLiteral("Tessera1"));
    ASSERT_NE(dynamic_cast<CTesseraView*>(pChild->GetActiveView()), nullptr);

    // Tool commands and Select All belong to the view.
    for (UINT nID : {ID_ADD_CLASS, ID_ADD_ACTOR, ID_ADD_DIRECTED_ASSOCIATION, ID_EDIT_SELECT_ALL}) {
        EXPECT_TRUE(EditorEnabled(nID)) << nID;
    }
    // Nothing to undo in a new document.
    EXPECT_FALSE(EditorEnabled(ID_EDIT_UNDO));

    pDoc->AddIcon(CString("class"), 100, 100, ICON_CLASS, TRUE);
    EXPECT_TRUE(pDoc->IsModified());
    EXPECT_TRUE(EditorEnabled(ID_EDIT_UNDO));

    // Closing asks about the change; cancelled, the document stays.
    EXPECT_EQ(m_pEditor->GetOpenDocumentCount(), 1);
    EditorMain()->RouteCommand(ID_WINDOW_NEW);
    EXPECT_EQ(pDoc->GetViewCount(), 2);
    pDoc->SetModifiedFlag(FALSE);
    EditorMain()->RouteCommand(ID_FILE_CLOSE);
    FlushDeletes();
    EXPECT_EQ(m_pEditor->GetOpenDocumentCount(), 0);
    EXPECT_EQ(EditorMain()->GetMenuResource(), IDR_MAINFRAME);
}
