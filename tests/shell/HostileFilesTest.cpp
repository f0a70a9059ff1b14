/*
 * Feeds a set of hostile files to the headless commands and to the editor, and checks that each is
 * refused with one report, in limited time and without leftovers. The headless test looks at the
 * exit code, the output and the target file. The editor tests count reports, windows, documents
 * and recent files after a refusal, and a last one lets the document throw while it is being
 * opened.
 */
#include "HostileFiles.h"
#include "ShellTestSupport.h"
#include "headless/CommandLine.h"
#include "headless/HeadlessRun.h"

#include "framework/CRecentFileList.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

namespace {

TEST(HostileFilesTest, HeadlessCommandsRefuseThemWithOneLine) {
    CHostileFiles files;
    ASSERT_TRUE(files.IsReady());
    QTemporaryDir out;
    const std::string strBmp = out.filePath(QStringLiteral("out.bmp")).toStdString();
    for (const QString& strPath : files.All()) {
        const std::string strIn = strPath.toStdString();
        for (const auto& args : std::vector<std::vector<std::string>>{
                 {"--dump", strIn}, {"--export-bmp", strIn, strBmp}}) {
            SCOPED_TRACE(args[0] + " " + strIn);
            CHeadlessRun run;
            ASSERT_TRUE(files.EndsWithin([&] { run = RunHeadless(args); }));
            EXPECT_EQ(run.nExit, 1);
            EXPECT_TRUE(run.strOut.empty());
            // Searching backwards from position 0 can only match at the start, so this is a test
            // for the prefix.
            EXPECT_EQ(run.strErr.rfind("tessera: " + strIn + ": ", 0), 0u) << run.strErr;
            EXPECT_EQ(std::count(run.strErr.begin(), run.strErr.end(), '\n'), 1) << run.strErr;
            // A refused export leaves no picture, not even a partial one. The path is shared by
            // all rounds, so a leftover would fail the later ones too.
            EXPECT_FALSE(QFile::exists(QString::fromStdString(strBmp)));
        }
    }
}

// Each road into the editor: the command line at start-up, File > Open, a drop.
class HostileFilesEditorTest : public ShellTest {
protected:
    // Sends the drag's entry and then the drop straight to the main window. Both are handled
    // before sendEvent returns, so the mime data may live on the stack.
    void Drop(const QString& strPath) {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(strPath)});
        const QPoint pos = Main()->rect().center();
        QDragEnterEvent enter(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Main(), &enter);
        QDropEvent drop(QPointF(pos), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Main(), &drop);
        FlushDeletes();
    }
};

TEST_F(HostileFilesEditorTest, EveryRoadReportsTheFileAndLeavesNoWindow) {
    CHostileFiles files;
    ASSERT_TRUE(files.IsReady());
    for (const QString& strPath : files.All()) {
        SCOPED_TRACE(strPath.toStdString());
        const QString strName = QFileInfo(strPath).fileName();

        m_pApp = std::make_unique<CTestApp>();
        m_pApp->SetArguments({strPath});
        CReportCapture reports;
        // Starts as TRUE so that only the result of InitInstance can satisfy the check below.
        BOOL bStarted = TRUE;
        ASSERT_TRUE(files.EndsWithin([&] { bStarted = m_pApp->InitInstance(); }));
        EXPECT_FALSE(bStarted);
        ASSERT_EQ(reports.Take().filter(strName).size(), 1);
        // The failed editor is removed before Start creates the next one in the same member.
        m_pApp.reset();
        FlushDeletes();

        // This start succeeds with one new document, which is the single window and document that
        // the counts below still expect after two refusals.
        ASSERT_TRUE(Start());
        m_pApp->m_fileNames = {strPath};
        ASSERT_TRUE(files.EndsWithin([&] { Command(ID_FILE_OPEN); }));
        ASSERT_TRUE(files.EndsWithin([&] { Drop(strPath); }));
        const QStringList told = reports.Take();
        // One report for File > Open and one for the drop. The one from the start-up was already
        // taken above.
        ASSERT_EQ(told.size(), 2);
        for (const QString& strReport : told) {
            EXPECT_TRUE(strReport.contains(strName)) << strReport.toStdString();
        }
        EXPECT_EQ(Main()->GetChildFrames().size(), 1u);
        EXPECT_EQ(m_pApp->GetOpenDocumentCount(), 1);
        // A file that could not be opened must not enter the recent files.
        EXPECT_EQ(m_pApp->GetRecentFileList()->GetCount(), 0);
        // The editor goes on working.
        Command(ID_FILE_NEW);
        EXPECT_EQ(Main()->GetChildFrames().size(), 2u);
        m_pApp.reset();
        FlushDeletes();
    }
}

// A document whose reading throws past its own guard.
class CThrowingDoc : public CTestDoc {
public:
    // Throws instead of returning FALSE, so the open is left through an exception and not through
    // the ordinary refusal.
    BOOL OnOpenDocument(const QString&) override { throw std::bad_alloc(); }
};

class CThrowingApp : public CTesseraApp {
public:
    CThrowingApp()
        : CTesseraApp([]() -> CDocument* { return new CThrowingDoc; },
                      []() -> CView* { return new CTestView; }) {}
    // Answers at once, so that no message box can block the test.
    int DoMessageBox(const QString&, UINT) override { return IDOK; }
    CMainFrame* MainFrame() const { return static_cast<CMainFrame*>(m_pMainWnd); }
};

TEST_F(HostileFilesEditorTest, AnOpenThatThrowsLeavesNoHalfBuiltWindow) {
    CThrowingApp app;
    app.SetArguments({});
    // The start makes a new document and opens no file, so the throwing override is not reached
    // yet.
    ASSERT_TRUE(app.InitInstance());
    ASSERT_EQ(app.MainFrame()->GetChildFrames().size(), 1u);
    // The exception has to reach the caller. The window and document begun for this open must be
    // gone afterwards, leaving the counts at the 1 they had before.
    EXPECT_THROW(app.OpenDocumentFile(FilePath(QStringLiteral("any.cdg"))), std::bad_alloc);
    FlushDeletes();
    EXPECT_EQ(app.MainFrame()->GetChildFrames().size(), 1u);
    EXPECT_EQ(app.GetOpenDocumentCount(), 1);
}

} // namespace
