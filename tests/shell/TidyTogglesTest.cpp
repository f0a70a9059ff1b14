/*
 * Follows the grid and snap toggles from the menu command to the check mark, into a second window
 * of the document and across a restart within one test profile.
 */
#include "EditorShellTest.h"

#include "document/CTesseraDoc.h"
#include "framework/CMDIChildWnd.h"
#include "view/CTesseraView.h"

namespace {

class TidyTogglesTest : public EditorShellTest {
protected:
    // Asks for the state through command routing, as a menu would; a check value other than 1
    // counts as unchecked.
    bool Checked(UINT nID) const {
        CCmdUI cmdUI(nID);
        cmdUI.DoUpdate(EditorMain(), TRUE);
        return cmdUI.m_nCheck == 1;
    }
};

} // namespace

TEST_F(TidyTogglesTest, TheGridTogglesAreCheckedAndRememberedForTheNextStart) {
    ASSERT_TRUE(StartEditor());
    ASSERT_NE(ActiveEditorView(), nullptr);
    EXPECT_FALSE(Checked(ID_VIEW_GRID));
    EXPECT_FALSE(Checked(ID_VIEW_SNAP_TO_GRID));
    EditorMain()->RouteCommand(ID_VIEW_GRID);
    EditorMain()->RouteCommand(ID_VIEW_SNAP_TO_GRID);
    EXPECT_TRUE(Checked(ID_VIEW_GRID));
    // A new window of the same document shows them too.
    EditorMain()->RouteCommand(ID_WINDOW_NEW);
    ASSERT_NE(ActiveEditorView(), nullptr);
    EXPECT_TRUE(ActiveEditorView()->IsGridShown());
    EXPECT_TRUE(ActiveEditorView()->GetSnap().GetSnapToGrid());
    // Snap goes off again while the grid stays on, so the restart must restore two different
    // values.
    EditorMain()->RouteCommand(ID_VIEW_SNAP_TO_GRID);

    // The next start reads them from the user's profile.
    m_pEditor.reset();
    // Finishes pending deletes of the first application before the second starts.
    FlushDeletes();
    ASSERT_TRUE(StartEditor());
    ASSERT_NE(ActiveEditorView(), nullptr);
    EXPECT_TRUE(ActiveEditorView()->IsGridShown());
    EXPECT_FALSE(ActiveEditorView()->GetSnap().GetSnapToGrid());
    EXPECT_TRUE(Checked(ID_VIEW_GRID));
    EXPECT_FALSE(Checked(ID_VIEW_SNAP_TO_GRID));
}
