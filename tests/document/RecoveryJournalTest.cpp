#include "DocumentTestSupport.h"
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
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int Mode(const QString& strPath) {
    struct stat st {};
    return ::lstat(QFile::encodeName(strPath).constData(), &st) == 0 ? (st.st_mode & 07777) : -1;
}

// Runs the event loop until fnDone holds or a generous time has passed.
bool WaitFor(const std::function<bool()>& fnDone) {
    QElapsedTimer timer;
    timer.start();
    while (!fnDone() && timer.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ::usleep(5000);
    }
    return fnDone();
}

// A process id that no process has any more.
qint64 DeadPid() {
    QProcess process;
    process.start(QStringLiteral("true"), QStringList());
    process.waitForStarted();
    const qint64 nPid = process.processId();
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
        auto pJournal = std::make_unique<CRecoveryJournal>(
            strFolder.isEmpty() ? m_strFolder : strFolder, 60000);
        pJournal->m_fnReport = [this](const QString& strMessage) { m_reports << strMessage; };
        return pJournal;
    }

    // Reads each journal back into a scratch document, as the editor does before offering it.
    std::vector<CRecoveryEntry> Leftovers(CRecoveryJournal& journal) {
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
    WriteAll(strMine, "the user's own bytes");
    auto pDoc = MakeDoc(strMine);
    auto pJournal = MakeJournal();
    pJournal->Track(pDoc.get());
    pDoc->AddIcon("class", 100, 100, ICON_CLASS, TRUE);
    ASSERT_TRUE(pJournal->Write(pDoc.get()));

    const QString strData = pJournal->JournalPath(pDoc.get());
    ASSERT_FALSE(strData.isEmpty());
    EXPECT_EQ(QFileInfo(strData).absolutePath(), m_strFolder);
    EXPECT_EQ(Mode(m_strFolder), 0700);
    EXPECT_EQ(Mode(strData), 0600);
    EXPECT_EQ(ReadAll(strData), CRecoveryJournal::Serialize(pDoc.get()));
    EXPECT_EQ(ReadAll(strMine), "the user's own bytes");

    QString strRecord = strData;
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
    ASSERT_TRUE(pJournal->Write(pDoc.get()));
    EXPECT_TRUE(pJournal->JournalPath(pDoc.get()).isEmpty()); // nothing to keep yet

    pDoc->AddIcon("class", 100, 100, ICON_CLASS, TRUE);
    ASSERT_TRUE(pJournal->Write(pDoc.get()));
    const QString strData = pJournal->JournalPath(pDoc.get());
    ASSERT_TRUE(QFile::exists(strData));
    ASSERT_TRUE(pDoc->OnSaveDocument(pDoc->GetPathName()));
    EXPECT_FALSE(QFile::exists(strData));
    EXPECT_EQ(QDir(m_strFolder).entryList({"*.cdg", "*.json"}, QDir::Files), QStringList());

    // Closed without saving: the user chose to drop the changes.
    pDoc->AddIcon("again", 200, 100, ICON_CLASS, TRUE);
    ASSERT_TRUE(pJournal->Write(pDoc.get()));
    ASSERT_TRUE(QFile::exists(pJournal->JournalPath(pDoc.get())));
    pDoc.reset();
    EXPECT_EQ(QDir(m_strFolder).entryList({"*.cdg", "*.json"}, QDir::Files), QStringList());
}

TEST_F(RecoveryJournalTest, NoneIsWrittenWhenTurnedOff) {
    auto pJournal = MakeJournal();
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
    ASSERT_TRUE(WaitFor([&] { return !pJournal->JournalPath(pDoc.get()).isEmpty(); }));
    const QString strData = pJournal->JournalPath(pDoc.get());
    EXPECT_EQ(ReadAll(strData), CRecoveryJournal::Serialize(pDoc.get()));

    pDoc->AddIcon("second", 300, 100, ICON_CLASS, TRUE);
    ASSERT_TRUE(
        WaitFor([&] { return ReadAll(strData) == CRecoveryJournal::Serialize(pDoc.get()); }));
    // Undo changes the contents without touching the modified flag.
    pDoc->Undo();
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
    pNext->ReleaseLeftovers();

    // Left without a lock (ended by a signal), or with the lock of a killed process.
    const QString strLock = m_strFolder + "/" + pRunning->GetEditorId() + ".lock";
    const QByteArray lock = ReadAll(strLock);
    ASSERT_FALSE(lock.isEmpty());
    QByteArray deadLock = lock;
    deadLock.replace(0, lock.indexOf('\n'), QByteArray::number(DeadPid()));
    pRunning.reset();
    ASSERT_FALSE(QFile::exists(strLock));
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
    ASSERT_EQ(CRecoveryJournal::ReadData(entries[0], data), QString());
    ASSERT_EQ(CRecoveryJournal::ReadInto(&restored, data), QString());
    CTestDoc expected(m_strIni);
    ASSERT_EQ(CRecoveryJournal::ReadInto(&expected, ReadAll(strData)), QString());
    EXPECT_EQ(DumpDocument(restored), DumpDocument(expected));
    EXPECT_EQ(entries[0].strPathName, QFileInfo(m_dir.filePath("left.cdg")).absoluteFilePath());
    EXPECT_EQ(entries[0].time.toSecsSinceEpoch(),
              QFileInfo(strData).lastModified().toSecsSinceEpoch());
    ASSERT_EQ(restored.m_iconList.GetCount(), 1);
}

TEST_F(RecoveryJournalTest, BadJournalsAreReportedNeverLoadedAndKept) {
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
             return ::truncate(QFile::encodeName(d), READ_MAX_DOCUMENT_SIZE + 1) == 0;
         }},
        {"readable by others",
         [](const QString& d, const QString&) { return ::chmod(QFile::encodeName(d), 0644) == 0; }},
        {"record readable by others",
         [](const QString&, const QString& r) { return ::chmod(QFile::encodeName(r), 0644) == 0; }},
        {"another user's",
         [](const QString& d, const QString&) {
             return ::geteuid() == 0 && ::chown(QFile::encodeName(d), 65534, 65534) == 0;
         }},
        {"a pipe",
         [](const QString& d, const QString&) {
             return QFile::remove(d) && ::mkfifo(QFile::encodeName(d), 0600) == 0;
         }},
        {"a link",
         [this](const QString& d, const QString&) {
             const QString strOther = m_dir.filePath("other.cdg");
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
        const QString strFolder = m_dir.filePath(QStringLiteral("case%1").arg(++nCase));
        const QString strData = LeaveJournal(strFolder);
        QString strRecord = strData;
        strRecord.replace(QStringLiteral(".cdg"), QStringLiteral(".json"));
        if (!c.fnSpoil(strData, strRecord)) {
            std::printf("skipped: %s\n", c.pszName);
            continue;
        }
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
    ASSERT_EQ(::chown(QFile::encodeName(m_strFolder), 65534, 65534), 0);
    auto pJournal = MakeJournal();
    const std::vector<CRecoveryEntry> entries = Leftovers(*pJournal);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_FALSE(entries[0].IsRestorable());
    auto pDoc = MakeDoc();
    pJournal->Track(pDoc.get());
    pDoc->AddIcon("class", 100, 100, ICON_CLASS, TRUE);
    EXPECT_FALSE(pJournal->Write(pDoc.get()));
    EXPECT_EQ(m_reports.size(), 1);
}

TEST_F(RecoveryJournalTest, FullDiskReportsOnceKeepsTheLastJournalAndTriesAgain) {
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
    ASSERT_EQ(m_reports.size(), 1);
    EXPECT_TRUE(m_reports[0].contains(QString::fromUtf8("ディスクの空き領域が不足しています")))
        << m_reports[0].toStdString();
    EXPECT_EQ(ReadAll(strData), first);
    EXPECT_EQ(pDoc->m_iconList.GetCount(), 3);

    fs.Free();
    ASSERT_TRUE(pJournal->WriteAll());
    EXPECT_EQ(ReadAll(strData), CRecoveryJournal::Serialize(pDoc.get()));
    // A new run of failures is told again.
    fs.Fill();
    pDoc->AddIcon("fourth", 700, 100, ICON_CLASS, TRUE);
    EXPECT_FALSE(pJournal->Write(pDoc.get()));
    EXPECT_EQ(m_reports.size(), 2);
    fs.Free();
}

TEST_F(RecoveryJournalTest, ReadOnlyFolderReportsOnceAndEditingGoesOn) {
    const QString strMount = m_dir.filePath(QStringLiteral("ro"));
    CSmallFileSystem fs(strMount);
    bool bReadOnly = false;
    if (fs.IsMounted()) {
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
    EXPECT_FALSE(pJournal->WriteAll());
    EXPECT_EQ(m_reports.size(), 1);
    EXPECT_TRUE(pDoc->IsModified());
    EXPECT_EQ(pDoc->m_iconList.GetCount(), 2);
}

TEST_F(RecoveryJournalTest, FolderFollowsXdgStateHome) {
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    const bool bHadState = qEnvironmentVariableIsSet("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", "/some/state");
    EXPECT_EQ(CRecoveryJournal::DefaultFolder(), QStringLiteral("/some/state/tessera/recovery"));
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
    const std::vector<std::pair<const char*, int>> cases = {
        {"0", 0},     {"5", 5}, {" 12 ", 12},           {"-1", 30},
        {"soon", 30}, {"", 30}, {"99999999999", 86400},
    };
    for (const auto& [pszValue, nSeconds] : cases) {
        WriteAll(m_strIni, QByteArray("[config]\r\nrecoverySeconds=") + pszValue + "\r\n");
        EXPECT_EQ(CRecoveryJournal::ReadIntervalSeconds(m_strIni), nSeconds) << pszValue;
    }
}
