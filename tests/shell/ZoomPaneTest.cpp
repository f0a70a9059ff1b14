/*
 * Follows the zoom pane of the status bar through a zoom step, a second window and the closing of
 * the document. The pane's text comes from the active view, so the tests run an idle update after
 * a window change before reading it.
 */
#include "EditorShellTest.h"

#include "document/CTesseraDoc.h"
#include "view/CTesseraView.h"

namespace {
class ZoomPaneTest : public EditorShellTest {
protected:
    QString Pane() const {
        CStatusBar& bar = EditorMain()->m_wndStatusBar;
        // Looks the pane up by its ID, so the test does not depend on its position.
        return bar.GetPaneText(bar.CommandToIndex(ID_INDICATOR_ZOOM));
    }
};
} // namespace

TEST_F(ZoomPaneTest, PaneShowsTheActiveViewsZoomAndNothingWithoutOne) {
    ASSERT_TRUE(StartEditor());
    EditorMain()->OnIdleUpdateCmdUI();
    EXPECT_EQ(Pane(), QStringLiteral("100%"));
    EditorMain()->RouteCommand(ID_VIEW_ZOOM_IN);
    // Read without an idle update in between: the command itself must leave the pane current.
    EXPECT_EQ(Pane(), QStringLiteral("125%"));

    // A new window on the same document starts at 100 % and the pane follows it.
    EditorMain()->RouteCommand(ID_WINDOW_NEW);
    EditorMain()->OnIdleUpdateCmdUI();
    EXPECT_EQ(Pane(), QStringLiteral("100%"));

    auto* pDoc = dynamic_cast<CTesseraDoc*>(EditorMain()->MDIGetActive()->GetActiveDocument());
    ASSERT_NE(pDoc, nullptr);
    // Clears the modified state so that closing does not stop to ask about saving.
    pDoc->SetModifiedFlag(FALSE);
    EditorMain()->RouteCommand(ID_FILE_CLOSE);
    FlushDeletes();
    EditorMain()->OnIdleUpdateCmdUI();
    EXPECT_TRUE(Pane().isEmpty());
    // The lock indicators are not the panes' handlers' business.
    EditorMain()->m_wndStatusBar.SetIndicatorOn(ID_INDICATOR_CAPS, true);
    EditorMain()->OnIdleUpdateCmdUI();
    EXPECT_EQ(EditorMain()->m_wndStatusBar.GetPaneText(2), QStringLiteral("CAP"));
}
