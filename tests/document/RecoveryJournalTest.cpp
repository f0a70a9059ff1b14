/*
 * Tests the journal that keeps a copy of modified documents apart from the user's file and offers
 * it at the next start. A typical test tracks a document, changes it, calls Write, drops the
 * journal object as an ended editor would, and lets another one collect what is left with
 * TakeLeftovers and give it back with ReleaseLeftovers. The folder, the settings path and the
 * collected messages are shared through the fixture. Other tests damage the files, fill the disk,
 * change permissions or kill a save midway, then compare what is offered with what stays on disk.
 */
#include "DocumentTestSupport.h"
#include "KillAtSyscall.h"
#include "SmallFileSystem.h"
#include "TestFiles.h"

#include "core/FileRead.h"
#include "document/CRecoveryJournal.h"
#include "document/DocumentDump.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Uses lstat, so a symbolic link gives its own mode and not that of its target. The mask drops the
// file type and keeps the permission bits; -1 for a failed call can never equal an expected mode.
int Mode(const QString& strPath) {
    struct stat st {};
    return ::lstat(QFile::encodeName(strPath).constData(), &st) == 0 ? (st.st_mode & 07777) : -1;
}

// Runs the event loop until fnDone holds or a generous time has passed.
bool WaitFor(const std::function<bool()>& fnDone) {
    QElapsedTimer timer;
    timer.start();
    while (!fnDone() && timer.elapsed() < 10000) {
        // The journal's timer can fire only while events are processed, so sleeping alone would
        // never make the condition true.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ::usleep(5000);
    }
    // Asked once more, so a condition that came true in the last pass still counts after the time
    // is up.
    return fnDone();
}

// A process id that no process has any more.
qint64 DeadPid() {
    QProcess process;
    process.start(QStringLiteral("true"), QStringList());
    process.waitForStarted();
    // Must be read while QProcess still regards the process as running; after it has finished,
    // processId() gives 0.
    const qint64 nPid = process.processId();
    // Waiting also reaps the child, so the id does not linger as a zombie that would still look
    // like an existing process.
    process.waitForFinished();
    return nPid;
}

class RecoveryJournalTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_strIni = m_dir.filePath(QStringLiteral("tessera.ini"));
        m_strFolder = m_dir.filePath(QStringLiteral("state/tessera/recovery"));
    }

    // A document with a path gets its title from that path, and the file need not exist. Without
    // one it is an untitled document whose title is set by hand. The new document is unmodified,
    // so a test has to add an icon before there is anything to journal.
    std::unique_ptr<CTestDoc> MakeDoc(const QString& strPath = QString()) {
        auto pDoc = std::make_unique<CTestDoc>(m_strIni);
        pDoc->OnNewDocument();
        if (!strPath.isEmpty()) {
            pDoc->SetPathName(strPath, FALSE);
        } else {
            pDoc->SetTitle(QStringLiteral("Tessera1"));
        }
        return pDoc;
    }

    std::unique_ptr<CRecoveryJournal> MakeJournal(const QString& strFolder = QString()) {
        // The interval of 60000 ms keeps the timer out of tests that call Write themselves; timer
        // tests set a shorter one afterwards. The report callback captures the fixture, so a
        // journal must not outlive it.
        auto pJournal = std::make_unique<CRecoveryJournal>(
            strFolder.isEmpty() ? m_strFolder : strFolder, 60000);
        pJournal->m_fnReport = [this](const QString& strMessage) { m_reports << strMessage; };
        return pJournal;
    }

    // Reads each journal back into a scratch document, as the editor does before offering it.
    std::vector<CRecoveryEntry> Leftovers(CRecoveryJournal& journal) {
        // One scratch document serves all journals checked in this call and is thrown away with
        // whatever was read into it.
        CTestDoc probe(m_strIni);
        return journal.TakeLeftovers(
            [&probe](const QByteArray& data) { return CRecoveryJournal::ReadInto(&probe, data); });
    }

    // A journal of one modified document whose editor has gone (as after SIGTERM): data path.
    QString LeaveJournal(const QString& strFolder, CString strName = "left") {
        auto pDoc = MakeDoc(m_dir.filePath(QStringLiteral("left.cdg")));
        auto pJournal = MakeJournal(strFolder);
        pJournal->Track(pDoc.get());
        pDoc->AddIcon(strName, 100, 100, ICON_CLASS, TRUE);
        EXPECT_TRUE(pJournal->Write(pDoc.get()));
        const QString strPath = pJournal->JournalPath(pDoc.get());
        // The journal object has to go before the document: closing a document that is still
        // tracked deletes its journal files, and nothing would be left over. The path is fetched
        // beforehand for the same reason.
        pJournal.reset();
        return strPath;
    }

    QTemporaryDir m_dir;
    QString m_strIni;
    QString m_strFolder;
    QStringList m_reports;
};

} // namespace

TEST_F(RecoveryJournalTest, WritesAPrivateCopyAndLeavesTheUsersFileAlone) {
    const QString strMine = m_dir.filePath(QStringLiteral("mine.cdg"));
    // These bytes are no valid document on purpose: the journal has no need to read the user's
    // file, and any write to it would show up in the last comparison.
    WriteAll(strMine, "the user's own bytes");
    auto pDoc = MakeDoc(strMine);
    auto pJournal = MakeJournal();
    pJournal->Track(pDoc.get());
    pDoc->AddIcon("class", 100, 100, ICON_CLASS, TRUE);
    ASSERT_TRUE(pJournal->Write(pDoc.get()));

    const QString strData = pJournal->JournalPath(pDoc.get());
    ASSERT_FALSE(strData.isEmpty());
    EXPECT_EQ(QFileInfo(strData).absolutePath(), m_strFolder);
    // The folder did not exist before Write, so this mode is the one the journal gave it when
    // creating it.
    EXPECT_EQ(Mode(m_strFolder), 0700);
    EXPECT_EQ(Mode(strData), 0600);
    EXPECT_EQ(Mode(m_strFolder + "/" + pJournal->GetEditorId() + ".lock"), 0600);
    EXPECT_EQ(ReadAll(strData), CRecoveryJournal::Serialize(pDoc.get()));
    EXPECT_EQ(ReadAll(strMine), "the user's own bytes");

    QString strRecord = strData;
    // Data and record share a base name and differ only in the extension, so one path leads to the
    // other.
    strRecord.replace(QStringLiteral(".cdg"), QStringLiteral(".json"));
    EXPECT_EQ(Mode(strRecord), 0600);
    const QJsonObject record = QJsonDocument::fromJson(ReadAll(strRecord)).object();
    EXPECT_EQ(record.value("path").toString(), QFileInfo(strMine).absoluteFilePath());
    EXPECT_EQ(record.value("title").toString(), QStringLiteral("mine.cdg"));
    EXPECT_EQ(record.value("editor").toString(), pJournal->GetEditorId());
    EXPECT_TRUE(m_reports.isEmpty());
}

TEST_F(RecoveryJournalTest, GoesWhenSavedOrClosedAndIsNeverWrittenUnmodified) {
    auto pJournal = MakeJournal();
    auto pDoc = MakeDoc(m_dir.filePath(QStringLiteral("a.cdg")));
    pJournal->Track(pDoc.get());
    // Writing an unmodified document succeeds without making a file, so true does not mean that a
    // journal exists; the empty JournalPath tells the difference.
    ASSERT_TRUE(pJournal->Write(pDoc.get()));
    EXPECT_TRUE(pJournal->JournalPath(pDoc.get()).isEmpty()); // nothing to keep yet

    pDoc->AddIcon("class", 100, 100, ICON_CLASS, TRUE);
    ASSERT_TRUE(pJournal->Write(pDoc.get()));
    const QString strData = pJournal->JournalPath(pDoc.get());
    ASSERT_TRUE(QFile::exists(strData));
    ASSERT_TRUE(pDoc->OnSaveDocument(pDoc->GetPathName()));
    EXPECT_FALSE(QFile::exists(strData));
    // The record must go together with the data, so both extensions are looked for.
    EXPECT_EQ(QDir(m_strFolder).entryList({"*.cdg", "*.json"}, QDir::Files), QStringList());

    // Closed without saving: the user chose to drop the changes.
    pDoc->AddIcon("again", 200, 100, ICON_CLASS, TRUE);
    ASSERT_TRUE(pJournal->Write(pDoc.get()));
    ASSERT_TRUE(QFile::exists(pJournal->JournalPath(pDoc.get())));
    // The journal object is still alive and tracking here, so destroying the document counts as
    // closing it. In LeaveJournal the order is the reverse and the files stay.
    pDoc.reset();
    EXPECT_EQ(QDir(m_strFolder).entryList({"*.cdg", "*.json"}, QDir::Files), QStringList());
}

TEST_F(RecoveryJournalTest, NoneIsWrittenWhenTurnedOff) {
    auto pJournal = MakeJournal();
    // An interval of 0 turns journaling off altogether: WriteAll still reports success, and not
    // even the folder is made.
    pJournal->SetIntervalMs(0);
    auto pDoc = MakeDoc();
    pJournal->Track(pDoc.get());
    pDoc->AddIcon("class", 100, 100, ICON_CLASS, TRUE);
    EXPECT_TRUE(pJournal->WriteAll());
    pJournal.reset(); // not even on the way out
    EXPECT_FALSE(QFileInfo::exists(m_strFolder));
}

TEST_F(RecoveryJournalTest, TimerWritesAfterTheIntervalAndAgainAfterLaterChanges) {
    auto pJournal = MakeJournal();
    pJournal->SetIntervalMs(40);
    auto pDoc = MakeDoc();
    pJournal->Track(pDoc.get());
    pDoc->AddIcon("first", 100, 100, ICON_CLASS, TRUE);
    EXPECT_TRUE(pJournal->JournalPath(pDoc.get()).isEmpty()); // not at once: after the interval
    // JournalPath turns from empty to a name with the first write, which makes it usable as the
    // signal that the timer has fired.
    ASSERT_TRUE(WaitFor([&] { return !pJournal->JournalPath(pDoc.get()).isEmpty(); }));
    const QString strData = pJournal->JournalPath(pDoc.get());
    EXPECT_EQ(ReadAll(strData), CRecoveryJournal::Serialize(pDoc.get()));

    pDoc->AddIcon("second", 300, 100, ICON_CLASS, TRUE);
    ASSERT_TRUE(
        WaitFor([&] { return ReadAll(strData) == CRecoveryJournal::Serialize(pDoc.get()); }));
    // Undo changes the contents without touching the modified flag.
    pDoc->Undo();
    // The file must shrink back to one icon, so a journal that looked only at the modified flag
    // would run into the time limit here.
    ASSERT_TRUE(
        WaitFor([&] { return ReadAll(strData) == CRecoveryJournal::Serialize(pDoc.get()); }));
}

TEST_F(RecoveryJournalTest, OnlyJournalsOfEditorsThatNoLongerRunAreOffered) {
    // A running editor's journal stays its own.
    auto pRunning = MakeJournal();
    auto pDoc = MakeDoc();
    pRunning->Track(pDoc.get());
    pDoc->AddIcon("running", 100, 100, ICON_CLASS, TRUE);
    ASSERT_TRUE(pRunning->Write(pDoc.get()));
    auto pNext = MakeJournal();
    EXPECT_TRUE(Leftovers(*pNext).empty());
    // TakeLeftovers holds what it found until this call; releasing after each look keeps one
    // journal object from hiding entries from the next.
    pNext->ReleaseLeftovers();

    // Left without a lock (ended by a signal), or with the lock of a killed process.
    const QString strLock = m_strFolder + "/" + pRunning->GetEditorId() + ".lock";
    const QByteArray lock = ReadAll(strLock);
    ASSERT_FALSE(lock.isEmpty());
    QByteArray deadLock = lock;
    // Only the first line, the process id, is exchanged: in a lock starting with 4242 and a
    // newline, indexOf gives 4 and those four characters are replaced. The rest stays as a real
    // editor wrote it.
    deadLock.replace(0, lock.indexOf('\n'), QByteArray::number(DeadPid()));
    // Dropping the journal object removes its lock but leaves the data and record, because the
    // document is still open and modified.
    pRunning.reset();
    ASSERT_FALSE(QFile::exists(strLock));
    // The empty entry stands for no lock file at all. It comes first, while the folder still has
    // none; the second pass then writes the lock with the dead process id.
    for (const QByteArray& leftLock : {QByteArray(), deadLock}) {
        if (!leftLock.isEmpty()) {
            WriteAll(strLock, leftLock);
        }
        auto pFirst = MakeJournal();
        const std::vector<CRecoveryEntry> entries = Leftovers(*pFirst);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_TRUE(entries[0].IsRestorable()) << entries[0].strProblem.toStdString();
        EXPECT_EQ(entries[0].strTitle, QStringLiteral("Tessera1"));
        EXPECT_TRUE(entries[0].strPathName.isEmpty());

        // Two editors starting at once never both offer it.
        auto pSecond = MakeJournal();
        // The same journal object is asked twice: it gets nothing while pFirst holds the entry and
        // gets it once pFirst has let go, so a refusal is not remembered.
        EXPECT_TRUE(Leftovers(*pSecond).empty());
        pFirst->ReleaseLeftovers();
        EXPECT_EQ(Leftovers(*pSecond).size(), 1u);
        pSecond->ReleaseLeftovers();
    }
}

TEST_F(RecoveryJournalTest, RestoredDataEqualsTheLastJournalWrite) {
    const QString strData = LeaveJournal(m_strFolder);
    auto pJournal = MakeJournal();
    const std::vector<CRecoveryEntry> entries = Leftovers(*pJournal);
    ASSERT_EQ(entries.size(), 1u);
    CTestDoc restored(m_strIni);
    QByteArray data;
    // ReadData and ReadInto return a text that says what went wrong, so an empty string is
    // success.
    ASSERT_EQ(CRecoveryJournal::ReadData(entries[0], data), QString());
    ASSERT_EQ(CRecoveryJournal::ReadInto(&restored, data), QString());
    CTestDoc expected(m_strIni);
    // The expected side is read from the file by the same route, so the dumps compare two loaded
    // documents and not a loaded one with one built in memory.
    ASSERT_EQ(CRecoveryJournal::ReadInto(&expected, ReadAll(strData)), QString());
    EXPECT_EQ(DumpDocument(restored), DumpDocument(expected));
    EXPECT_EQ(entries[0].strPathName, QFileInfo(m_dir.filePath("left.cdg")).absoluteFilePath());
    // The entry's time is the data file's modification time; comparing whole seconds ignores a
    // finer part that may be lost on the way.
    EXPECT_EQ(entries[0].time.toSecsSinceEpoch(),
              QFileInfo(strData).lastModified().toSecsSinceEpoch());
    ASSERT_EQ(restored.GetIconList().GetCount(), 1);
}

TEST_F(RecoveryJournalTest, BadJournalsAreReportedNeverLoadedAndKept) {
    // One way to damage a journal. fnSpoil gets the data and record paths and returns false when
    // the damage cannot be done here, which skips the case instead of failing it.
    struct Case {
        const char* pszName;
        std::function<bool(const QString& strData, const QString& strRecord)> fnSpoil;
    };
    const std::vector<Case> cases = {
        {"shorter than any document",
         [](const QString& d, const QString&) {
             return ::truncate(QFile::encodeName(d), 10) == 0;
         }},
        {"larger than any document",
         [](const QString& d, const QString&) {
             // Growing a file with truncate makes a hole and writes no data, so the case is cheap
             // although the size is one byte over the limit.
             return ::truncate(QFile::encodeName(d), READ_MAX_DOCUMENT_SIZE + 1) == 0;
         }},
        {"readable by others",
         [](const QString& d, const QString&) { return ::chmod(QFile::encodeName(d), 0644) == 0; }},
        {"record readable by others",
         [](const QString&, const QString& r) { return ::chmod(QFile::encodeName(r), 0644) == 0; }},
        {"another user's",
         [](const QString& d, const QString&) {
             // Giving a file away needs root. For other users the first test is false, chown is
             // not called and the case is skipped.
             return ::geteuid() == 0 && ::chown(QFile::encodeName(d), 65534, 65534) == 0;
         }},
        {"a pipe",
         [](const QString& d, const QString&) {
             // Opening a pipe for reading normally blocks until a writer comes, so a journal
             // reader that did not look at the file type first could hang here.
             return QFile::remove(d) && ::mkfifo(QFile::encodeName(d), 0600) == 0;
         }},
        {"a link",
         [this](const QString& d, const QString&) {
             const QString strOther = m_dir.filePath("other.cdg");
             // The link leads to a good document with the right owner and mode, so it is refused
             // for being a link and not for its contents.
             return QFile::rename(d, strOther) && QFile::link(strOther, d);
         }},
        {"garbled record",
         [](const QString&, const QString& r) {
             QFile file(r);
             return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                    file.write("{\"path\":") > 0;
         }},
    };
    int nCase = 0;
    for (const Case& c : cases) {
        // A folder for each case keeps the kept bad journals of earlier cases from being counted
        // again.
        const QString strFolder = m_dir.filePath(QStringLiteral("case%1").arg(++nCase));
        const QString strData = LeaveJournal(strFolder);
        QString strRecord = strData;
        strRecord.replace(QStringLiteral(".cdg"), QStringLiteral(".json"));
        if (!c.fnSpoil(strData, strRecord)) {
            std::printf("skipped: %s\n", c.pszName);
            continue;
        }
        // QDir::System is needed to list pipes. The list is taken before the new journal object
        // exists, so equal lists after the release show that the journal was kept and that no lock
        // or other new file was left.
        const QStringList before =
            QDir(strFolder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        auto pJournal = MakeJournal(strFolder);
        const std::vector<CRecoveryEntry> entries = Leftovers(*pJournal);
        ASSERT_EQ(entries.size(), 1u) << c.pszName;
        EXPECT_FALSE(entries[0].IsRestorable()) << c.pszName;
        EXPECT_FALSE(entries[0].strProblem.isEmpty()) << c.pszName;
        pJournal->ReleaseLeftovers();
        EXPECT_EQ(QDir(strFolder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                  before)
            << c.pszName;
    }
}

TEST_F(RecoveryJournalTest, AFolderOfAnotherUserIsNeitherReadNorWritten) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to give the folder away";
    }
    LeaveJournal(m_strFolder);
    // The files inside keep their owner, so the folder alone is the reason for the refusal.
    ASSERT_EQ(::chown(QFile::encodeName(m_strFolder), 65534, 65534), 0);
    auto pJournal = MakeJournal();
    const std::vector<CRecoveryEntry> entries = Leftovers(*pJournal);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_FALSE(entries[0].IsRestorable());
    auto pDoc = MakeDoc();
    pJournal->Track(pDoc.get());
    pDoc->AddIcon("class", 100, 100, ICON_CLASS, TRUE);
    // Write has to fail and say so once: the folder exists and root could write to it, so only a
    // check of the owner prevents it.
    EXPECT_FALSE(pJournal->Write(pDoc.get()));
    EXPECT_EQ(m_reports.size(), 1);
}

TEST_F(RecoveryJournalTest, FullDiskReportsOnceKeepsTheLastJournalAndTriesAgain) {
    // Declared before the journal and the document, so it is destroyed after them and they never
    // lose the file system under their feet.
    CSmallFileSystem fs(m_dir.filePath(QStringLiteral("small")));
    if (!fs.IsMounted()) {
        GTEST_SKIP() << "mounting a small tmpfs is not allowed here";
    }
    auto pJournal = MakeJournal(fs.FilePath(QStringLiteral("tessera/recovery")));
    auto pDoc = MakeDoc();
    pJournal->Track(pDoc.get());
    pDoc->AddIcon("first", 100, 100, ICON_CLASS, TRUE);
    ASSERT_TRUE(pJournal->Write(pDoc.get()));
    const QString strData = pJournal->JournalPath(pDoc.get());
    const QByteArray first = ReadAll(strData);

    fs.Fill();
    pDoc->AddIcon("second", 300, 100, ICON_CLASS, TRUE);
    EXPECT_FALSE(pJournal->Write(pDoc.get()));
    pDoc->AddIcon("third", 500, 100, ICON_CLASS, TRUE); // editing goes on
    EXPECT_FALSE(pJournal->Write(pDoc.get()));
    // Two writes failed but only the first was reported, so a full disk does not bring a message
    // at every interval.
    ASSERT_EQ(m_reports.size(), 1);
    EXPECT_TRUE(m_reports[0].contains(QString::fromUtf8("ディスクの空き領域が不足しています")))
        << m_reports[0].toStdString();
    // The failed writes left the earlier journal byte for byte, so there is still a whole older
    // state to offer.
    EXPECT_EQ(ReadAll(strData), first);
    EXPECT_EQ(pDoc->GetIconList().GetCount(), 3);

    fs.Free();
    // A successful write ends the run of failures and arms the report again, which the next
    // failure below relies on.
    ASSERT_TRUE(pJournal->WriteAll());
    EXPECT_EQ(ReadAll(strData), CRecoveryJournal::Serialize(pDoc.get()));
    // A new run of failures is told again.
    fs.Fill();
    pDoc->AddIcon("fourth", 700, 100, ICON_CLASS, TRUE);
    EXPECT_FALSE(pJournal->Write(pDoc.get()));
    EXPECT_EQ(m_reports.size(), 2);
    fs.Free();
}

// Gets a folder that cannot be written in one of two ways. With a mounted tmpfs it is remounted
// read-only, which binds root too; without one, and only for an ordinary user, mode 0500 is used,
// because root is not held back by permission bits.
TEST_F(RecoveryJournalTest, ReadOnlyFolderReportsOnceAndEditingGoesOn) {
    const QString strMount = m_dir.filePath(QStringLiteral("ro"));
    CSmallFileSystem fs(strMount);
    bool bReadOnly = false;
    if (fs.IsMounted()) {
        // The folder has to be made before the remount, since afterwards nothing can be created
        // there.
        QDir().mkpath(fs.FilePath(QStringLiteral("tessera/recovery")));
        bReadOnly = ::mount("tmpfs", QFile::encodeName(strMount).constData(), "tmpfs",
                            MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    } else if (::geteuid() != 0) {
        QDir().mkpath(fs.FilePath(QStringLiteral("tessera/recovery")));
        bReadOnly = ::chmod(QFile::encodeName(fs.FilePath("tessera/recovery")), 0500) == 0;
    }
    if (!bReadOnly) {
        GTEST_SKIP() << "no read-only folder to be had here";
    }
    auto pJournal = MakeJournal(fs.FilePath(QStringLiteral("tessera/recovery")));
    auto pDoc = MakeDoc();
    pJournal->Track(pDoc.get());
    pDoc->AddIcon("first", 100, 100, ICON_CLASS, TRUE);
    EXPECT_FALSE(pJournal->Write(pDoc.get()));
    pDoc->AddIcon("second", 300, 100, ICON_CLASS, TRUE);
    // Write and WriteAll count as the same run of failures, so the second one adds no message.
    EXPECT_FALSE(pJournal->WriteAll());
    EXPECT_EQ(m_reports.size(), 1);
    EXPECT_TRUE(pDoc->IsModified());
    EXPECT_EQ(pDoc->GetIconList().GetCount(), 2);
}

TEST_F(RecoveryJournalTest, FolderFollowsXdgStateHome) {
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    // qgetenv gives an empty array both for an unset variable and for one set to nothing, so this
    // flag is needed to restore the right state. The environment belongs to the whole process and
    // would otherwise leak into later tests.
    const bool bHadState = qEnvironmentVariableIsSet("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", "/some/state");
    EXPECT_EQ(CRecoveryJournal::DefaultFolder(), QStringLiteral("/some/state/tessera/recovery"));
    // An empty or relative value counts as unset, and the folder falls back to .local/state under
    // the home directory.
    for (const char* pszIgnored : {"", "relative/state"}) {
        qputenv("XDG_STATE_HOME", pszIgnored);
        EXPECT_EQ(CRecoveryJournal::DefaultFolder(),
                  QDir::homePath() + QStringLiteral("/.local/state/tessera/recovery"));
    }
    if (bHadState) {
        qputenv("XDG_STATE_HOME", oldState);
    } else {
        qunsetenv("XDG_STATE_HOME");
    }
}

TEST_F(RecoveryJournalTest, RecoverySecondsComeFromTheConfigSection) {
    EXPECT_EQ(CRecoveryJournal::ReadIntervalSeconds(m_strIni), 30); // no settings file
    // Spaces around a number are ignored. A negative number, a word or an empty value gives the
    // default of 30, while 0 is kept because it means off. A number too large for an int is still
    // read as a number and cut to 86400, one day.
    const std::vector<std::pair<const char*, int>> cases = {
        {"0", 0},     {"5", 5}, {" 12 ", 12},           {"-1", 30},
        {"soon", 30}, {"", 30}, {"99999999999", 86400},
    };
    for (const auto& [pszValue, nSeconds] : cases) {
        WriteAll(m_strIni, QByteArray("[config]\r\nrecoverySeconds=") + pszValue + "\r\n");
        EXPECT_EQ(CRecoveryJournal::ReadIntervalSeconds(m_strIni), nSeconds) << pszValue;
    }
}

namespace {

// Swaps the data extension for another ending: x.cdg with .json becomes x.json. Every .cdg in the
// path is replaced, and a path without one comes back unchanged.
QString Sibling(const QString& strPath, const QString& strSuffix) {
    QString str = strPath;
    str.replace(QStringLiteral(".cdg"), strSuffix);
    return str;
}

} // namespace

// What a kill leaves between two steps of a journal write or removal: a record alone offers
// nothing and goes, data alone is offered untitled, and a temporary file that a kill left
// before its rename is taken when it reads back whole (it is the newer state) and removed
// otherwise.
TEST_F(RecoveryJournalTest, WhatAKillLeftBetweenTwoStepsIsFinishedOrDropped) {
    CTestDoc newer(m_strIni);
    newer.OnNewDocument();
    newer.AddIcon("one", 100, 100, ICON_CLASS, TRUE);
    newer.AddIcon("two", 300, 100, ICON_CLASS, TRUE);
    // The document has two icons while LeaveJournal writes one, so the bytes offered show which of
    // the two states was chosen.
    const QByteArray newerBytes = CRecoveryJournal::Serialize(&newer);
    // fnLeave turns a complete journal into what a kill would leave, and nEntries is how many
    // entries the next start should offer.
    struct Case {
        const char* pszName;
        std::function<void(const QString& strData)> fnLeave;
        int nEntries;
        QByteArray expected; // the data offered; empty for the journal as written
    };
    const std::vector<Case> cases = {
        {"record alone", [](const QString& d) { QFile::remove(d); }, 0, {}},
        {"data alone", [](const QString& d) { QFile::remove(Sibling(d, ".json")); }, 1, {}},
        {"whole temporary",
         [&](const QString& d) {
             WriteAll(d + ".Ab12Cd", newerBytes);
             // A journal that others can read is refused, so the temporary file needs mode 0600 to
             // be judged by its contents alone.
             QFile::setPermissions(d + ".Ab12Cd", QFile::ReadOwner | QFile::WriteOwner);
         },
         1, newerBytes},
        {"whole temporary, data gone",
         [&](const QString& d) { QFile::rename(d, d + ".Ab12Cd"); },
         1,
         {}},
        {"broken temporary",
         [&](const QString& d) {
             // Thirty bytes are too few to read back, so the journal that was written before must
             // be offered instead.
             WriteAll(d + ".Ab12Cd", newerBytes.left(30));
             QFile::setPermissions(d + ".Ab12Cd", QFile::ReadOwner | QFile::WriteOwner);
         },
         1,
         {}},
        {"record temporary, record gone",
         [](const QString& d) { QFile::rename(Sibling(d, ".json"), Sibling(d, ".json.x1Y2z3")); },
         1,
         {}},
    };
    int nCase = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        const QString strFolder = m_dir.filePath(QStringLiteral("kill%1").arg(++nCase));
        const QString strData = LeaveJournal(strFolder);
        const QByteArray written = ReadAll(strData);
        c.fnLeave(strData);
        auto pJournal = MakeJournal(strFolder);
        const std::vector<CRecoveryEntry> entries = Leftovers(*pJournal);
        ASSERT_EQ(static_cast<int>(entries.size()), c.nEntries);
        if (c.nEntries == 0) {
            pJournal->ReleaseLeftovers();
            // The lone record must be gone, and so must the lock of the journal object that looked
            // at it.
            EXPECT_EQ(QDir(strFolder).entryList(QDir::Files | QDir::Hidden | QDir::System),
                      QStringList());
            continue;
        }
        // Listed while the entries are still held, so the temporary files must already be renamed
        // or removed when TakeLeftovers returns.
        const QStringList left =
            QDir(strFolder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        ASSERT_TRUE(entries[0].IsRestorable()) << entries[0].strProblem.toStdString();
        QByteArray data;
        ASSERT_EQ(CRecoveryJournal::ReadData(entries[0], data), QString());
        EXPECT_TRUE(data == (c.expected.isEmpty() ? written : c.expected));
        for (const QString& strName : left) {
            // Matches a dot and exactly six letters or digits at the end, as in .Ab12Cd; .cdg and
            // .json are too short to match.
            EXPECT_FALSE(strName.contains(QRegularExpression("\\.[A-Za-z0-9]{6}$")))
                << strName.toStdString();
        }
        // One side is a std::string so that the characters are compared and not the two pointers.
        if (c.pszName == std::string("data alone")) {
            EXPECT_TRUE(entries[0].strPathName.isEmpty());
        }
        pJournal->ReleaseLeftovers();
    }
}

// Journals are checked without being read at start-up; one with bytes after its document is
// refused when restored, naming where the document ended.
TEST_F(RecoveryJournalTest, JournalsAreReadOnlyWhenRestoredAndMustEndWithTheirDocument) {
    const QString strData = LeaveJournal(m_strFolder);
    // Taken before the file grows: this is where the document ends and the position the refusal
    // must name.
    const qint64 nSize = QFileInfo(strData).size();
    ASSERT_EQ(::truncate(QFile::encodeName(strData), 32 << 20), 0); // zeros, as after a crash
    auto pJournal = MakeJournal();
    int nChecked = 0;
    // This check would accept anything and only counts its calls; the count of 0 shows that a
    // finished journal is listed without going through it.
    const std::vector<CRecoveryEntry> entries = pJournal->TakeLeftovers([&](const QByteArray&) {
        ++nChecked;
        return QString();
    });
    EXPECT_EQ(nChecked, 0);
    ASSERT_EQ(entries.size(), 1u);
    // The entry still counts as restorable, because the extra bytes come to light only when
    // ReadInto reads the document.
    ASSERT_TRUE(entries[0].IsRestorable());
    QByteArray data;
    ASSERT_EQ(CRecoveryJournal::ReadData(entries[0], data), QString());
    CTestDoc doc(m_strIni);
    const QString strWhy = CRecoveryJournal::ReadInto(&doc, data);
    EXPECT_TRUE(strWhy.contains(QString::fromUtf8("%1 バイト目").arg(nSize)))
        << strWhy.toStdString();
    // The refused data leaves no icon behind in the document, although a valid one came before the
    // zeros.
    EXPECT_EQ(doc.GetIconList().GetCount(), 0);
}

// Whatever the lock of a dead editor is, its journals are listed: offered when the lock can be
// held (even on a full disk, where no file can be made), else kept and named with the reason.
TEST_F(RecoveryJournalTest, LocksThatAreStrangeOrCannotBeMadeStillShowTheJournals) {
    CSmallFileSystem fs(m_dir.filePath(QStringLiteral("small")));
    // Without the small file system only this first part is left out; the cases further down still
    // run.
    if (fs.IsMounted()) {
        const QString strFolder = fs.FilePath(QStringLiteral("recovery"));
        LeaveJournal(strFolder);
        // The lock of an editor that was killed, on a disk with no room left.
        auto pRunning = MakeJournal(strFolder);
        auto pDoc = MakeDoc();
        pRunning->Track(pDoc.get());
        pDoc->AddIcon("killed", 100, 100, ICON_CLASS, TRUE);
        ASSERT_TRUE(pRunning->Write(pDoc.get()));
        const QString strLock = strFolder + "/" + pRunning->GetEditorId() + ".lock";
        // The bytes are saved first because the lock file goes away with the journal object;
        // writing them back leaves the folder as if that object had never cleaned up.
        const QByteArray lock = ReadAll(strLock);
        pRunning.reset();
        WriteAll(strLock, lock);
        fs.Fill();
        auto pJournal = MakeJournal(strFolder);
        const std::vector<CRecoveryEntry> entries = Leftovers(*pJournal);
        // One entry comes from LeaveJournal, which has no lock, and one from the document added
        // here, which has one.
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_TRUE(entries[0].IsRestorable()) << entries[0].strProblem.toStdString();
        EXPECT_TRUE(entries[1].IsRestorable()) << entries[1].strProblem.toStdString();
        // Held all the same: a second editor does not offer them meanwhile.
        auto pSecond = MakeJournal(strFolder);
        EXPECT_EQ(Leftovers(*pSecond).size(), 0u);
        pJournal->ReleaseLeftovers();
        fs.Free();
    }

    // fnMake puts something other than a regular file under the lock's name, and pszReason is the
    // part of the message that must tell the user what it was.
    struct Case {
        const char* pszName;
        std::function<bool(const QString& strLock)> fnMake;
        const char* pszReason;
    };
    const std::vector<Case> cases = {
        {"a link", [](const QString& l) { return QFile::link("/tmp", l); }, "ｼﾝﾎﾞﾘｯｸ ﾘﾝｸ"},
        {"a folder", [](const QString& l) { return QDir().mkdir(l); }, "ﾌｫﾙﾀﾞです"},
        {"a pipe", [](const QString& l) { return ::mkfifo(QFile::encodeName(l), 0600) == 0; },
         "通常のﾌｧｲﾙではありません"},
    };
    int nCase = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        const QString strFolder = m_dir.filePath(QStringLiteral("lock%1").arg(++nCase));
        const QString strData = LeaveJournal(strFolder);
        // The file name starts with the editor id up to the first underscore, so abc_1.cdg belongs
        // to abc.lock. The journal object that knew the id is already gone.
        const QString strLock =
            strFolder + "/" + QFileInfo(strData).fileName().section('_', 0, 0) + ".lock";
        ASSERT_TRUE(c.fnMake(strLock));
        const QStringList before =
            QDir(strFolder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        auto pJournal = MakeJournal(strFolder);
        const std::vector<CRecoveryEntry> entries = Leftovers(*pJournal);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_FALSE(entries[0].IsRestorable());
        // It cannot be restored without the lock, but the user may still choose to discard it.
        EXPECT_TRUE(entries[0].bCanDiscard);
        EXPECT_TRUE(entries[0].strProblem.contains(QString::fromUtf8(c.pszReason)))
            << entries[0].strProblem.toStdString();
        pJournal->ReleaseLeftovers();
        EXPECT_EQ(QDir(strFolder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                  before);
    }
}

// Others could have put anything into a folder they could write: nothing found there is
// trusted, it is said once for the folder, and the folder is made private again.
TEST_F(RecoveryJournalTest, AFolderOpenToOthersIsNamedOnceAndMadePrivate) {
    const QString strData = LeaveJournal(m_strFolder);
    ASSERT_EQ(::chmod(QFile::encodeName(m_strFolder), 0777), 0);
    auto pJournal = MakeJournal();
    const std::vector<CRecoveryEntry> entries = Leftovers(*pJournal);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_FALSE(entries[0].IsRestorable());
    EXPECT_FALSE(entries[0].bCanDiscard);
    // The entry stands for the folder and not for a single journal, so its path is the folder and
    // it cannot be discarded.
    EXPECT_EQ(entries[0].strDataPath, m_strFolder);
    EXPECT_EQ(Mode(m_strFolder), 0700);
    // Making the folder private deletes nothing: the journal is still there, only not offered.
    EXPECT_TRUE(QFile::exists(strData));
}

// A save over a document with a second hard link, killed before each call that changes a
// file: both names read as the old or the new document, and whenever the file does not
// hold the new one whole, the next start offers the new contents; once the save got through,
// nothing is offered and nothing is left beside the file.
TEST_F(RecoveryJournalTest, AKilledSaveOfAHardLinkedDocumentLosesNeitherVersion) {
    const QString strPath = m_dir.filePath(QStringLiteral("linked.cdg"));
    const QString strOther = m_dir.filePath(QStringLiteral("other.cdg"));
    // Larger than the pieces the file is rewritten in, so that a kill can fall between two.
    const std::string big(3 << 20, 'x');
    // The old version has one icon and the new one two, so their bytes differ and every result can
    // be matched to one of them.
    auto makeDoc = [&](bool bNew) {
        auto pDoc = MakeDoc(strPath);
        pDoc->AddIcon(big.c_str(), 100, 100, ICON_CLASS, TRUE);
        if (bNew) {
            pDoc->AddIcon("new", 300, 100, ICON_CLASS, TRUE);
        }
        return pDoc;
    };
    const QByteArray oldBytes = CRecoveryJournal::Serialize(makeDoc(false).get());
    const QByteArray newBytes = CRecoveryJournal::Serialize(makeDoc(true).get());
    int nKillAt = 1;
    for (;; ++nKillAt) {
        SCOPED_TRACE(nKillAt);
        // Each round starts from the same state. The second name must be removed first, since link
        // fails if it already exists.
        QDir(m_strFolder).removeRecursively();
        QFile::remove(strOther);
        WriteAll(strPath, oldBytes);
        ASSERT_EQ(::link(QFile::encodeName(strPath), QFile::encodeName(strOther)), 0);
        // The document and journal are made inside the lambda, so they end with the killed run and
        // only the files on disk remain to be examined.
        const EKillResult result = RunKilledAt(nKillAt, [&] {
            auto pDoc = makeDoc(true);
            CRecoveryJournal journal(m_strFolder, 60000);
            journal.Track(pDoc.get());
            return pDoc->OnSaveDocument(strPath) == TRUE;
        });
        if (result == EKillResult::unsupported) {
            GTEST_SKIP() << "tracing a child process is not allowed here";
        }
        ASSERT_NE(result, EKillResult::failed);
        const QByteArray onDisk = ReadAll(strPath);
        // Holds even for a half-written file, because both names must still lead to the same file.
        // Replacing it by a rename would leave the old contents under the second name.
        EXPECT_TRUE(onDisk == ReadAll(strOther));

        auto pNext = MakeJournal();
        const std::vector<CRecoveryEntry> entries = Leftovers(*pNext);
        ASSERT_LE(entries.size(), 1u);
        if (entries.empty()) {
            // With nothing offered, the file itself has to be whole, whichever version it holds.
            EXPECT_TRUE(onDisk == oldBytes || onDisk == newBytes) << onDisk.size();
        } else {
            EXPECT_TRUE(entries[0].bStagedSave);
            EXPECT_EQ(entries[0].strPathName, strPath);
            QByteArray data;
            ASSERT_EQ(CRecoveryJournal::ReadData(entries[0], data), QString());
            // The offer is always the complete new version, even when the file on disk is a
            // mixture of both.
            EXPECT_TRUE(data == newBytes);
            CRecoveryJournal::Remove(entries[0]); // as Discard or a later save would
        }
        pNext->ReleaseLeftovers();
        EXPECT_EQ(QDir(m_dir.path()).entryList({"linked.cdg*", "other.cdg*"}, QDir::Files),
                  (QStringList{"linked.cdg", "other.cdg"}));
        EXPECT_EQ(QDir(m_strFolder).entryList({"*save*"}, QDir::Files), QStringList());
        // The save ran to its end before reaching call nKillAt, so every earlier stopping point
        // has been tried.
        if (result == EKillResult::finished) {
            EXPECT_TRUE(onDisk == newBytes);
            EXPECT_TRUE(entries.empty());
            break;
        }
    }
    // Guards against an empty success: ending at 11 means ten killed runs came before, while a
    // save that finished at once would have tested nothing.
    EXPECT_GT(nKillAt, 10);
}
