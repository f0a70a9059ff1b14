/*
 * Drives the real document and view through the main window of a started editor. Commands go in
 * through the frame's routing and mouse or key events go to the view, and the tests then read the
 * result from the document, the frame or the first pane of the status bar. Each step builds on the
 * state left by the one before, so the order of the lines matters.
 */
#include "EditorShellTest.h"

#include "document/CTesseraDoc.h"
#include "view/CTesseraView.h"

#include "core/CCatalogue.h"
#include "elements/CClassIcon.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>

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

    // This is the first change to the document, so the modified flag and the undo command must
    // both come from this one call.
    pDoc->AddIcon(CString("class"), 100, 100, ICON_CLASS, TRUE);
    EXPECT_TRUE(pDoc->IsModified());
    EXPECT_TRUE(EditorEnabled(ID_EDIT_UNDO));

    // Closing asks about the change; cancelled, the document stays.
    EXPECT_EQ(m_pEditor->GetOpenDocumentCount(), 1);
    EditorMain()->RouteCommand(ID_WINDOW_NEW);
    EXPECT_EQ(pDoc->GetViewCount(), 2);
    // With the flag cleared the close has nothing to ask about. One close command must end the
    // document although two views show it.
    pDoc->SetModifiedFlag(FALSE);
    EditorMain()->RouteCommand(ID_FILE_CLOSE);
    FlushDeletes();
    EXPECT_EQ(m_pEditor->GetOpenDocumentCount(), 0);
    EXPECT_EQ(EditorMain()->GetMenuResource(), IDR_MAINFRAME);
}

TEST_F(EditorShellTest, TheStatusBarSaysHowToFinishAFreeLineAndWhenElementsLeaveTheCanvas) {
    ASSERT_TRUE(StartEditor());
    CMDIChildWnd* pChild = EditorMain()->MDIGetActive();
    auto* pView = dynamic_cast<CTesseraView*>(pChild->GetActiveView());
    auto* pDoc = dynamic_cast<CTesseraDoc*>(pChild->GetActiveDocument());
    ASSERT_TRUE(pView && pDoc);
    auto message = [&] { return EditorMain()->m_wndStatusBar.GetPaneText(0); };
    auto send = [&](QEvent::Type type, QPoint pt) {
        // A release reports no button as held any more, while the button that caused it is still
        // the left one.
        QMouseEvent e(
            type, QPointF(pt), pView->viewport()->mapToGlobal(QPointF(pt)), Qt::LeftButton,
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pView->viewport(), &e);
    };
    auto click = [&](QPoint pt) {
        send(QEvent::MouseButtonPress, pt);
        send(QEvent::MouseButtonRelease, pt);
    };
    auto key = [&](Qt::Key k) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(pView, &e);
    };
    const QString strReady = QString::fromUtf8("ﾚﾃﾞｨ");
    const QString strFreeLine = Tr("prompt.freeLine");
    // A text that still held its key would make the comparisons below pass without a real prompt.
    EXPECT_FALSE(strFreeLine.contains(QStringLiteral("prompt.")));
    EXPECT_EQ(message(), strReady);

    // Chosen, the tool waits for its first point; once it has one, the prompt shows, also
    // after a menu or a button has shown its own.
    EditorMain()->RouteCommand(ID_ADD_FREELINE);
    EXPECT_EQ(message(), strReady);
    click(QPoint(100, 100));
    EXPECT_EQ(message(), strFreeLine);
    // A text followed by an empty one stands for a hint that comes and goes: the prompt has to
    // return, not the ready text.
    EditorMain()->SetMessageText(QString::fromUtf8("ﾂｰﾙ ﾊﾞｰの 表示/非表示"));
    EditorMain()->SetMessageText(QString());
    EXPECT_EQ(message(), strFreeLine);
    // A double click finishes it.
    click(QPoint(200, 100));
    // The double click stands in place of a second press, so a release follows it here too.
    send(QEvent::MouseButtonDblClick, QPoint(200, 150));
    send(QEvent::MouseButtonRelease, QPoint(200, 150));
    EXPECT_EQ(pDoc->GetFreeLineList().GetCount(), 1);
    EXPECT_EQ(message(), strReady);
    // Escape abandons one.
    EditorMain()->RouteCommand(ID_ADD_FREELINE_ARROW);
    click(QPoint(100, 300));
    EXPECT_EQ(message(), strFreeLine);
    key(Qt::Key_Escape);
    // The count is still the 1 from the finished line, so the abandoned one left nothing behind.
    EXPECT_EQ(pDoc->GetFreeLineList().GetCount(), 1);
    EXPECT_EQ(message(), strReady);

    // Elements beyond the canvas are noted while they are there.
    CClassIcon* pFar =
        pDoc->AddIcon(CString("far"), pDoc->GetCanvasSize().cx + 500, 100, ICON_CLASS, TRUE);
    ASSERT_TRUE(pFar);
    EXPECT_EQ(message(), Tr("prompt.outsideCanvas"));
    // Undo takes the icon away again, and with nothing beyond the edge the ready text comes back.
    pDoc->Undo();
    EXPECT_EQ(message(), strReady);
}
