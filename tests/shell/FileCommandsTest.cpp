/*
 * Drives the File menu commands, file drops and window closing through the shell, and checks the
 * resulting documents, titles, files and recent file list. A test queues its replies in the
 * application beforehand, m_answers for message boxes and m_fileNames for file dialogs, then reads
 * m_prompts and m_nFileDialogs to see what was asked. Start brings up one new document, which the
 * expected counts include. After windows close, FlushDeletes has to run before anything is
 * counted.
 */
#include "ShellTestSupport.h"

#include "framework/CRecentFileList.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>

namespace {
QString U(const char* psz) {
    return QString::fromUtf8(psz);
}

// Reads the value back through a separate document, so that the check rests on what is on disk and
// not on the open document's memory. -1 stands for a file that could not be opened, so it is no
// use as a test value.
int ReadValue(const QString& path) {
    CTestDoc doc;
    return doc.OnOpenDocument(path) ? doc.m_nValue : -1;
}
} // namespace

class FileCommandsTest : public ShellTest {};

TEST_F(FileCommandsTest, NewDocumentsAreNumberedOnward) {
    ASSERT_TRUE(Start());
    Command(ID_FILE_NEW);
    Command(ID_FILE_NEW);
    // Start has already given out Tessera1, so two more documents reach Tessera3.
    EXPECT_EQ(ActiveDoc()->GetTitle(), U("Tessera3"));
    Command(ID_FILE_CLOSE);
    Command(ID_FILE_NEW);
    // A closed number is not given out again.
    EXPECT_EQ(ActiveDoc()->GetTitle(), U("Tessera4"));
    // One from Start, two new, one closed and one new again: 1 + 2 - 1 + 1 = 3.
    EXPECT_EQ(m_pApp->GetOpenDocumentCount(), 3);
}

TEST_F(FileCommandsTest, SaveAsNamesTheDocumentAndSaveWritesIt) {
    ASSERT_TRUE(Start());
    CTestDoc* pDoc = ActiveDoc();
    pDoc->m_nValue = 5;
    pDoc->SetModifiedFlag();
    QString path = FilePath(QStringLiteral("saved"));
    m_pApp->m_fileNames = {path + QStringLiteral(".cdg")};
    Command(ID_FILE_SAVE); // never saved: asks for a name
    EXPECT_EQ(m_pApp->m_nFileDialogs, 1);
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_EQ(pDoc->GetTitle(), U("saved.cdg"));
    EXPECT_EQ(ReadValue(path + QStringLiteral(".cdg")), 5);
    // The brackets mark a maximized document window, whose title joins that of the main window.
    EXPECT_EQ(Main()->windowTitle(), U("Tessera - [saved.cdg]"));

    pDoc->m_nValue = 6;
    pDoc->SetModifiedFlag();
    Command(ID_FILE_SAVE); // named: writes without asking
    // The count still being 1 shows that the second save used the known path.
    EXPECT_EQ(m_pApp->m_nFileDialogs, 1);
    EXPECT_EQ(ReadValue(path + QStringLiteral(".cdg")), 6);
    // Saving under a name also puts the file at the head of the recent list.
    EXPECT_EQ((*m_pApp->GetRecentFileList())[0], path + QStringLiteral(".cdg"));
}

TEST_F(FileCommandsTest, SaveFailureKeepsTheDocumentModified) {
    ASSERT_TRUE(Start());
    ActiveDoc()->SetModifiedFlag();
    // The parent folders do not exist, so the write fails whatever rights the test runs with.
    m_pApp->m_fileNames = {FilePath(QStringLiteral("no/such/folder/x.cdg"))};
    // Has to exist before the command runs, so that the failure report lands in it.
    CReportCapture reports;
    Command(ID_FILE_SAVE_AS);
    ASSERT_EQ(reports.m_reports.size(), 1);
    EXPECT_TRUE(reports.m_reports[0].startsWith(U("x.cdg を保存できませんでした。\n")))
        << reports.m_reports[0].toStdString();
    // A failed save must leave the flag set and the old title in place, or a later close would
    // drop the changes without asking.
    EXPECT_TRUE(ActiveDoc()->IsModified());
    EXPECT_EQ(ActiveDoc()->GetTitle(), U("Tessera1"));
}

// The save prompt on Close, on closing the last window and on Exit, answered three ways.
TEST_F(FileCommandsTest, SavePromptDecidesWhetherTheDocumentCloses) {
    // Each row is the reply to the prompt and what must follow. The last row shows that Yes is not
    // enough: with no file name chosen, nothing is saved and the document has to stay open.
    struct {
        const char* pszName;
        int nAnswer;
        bool bGiveFileName;
        bool bClosed;
        bool bSaved;
    } const cases[] = {
        {"cancel", IDCANCEL, false, false, false},
        {"no", IDNO, false, true, false},
        {"yes", IDYES, true, true, true},
        {"yes, then cancel the file dialog", IDYES, false, false, false},
    };
    enum { CLOSE, CLOSE_WINDOW, EXIT };
    for (int how : {CLOSE, CLOSE_WINDOW, EXIT}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.pszName) + " / " + std::to_string(how));
            // Every round gets an application of its own, with a single new document called
            // Tessera1.
            ASSERT_TRUE(Start());
            ActiveDoc()->m_nValue = 9;
            ActiveDoc()->SetModifiedFlag();
            QString path = FilePath(QStringLiteral("prompt%1.cdg").arg(how));
            // The four rounds for one way of closing share a file name. Without the removal, the
            // file written by "yes" would still be there when the last row expects none.
            QFile::remove(path);
            m_pApp->m_answers = {c.nAnswer};
            // With no name queued, the file dialog counts as cancelled.
            if (c.bGiveFileName) {
                m_pApp->m_fileNames = {path};
            }
            if (how == CLOSE) {
                Command(ID_FILE_CLOSE);
            } else if (how == CLOSE_WINDOW) {
                ActiveChild()->GetSubWindow()->close();
            } else {
                Command(ID_APP_EXIT);
            }
            FlushDeletes();
            // Asked exactly once, even on Exit, where both the document and the main window are
            // closing.
            ASSERT_EQ(m_pApp->m_prompts.size(), 1);
            EXPECT_EQ(m_pApp->m_prompts[0], U("Tessera1 への変更を保存しますか?"));
            EXPECT_EQ(m_pApp->GetOpenDocumentCount(), c.bClosed ? 0 : 1);
            EXPECT_EQ(Main()->GetChildFrames().size(), c.bClosed ? 0u : 1u);
            EXPECT_EQ(QFile::exists(path), c.bSaved);
            if (how == EXIT) {
                // A cancelled Exit has to leave the main window on screen as well as the document.
                EXPECT_EQ(Main()->isVisible(), !c.bClosed);
            }
            m_pApp.reset();
            FlushDeletes();
        }
    }
}

TEST_F(FileCommandsTest, OnlyTheLastWindowOfADocumentAsksToSave) {
    ASSERT_TRUE(Start());
    CTestDoc* pDoc = ActiveDoc();
    Command(ID_WINDOW_NEW);
    ASSERT_EQ(pDoc->GetViewCount(), 2);
    pDoc->SetModifiedFlag();
    ActiveChild()->GetSubWindow()->close();
    FlushDeletes();
    // The document lives on in its other window, so nothing would be lost yet.
    EXPECT_TRUE(m_pApp->m_prompts.isEmpty());
    EXPECT_EQ(pDoc->GetViewCount(), 1);
    m_pApp->m_answers = {IDNO};
    ActiveChild()->GetSubWindow()->close();
    FlushDeletes();
    EXPECT_EQ(m_pApp->m_prompts.size(), 1);
    EXPECT_EQ(m_pApp->GetOpenDocumentCount(), 0);
    // With the last document gone, the main frame goes back to its own menu.
    EXPECT_EQ(Main()->GetMenuResource(), IDR_MAINFRAME);
}

TEST_F(FileCommandsTest, UnmodifiedDocumentsCloseWithoutAsking) {
    ASSERT_TRUE(Start());
    Command(ID_FILE_NEW);
    // Exit has two documents to close here, and neither has changes.
    Command(ID_APP_EXIT);
    EXPECT_TRUE(m_pApp->m_prompts.isEmpty());
    EXPECT_EQ(m_pApp->GetOpenDocumentCount(), 0);
    EXPECT_FALSE(Main()->isVisible());
}

TEST_F(FileCommandsTest, OpenUsesTheFileDialogAndReopeningActivates) {
    QString path = WriteDocFile(QStringLiteral("open.cdg"), 42);
    ASSERT_TRUE(Start());
    // One name is queued and the first Open uses it up, so the second Open below finds none and
    // counts as cancelled.
    m_pApp->m_fileNames = {path};
    Command(ID_FILE_OPEN);
    ASSERT_EQ(m_pApp->GetOpenDocumentCount(), 2);
    CTestDoc* pOpened = ActiveDoc();
    EXPECT_EQ(pOpened->m_nValue, 42);
    EXPECT_EQ(pOpened->GetPathName(), path);
    Command(ID_FILE_NEW);
    // The same file again brings its window forward instead of a second copy.
    EXPECT_EQ(m_pApp->OpenDocumentFile(path), pOpened);
    EXPECT_EQ(ActiveDoc(), pOpened);
    // The document from Start, the opened file and the new document make 3; reopening added none.
    EXPECT_EQ(m_pApp->GetOpenDocumentCount(), 3);
    // Cancelling the dialog opens nothing.
    Command(ID_FILE_OPEN);
    EXPECT_EQ(m_pApp->GetOpenDocumentCount(), 3);
}

TEST_F(FileCommandsTest, RecentFileListKeepsFourNewestFirst) {
    QStringList paths;
    // One file more than the list holds, so that r0 has to drop out.
    for (int i = 0; i < 5; ++i) {
        paths << WriteDocFile(QStringLiteral("r%1.cdg").arg(i), i);
    }
    ASSERT_TRUE(Start());
    for (const QString& path : paths) {
        ASSERT_NE(m_pApp->OpenDocumentFile(path), nullptr);
    }
    CRecentFileList* pList = m_pApp->GetRecentFileList();
    ASSERT_EQ(pList->GetCount(), 4);
    EXPECT_EQ((*pList)[0], paths[4]);
    // The order is now r4, r3, r2, r1.
    EXPECT_EQ((*pList)[3], paths[1]);
    // Opening one again moves it to the front without a duplicate.
    m_pApp->AddToRecentFileList(paths[2]);
    // Moving r2 to the front gives r2, r4, r3, r1, still four entries.
    EXPECT_EQ(pList->GetCount(), 4);
    EXPECT_EQ((*pList)[0], paths[2]);

    QMenu* pFile = Main()->menuBar()->actions()[0]->menu();
    // Emitting the signal by hand brings the menu up to date without popping it up.
    emit pFile->aboutToShow();
    QStringList entries;
    for (QAction* pAction : pFile->actions()) {
        UINT nID = pAction->data().toUInt();
        // Recent files are told from the other items by their ID range, which has room for 16
        // although the list keeps four.
        if (nID >= ID_FILE_MRU_FILE1 && nID <= ID_FILE_MRU_FILE16) {
            entries << pAction->text();
            EXPECT_TRUE(pAction->isEnabled());
            EXPECT_EQ(pAction->statusTip(), U("指定のﾌｧｲﾙを開く"));
        }
    }
    ASSERT_EQ(entries.size(), 4);
    // The ampersand makes the digit the entry's access key.
    EXPECT_TRUE(entries[0].startsWith(QStringLiteral("&1 ")));
    EXPECT_TRUE(entries[0].endsWith(QStringLiteral("r2.cdg")));

    // The list survives a restart through the profile.
    m_pApp.reset();
    FlushDeletes();
    ASSERT_TRUE(Start());
    ASSERT_EQ(m_pApp->GetRecentFileList()->GetCount(), 4);
    EXPECT_EQ((*m_pApp->GetRecentFileList())[0], paths[2]);

    // Choosing an entry opens it; one that has gone is reported and leaves the list.
    Command(ID_FILE_MRU_FILE1 + 1);
    // Entry 1 of r2, r4, r3, r1 is r4. Opening it moves it to the front, giving r4, r2, r3, r1, so
    // r3 is now entry 2 and is the file to remove.
    EXPECT_EQ(ActiveDoc()->GetPathName(), paths[4]);
    QFile::remove(paths[3]);
    // Answers the message about the missing file.
    m_pApp->m_answers = {IDOK};
    Command(ID_FILE_MRU_FILE1 + 2);
    EXPECT_EQ(m_pApp->GetRecentFileList()->GetCount(), 3);
}

TEST_F(FileCommandsTest, DroppedFilesAreEachOpened) {
    QString first = WriteDocFile(QStringLiteral("d1.cdg"), 1);
    QString second = WriteDocFile(QStringLiteral("d2.cdg"), 2);
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Main()->acceptDrops());
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
    QPoint pos = Main()->rect().center();
    QDragEnterEvent enter(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, so the frame has accepted or refused the drag when it returns.
    QCoreApplication::sendEvent(Main(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(pos), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Main(), &drop);
    // The document from Start and the two dropped files.
    EXPECT_EQ(m_pApp->GetOpenDocumentCount(), 3);
    // The files open in the order of the URL list, which leaves the last one active.
    EXPECT_EQ(ActiveDoc()->GetPathName(), second);
}
