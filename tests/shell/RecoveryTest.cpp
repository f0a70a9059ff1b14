/*
 * Tests crash recovery by running the editor several times within one process. A test edits
 * documents, has their journals written, destroys the app object as a crash would, and starts
 * another one. What one run passes to the next is on disk, in a temporary folder that
 * XDG_STATE_HOME points to. The fixture answers the recovery offer through a callback and message
 * boxes from a queue, so both have to be set up before the start that needs them. Two further
 * tests build the recovery dialog by hand and check its lists, buttons and check boxes without an
 * editor.
 */
#include "RawFileNames.h"
#include "ReportCapture.h"
#include "ShellTestSupport.h"
#include "SmallFileSystem.h"
#include "core/FileName.h"
#include "document/CRecoveryJournal.h"
#include "document/CTesseraDoc.h"
#include "document/DocumentDump.h"
#include "framework/CMDIChildWnd.h"
#include "framework/CStatusBar.h"
#include "resources/Resource.h"
#include "shell/CMainFrame.h"
#include "shell/CRecoveryDlg.h"
#include "shell/CRecoveryManager.h"
#include "shell/CTesseraApp.h"
#include "view/CTesseraView.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <csignal>
#include <deque>
#include <gtest/gtest.h>
#include <memory>

namespace {

QString U(const char* psz) {
    return QString::fromUtf8(psz);
}

// The editor with its real document and view, its prompts answered from a queue.
class CRecoveryTestApp : public CTesseraApp {
public:
    CRecoveryTestApp()
        : CTesseraApp([]() -> CDocument* { return new CTesseraDoc; },
                      []() -> CView* { return new CTesseraView; }) {}

    // The prompt is recorded before it is answered, so a test can also check how many questions
    // were asked and that none was.
    int DoMessageBox(const QString& strPrompt, UINT nType) override {
        m_prompts << strPrompt;
        return AnswerFromQueue(m_answers, strPrompt, nType);
    }
    BOOL DoPromptFileName(QString&, BOOL, CDocTemplate*) override { return FALSE; }

    // Walks the first template's documents; GetNextDoc moves the position on and a null position
    // ends the loop. The cast holds because the constructor's factory makes nothing but
    // CTesseraDoc. The pointers must not be used once m_pApp is reset.
    std::vector<CTesseraDoc*> Documents() const {
        std::vector<CTesseraDoc*> docs;
        const auto& pTemplate = GetDocTemplates().front();
        for (POSITION pos = pTemplate->GetFirstDocPosition(); pos;) {
            docs.push_back(static_cast<CTesseraDoc*>(pTemplate->GetNextDoc(pos)));
        }
        return docs;
    }
    // Takes the first document with exactly this title, or returns null, so callers check the
    // result before they use it.
    CTesseraDoc* Document(const QString& strTitle) const {
        for (CTesseraDoc* pDoc : Documents()) {
            if (pDoc->GetTitle() == strTitle) {
                return pDoc;
            }
        }
        return nullptr;
    }
    CRecoveryJournal& Journal() { return GetRecovery()->GetJournal(); }

    std::deque<int> m_answers;
    QStringList m_prompts;
};

class RecoveryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_profile.isValid());
        // Both formats are redirected before an editor exists, because setPath has no effect on
        // QSettings objects already created. The tests then neither read nor change the settings
        // of the user who runs them.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_profile.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_profile.path());
        // qgetenv returns an empty array for an unset variable as well as for an empty one. This
        // flag tells them apart, so that TearDown knows whether to put the value back or to unset
        // the variable.
        m_bHadState = qEnvironmentVariableIsSet("XDG_STATE_HOME");
        m_oldState = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_state.path()));
        m_strFolder = m_state.filePath(QStringLiteral("tessera/recovery"));
    }
    void TearDown() override {
        // The editor ends first, while the variable and the folders are still those it ran with.
        m_pApp.reset();
        // Objects released with deleteLater wait for an event loop, and none runs between tests,
        // so their deletion is delivered here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (m_bHadState) {
            qputenv("XDG_STATE_HOME", m_oldState);
        } else {
            qunsetenv("XDG_STATE_HOME");
        }
    }

    // Starts an editor with the journal on; the offer is answered with choice.
    BOOL Start(const QStringList& arguments = {},
               CRecoveryDlg::Choice choice = CRecoveryDlg::CHOICE_LATER, bool bSignals = false) {
        // The new editor is built before the assignment destroys an old one. Tests therefore reset
        // m_pApp before they call Start again, or two editors would be alive at once.
        m_pApp = std::make_unique<CRecoveryTestApp>();
        m_pApp->SetArguments(arguments);
        m_pApp->EnableRecovery(bSignals);
        // A negative value leaves the interval alone, while 0 is passed on and turns the journal
        // off. It is set before InitInstance, so it already holds while leftovers are restored.
        if (m_nIntervalMs >= 0) {
            m_pApp->Journal().SetIntervalMs(m_nIntervalMs);
        }
        m_offered.clear();
        // Answers serve one start only. The explicit clear is needed because a moved-from deque
        // has no guaranteed content. m_checked and m_nIntervalMs, in contrast, stay in force until
        // a test changes them.
        m_pApp->m_answers = std::move(m_startAnswers);
        m_startAnswers.clear();
        m_pApp->GetRecovery()->m_fnAsk = [this,
                                          choice](const std::vector<CRecoveryEntry>& entries) {
            // m_offered was cleared above, so after a start that offers nothing it is empty and
            // does not show the entries of the run before.
            m_offered = entries;
            CRecoveryDlg::Answer answer(choice);
            // An empty m_checked stands for everything checked: tests that never set it get all
            // offered documents restored or discarded.
            answer.checked = m_checked;
            return answer;
        };
        return m_pApp->InitInstance();
    }

    // Writes a file with one icon, which later icon counts build on. It lies in m_files, outside
    // the state folder, so JournalFiles does not count it.
    QString SavedFile(const QString& strName) {
        CTesseraDoc doc;
        // The document lives on the stack, so the framework must not delete it when it closes.
        doc.m_bAutoDelete = FALSE;
        doc.OnNewDocument();
        doc.AddIcon("saved", 60, 60, ICON_CLASS, TRUE);
        const QString strPath = m_files.filePath(strName);
        EXPECT_TRUE(doc.OnSaveDocument(strPath));
        return strPath;
    }

    // A journal is a pair of files, .cdg and .json, so two documents give four names. The list is
    // sorted, which lets tests compare it before and after a step, and it is empty when the folder
    // does not exist.
    QStringList JournalFiles() const {
        return QDir(m_strFolder).entryList({"*.cdg", "*.json"}, QDir::Files, QDir::Name);
    }

    // Edits a named and an untitled document, writes their journals, and ends the editor the
    // way a signal does (documents unsaved, nobody asked). Returns the dumps at the last write.
    std::pair<QByteArray, QByteArray> LeaveTwoJournals(const QString& strNamed) {
        EXPECT_TRUE(Start({strNamed}));
        m_pApp->OnFileNew();
        CTesseraDoc* pNamed = m_pApp->Document(QStringLiteral("a.cdg"));
        CTesseraDoc* pUntitled = m_pApp->Document(QStringLiteral("Tessera1"));
        // The ASSERT macros return without a value, so a function with a result has to use EXPECT.
        EXPECT_TRUE(pNamed && pUntitled);
        pNamed->AddIcon("named", 200, 200, ICON_CLASS, TRUE);
        pUntitled->AddIcon("untitled", 300, 300, ICON_CLASS, TRUE);
        // Writes at once instead of waiting for the interval to pass.
        EXPECT_TRUE(m_pApp->Journal().WriteAll());
        // The dumps are taken before the reset below, which destroys both documents.
        auto dumps = std::make_pair(DumpDocument(*pNamed), DumpDocument(*pUntitled));
        m_pApp.reset();
        return dumps;
    }

    // Members are destroyed in reverse order, so these folders outlive m_pApp, which is declared
    // after them.
    CRawTemporaryDir m_profile;
    CRawTemporaryDir m_state;
    CRawTemporaryDir m_files;
    QString m_strFolder;
    QByteArray m_oldState;
    bool m_bHadState = false;
    std::unique_ptr<CRecoveryTestApp> m_pApp;
    std::vector<CRecoveryEntry> m_offered;
    std::deque<int> m_startAnswers; // to the prompts of the next Start
    std::vector<bool> m_checked;    // the check boxes the next offer is answered with
    int m_nIntervalMs = -1;         // the journal's interval, when not the settings' own
};

} // namespace

// Follows the journal files through a whole recovery: four are left by the crash, four belong to
// the new editor after the restore, two remain once the named document is saved, and none once the
// untitled one is closed.
TEST_F(RecoveryTest, LeftDocumentsAreRestoredModifiedWithTheirPathsAndTheirJournalsEndOnSave) {
    const QString strNamed = SavedFile(QStringLiteral("a.cdg"));
    // Read before the crash, to show later that restoring changes the document in memory and not
    // the user's file.
    const QByteArray savedBytes = [&] {
        QFile file(strNamed);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    const auto [namedDump, untitledDump] = LeaveTwoJournals(strNamed);
    ASSERT_EQ(JournalFiles().size(), 4);

    ASSERT_TRUE(Start({}, CRecoveryDlg::CHOICE_RESTORE));
    ASSERT_EQ(m_offered.size(), 2u);
    EXPECT_EQ(m_offered[0].strTitle, QStringLiteral("a.cdg"));
    EXPECT_EQ(m_offered[0].strPathName, QFileInfo(strNamed).absoluteFilePath());
    EXPECT_EQ(m_offered[1].strTitle, QStringLiteral("Tessera1"));
    EXPECT_TRUE(m_offered[1].strPathName.isEmpty());

    // The start's empty document took the untitled one.
    ASSERT_EQ(m_pApp->Documents().size(), 2u);
    CTesseraDoc* pNamed = m_pApp->Document(QStringLiteral("a.cdg"));
    CTesseraDoc* pUntitled = m_pApp->Document(QStringLiteral("Tessera1"));
    ASSERT_TRUE(pNamed && pUntitled);
    EXPECT_EQ(pNamed->GetPathName(), QFileInfo(strNamed).absoluteFilePath());
    EXPECT_TRUE(pUntitled->GetPathName().isEmpty());
    EXPECT_TRUE(pNamed->IsModified());
    EXPECT_TRUE(pUntitled->IsModified());
    EXPECT_EQ(DumpDocument(*pNamed), namedDump);
    EXPECT_EQ(DumpDocument(*pUntitled), untitledDump);
    QFile file(strNamed);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), savedBytes); // the user's file waits for Save
    file.close();

    // The journals are this editor's now; the old ones are gone.
    const QString strEditor = m_pApp->Journal().GetEditorId();
    ASSERT_EQ(JournalFiles().size(), 4);
    for (const QString& strName : JournalFiles()) {
        // File names begin with the id of the editor that wrote them, so the prefix shows that the
        // journals were written anew and not just left in place.
        EXPECT_TRUE(strName.startsWith(strEditor)) << strName.toStdString();
    }

    ASSERT_TRUE(pNamed->DoFileSave());
    EXPECT_TRUE(m_pApp->Journal().JournalPath(pNamed).isEmpty());
    EXPECT_EQ(JournalFiles().size(), 2);
    // No to the question about saving gives up the changes, and with them the journal. This is the
    // only prompt of the run: neither the restore nor the save of the named document asks
    // anything.
    m_pApp->m_answers = {IDNO};
    pUntitled->OnFileClose();
    EXPECT_EQ(JournalFiles(), QStringList());
    EXPECT_TRUE(m_pApp->m_prompts.size() == 1);
}

// Four starts use the same two journals: put off, discard refused, discard confirmed, and a last
// one that finds nothing. The list in left is what the first two must not change.
TEST_F(RecoveryTest, DiscardDeletesTheJournalsAndLaterKeepsThemForTheNextStart) {
    const QString strNamed = SavedFile(QStringLiteral("a.cdg"));
    LeaveTwoJournals(strNamed);
    const QStringList left = JournalFiles();

    ASSERT_TRUE(Start({}, CRecoveryDlg::CHOICE_LATER));
    EXPECT_EQ(m_offered.size(), 2u);
    EXPECT_EQ(m_pApp->Documents().size(), 1u);
    EXPECT_EQ(JournalFiles(), left);
    m_pApp.reset();

    // Asked once; no keeps them all.
    m_startAnswers = {IDNO};
    ASSERT_TRUE(Start({}, CRecoveryDlg::CHOICE_DISCARD));
    EXPECT_EQ(JournalFiles(), left);
    ASSERT_EQ(m_pApp->m_prompts.size(), 1);
    // The prompt counts documents and not files: it says 2 although four files are at stake.
    EXPECT_TRUE(m_pApp->m_prompts[0].contains(U("2 件の回復用ﾌｧｲﾙを削除します")));
    m_pApp.reset();

    // The refusal used up its answer, so the queue is filled again. That two entries are offered
    // once more shows the refused discard lost nothing.
    m_startAnswers = {IDYES};
    ASSERT_TRUE(Start({}, CRecoveryDlg::CHOICE_DISCARD));
    EXPECT_EQ(m_offered.size(), 2u);
    EXPECT_EQ(JournalFiles(), QStringList());
    EXPECT_EQ(m_pApp->Documents().size(), 1u);
    m_pApp.reset();

    ASSERT_TRUE(Start());
    EXPECT_TRUE(m_offered.empty());
}

TEST_F(RecoveryTest, TwoEditorsAtOnceNeverOfferEachOthersJournals) {
    ASSERT_TRUE(Start());
    CTesseraDoc* pDoc = m_pApp->Documents().front();
    pDoc->AddIcon("mine", 100, 100, ICON_CLASS, TRUE);
    ASSERT_TRUE(m_pApp->Journal().WriteAll());

    // A second editor in the same folder, while the first runs.
    CRecoveryJournal other(m_strFolder, 30000);
    // The second editor is just a journal object on the same folder. The first one is still alive
    // in m_pApp, so its files are in use and must not be taken for leftovers.
    EXPECT_TRUE(other.TakeLeftovers({}).empty());
    other.ReleaseLeftovers();
}

// The app is built by hand instead of through Start, so EnableRecovery is not called and no
// callback is set. The journals on disk must be neither offered nor touched.
TEST_F(RecoveryTest, NoOfferUnlessTheJournalIsTurnedOn) {
    LeaveTwoJournals(SavedFile(QStringLiteral("a.cdg")));
    const QStringList left = JournalFiles();
    m_pApp = std::make_unique<CRecoveryTestApp>();
    ASSERT_TRUE(m_pApp->InitInstance());
    EXPECT_EQ(m_pApp->Documents().size(), 1u);
    EXPECT_EQ(JournalFiles(), left);
}

TEST_F(RecoveryTest, SigtermAndSighupWriteTheJournalsAndEndWithoutAskingToSave) {
    for (const int nSignal : {SIGTERM, SIGHUP}) {
        ASSERT_TRUE(Start({}, CRecoveryDlg::CHOICE_LATER, true));
        CTesseraDoc* pDoc = m_pApp->Documents().front();
        pDoc->AddIcon("unsaved", 100, 100, ICON_CLASS, TRUE);
        // WriteAll is not called in this test, so the two files found after the signal can only
        // come from the way the signal is handled.
        ASSERT_TRUE(JournalFiles().isEmpty()); // the interval has not passed

        // The zero timer fires once exec() runs, so the signal arrives while the event loop can
        // act on it.
        QTimer::singleShot(0, [nSignal] { ::raise(nSignal); });
        QTimer guard;
        guard.setSingleShot(true);
        // If the signal does not end the loop, the guard does after 20 seconds with code 99, and
        // the test fails instead of hanging.
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(20000);
        EXPECT_EQ(QApplication::exec(), 0) << nSignal;
        EXPECT_TRUE(m_pApp->GetRecovery()->IsEnding());
        EXPECT_TRUE(m_pApp->m_prompts.isEmpty());
        EXPECT_EQ(JournalFiles().size(), 2);
        const QByteArray dump = DumpDocument(*pDoc); // as painted, which lays the icon out
        m_pApp.reset();
        EXPECT_EQ(JournalFiles().size(), 2);

        ASSERT_TRUE(Start({}, CRecoveryDlg::CHOICE_RESTORE));
        ASSERT_EQ(m_offered.size(), 1u);
        ASSERT_EQ(m_pApp->Documents().size(), 1u);
        EXPECT_EQ(DumpDocument(*m_pApp->Documents().front()), dump);
        m_pApp.reset();
        // The restored document was never saved, so its journal is still there. Without this the
        // next round would be offered it, and its check for an empty folder would fail.
        QDir(m_strFolder).removeRecursively();
    }
}

TEST_F(RecoveryTest, AFailedJournalWriteIsOneStatusBarMessageAndEditingGoesOn) {
    // The state folder is a file: no journal can be written below it. It lies in the fixture's
    // folder, which outlives the editor that tries again as it ends.
    const QString strFile = m_state.filePath(QStringLiteral("not-a-folder"));
    QFile file(strFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Replaces the value from SetUp for this test only; TearDown still restores the one saved
    // before it.
    qputenv("XDG_STATE_HOME", QFile::encodeName(strFile));
    ASSERT_TRUE(Start());
    CMainFrame* pMain = static_cast<CMainFrame*>(m_pApp->m_pMainWnd);
    auto messageText = [pMain] {
        return pMain->m_wndStatusBar.GetPaneText(
            pMain->m_wndStatusBar.CommandToIndex(ID_SEPARATOR));
    };
    CTesseraDoc* pDoc = m_pApp->Documents().front();
    pDoc->AddIcon("first", 100, 100, ICON_CLASS, TRUE);
    EXPECT_FALSE(m_pApp->Journal().WriteAll());
    EXPECT_TRUE(messageText().startsWith(U("回復用のﾌｧｲﾙを書き込めませんでした")))
        << messageText().toStdString();

    // The first message is cleared so that a repeated one would show. The second write fails as
    // well, but the pane has to keep its idle text.
    pMain->SetMessageText(QString());
    pDoc->AddIcon("second", 300, 100, ICON_CLASS, TRUE);
    EXPECT_FALSE(m_pApp->Journal().WriteAll());
    EXPECT_EQ(messageText(), U("ﾚﾃﾞｨ"));
    EXPECT_EQ(pDoc->GetIconList().GetCount(), 2);
    EXPECT_TRUE(m_pApp->m_prompts.isEmpty());
}

// Unreadable journals are offered too, so that they can be discarded, and kept otherwise.
TEST_F(RecoveryTest, BrokenJournalsAreListedAndGoOnlyWhenDiscarded) {
    LeaveTwoJournals(SavedFile(QStringLiteral("a.cdg")));
    for (const QString& strName : JournalFiles()) {
        if (strName.endsWith(QStringLiteral(".cdg"))) {
            // Cutting the data to 10 bytes makes it unreadable, while the .json beside it stays
            // whole. The entry can thus still be listed, though not restored.
            ASSERT_TRUE(QFile::resize(m_strFolder + "/" + strName, 10));
        }
    }
    const QStringList left = JournalFiles();
    ASSERT_TRUE(Start({}, CRecoveryDlg::CHOICE_RESTORE));
    ASSERT_EQ(m_offered.size(), 2u);
    EXPECT_FALSE(m_offered[0].IsRestorable());
    EXPECT_FALSE(m_offered[1].IsRestorable());
    EXPECT_EQ(m_pApp->Documents().size(), 1u);
    EXPECT_EQ(JournalFiles(), left);
    m_pApp.reset();

    // Only the checked one goes.
    m_checked = {false, true};
    m_startAnswers = {IDYES};
    ASSERT_TRUE(Start({}, CRecoveryDlg::CHOICE_DISCARD));
    ASSERT_EQ(m_offered.size(), 2u);
    // Of the four files the second entry's pair is deleted, which leaves two, and these belong to
    // the unchecked first entry.
    EXPECT_EQ(JournalFiles().size(), 2);
    EXPECT_TRUE(JournalFiles().contains(QFileInfo(m_offered[0].strDataPath).fileName()));
}

// Restore takes the checked documents; the others stay for the next start.
TEST_F(RecoveryTest, UncheckedJournalsStayForTheNextStart) {
    const QString strNamed = SavedFile(QStringLiteral("a.cdg"));
    LeaveTwoJournals(strNamed);
    // The entries come in the order a.cdg, then the untitled document. Only the untitled one is
    // restored, into the start's empty document, so a single document without a path is open.
    m_checked = {false, true};
    ASSERT_TRUE(Start({}, CRecoveryDlg::CHOICE_RESTORE));
    ASSERT_EQ(m_offered.size(), 2u);
    ASSERT_EQ(m_pApp->Documents().size(), 1u);
    EXPECT_TRUE(m_pApp->Documents().front()->GetPathName().isEmpty());
    EXPECT_TRUE(m_pApp->Documents().front()->IsModified());
    m_pApp->m_answers = {IDNO};
    m_pApp->Documents().front()->OnFileClose(); // closed unsaved: its journal goes
    m_pApp.reset();

    // m_checked would otherwise carry over, and its two marks would answer an offer that now has
    // one entry.
    m_checked.clear();
    ASSERT_TRUE(Start({}, CRecoveryDlg::CHOICE_LATER));
    ASSERT_EQ(m_offered.size(), 1u);
    EXPECT_EQ(m_offered[0].strPathName, QFileInfo(strNamed).absoluteFilePath());
}

// A document with n classes, saved, and its journal with one class more left by an editor
// that was killed.
static void AddClasses(CTesseraDoc* pDoc, int nFrom, int nTo) {
    // nTo is not included, so calls can follow one another: 0 to 11 adds c0 to c10, then 11 to 12
    // adds only c11, at x = 100 + 80 * 11 = 980. Names and places do not repeat.
    for (int i = nFrom; i < nTo; ++i) {
        pDoc->AddIcon(CString(QStringLiteral("c%1").arg(i).toUtf8().constData()), 100 + 80 * i, 100,
                      ICON_CLASS, TRUE);
    }
}

// Restoring on a full state folder cannot write this editor's own journal: the old one still
// goes when the document is saved, so no later start brings back what the save superseded.
TEST_F(RecoveryTest, ARestoredJournalGoesWithTheSaveEvenWhenNoJournalCanBeWritten) {
    CSmallFileSystem fs(m_state.filePath(QStringLiteral("small")));
    if (!fs.IsMounted()) {
        GTEST_SKIP() << "mounting a small tmpfs is not allowed here";
    }
    qputenv("XDG_STATE_HOME", QFile::encodeName(fs.FilePath(QStringLiteral("state"))));
    m_strFolder = fs.FilePath(QStringLiteral("state/tessera/recovery"));
    const QString strPath = m_files.filePath(QStringLiteral("a.cdg"));
    {
        ASSERT_TRUE(Start());
        CTesseraDoc* pDoc = m_pApp->Documents().front();
        AddClasses(pDoc, 0, 11);
        ASSERT_TRUE(pDoc->DoSave(strPath, TRUE));
        // The twelfth class exists only in the journal; the saved file has eleven.
        AddClasses(pDoc, 11, 12);
        ASSERT_TRUE(m_pApp->Journal().WriteAll());
        m_pApp.reset(); // killed
    }
    // Filled only after the journal is written, so the old one is readable but a new one finds no
    // room.
    fs.Fill();
    ASSERT_TRUE(Start({}, CRecoveryDlg::CHOICE_RESTORE));
    ASSERT_EQ(m_offered.size(), 1u);
    CTesseraDoc* pDoc = m_pApp->Documents().front();
    ASSERT_EQ(pDoc->GetIconList().GetCount(), 12);
    AddClasses(pDoc, 12, 13);
    // The document's file is in m_files, outside the full file system, so the save succeeds
    // although no journal can be written.
    ASSERT_TRUE(pDoc->DoFileSave());
    m_pApp->m_answers.clear();
    pDoc->OnFileClose(); // a clean exit
    m_pApp.reset();

    ASSERT_TRUE(Start({}, CRecoveryDlg::CHOICE_RESTORE));
    // A journal left behind would offer the state with 12 classes over a saved file that has 13.
    EXPECT_TRUE(m_offered.empty());
    CTesseraDoc saved;
    saved.m_bAutoDelete = FALSE;
    saved.LoadFile(strPath);
    EXPECT_EQ(saved.GetIconList().GetCount(), 13);
    fs.Free();
}

// With the journal off, a restored document's only copy on disk is the old journal: it stays
// through a second crash and goes with the save.
TEST_F(RecoveryTest, WithTheJournalOffARestoredJournalStaysUntilTheSave) {
    const QString strNamed = SavedFile(QStringLiteral("a.cdg"));
    ASSERT_TRUE(Start({strNamed}));
    AddClasses(m_pApp->Documents().front(), 0, 3);
    ASSERT_TRUE(m_pApp->Journal().WriteAll());
    m_pApp.reset();

    // Stays at 0 for both starts below, so neither editor writes a journal of its own and what is
    // offered each time is the one from the first run.
    m_nIntervalMs = 0;
    ASSERT_TRUE(Start({}, CRecoveryDlg::CHOICE_RESTORE));
    ASSERT_EQ(m_offered.size(), 1u);
    m_pApp.reset(); // crashed again
    ASSERT_TRUE(Start({}, CRecoveryDlg::CHOICE_RESTORE));
    ASSERT_EQ(m_offered.size(), 1u);
    CTesseraDoc* pDoc = m_pApp->Document(QStringLiteral("a.cdg"));
    ASSERT_NE(pDoc, nullptr);
    // One icon from SavedFile and three from AddClasses.
    EXPECT_EQ(pDoc->GetIconList().GetCount(), 4);
    EXPECT_FALSE(JournalFiles().isEmpty());
    ASSERT_TRUE(pDoc->DoFileSave());
    EXPECT_EQ(JournalFiles(), QStringList());
}

TEST_F(RecoveryTest, DialogListsEachDocumentAndTheBrokenOnesApart) {
    CRecoveryEntry named;
    named.strPathName = QStringLiteral("/home/user/a.cdg");
    named.strTitle = QStringLiteral("a.cdg");
    named.time = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9));
    CRecoveryEntry untitled;
    untitled.strTitle = QStringLiteral("Tessera2");
    untitled.time = named.time;
    CRecoveryEntry broken;
    broken.strDataPath = QStringLiteral("/state/x_3.cdg");
    broken.strProblem = U("別のﾕｰｻﾞｰのﾌｧｲﾙです。");

    using Choice = CRecoveryDlg::Choice;
    const std::vector<std::pair<int, Choice>> clicks = {{0, CRecoveryDlg::CHOICE_RESTORE},
                                                        {1, CRecoveryDlg::CHOICE_DISCARD},
                                                        {2, CRecoveryDlg::CHOICE_LATER}};
    // Each button gets a dialog of its own, since a click settles the choice. The entries split
    // into two restorable ones in the main list and one with a problem in the other.
    for (const auto& [nButton, choice] : clicks) {
        CRecoveryDlg dlg({named, untitled, broken}, QStringLiteral("/state"));
        ASSERT_EQ(dlg.m_pList->topLevelItemCount(), 2);
        EXPECT_EQ(dlg.m_pList->topLevelItem(0)->text(0), QStringLiteral("a.cdg"));
        EXPECT_EQ(dlg.m_pList->topLevelItem(0)->text(1), QStringLiteral("/home/user/a.cdg"));
        EXPECT_EQ(dlg.m_pList->topLevelItem(0)->text(2), QStringLiteral("2024/05/06 07:08:09"));
        EXPECT_EQ(dlg.m_pList->topLevelItem(1)->text(1), U("(未保存の新規ﾌｧｲﾙ)"));
        ASSERT_NE(dlg.m_pBrokenList, nullptr);
        ASSERT_EQ(dlg.m_pBrokenList->topLevelItemCount(), 1);
        EXPECT_EQ(dlg.m_pBrokenList->topLevelItem(0)->text(1), broken.strProblem);
        EXPECT_EQ(dlg.m_pRestore->text(), U("復元(&R)"));
        EXPECT_EQ(dlg.m_pDiscard->text(), U("破棄(&D)"));
        EXPECT_EQ(dlg.m_pLater->text(), U("後で(&L)"));
        QPushButton* buttons[] = {dlg.m_pRestore, dlg.m_pDiscard, dlg.m_pLater};
        buttons[nButton]->click();
        EXPECT_EQ(dlg.GetChoice(), choice);
    }
    // Without a broken entry the second list is not created at all, so its pointer is null and not
    // an empty list.
    CRecoveryDlg dlg({named}, QStringLiteral("/state"));
    EXPECT_EQ(dlg.m_pBrokenList, nullptr);
    dlg.reject(); // Escape or the window's close button
    EXPECT_EQ(dlg.GetChoice(), CRecoveryDlg::CHOICE_LATER);
}

// Every entry has a check box, checked at first; what is unchecked is left out of the answer,
// and a choice with nothing to act on cannot be made.
TEST_F(RecoveryTest, DialogChecksEachEntryAndKeepsToTheScreen) {
    CRecoveryEntry named;
    named.strPathName = QStringLiteral("/home/user/a.cdg");
    named.strTitle = QStringLiteral("a.cdg");
    CRecoveryEntry staged = named;
    staged.bStagedSave = true;
    CRecoveryEntry broken;
    broken.strDataPath = QStringLiteral("/state/x_3.cdg");
    broken.strProblem = U("別のﾕｰｻﾞｰのﾌｧｲﾙです。");
    // An entry that cannot be discarded gets no check box and counts as unchecked in the answer.
    CRecoveryEntry folder = broken;
    folder.bCanDiscard = false;

    CRecoveryDlg dlg({named, broken, staged, folder}, QStringLiteral("/state"));
    ASSERT_EQ(dlg.m_pList->topLevelItemCount(), 2);
    ASSERT_EQ(dlg.m_pBrokenList->topLevelItemCount(), 2);
    EXPECT_EQ(dlg.m_pList->topLevelItem(1)->text(0), U("a.cdg (保存が完了していません)"));
    // The answer follows the order of the entries passed in, not the rows of the lists. The staged
    // entry is row 1 of the main list but index 2 here, because a broken one stands between it and
    // the first.
    EXPECT_EQ(dlg.GetAnswer().checked, (std::vector<bool>{true, true, true, false}));
    EXPECT_FALSE(dlg.m_pBrokenList->topLevelItem(1)->flags() & Qt::ItemIsUserCheckable);
    dlg.m_pList->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    dlg.m_pList->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    // Restore depends on the main list alone, while Discard also counts the broken entry that is
    // still checked. Once that is unchecked too, Discard has nothing to act on either.
    EXPECT_FALSE(dlg.m_pRestore->isEnabled());
    EXPECT_TRUE(dlg.m_pDiscard->isEnabled());
    dlg.m_pBrokenList->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(dlg.m_pDiscard->isEnabled());
    dlg.m_pList->topLevelItem(1)->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(dlg.m_pRestore->isEnabled());
    dlg.m_pRestore->click();
    const CRecoveryDlg::Answer answer = dlg.GetAnswer();
    EXPECT_EQ(answer.choice, CRecoveryDlg::CHOICE_RESTORE);
    EXPECT_EQ(answer.checked, (std::vector<bool>{false, false, true, false}));

    // A hundred broken ones: the list scrolls, the dialog stays on the screen, and with
    // nothing to restore only Discard and Later are offered.
    std::vector<CRecoveryEntry> many(100, broken);
    CRecoveryDlg big(many, QStringLiteral("/state"), nullptr, {});
    // The dialog has to be shown for its frame and the visibility of its buttons to mean anything;
    // processEvents then lets the pending layout happen.
    big.show();
    QApplication::processEvents();
    const QRect screen = big.screen()->availableGeometry();
    EXPECT_LE(big.frameGeometry().height(), screen.height());
    EXPECT_LE(big.sizeHint().height(), screen.height());
    EXPECT_EQ(big.m_pList, nullptr);
    EXPECT_FALSE(big.m_pRestore->isVisible());
    EXPECT_TRUE(big.m_pDiscard->isEnabled());
    big.reject();
}

// A journal is read only when restored; one that does not read then (bytes after its
// document) leaves the document opened from the command line as it was, is named in one
// message, and stays.
TEST_F(RecoveryTest, AJournalThatDoesNotReadWhenRestoredLeavesTheOpenDocumentAlone) {
    const QString strNamed = SavedFile(QStringLiteral("a.cdg"));
    LeaveTwoJournals(strNamed);
    for (const QString& strName : JournalFiles()) {
        if (strName.endsWith(QStringLiteral(".cdg"))) {
            QFile file(m_strFolder + "/" + strName);
            ASSERT_TRUE(file.open(QIODevice::Append));
            // The added bytes do not show when the journals are listed, so the entries count as
            // restorable. The failure comes only when the document is read.
            file.write(QByteArray(1000, '\0'));
        }
    }
    const QStringList left = JournalFiles();
    // Set up before Start, because the report is made while the leftovers are being restored.
    CReportCapture reports;
    ASSERT_TRUE(Start({strNamed}, CRecoveryDlg::CHOICE_RESTORE));
    ASSERT_EQ(m_offered.size(), 2u);
    EXPECT_TRUE(m_offered[0].IsRestorable());
    CTesseraDoc* pDoc = m_pApp->Document(QStringLiteral("a.cdg"));
    ASSERT_NE(pDoc, nullptr);
    EXPECT_FALSE(pDoc->IsModified());
    // The journal holds two icons and the saved file one, so a count of 1 shows that nothing of
    // the journal got into the open document.
    EXPECT_EQ(pDoc->GetIconList().GetCount(), 1);
    ASSERT_EQ(reports.m_reports.size(), 1);
    EXPECT_TRUE(reports.m_reports[0].contains(U("バイト目"))) << reports.m_reports[0].toStdString();
    m_pApp.reset();
    EXPECT_EQ(JournalFiles(), left);
}

// A document named with bytes that are no UTF-8 comes back under that very name, is offered
// with escapes, and Save then writes that file and no other.
TEST_F(RecoveryTest, ANameThatIsNoTextComesBackWithItsBytes) {
    const QByteArray folder = QFile::encodeName(m_files.path());
    // 0x90 cannot begin a UTF-8 character, so the name is not valid text. 0x7d is a plain closing
    // brace, which is why the escaped form expected below is \x90}.cdg with only the first byte
    // escaped.
    const QByteArray path = folder + "/\x90\x7d.cdg";
    // The file is saved under a plain name and then renamed with the system call, which takes the
    // bytes as they are.
    ASSERT_EQ(::rename(QFile::encodeName(SavedFile(QStringLiteral("a.cdg"))).constData(),
                       path.constData()),
              0);
    const QString strTitle = FileNameFromBytes("\x90\x7d.cdg");
    ASSERT_TRUE(Start({FileNameFromBytes(path)}));
    CTesseraDoc* pDoc = m_pApp->Document(strTitle);
    ASSERT_NE(pDoc, nullptr);
    pDoc->AddIcon("changed", 200, 200, ICON_CLASS, TRUE);
    ASSERT_TRUE(m_pApp->Journal().WriteAll());
    const QByteArray dump = DumpDocument(*pDoc);
    m_pApp.reset();

    ASSERT_TRUE(Start({}, CRecoveryDlg::CHOICE_RESTORE));
    ASSERT_EQ(m_offered.size(), 1u);
    EXPECT_EQ(CRecoveryDlg::NameOf(m_offered[0]), QStringLiteral("\\x90}.cdg"));
    EXPECT_EQ(CRecoveryDlg::PlaceOf(m_offered[0]), m_files.path() + QStringLiteral("/\\x90}.cdg"));
    CTesseraDoc* pRestored = m_pApp->Document(strTitle);
    ASSERT_NE(pRestored, nullptr);
    EXPECT_EQ(FileNameToBytes(pRestored->GetPathName()), path);
    ASSERT_TRUE(pRestored->DoFileSave());
    // The folder is listed as raw bytes. A single entry shows that the save did not create a
    // second file under an escaped or converted name.
    EXPECT_EQ(RawEntries(folder), QList<QByteArray>{"\x90\x7d.cdg"});
    CTesseraDoc saved;
    saved.m_bAutoDelete = FALSE;
    saved.LoadFile(FileNameFromBytes(path));
    EXPECT_EQ(DumpDocument(saved), dump);
}
