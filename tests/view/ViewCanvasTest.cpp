/*
 * Drives a view with mouse, key, menu and scroll events and checks what it shows, where it scrolls
 * and which tool is current. A test that needs another canvas size sets it on the document and
 * then runs the view's initial update again, since the fixture has already initialised the view
 * for 1000 x 1000. Elements get their rectangles when the document is painted, so Screen() comes
 * before clicks that aim at them. Pixel checks read the same screen image that the view keeps for
 * itself.
 */
#include "TesseraDocAccess.h"
#include "ViewTestSupport.h"

#include "core/CCatalogue.h"
#include "resources/Resource.h"

#include "framework/CFrameWnd.h"
#include "framework/CWinApp.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>

class ViewCanvasTest : public ViewTest {};

TEST_F(ViewCanvasTest, CanvasBoundaryIsDottedOneUnitOutsideOnTheRightAndBottom) {
    CTesseraDocTestAccess::SetCanvasSize(*m_pDoc, CSize(300, 200));
    m_pView->OnInitialUpdate();
    const QImage& screen = Screen();
    // Counts black pixels in a rectangle whose four bounds are all inclusive. The mask drops the
    // alpha byte of the pixel, so opaque black compares equal to 0.
    auto blackIn = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                n += (screen.pixel(x, y) & 0xFFFFFF) == 0 ? 1 : 0;
            }
        }
        return n;
    };
    // Column 301 from row 0 to 200 and row 201 from column 0 to 300, dotted.
    const int nRight = blackIn(301, 0, 301, 200);
    const int nBottom = blackIn(0, 201, 300, 201);
    // The right edge covers 201 pixels and the bottom one 301. More than about a quarter black
    // shows that a line is there, and fewer than the full count shows that it has gaps.
    EXPECT_GT(nRight, 50);
    EXPECT_LT(nRight, 201);
    EXPECT_GT(nBottom, 75);
    EXPECT_LT(nBottom, 301);
    // The neighbouring columns and rows are empty, so the line is one pixel thick. The ranges stop
    // at row 200 and column 300, because one step further they would cross the other edge.
    EXPECT_EQ(blackIn(300, 0, 300, 200), 0);
    EXPECT_EQ(blackIn(302, 0, 302, 202), 0);
    EXPECT_EQ(blackIn(0, 200, 300, 200), 0);
    EXPECT_EQ(blackIn(0, 202, 302, 202), 0);
    // No top or left edge.
    EXPECT_EQ(blackIn(0, 0, 299, 0), 0);
    EXPECT_EQ(blackIn(0, 0, 0, 199), 0);
}

TEST_F(ViewCanvasTest, AScrollPageIsWhatTheWindowShowsAndALineATenthOfIt) {
    // A canvas of the size that skipped content with steps of a tenth of the canvas.
    CTesseraDocTestAccess::SetCanvasSize(*m_pDoc, CSize(16040, 16040));
    m_pView->OnInitialUpdate();
    QScrollBar* pH = m_pView->horizontalScrollBar();
    QScrollBar* pV = m_pView->verticalScrollBar();
    struct CCase {
        int nZoom;
        QSize sizeWindow;
    };
    const CCase cases[] = {
        {25, QSize(800, 600)},
        {100, QSize(800, 600)},
        {400, QSize(800, 600)},
        // So small a window that a tenth of it is less than one unit at 400 %.
        {400, QSize(60, 60)},
    };
    // Both scroll bars and the sizes the view reports are compared for the same window, first in
    // device pixels and then in canvas units.
    for (const CCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nZoom << " %, " << c.sizeWindow.width());
        m_pView->resize(c.sizeWindow);
        m_pView->SetZoom(c.nZoom, CPoint(0, 0));
        // The viewport is what remains of the window beside frame and scroll bars, so its size is
        // read back after the resize and the zoom instead of being taken from the case.
        const QSize client = m_pView->viewport()->size();
        // Pixels per canvas unit: 4 at 400 %, 1 at 100 %. At 25 % the integer division gives 0,
        // which the lower bound raises to 1.
        const int nUnit = std::max(1, c.nZoom / 100);
        // The scroll bars count device pixels, so a page is the viewport size whatever the zoom.
        EXPECT_EQ(pH->pageStep(), client.width());
        EXPECT_EQ(pV->pageStep(), client.height());
        EXPECT_EQ(pH->singleStep(), std::max(nUnit, client.width() / 10));
        EXPECT_EQ(pV->singleStep(), std::max(nUnit, client.height() / 10));
        // In canvas units, as the view reports them.
        int nMapMode = 0;
        CSize sizeTotal, sizePage, sizeLine;
        m_pView->GetDeviceScrollSizes(nMapMode, sizeTotal, sizePage, sizeLine);
        EXPECT_EQ(sizeTotal, CSize(16040, 16040));
        // Converted to canvas units, the page depends on the zoom: a viewport 800 pixels wide
        // would show 3200 units at 25 % and 200 at 400 %.
        EXPECT_EQ(sizePage, CSize(client.width() * 100 / c.nZoom, client.height() * 100 / c.nZoom));
        // The line is derived from the page in units, not from the pixel step above. The lower
        // bound keeps it at 1 when the page is under 10 units.
        EXPECT_EQ(sizeLine, CSize(std::max(1, static_cast<int>(sizePage.cx) / 10),
                                  std::max(1, static_cast<int>(sizePage.cy) / 10)));

        // A click in the trough moves one window on: what was at the bottom edge is at the top.
        m_pView->ScrollToPosition(CPoint(0, 0));
        pV->triggerAction(QAbstractSlider::SliderPageStepAdd);
        // The position is in device pixels like the scroll bars, so one page equals the client
        // height at each zoom. Even at 25 % the canvas is 4010 pixels high, far more than two
        // windows of 600, so the end of the range does not shorten the step.
        EXPECT_EQ(m_pView->GetScrollPosition().y, client.height());
    }
}

TEST_F(ViewCanvasTest, ToolsGetCanvasCoordinatesOfAScrolledView) {
    CTesseraDocTestAccess::SetCanvasSize(*m_pDoc, CSize(2000, 2000));
    m_pView->OnInitialUpdate();
    m_pView->ScrollToPosition(CPoint(300, 500));
    // Stops here if the scroll was clamped, because the coordinates expected below depend on
    // exactly this offset.
    ASSERT_EQ(m_pView->GetScrollPosition(), CPoint(300, 500));
    Command(ID_ADD_TEXT);
    Click(QPoint(40, 60));
    ASSERT_EQ(m_pDoc->GetCommentList().GetCount(), 1);
    // Client point plus scroll offset at 100 %: 40 + 300 = 340 and 60 + 500 = 560.
    EXPECT_EQ(m_pDoc->GetCommentList().GetHead()->GetRect().TopLeft(), CPoint(340, 560));
    // The new text is selected through the same scrolled press.
    EXPECT_EQ(Sel().m_comments.GetCount(), 1);
}

TEST_F(ViewCanvasTest, ButtonDownBetweenPressAndReleaseOnly) {
    EXPECT_FALSE(m_pView->m_bButtonDown);
    Press(QPoint(100, 100));
    EXPECT_TRUE(m_pView->m_bButtonDown);
    // The capture lasts as long as the button flag, so the two are checked together on both sides
    // of the release.
    EXPECT_TRUE(m_pView->HasCapture());
    Release(QPoint(100, 100));
    EXPECT_FALSE(m_pView->m_bButtonDown);
    EXPECT_FALSE(m_pView->HasCapture());
}

TEST_F(ViewCanvasTest, EscapeAbandonsALineAndRepaintsWithAnEmptySelection) {
    CClassIcon* pA = AddClass(100, 100);
    // Screen() returns a reference to the view's own image, which later painting changes. The copy
    // keeps the picture from before the tool was used.
    const QImage before = Screen().copy();
    Command(ID_ADD_ASSOCIATION);
    Click(QPoint(pA->GetRect().left + 4, pA->GetRect().top + 4));
    Move(QPoint(400, 400));
    // GetScreen() is read without a repaint before it, so the unfinished line has to be in the
    // image as soon as the move has been handled.
    EXPECT_NE(m_pView->GetScreen(), before);
    Key(Qt::Key_Escape);
    EXPECT_TRUE(m_pView->IsSelectModeCurrent());
    EXPECT_EQ(Screen(), before);
    // This click goes to the selection tool. It must not continue or finish the link that Escape
    // abandoned.
    Click(QPoint(300, 300));
    EXPECT_TRUE(m_pDoc->GetLinkList().IsEmpty());

    // During a rubber band.
    Press(QPoint(500, 300));
    Move(QPoint(600, 400));
    Key(Qt::Key_Escape);
    // The button is still down at this point. The selection tool has to be idle already, so that
    // the late release below finds no rubber band to complete.
    EXPECT_EQ(Sel().m_nState, SEL_IDLE);
    EXPECT_EQ(Screen(), before);
    Release(QPoint(600, 400));
    EXPECT_FALSE(Sel().HasSelection());
}

TEST_F(ViewCanvasTest, TabSelectsTheNextIconAloneAndWrapsAround) {
    CClassIcon* pA = AddClass(100, 100);
    CClassIcon* pB = AddClass(300, 100);
    CClassIcon* pC = AddClass(500, 100);
    // Lays the icons out, so that pA->GetRect() gives a place that can be clicked.
    Screen();
    // Nothing selected: nothing happens.
    Key(Qt::Key_Tab);
    EXPECT_FALSE(Sel().HasSelection());

    Click(QPoint(pA->GetRect().left + 4, pA->GetRect().top + 4));
    CFreeLine* pLine = AddFreeLine({{100, 400}, {200, 400}});
    Sel().m_icons.AddTail(pA); // AddFreeLine reset the selection
    // An icon and a free line are selected together, which lets the next Tab show that it replaces
    // the whole selection and does not just add an icon.
    Sel().m_freeLines.AddTail(pLine);
    Key(Qt::Key_Tab);
    ASSERT_EQ(Sel().m_icons.GetCount(), 1);
    EXPECT_EQ(Sel().m_icons.GetHead(), pB);
    EXPECT_TRUE(Sel().m_freeLines.IsEmpty());
    Key(Qt::Key_Tab);
    EXPECT_EQ(Sel().m_icons.GetHead(), pC);
    // pC was added last, so the step after it leads back to pA, the first icon of the document.
    Key(Qt::Key_Tab);
    EXPECT_EQ(Sel().m_icons.GetHead(), pA);

    // Another tool current: Tab does nothing.
    Command(ID_ADD_NOTE);
    Key(Qt::Key_Tab);
    // The note tool stays current and the selection made before it was chosen is still there, so
    // Tab changed neither.
    EXPECT_EQ(m_pView->m_pMode, &m_pView->m_addNoteMode);
    EXPECT_EQ(Sel().m_icons.GetHead(), pA);
}

// Both views show one document, but each has its own current tool and its own selection. A change
// to the document resets the two of them, whichever view it came from.
TEST_F(ViewCanvasTest, TwoViewsKeepTheirOwnToolsAndBothResetOnAChange) {
    CTesseraView* pOther = AddView();
    CClassIcon* pA = AddClass(100, 100);
    Screen();
    // Each view paints for itself, so both are brought up to date before the clicks.
    Screen(pOther);
    const QPoint ptA(pA->GetRect().left + 4, pA->GetRect().top + 4);
    // The click goes to the second view, and the selection of the first one has to stay empty.
    Click(ptA, Qt::NoModifier, pOther);
    EXPECT_EQ(Sel(pOther).m_icons.GetCount(), 1);
    EXPECT_FALSE(Sel().HasSelection());

    Command(ID_ADD_PACKAGE);
    EXPECT_EQ(m_pView->m_pMode, &m_pView->m_addPackageMode);
    EXPECT_TRUE(pOther->IsSelectModeCurrent());

    // Places the package in the first view, which makes two icons with pA. That change ends the
    // package tool here and also reaches the other view.
    Click(QPoint(400, 400));
    EXPECT_EQ(m_pDoc->GetIconList().GetCount(), 2);
    EXPECT_TRUE(m_pView->IsSelectModeCurrent());
    EXPECT_TRUE(pOther->IsSelectModeCurrent());
    // The element was added: the other view's selection went with the reset.
    EXPECT_FALSE(Sel(pOther).HasSelection());
}

TEST_F(ViewCanvasTest, DoubleClickReleaseDoesNotReachTheTool) {
    Command(ID_ADD_FREELINE);
    Click(QPoint(100, 100));
    // Sent directly and not through DoubleClick(), because the double click has to land away from
    // the first click to give the line its second point. It also leaves the fixture's m_bDown
    // false.
    SendMouse(nullptr, QEvent::MouseButtonDblClick, QPoint(200, 100), Qt::LeftButton,
              Qt::LeftButton, Qt::NoModifier);
    ASSERT_EQ(m_pDoc->GetFreeLineList().GetCount(), 1);
    EXPECT_FALSE(m_pView->m_bButtonDown);
    // The selection tool got the double click's press; its release changes nothing.
    const int nSteps = HistoryCount();
    // With m_bDown false this move carries no button. The release after it is the one that belongs
    // to the double click, and it must not add a step to the history.
    Move(QPoint(250, 150));
    Release(QPoint(250, 150));
    EXPECT_EQ(HistoryCount(), nSteps);
}

TEST_F(ViewCanvasTest, ContextMenuIsTheEditPopupRoutedLikeTheMenuBar) {
    CWinApp app;
    auto* pFrame = new CFrameWnd; // the application deletes its main window
    app.m_pMainWnd = pFrame;
    // Menu commands are routed through the frame to its active view, so the view has to be
    // registered there before the menu opens.
    pFrame->SetActiveView(m_pView, FALSE);
    AddClass(100, 100);
    AddClass(300, 100);

    std::vector<UINT> ids;
    // The popup runs its own event loop inside the sendEvent() call below. The timer is started
    // before that call, because only code run from that loop can look at the menu and close it.
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&]() {
        auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!pMenu) {
            return;
        }
        // Stopped first, so that a further tick cannot handle the same menu a second time.
        timer.stop();
        QAction* pSelectAll = nullptr;
        for (QAction* pAction : pMenu->actions()) {
            // An action carries its command ID as data. Separators are recorded as 0, which lets
            // one list check the grouping along with the order.
            ids.push_back(pAction->isSeparator() ? 0 : pAction->data().toUInt());
            if (ids.back() == ID_EDIT_SELECT_ALL) {
                pSelectAll = pAction;
            }
        }
        // Triggered after the loop, when the list of IDs is complete.
        if (pSelectAll) {
            pSelectAll->trigger();
        }
        // Triggering an action from code does not close the popup. Without this the menu's loop
        // would go on and sendEvent() would not return.
        pMenu->close();
    });
    timer.start();
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(50, 50),
                        m_pView->viewport()->mapToGlobal(QPoint(50, 50)));
    QApplication::sendEvent(m_pView->viewport(), &e);

    const std::vector<UINT> expected = {ID_EDIT_UNDO,
                                        ID_EDIT_REDO,
                                        0,
                                        ID_EDIT_CUT,
                                        ID_EDIT_COPY,
                                        ID_EDIT_PASTE,
                                        ID_EDIT_SELECT_ALL,
                                        0,
                                        ID_ADD_CLASS,
                                        ID_ADD_USECASE,
                                        ID_ADD_OBJECT,
                                        ID_ADD_PACKAGE,
                                        ID_ADD_NOTE,
                                        ID_ADD_ASSOCIATION,
                                        ID_ADD_TEXT,
                                        ID_ADD_FREELINE_ARROW,
                                        ID_DELETE,
                                        0,
                                        ID_PROPERTIES,
                                        ID_RELATED_DOCUMENT,
                                        ID_LINK_REVERSE,
                                        ID_ARRANGE};
    EXPECT_EQ(ids, expected);
    // The chosen command reached the active view.
    EXPECT_EQ(Sel().m_icons.GetCount(), 2);
}

TEST_F(ViewCanvasTest, AViewWithoutADocumentIgnoresInput) {
    // Built directly instead of with AddView(), which would attach it to the fixture's document.
    CTesseraView view;
    view.resize(200, 200);
    view.show();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseMove,
                              QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick}) {
        QMouseEvent e(type, QPointF(10, 10), view.viewport()->mapToGlobal(QPointF(10, 10)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &e);
    }
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&view, &key);
    view.ExecuteCommand(ID_EDIT_UNDO);
    EXPECT_FALSE(IsEnabled(ID_EDIT_UNDO, &view));
    // Painting has to cope with the missing document as well, not just input and commands.
    view.UpdateWindow();
    EXPECT_TRUE(view.IsSelectModeCurrent());
}

TEST_F(ViewCanvasTest, ScrollingReachesEveryElementAndTheCanvasEdgeStaysPut) {
    // A diagram copied from a large canvas and pasted into the default one.
    CTesseraDoc source(m_dir.filePath("tessera.ini"));
    // The document is a local variable. It must not delete itself when its last view is removed
    // below.
    source.m_bAutoDelete = FALSE;
    CTesseraDocTestAccess::SetCanvasSize(source, CSize(4000, 3000));
    CTesseraView sourceView;
    source.AddView(&sourceView);
    sourceView.resize(VIEW_CX, VIEW_CY);
    sourceView.OnInitialUpdate();
    // Ten columns from 100 to 3700 and eight rows from 100 to 2900 give 80 icons, most of them
    // outside a canvas of 1000 x 1000.
    for (int y = 100; y < 3000; y += 400) {
        for (int x = 100; x < 4000; x += 400) {
            source.AddIcon(CString("class"), x, y, ICON_CLASS, TRUE);
        }
    }
    sourceView.ExecuteCommand(ID_EDIT_SELECT_ALL);
    sourceView.ExecuteCommand(ID_EDIT_COPY);
    // Detaches the view while both objects still exist. The copied elements are on the clipboard
    // by then, so the source is no longer needed.
    source.RemoveView(&sourceView);

    CTesseraDocTestAccess::SetCanvasSize(*m_pDoc, CSize(1000, 1000));
    m_pView->OnInitialUpdate();
    // The empty document gives no note, so the one expected after the paste comes from the pasted
    // elements.
    EXPECT_TRUE(m_pView->GetIdlePrompt().isEmpty());
    Command(ID_EDIT_PASTE);
    ASSERT_GT(m_pDoc->GetIconList().GetCount(), 70);
    const CRect rcAll = m_pDoc->GetBoundingRect(&m_pDoc->GetIconList(), nullptr, nullptr, nullptr);
    // Makes sure the paste kept the far positions. If the icons had been moved into the canvas,
    // the scroll checks below would prove nothing.
    ASSERT_GT(rcAll.right, 3700);

    // The far corner shows the farthest element whole, at every zoom.
    for (int nZoom : {25, 100, 400}) {
        SCOPED_TRACE(nZoom);
        m_pView->SetZoom(nZoom, CPoint(0, 0));
        // Far beyond the range on purpose: the view has to clamp it to the last position it can
        // reach.
        m_pView->ScrollToPosition(CPoint(INT_MAX, INT_MAX));
        // Width and height less one address the last visible pixel, here turned into canvas
        // coordinates for the comparison with the elements.
        const CPoint ptCorner = m_pView->ClientToLogical(
            CPoint(m_pView->viewport()->width() - 1, m_pView->viewport()->height() - 1));
        EXPECT_GE(ptCorner.x, rcAll.right);
        EXPECT_GE(ptCorner.y, rcAll.bottom);
    }
    m_pView->SetZoom(100, CPoint(0, 0));
    EXPECT_EQ(m_pView->GetIdlePrompt(), Tr("prompt.outsideCanvas"));

    // Dragged past the top left corner, an element is reached there too.
    CIconList moved;
    moved.AddTail(m_pDoc->GetIconList().GetHead());
    const CRect rcHead = moved.GetHead()->GetRect();
    // Moves the icon's right edge to -100 and its bottom edge to -50. With a right edge at 180,
    // for example, the shift is -280. The icon then lies wholly at negative coordinates, so the
    // scroll range has to begin below zero.
    m_pDoc->MoveElements(-rcHead.right - 100, -rcHead.bottom - 50, moved, {}, {}, {});
    m_pView->ScrollToPosition(CPoint(INT_MIN, INT_MIN));
    EXPECT_LE(m_pView->ClientToLogical(CPoint(0, 0)).x, moved.GetHead()->GetRect().left);
    EXPECT_LE(m_pView->ClientToLogical(CPoint(0, 0)).y, moved.GetHead()->GetRect().top);

    // The canvas boundary is still drawn one unit outside the canvas the document has.
    m_pView->ScrollToPosition(CPoint(500, 500));
    const CPoint pos = m_pView->GetScrollPosition();
    const QImage& screen = Screen();
    int nDots = 0;
    for (int y = 0; y < 400; ++y) {
        // Column 1001 is the boundary of the 1000 wide canvas. With the view scrolled to 500 it
        // appears at pixel 501, although the scroll range now goes far past it.
        nDots += (screen.pixel(1001 - pos.x, y) & 0xFFFFFF) == 0 ? 1 : 0;
    }
    EXPECT_GT(nDots, 100);

    // Without the move and the paste, the reach and the note go.
    Command(ID_EDIT_UNDO);
    Command(ID_EDIT_UNDO);
    ASSERT_TRUE(m_pDoc->GetIconList().IsEmpty());
    EXPECT_TRUE(m_pView->GetIdlePrompt().isEmpty());
    m_pView->ScrollToPosition(CPoint(INT_MAX, INT_MAX));
    // The range is back to the bare canvas: at 100 % the last position is the canvas size less the
    // viewport.
    EXPECT_EQ(m_pView->GetScrollPosition(),
              CPoint(1000 - m_pView->viewport()->width(), 1000 - m_pView->viewport()->height()));
}
