/*
 * Runs the view's menu commands and checks when they are enabled and what they do to the document,
 * the selection, the history and the desktop. The fixture supplies two icons, a text and a free
 * line, and Select() fills the selection lists directly, so a test needs no mouse input to reach
 * its starting state. Commands that open a dialog block until it closes, so a CModalScript has to
 * exist before the command runs. Links to open are caught by a CUrlCatcher in the same way.
 */
#include "ViewTestSupport.h"

#include "document/DocumentDump.h"
#include "framework/CClipboard.h"
#include "resources/Resource.h"

#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QUrl>

namespace {

// Receives what the view hands to the desktop instead of opening it.
class CUrlCatcher : public QObject {
    Q_OBJECT

public:
    // The handler is found by its name through Qt's meta-object system, so the string has to match
    // the invokable method below.
    CUrlCatcher() {
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "Open");
    }
    // URL handlers are registered for the whole process. They are taken back here so that they do
    // not outlast the object they point to.
    ~CUrlCatcher() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }
    Q_INVOKABLE void Open(const QUrl& url) { m_urls.push_back(url); }

    // Kept in the order of opening, which the tests rely on when they index it.
    std::vector<QUrl> m_urls;
};

} // namespace

class CommandsTest : public ViewTest {
protected:
    void SetUp() override {
        // The base creates the document and the view that the calls below use, so it has to run
        // first.
        ViewTest::SetUp();
        m_pA = AddClass(100, 100, "A");
        // The long name makes this icon wider than A. The alignment test needs two different
        // widths.
        m_pB = AddClass(300, 200, "Bbbbbbbbbbbbbbbbbbbbbbbb");
        m_pText = m_pDoc->AddComment(CString("text"), 500, 300);
        m_pLine = AddFreeLine({{100, 500}, {300, 500}});
        // The paint lays the new elements out, so that their rectangles are final when a test
        // reads them.
        Screen();
    }
    // Replaces the selection of the fixture's first view. The reset makes the selection tool
    // current and empties the lists, then each element goes into the list for its type. An empty
    // list therefore just clears the selection.
    void Select(std::initializer_list<CObject*> elements) {
        m_pView->ResetToSelection();
        for (CObject* p : elements) {
            if (auto* pIcon = dynamic_cast<CClassIcon*>(p)) {
                Sel().m_icons.AddTail(pIcon);
            } else if (auto* pComment = dynamic_cast<CComment*>(p)) {
                Sel().m_comments.AddTail(pComment);
            } else if (auto* pLink = dynamic_cast<CLinkLine*>(p)) {
                Sel().m_links.AddTail(pLink);
            } else if (auto* pFreeLine = dynamic_cast<CFreeLine*>(p)) {
                Sel().m_freeLines.AddTail(pFreeLine);
            }
        }
    }

    // Plain pointers to elements that were created by the document; the fixture does not delete
    // them.
    CClassIcon* m_pA = nullptr;
    CClassIcon* m_pB = nullptr;
    CComment* m_pText = nullptr;
    CFreeLine* m_pLine = nullptr;
};

TEST_F(CommandsTest, AlignmentNeedsTwoIconsOrTextsWithTheSelectionTool) {
    const UINT ids[] = {ID_ALIGN_LEFT, ID_ALIGN_RIGHT, ID_ALIGN_TOP, ID_ALIGN_BOTTOM};
    // The free line does not count towards the two elements needed: A with the line stays
    // disabled, while A with the text is enabled.
    const struct {
        std::initializer_list<CObject*> selection;
        BOOL bEnabled;
    } cases[] = {
        {{}, FALSE},          {{m_pA}, FALSE}, {{m_pA, m_pLine}, FALSE}, {{m_pA, m_pText}, TRUE},
        {{m_pA, m_pB}, TRUE},
    };
    for (const auto& c : cases) {
        Select(c.selection);
        for (UINT nID : ids) {
            SCOPED_TRACE(nID);
            EXPECT_EQ(IsEnabled(nID), c.bEnabled);
        }
    }
    // The same selection was enabled above, so here it is the current tool alone that disables the
    // commands.
    Select({m_pA, m_pB});
    Command(ID_ADD_CLASS);
    for (UINT nID : ids) {
        EXPECT_FALSE(IsEnabled(nID));
    }
}

TEST_F(CommandsTest, AlignmentMovesIconsAndTextsKeepingTheirSizes) {
    const CRect rcA = m_pA->GetRect();
    const CRect rcB = m_pB->GetRect();
    const CRect rcText = m_pText->GetRect();
    // With equal widths, aligning the right edges would align the left ones too, and the size
    // checks would say less.
    ASSERT_NE(rcA.Width(), rcB.Width());
    const CPoint linePoint = m_pLine->m_pPath->m_points.GetHead();

    Select({m_pA, m_pB, m_pText, m_pLine});
    Command(ID_ALIGN_RIGHT);
    // The target is the outermost right edge of the three rectangles saved before the command.
    const int nRight = std::max({rcA.right, rcB.right, rcText.right});
    for (const CRect& rc : {m_pA->GetRect(), m_pB->GetRect(), m_pText->GetRect()}) {
        EXPECT_EQ(rc.right, nRight);
    }
    EXPECT_EQ(m_pA->GetRect().Size(), rcA.Size());
    EXPECT_EQ(m_pB->GetRect().Size(), rcB.Size());
    // Aligning to the right moves sideways only, so the top has to stay.
    EXPECT_EQ(m_pA->GetRect().top, rcA.top);
    // Lines do not take part.
    EXPECT_EQ(m_pLine->m_pPath->m_points.GetHead(), linePoint);

    Command(ID_ALIGN_LEFT);
    // Taken after the command: A and the text have to share one left edge, and B must not lie
    // further left.
    const int nLeft =
        std::min({m_pA->GetRect().left, m_pB->GetRect().left, m_pText->GetRect().left});
    EXPECT_EQ(m_pA->GetRect().left, nLeft);
    EXPECT_EQ(m_pText->GetRect().left, nLeft);
    Command(ID_ALIGN_TOP);
    // A was the highest element from the start, so its old top is the line that the others move up
    // to.
    EXPECT_EQ(m_pB->GetRect().top, rcA.top);
    EXPECT_EQ(m_pText->GetRect().top, rcA.top);
    Command(ID_ALIGN_BOTTOM);
    const int nBottom =
        std::max({m_pA->GetRect().bottom, m_pB->GetRect().bottom, m_pText->GetRect().bottom});
    EXPECT_EQ(m_pA->GetRect().bottom, nBottom);
    EXPECT_EQ(m_pB->GetRect().bottom, nBottom);
}

TEST_F(CommandsTest, SelectAllSelectsEverythingInEveryView) {
    CTesseraView* pOther = AddView();
    // Gives the second view another tool first, so that the command has to bring it back to the
    // selection tool.
    Command(ID_ADD_OBJECT, pOther);
    Command(ID_EDIT_SELECT_ALL);
    for (CTesseraView* pView : {m_pView, pOther}) {
        EXPECT_TRUE(pView->IsSelectModeCurrent());
        EXPECT_EQ(Sel(pView).m_icons.GetCount(), 2);
        EXPECT_EQ(Sel(pView).m_comments.GetCount(), 1);
        EXPECT_EQ(Sel(pView).m_freeLines.GetCount(), 1);
    }
}

TEST_F(CommandsTest, UndoAndRedoResetBothViewsAndFollowTheHistory) {
    CTesseraView* pOther = AddView();
    // The elements added in SetUp() are steps of the history already, so there is something to
    // undo before the test does anything.
    EXPECT_TRUE(IsEnabled(ID_EDIT_UNDO));
    EXPECT_FALSE(IsEnabled(ID_EDIT_REDO));
    Select({m_pA});
    // One view now has a selection and the other a drawing tool. The undo has to clear the first
    // and end the second.
    Command(ID_ADD_NOTE, pOther);
    Command(ID_EDIT_UNDO);
    // The free line was the last element added in SetUp(), so it is the step that goes.
    EXPECT_EQ(m_pDoc->GetFreeLineList().GetCount(), 0);
    EXPECT_TRUE(IsEnabled(ID_EDIT_REDO));
    for (CTesseraView* pView : {m_pView, pOther}) {
        EXPECT_TRUE(pView->IsSelectModeCurrent());
        EXPECT_FALSE(Sel(pView).HasSelection());
    }
    // Taken from the document's list and not from m_pA, so the test does not depend on the undo
    // keeping the same objects.
    Select({m_pDoc->GetIconList().GetHead()});
    Command(ID_ADD_NOTE, pOther);
    // Sent to the other view this time: the history belongs to the document, so either view can
    // move through it.
    Command(ID_EDIT_REDO, pOther);
    EXPECT_EQ(m_pDoc->GetFreeLineList().GetCount(), 1);
    EXPECT_FALSE(IsEnabled(ID_EDIT_REDO));
    for (CTesseraView* pView : {m_pView, pOther}) {
        EXPECT_TRUE(pView->IsSelectModeCurrent());
        EXPECT_FALSE(Sel(pView).HasSelection());
    }
}

TEST_F(CommandsTest, CopyAndCutNeedASelectionAndPasteTheClipboardFormat) {
    for (UINT nID : {ID_EDIT_COPY, ID_EDIT_CUT}) {
        Select({});
        EXPECT_FALSE(IsEnabled(nID));
        Select({m_pLine});
        EXPECT_TRUE(IsEnabled(nID));
    }
    // Three arbitrary bytes are enough, because the command is enabled by the presence of the
    // format and not by its content.
    CClipboard::SetData({1, 2, 3});
    EXPECT_TRUE(IsEnabled(ID_EDIT_PASTE));
    // Setting text replaces the whole clipboard content, which removes the framework's format.
    QGuiApplication::clipboard()->setText(QStringLiteral("plain text"));
    EXPECT_FALSE(IsEnabled(ID_EDIT_PASTE));
}

TEST_F(CommandsTest, ColourCommandsColourSelectedIconsAndTextsOnly) {
    Select({m_pA, m_pText, m_pLine});
    const int nSteps = HistoryCount();
    // Filled in while the dialog is open and checked after the command, when the dialog has gone.
    QColor initial;
    {
        // The block ends the script before the next one starts, so that two timers do not answer
        // the same dialog.
        CModalScript script([&](QDialog* p) {
            auto* pDlg = qobject_cast<QColorDialog*>(p);
            ASSERT_TRUE(pDlg);
            initial = pDlg->currentColor();
            pDlg->setCurrentColor(QColor(10, 20, 30));
            pDlg->accept();
        });
        Command(ID_SET_COLOR);
        EXPECT_EQ(script.m_nDialogs, 1);
    }
    EXPECT_EQ(initial, QColor(0, 0, 0));
    EXPECT_EQ(m_pA->m_crColor, RGB(10, 20, 30));
    EXPECT_EQ(m_pText->m_crColor, RGB(10, 20, 30));
    EXPECT_EQ(m_pB->m_crColor, RGB(255, 255, 255));
    // Two elements were coloured, yet the history grew by one step.
    EXPECT_EQ(HistoryCount(), nSteps + 1);
    {
        CModalScript script([](QDialog* p) {
            auto* pDlg = qobject_cast<QColorDialog*>(p);
            pDlg->setCurrentColor(QColor(200, 0, 100));
            pDlg->accept();
        });
        Command(ID_SET_TEXT_COLOR);
    }
    EXPECT_EQ(m_pA->m_crTextColor, RGB(200, 0, 100));
    EXPECT_EQ(m_pText->m_crTextColor, RGB(200, 0, 100));
    EXPECT_EQ(m_pA->m_crColor, RGB(10, 20, 30));

    // Cancel changes nothing; another tool current shows no dialog at all.
    {
        // Without a function the script cancels the dialog.
        CModalScript script;
        Command(ID_SET_COLOR);
        EXPECT_EQ(script.m_nDialogs, 1);
        Command(ID_ADD_CLASS);
        Command(ID_SET_COLOR);
        Command(ID_SET_TEXT_COLOR);
        // Still the one dialog counted before the class tool was chosen, so neither colour command
        // opened another.
        EXPECT_EQ(script.m_nDialogs, 1);
    }
    EXPECT_EQ(m_pA->m_crColor, RGB(10, 20, 30));
}

TEST_F(CommandsTest, RelatedDocumentOpensThePathOfTheOneSelectedIcon) {
    CUrlCatcher catcher;
    m_pA->m_strDocument = CString("/tmp/related.cdg");
    m_pB->m_strDocument = CString("http://example.invalid/plan");
    // A line and a text may be selected too; what counts is that there is exactly one icon.
    Select({m_pA, m_pLine, m_pText});
    Command(ID_RELATED_DOCUMENT);
    ASSERT_EQ(catcher.m_urls.size(), 1u);
    // A plain path arrives as a file URL, whereas the web address further down is passed on as it
    // is.
    EXPECT_EQ(catcher.m_urls[0], QUrl::fromLocalFile(QStringLiteral("/tmp/related.cdg")));

    Select({m_pB});
    Command(ID_RELATED_DOCUMENT);
    ASSERT_EQ(catcher.m_urls.size(), 2u);
    EXPECT_EQ(catcher.m_urls[1], QUrl(QStringLiteral("http://example.invalid/plan")));

    // Two icons, an empty path, or another tool: nothing is opened.
    Select({m_pA, m_pB});
    Command(ID_RELATED_DOCUMENT);
    m_pA->m_strDocument = CString();
    Select({m_pA});
    Command(ID_RELATED_DOCUMENT);
    // B alone with a usable path would open, so the text tool is the only thing that prevents it
    // here.
    m_pB->m_strDocument = CString("/tmp/related.cdg");
    Select({m_pB});
    Command(ID_ADD_TEXT);
    Command(ID_RELATED_DOCUMENT);
    EXPECT_EQ(catcher.m_urls.size(), 2u);
}

TEST_F(CommandsTest, DeleteAndPropertiesCommandsActAsTheirKeys) {
    Select({m_pText});
    {
        // The function leaves the dialog open and the script then cancels it, so the text is
        // unchanged for the delete below.
        CModalScript script([](QDialog* p) { EXPECT_TRUE(dynamic_cast<CDialog*>(p)); });
        Command(ID_PROPERTIES);
        EXPECT_EQ(script.m_nDialogs, 1);
        // Properties belongs to the selection tool alone.
        Command(ID_ADD_TEXT);
        Command(ID_PROPERTIES);
        EXPECT_EQ(script.m_nDialogs, 1);
    }
    // Selecting again also leaves the text tool that was chosen above.
    Select({m_pText});
    Command(ID_DELETE);
    EXPECT_TRUE(m_pDoc->GetCommentList().IsEmpty());
    EXPECT_TRUE(m_pView->IsSelectModeCurrent());
}

TEST_F(CommandsTest, ASelectedLinkKeepsItsEndLabels) {
    CLinkLine* pLink = AddLink(m_pA, m_pB, {});
    m_pDoc->SetLinkProperties(pLink, LINE_SOLID, END_ASSOCIATION, "1", END_ASSOCIATION, "0..*");
    Screen();
    const CRect rcLabel = pLink->m_endB.m_rcLabel;
    // Guards the test: an empty rectangle would compare equal after the repaint without showing
    // anything about the label.
    ASSERT_FALSE(rcLabel.IsRectEmpty());
    // The selection redraws the link red on top: the label stays where hit tests find it.
    Select({pLink});
    Screen();
    EXPECT_EQ(pLink->m_endB.m_rcLabel, rcLabel);
    EXPECT_EQ(m_pDoc->LinkLabelAt(rcLabel.left, rcLabel.top), pLink);
}

// Copies the path into a vector, which can be compared and walked backwards. GetNext() returns the
// current point and moves pos on; pos becomes null after the last one, so an empty path gives an
// empty vector.
std::vector<CPoint> PathPoints(const CLinePath& path) {
    std::vector<CPoint> points;
    for (POSITION pos = path.m_points.GetHeadPosition(); pos;) {
        points.push_back(path.m_points.GetNext(pos));
    }
    return points;
}

TEST_F(CommandsTest, ReverseSwapsTheEndsOfTheSelectedLinksAsOneStep) {
    // Two uneven bends give a route that differs from its own reverse, so a path left unreversed
    // would be noticed.
    CLinkLine* pLink = AddLink(m_pA, m_pB, {{200, 50}, {320, 60}});
    // Both ends get a different kind and text, so the checks can tell whether each pair moved
    // across together.
    m_pDoc->SetLinkProperties(pLink, LINE_DOTTED, END_GENERALIZATION, "parent", END_QUALIFIER,
                              "key");
    CLinkLine* pOther = AddLink(m_pB, m_pA, {});
    Screen();
    Select({m_pA});
    EXPECT_FALSE(IsEnabled(ID_LINK_REVERSE));
    Select({m_pA, pLink});
    EXPECT_TRUE(IsEnabled(ID_LINK_REVERSE));

    const QByteArray before = DumpDocument(*m_pDoc);
    // A copy, because the command changes the order of the points in the link's own path.
    const std::vector<CPoint> path = PathPoints(*pLink->m_pPath);
    Command(ID_LINK_REVERSE);
    EXPECT_EQ(pLink->m_endA.m_pIcon, m_pB);
    EXPECT_EQ(pLink->m_endB.m_pIcon, m_pA);
    EXPECT_EQ(pLink->GetKindA(), END_QUALIFIER);
    EXPECT_EQ(pLink->GetTextA(), "key");
    EXPECT_EQ(pLink->GetKindB(), END_GENERALIZATION);
    EXPECT_EQ(pLink->GetTextB(), "parent");
    EXPECT_EQ(pLink->m_nLineStyle, LINE_DOTTED);
    // The points must run backwards along with the swapped ends, or the path would start at the
    // wrong icon.
    EXPECT_EQ(PathPoints(*pLink->m_pPath), std::vector<CPoint>(path.rbegin(), path.rend()));
    // Unselected links stay as they were; the selection stays for another command.
    EXPECT_EQ(pOther->m_endA.m_pIcon, m_pB);
    EXPECT_EQ(Sel().m_links.GetCount(), 1);

    // Drawn again, the symbols sit where they were: the same route, walked the other way.
    Screen();
    EXPECT_EQ(PathPoints(*pLink->m_pPath), std::vector<CPoint>(path.rbegin(), path.rend()));
    // Undo gives back the state before, as the screen lays it out again.
    Command(ID_EDIT_UNDO);
    Screen();
    // A single undo restores the ends, kinds, texts and path, so the reversal was one step.
    // Comparing the dump of the whole document also covers the link that was not selected.
    EXPECT_EQ(DumpDocument(*m_pDoc), before);
    Command(ID_EDIT_REDO);
    Screen();
    EXPECT_NE(DumpDocument(*m_pDoc), before);
}

#include "ViewCommandsTest.moc"
