#include "document/CRecoveryJournal.h"

#include "core/CArchive.h"
#include "core/CCatalogue.h"
#include "core/CDocument.h"
#include "core/CException.h"
#include "core/CMemFile.h"
#include "core/CSafeFile.h"
#include "core/ErrorReport.h"
#include "core/FileName.h"
#include "core/FileRead.h"
#include "core/SystemError.h"
#include "document/CTesseraDoc.h"
#include "document/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QRegularExpression>
#include <QTimer>
#include <QUuid>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 MAX_RECORD_BYTES = 64 * 1024;
// A journal is a document the editor held, so a document's limit is a journal's too.
constexpr qint64 MAX_DATA_BYTES = READ_MAX_DOCUMENT_SIZE;
// The canvas size and four empty lists: nothing shorter is a document.
constexpr qint64 MIN_DATA_BYTES = 16;

QByteArray Native(const QString& strPath) {
    return FileNameToBytes(strPath);
}

// By the path's own bytes: a staged save's copy bears its document's name, which may be no UTF-8.
bool RemoveFile(const QString& strPath) {
    return ::unlink(Native(strPath).constData()) == 0 || errno == ENOENT;
}

qint64 FileSize(const QString& strPath) {
    struct stat st {};
    return ::stat(Native(strPath).constData(), &st) == 0 ? qint64(st.st_size) : 0;
}

// Files of the journals are "<editor>_<n>.cdg" and "<editor>_<n>.json", the notes of staged
// saves "<editor>_save<n>.json", each with ".XXXXXX" while it is being written; the lock is
// "<editor>.lock".
const QRegularExpression& JournalName() {
    static const QRegularExpression re(
        QStringLiteral("^([0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12})_(save)?("
                       "[0-9]{1,9})\\.(cdg|json)(\\.[A-Za-z0-9]{6})?$"));
    return re;
}

// Only a private folder of this user may hold journals: another user could plant or read them.
// bWasOpen tells that others could write in it; it is made private in any case.
QString CheckFolder(const QString& strFolder, bool* pbWasOpen = nullptr) {
    struct stat st {};
    if (::lstat(Native(strFolder).constData(), &st) != 0) {
        return DescribeSystemError(errno);
    }
    if (!S_ISDIR(st.st_mode)) {
        return Tr("recovery.notFolder");
    }
    if (st.st_uid != ::geteuid()) {
        return Tr("recovery.otherUsersFolder");
    }
    if (pbWasOpen) {
        *pbWasOpen = (st.st_mode & 022) != 0;
    }
    if ((st.st_mode & 077) != 0 && ::chmod(Native(strFolder).constData(), 0700) != 0) {
        return DescribeSystemError(errno);
    }
    return QString();
}

// Creates the missing levels of the path, each private to the user.
QString MakeFolder(const QString& strFolder) {
    const QString strClean = QDir::cleanPath(strFolder);
    // Starting at 1 steps over the leading slash: "/a/b" creates "/a" and then "/a/b".
    int nFrom = 1;
    while (nFrom <= strClean.size()) {
        int nSlash = strClean.indexOf(QLatin1Char('/'), nFrom);
        if (nSlash < 0) {
            nSlash = static_cast<int>(strClean.size());
        }
        const QByteArray level = Native(strClean.left(nSlash));
        // EEXIST also comes back when the name belongs to something other than a folder, so the
        // last level is still checked by CheckFolder at the end.
        if (::mkdir(level.constData(), 0700) != 0 && errno != EEXIST) {
            return DescribeSystemError(errno);
        }
        nFrom = nSlash + 1;
    }
    return CheckFolder(strClean);
}

// Reads a journal file only if it is a plain file of this user that nobody else may read,
// without following a link and without waiting on a pipe.
QString ReadPrivateFile(const QString& strPath, qint64 nMaxBytes, QByteArray& data,
                        QDateTime* pModified = nullptr) {
    return ReadRegularFile(strPath, nMaxBytes, data, {true, pModified});
}

// What ReadPrivateFile would say of a journal's data short of reading it, and its time.
QString CheckPrivateFile(const QString& strPath, QDateTime& modified) {
    if (QString strWhy = CheckFileForReading(strPath, MAX_DATA_BYTES, {true, &modified});
        !strWhy.isEmpty()) {
        return strWhy;
    }
    const qint64 nSize = FileSize(strPath);
    return nSize < MIN_DATA_BYTES ? Tr("recovery.tooShort").arg(nSize) : QString();
}

bool IsRegularFile(const QString& strPath) {
    struct stat st {};
    return ::lstat(Native(strPath).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

qint64 ModifiedMs(const QString& strPath) {
    struct stat st {};
    return ::lstat(Native(strPath).constData(), &st) == 0
               ? qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000
               : 0;
}

// Returns an empty string on success and the reason otherwise, as the folder and read helpers
// above do. The steps are chained, so Commit is not reached after a failed Write.
QString WritePrivately(const QString& strPath, const char* pData, qint64 nSize) {
    CSafeFile file(strPath);
    file.SetNewFilePermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!file.Open() || !file.Write(pData, nSize) || !file.Commit()) {
        return file.ErrorString();
    }
    return QString();
}

// A record's object, or an empty one when it does not read as one.
bool ReadRecord(const QString& strPath, QJsonObject& object, QString& strProblem) {
    QByteArray record;
    if (QString strWhy = ReadPrivateFile(strPath, MAX_RECORD_BYTES, record); !strWhy.isEmpty()) {
        strProblem = Tr("recovery.record").arg(strWhy);
        return false;
    }
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(record, &error);
    if (error.error != QJsonParseError::NoError || !json.isObject()) {
        strProblem = Tr("recovery.recordUnreadable");
        return false;
    }
    object = json.object();
    return true;
}

// The files of one journal, or of one note of a staged save, as found in the folder.
struct CFound {
    bool bData = false;
    bool bRecord = false;
    QStringList dataTemps;
    QStringList recordTemps;
};

} // namespace

struct CRecoveryJournal::CTracked {
    CDocument* pDoc = nullptr;
    int nIndex = 0;
    std::unique_ptr<QTimer> pTimer;
    bool bDirty = false;  // changed since the last journal write
    bool bOnDisk = false; // its files exist
    QString strDataPath;
    QString strRecordPath;
    QByteArray record;                   // as last written
    std::vector<CRecoveryEntry> adopted; // what it was restored from
};

// A lock of an editor that no longer runs, held with flock: a running editor's own lock holds
// one too, and taking it needs no room on the disk.
struct CRecoveryJournal::CHeldLock {
    int fd = -1;
    QString strPath;
    ~CHeldLock() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

// A fresh UUID for each journal object keeps the names of several editors apart in one folder. A
// negative interval becomes 0, which turns journal writing off. Nothing is created on disk until
// Prepare runs.
CRecoveryJournal::CRecoveryJournal(const QString& strFolder, int nIntervalMs)
    : m_strFolder(QDir::cleanPath(strFolder)),
      m_strEditor(QUuid::createUuid().toString(QUuid::WithoutBraces)),
      m_nIntervalMs(nIntervalMs < 0 ? 0 : nIntervalMs) {}

CRecoveryJournal::~CRecoveryJournal() {
    // The editor ends with documents still open only when it ends without their prompts.
    m_fnReport = nullptr;
    // The documents and the lock are still needed here. A failed write starts its timer again, and
    // Detach below stops it. The files stay on disk for a later run to find.
    WriteAll();
    for (auto& pTracked : m_tracked) {
        Detach(*pTracked);
    }
    m_tracked.clear();
    ReleaseLeftovers();
    // Notes still held are of copies kept because the file could not be put back: the next
    // start offers them.
    if (m_pLock) {
        m_pLock->unlock();
    }
}

QString CRecoveryJournal::DefaultFolder() {
    QString strBase = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative value is to be ignored, as the base directory rules say.
    if (strBase.isEmpty() || !QDir::isAbsolutePath(strBase)) {
        strBase = QDir::homePath() + QStringLiteral("/.local/state");
    }
    return QDir::cleanPath(strBase + QStringLiteral("/tessera/recovery"));
}

// Text that is no number, is negative or does not fit 64 bits gives DEFAULT_SECONDS, while a valid
// number above MAX_SECONDS is capped. Zero passes through unchanged.
int CRecoveryJournal::ReadIntervalSeconds(const QString& strIniPath) {
    const CString str = ReadIniString(strIniPath, "config", "recoverySeconds", "");
    bool bOk = false;
    const qlonglong n = QByteArray(str.GetString(), str.GetLength()).trimmed().toLongLong(&bOk);
    if (!bOk || n < 0) {
        return DEFAULT_SECONDS;
    }
    // The cap is applied in 64 bits, before the cast, so a huge value cannot wrap around in an
    // int.
    return static_cast<int>(std::min<qlonglong>(n, MAX_SECONDS));
}

CRecoveryJournal::CTracked* CRecoveryJournal::Find(CDocument* pDoc) const {
    for (const auto& pTracked : m_tracked) {
        if (pTracked->pDoc == pDoc) {
            return pTracked.get();
        }
    }
    return nullptr;
}

void CRecoveryJournal::Track(CDocument* pDoc) {
    // Only a document that says when it goes can be followed without a dangling pointer.
    auto* pTesseraDoc = dynamic_cast<CTesseraDoc*>(pDoc);
    if (!pTesseraDoc || Find(pDoc)) {
        return;
    }
    auto pTracked = std::make_unique<CTracked>();
    pTracked->pDoc = pDoc;
    pTracked->nIndex = m_nNextIndex++;
    const QString strBase = m_strFolder + QLatin1Char('/') + m_strEditor + QLatin1Char('_') +
                            QString::number(pTracked->nIndex);
    pTracked->strDataPath = strBase + QStringLiteral(".cdg");
    pTracked->strRecordPath = strBase + QStringLiteral(".json");
    pTracked->pTimer = std::make_unique<QTimer>();
    pTracked->pTimer->setSingleShot(true);
    QObject::connect(pTracked->pTimer.get(), &QTimer::timeout, pTracked->pTimer.get(),
                     [this, pDoc] {
                         CTracked* p = Find(pDoc);
                         if (p && p->bDirty) {
                             Write(pDoc);
                         }
                     });
    pTesseraDoc->SetRecoveryJournal(this);
    m_tracked.push_back(std::move(pTracked));
}

void CRecoveryJournal::Detach(CTracked& tracked) {
    if (auto* pTesseraDoc = dynamic_cast<CTesseraDoc*>(tracked.pDoc)) {
        if (pTesseraDoc->GetRecoveryJournal() == this) {
            pTesseraDoc->SetRecoveryJournal(nullptr);
        }
    }
    tracked.pTimer->stop();
}

void CRecoveryJournal::Schedule(CTracked& tracked) {
    // Not restarted by every change: steady editing still gets a journal at this pace.
    if (m_nIntervalMs > 0 && !tracked.pTimer->isActive()) {
        // With an interval of 30000 ms, changes at 0, 10 and 20 seconds lead to one write at 30
        // seconds that holds all three.
        tracked.pTimer->start(m_nIntervalMs);
    }
}

void CRecoveryJournal::Changed(CDocument* pDoc) {
    CTracked* pTracked = Find(pDoc);
    if (!pTracked) {
        return;
    }
    if (!pDoc->IsModified()) {
        // Saved (or never changed): the file on disk holds it all.
        pTracked->bDirty = false;
        pTracked->pTimer->stop();
        RemoveFiles(*pTracked);
        return;
    }
    pTracked->bDirty = true;
    Schedule(*pTracked);
}

// Must be called while the document still exists, because Detach reaches into it to clear the back
// pointer. Erasing the entry destroys its timer.
void CRecoveryJournal::Closed(CDocument* pDoc) {
    auto it = std::find_if(m_tracked.begin(), m_tracked.end(),
                           [pDoc](const auto& p) { return p->pDoc == pDoc; });
    if (it == m_tracked.end()) {
        return;
    }
    RemoveFiles(**it);
    Detach(**it);
    m_tracked.erase(it);
}

void CRecoveryJournal::RemoveFiles(CTracked& tracked) {
    DropAdopted(tracked);
    if (!tracked.bOnDisk) {
        return;
    }
    // Data first: a record left alone by a kill in between is dropped at the next start.
    QFile::remove(tracked.strDataPath);
    QFile::remove(tracked.strRecordPath);
    tracked.bOnDisk = false;
}

void CRecoveryJournal::Adopt(CDocument* pDoc, const CRecoveryEntry& entry) {
    if (CTracked* pTracked = Find(pDoc)) {
        pTracked->adopted.push_back(entry);
    }
}

void CRecoveryJournal::DropAdopted(CTracked& tracked) {
    if (tracked.adopted.empty()) {
        return;
    }
    std::vector<CRecoveryEntry> adopted;
    adopted.swap(tracked.adopted);
    for (const CRecoveryEntry& entry : adopted) {
        Remove(entry);
    }
    for (const CRecoveryEntry& entry : adopted) {
        const bool bStillHeld =
            std::any_of(m_tracked.begin(), m_tracked.end(), [&entry](const auto& pTracked) {
                return std::any_of(pTracked->adopted.begin(), pTracked->adopted.end(),
                                   [&entry](const CRecoveryEntry& other) {
                                       return other.strEditor == entry.strEditor;
                                   });
            });
        if (!bStillHeld) {
            ReleaseLock(entry.strEditor);
        }
    }
}

QString CRecoveryJournal::JournalPath(CDocument* pDoc) const {
    CTracked* pTracked = Find(pDoc);
    return pTracked && pTracked->bOnDisk ? pTracked->strDataPath : QString();
}

bool CRecoveryJournal::Prepare(QString& strReason) {
    // Made again if someone cleared it away while the editor ran.
    strReason = MakeFolder(m_strFolder);
    if (!strReason.isEmpty()) {
        return false;
    }
    const QString strLock = m_strFolder + QLatin1Char('/') + m_strEditor + QStringLiteral(".lock");
    if (m_pLock && m_pLock->isLocked() && QFile::exists(strLock)) {
        return true;
    }
    // Held for the whole run, so no other editor takes these journals for left-overs.
    m_pLock = std::make_unique<QLockFile>(strLock);
    m_pLock->setStaleLockTime(0);
    errno = 0;
    if (!m_pLock->tryLock(0)) {
        const int nErrno = errno;
        m_pLock.reset();
        strReason = DescribeSystemError(nErrno != 0 ? nErrno : EACCES);
        return false;
    }
    ::chmod(Native(strLock).constData(), 0600); // private like the journals beside it
    return true;
}

bool CRecoveryJournal::WriteFiles(CTracked& tracked, QString& strReason) {
    CMemFile memFile;
    try {
        CArchive ar(&memFile, CArchive::store);
        ar.m_pDocument = tracked.pDoc;
        tracked.pDoc->Serialize(ar);
    } catch (...) {
        strReason = CurrentExceptionText();
        return false;
    }

    // The data first: a record alone would offer nothing. The record is written again only
    // when it changes, so each write after the first costs a single file. The time is the
    // data file's own.
    const auto& bytes = memFile.GetData();
    strReason = WritePrivately(tracked.strDataPath, reinterpret_cast<const char*>(bytes.data()),
                               static_cast<qint64>(bytes.size()));
    if (!strReason.isEmpty()) {
        return false;
    }
    const bool bFirst = !tracked.bOnDisk;
    tracked.bOnDisk = true;
    QJsonObject record;
    record.insert(QStringLiteral("editor"), m_strEditor);
    record.insert(QStringLiteral("pid"), static_cast<qint64>(QCoreApplication::applicationPid()));
    record.insert(QStringLiteral("path"), tracked.pDoc->GetPathName());
    record.insert(QStringLiteral("title"), tracked.pDoc->GetTitle());
    const QByteArray json = QJsonDocument(record).toJson(QJsonDocument::Compact);
    if (json != tracked.record || bFirst) {
        strReason = WritePrivately(tracked.strRecordPath, json.constData(), json.size());
        if (!strReason.isEmpty()) {
            tracked.record.clear();
            return false;
        }
        tracked.record = json;
    }
    return true;
}

bool CRecoveryJournal::Write(CDocument* pDoc) {
    CTracked* pTracked = Find(pDoc);
    if (!pTracked || m_nIntervalMs <= 0 || !pDoc->IsModified()) {
        return true;
    }
    pTracked->pTimer->stop();
    QString strReason;
    if (Prepare(strReason) && WriteFiles(*pTracked, strReason)) {
        pTracked->bDirty = false;
        m_bFailing = false;
        // This editor's own journal is newer than what the document was restored from.
        DropAdopted(*pTracked);
        return true;
    }
    pTracked->bDirty = true;
    if (!m_bFailing) {
        m_bFailing = true;
        if (m_fnReport) {
            m_fnReport(Tr("recovery.writeFailed").arg(strReason));
        }
    }
    Schedule(*pTracked);
    return false;
}

bool CRecoveryJournal::WriteAll() {
    bool bAll = true;
    // An index compared with the current size, not an iterator, since Write can call the report
    // function.
    for (std::size_t i = 0; i < m_tracked.size(); ++i) {
        CTracked& tracked = *m_tracked[i];
        // The second condition catches a document that was already modified when Track took it and
        // has not gone through Changed since.
        if (tracked.bDirty || (tracked.pDoc->IsModified() && !tracked.bOnDisk)) {
            // Write stands left of &&, so the remaining documents are still written after one has
            // failed.
            bAll = Write(tracked.pDoc) && bAll;
        }
    }
    return bAll;
}

QString CRecoveryJournal::PathOf(const QString& strName) const {
    return m_strFolder + QLatin1Char('/') + strName;
}

QString CRecoveryJournal::TakeLock(const QString& strEditor, bool& bBusy) {
    bBusy = false;
    const QString strPath = PathOf(strEditor + QStringLiteral(".lock"));
    const QByteArray path = Native(strPath);
    for (int nTry = 0; nTry < 5; ++nTry) {
        struct stat st {};
        int fd = -1;
        if (::lstat(path.constData(), &st) != 0) {
            if (errno != ENOENT) {
                return Tr("recovery.lockError").arg(DescribeSystemError(errno));
            }
            // Left without its lock (ended by a signal): one is made to hold while offering.
            fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd < 0) {
                if (errno == EEXIST) {
                    continue;
                }
                // A full or read-only disk: the journals are offered anyway, without a lock.
                return QString();
            }
        } else if (S_ISLNK(st.st_mode)) {
            return Tr("recovery.lockIsLink").arg(QFileInfo(strPath).fileName());
        } else if (S_ISDIR(st.st_mode)) {
            return Tr("recovery.lockIsFolder").arg(QFileInfo(strPath).fileName());
        } else if (!S_ISREG(st.st_mode)) {
            return Tr("recovery.lockNotRegular").arg(QFileInfo(strPath).fileName());
        } else if (st.st_uid != ::geteuid()) {
            return Tr("recovery.lockOfOtherUser").arg(QFileInfo(strPath).fileName());
        } else {
            fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) {
                return Tr("recovery.lockError").arg(DescribeSystemError(errno));
            }
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            bBusy = true; // its editor runs, or another one offers these journals now
            return QString();
        }
        // The name may have been taken away (and made again) before the lock was had.
        struct stat stHeld {};
        struct stat stNow {};
        if (::fstat(fd, &stHeld) != 0 || ::lstat(path.constData(), &stNow) != 0 ||
            stHeld.st_dev != stNow.st_dev || stHeld.st_ino != stNow.st_ino) {
            ::close(fd);
            continue;
        }
        auto pHeld = std::make_unique<CHeldLock>();
        pHeld->fd = fd;
        pHeld->strPath = strPath;
        m_leftoverLocks[strEditor] = std::move(pHeld);
        return QString();
    }
    bBusy = true;
    return QString();
}

void CRecoveryJournal::ReleaseLock(const QString& strEditor) {
    auto it = m_leftoverLocks.find(strEditor);
    if (it == m_leftoverLocks.end()) {
        return;
    }
    // Removed while still held: whoever waits for it then finds the name gone and makes a
    // new one, so no two editors ever hold it at once.
    ::unlink(Native(it->second->strPath).constData());
    m_leftoverLocks.erase(it);
}

void CRecoveryJournal::ReleaseLeftovers() {
    std::vector<QString> editors;
    for (const auto& leftover : m_leftoverLocks) {
        // A named copy: clang 14 cannot capture a structured binding.
        const QString& strEditor = leftover.first;
        const bool bAdopted =
            std::any_of(m_tracked.begin(), m_tracked.end(), [&](const auto& pTracked) {
                return std::any_of(
                    pTracked->adopted.begin(), pTracked->adopted.end(),
                    [&](const CRecoveryEntry& entry) { return entry.strEditor == strEditor; });
            });
        if (!bAdopted) {
            editors.push_back(strEditor);
        }
    }
    for (const QString& strEditor : editors) {
        ReleaseLock(strEditor);
    }
}

std::vector<CRecoveryEntry>
CRecoveryJournal::TakeLeftovers(const std::function<QString(const QByteArray&)>& fnCheck) {
    std::vector<CRecoveryEntry> entries;
    QDir dir(m_strFolder);
    if (!dir.exists()) {
        return entries;
    }
    bool bWasOpen = false;
    QString strProblem = CheckFolder(m_strFolder, &bWasOpen);
    if (strProblem.isEmpty() && bWasOpen) {
        // Made private now; what lay there meanwhile may have been put there by anyone.
        strProblem = Tr("recovery.folderWasOpen");
    }
    if (!strProblem.isEmpty()) {
        CRecoveryEntry entry;
        entry.strDataPath = m_strFolder;
        entry.strProblem = strProblem;
        entry.bCanDiscard = false;
        entries.push_back(entry);
        return entries;
    }

    std::map<QString, QStringList> byEditor;
    const QStringList names = dir.entryList(
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& strName : names) {
        const QRegularExpressionMatch match = JournalName().match(strName);
        if (match.hasMatch() && match.captured(1) != m_strEditor) {
            byEditor[match.captured(1)] << strName;
        }
    }
    for (const auto& [strEditor, editorNames] : byEditor) {
        CollectEditor(strEditor, editorNames, fnCheck, entries);
    }
    return entries;
}

void CRecoveryJournal::CollectEditor(const QString& strEditor, const QStringList& names,
                                     const std::function<QString(const QByteArray&)>& fnCheck,
                                     std::vector<CRecoveryEntry>& entries) {
    bool bBusy = false;
    const QString strLockProblem = TakeLock(strEditor, bBusy);
    if (bBusy) {
        return; // a running editor's journals are its own business
    }
    std::map<int, CFound> journals;
    std::map<int, CFound> saves;
    for (const QString& strName : names) {
        const QRegularExpressionMatch match = JournalName().match(strName);
        const bool bSave = !match.captured(2).isEmpty();
        const bool bData = match.captured(4) == QLatin1String("cdg");
        if (bSave && bData) {
            continue;
        }
        CFound& found = (bSave ? saves : journals)[match.captured(3).toInt()];
        const bool bTemp = !match.captured(5).isEmpty();
        if (bTemp) {
            (bData ? found.dataTemps : found.recordTemps) << PathOf(strName);
        } else {
            (bData ? found.bData : found.bRecord) = true;
        }
    }
    const QString strBase = PathOf(strEditor + QLatin1Char('_'));

    if (!strLockProblem.isEmpty()) {
        // Nothing is touched under a lock that no editor of ours would have made.
        for (const auto& [nIndex, found] : journals) {
            CRecoveryEntry entry;
            entry.strEditor = strEditor;
            entry.strDataPath = strBase + QString::number(nIndex) + QStringLiteral(".cdg");
            entry.strRecordPath = strBase + QString::number(nIndex) + QStringLiteral(".json");
            entry.strProblem = strLockProblem;
            entries.push_back(entry);
        }
        for (const auto& [nIndex, found] : saves) {
            CRecoveryEntry entry;
            entry.strEditor = strEditor;
            entry.strRecordPath = strBase + QStringLiteral("save") + QString::number(nIndex) +
                                  QStringLiteral(".json");
            entry.strDataPath = entry.strRecordPath;
            entry.strProblem = strLockProblem;
            entries.push_back(entry);
        }
        return;
    }

    for (auto& [nIndex, found] : journals) {
        const QString strData = strBase + QString::number(nIndex) + QStringLiteral(".cdg");
        const QString strRecord = strBase + QString::number(nIndex) + QStringLiteral(".json");
        // A write that a kill cut short before its rename: finished when its file reads back
        // whole (it is newer than what it would have replaced), dropped otherwise.
        std::sort(found.dataTemps.begin(), found.dataTemps.end(),
                  [](const QString& a, const QString& b) { return ModifiedMs(a) < ModifiedMs(b); });
        for (const QString& strTemp : found.dataTemps) {
            QByteArray data;
            const bool bWhole = ReadPrivateFile(strTemp, MAX_DATA_BYTES, data).isEmpty() &&
                                data.size() >= MIN_DATA_BYTES &&
                                (!fnCheck || fnCheck(data).isEmpty());
            if (bWhole && ::rename(Native(strTemp).constData(), Native(strData).constData()) == 0) {
                found.bData = true;
            } else if (IsRegularFile(strTemp)) {
                QFile::remove(strTemp);
            }
        }
        for (const QString& strTemp : found.recordTemps) {
            QJsonObject object;
            QString strWhy;
            if (ReadRecord(strTemp, object, strWhy) &&
                ::rename(Native(strTemp).constData(), Native(strRecord).constData()) == 0) {
                found.bRecord = true;
            } else if (IsRegularFile(strTemp)) {
                QFile::remove(strTemp);
            }
        }
        if (!found.bData) {
            // A record alone holds nothing of the document: a kill between the two removals.
            if (found.bRecord && IsRegularFile(strRecord)) {
                QFile::remove(strRecord);
            }
            continue;
        }
        CRecoveryEntry entry;
        entry.strEditor = strEditor;
        entry.strDataPath = strData;
        entry.strProblem = CheckPrivateFile(strData, entry.time);
        if (found.bRecord) {
            entry.strRecordPath = strRecord;
            QJsonObject object;
            QString strWhy;
            if (!ReadRecord(strRecord, object, strWhy)) {
                if (entry.strProblem.isEmpty()) {
                    entry.strProblem = strWhy;
                }
            } else {
                entry.strPathName = object.value(QStringLiteral("path")).toString();
                entry.strTitle = object.value(QStringLiteral("title")).toString();
                if (entry.strProblem.isEmpty() &&
                    !object.value(QStringLiteral("path")).isString()) {
                    entry.strProblem = Tr("recovery.recordUnreadable");
                } else if (entry.strProblem.isEmpty() && !entry.strPathName.isEmpty() &&
                           !QDir::isAbsolutePath(entry.strPathName)) {
                    entry.strProblem = Tr("recovery.recordBadPath");
                }
            }
        }
        // Data without its record (a kill before the record's first write) is offered as an
        // untitled document: its name is lost, its contents are not.
        entries.push_back(std::move(entry));
    }

    for (auto& [nIndex, found] : saves) {
        const QString strRecord =
            strBase + QStringLiteral("save") + QString::number(nIndex) + QStringLiteral(".json");
        // A note cut short was written before its copy was begun.
        for (const QString& strTemp : found.recordTemps) {
            if (IsRegularFile(strTemp)) {
                QFile::remove(strTemp);
            }
        }
        if (!found.bRecord) {
            continue;
        }
        CRecoveryEntry entry;
        entry.strEditor = strEditor;
        entry.bStagedSave = true;
        entry.strRecordPath = strRecord;
        entry.strDataPath = strRecord;
        QJsonObject object;
        if (!ReadRecord(strRecord, object, entry.strProblem)) {
            entries.push_back(std::move(entry));
            continue;
        }
        const QString strTarget = object.value(QStringLiteral("target")).toString();
        const QString strStaged = object.value(QStringLiteral("staged")).toString();
        if (!QDir::isAbsolutePath(strTarget) || !CSafeFile::IsStagedNameOf(strStaged, strTarget)) {
            entry.strProblem = Tr("recovery.recordUnreadable");
            entries.push_back(std::move(entry));
            continue;
        }
        const QString strPart = CSafeFile::PartNameOf(strStaged);
        if (IsRegularFile(strPart)) {
            RemoveFile(strPart); // never complete, and the target was not touched
        }
        if (!IsRegularFile(strStaged)) {
            QFile::remove(strRecord); // the save ended, or never got as far as its copy
            continue;
        }
        entry.strDataPath = strStaged;
        entry.strPathName = strTarget;
        entry.strTitle = QFileInfo(strTarget).fileName();
        entry.strProblem = CheckPrivateFile(strStaged, entry.time);
        if (entry.strProblem.isEmpty() && FileSize(strTarget) == FileSize(strStaged)) {
            // Killed after the file had all of it: nothing to offer.
            QByteArray staged;
            QByteArray target;
            if (ReadPrivateFile(strStaged, MAX_DATA_BYTES, staged).isEmpty() &&
                ReadRegularFile(strTarget, MAX_DATA_BYTES, target).isEmpty() && staged == target) {
                RemoveFile(strStaged);
                QFile::remove(strRecord);
                continue;
            }
        }
        entries.push_back(std::move(entry));
    }
}

bool CRecoveryJournal::Remove(const CRecoveryEntry& entry) {
    const auto gone = [](const QString& strPath) {
        return strPath.isEmpty() || RemoveFile(strPath);
    };
    // Data first: a record left alone by a kill in between is dropped at the next start.
    const bool bData = gone(entry.strDataPath);
    const bool bRecord = entry.strRecordPath == entry.strDataPath || gone(entry.strRecordPath);
    return bData && bRecord;
}

QString CRecoveryJournal::ReadData(const CRecoveryEntry& entry, QByteArray& data) {
    if (!entry.IsRestorable()) {
        return entry.strProblem;
    }
    return ReadPrivateFile(entry.strDataPath, MAX_DATA_BYTES, data);
}

void CRecoveryJournal::StagingBegins(const QString& strTarget, const QString& strStaged) {
    QString strReason;
    if (!Prepare(strReason)) {
        return; // the copy still lies beside the file, where the user and --dump find it
    }
    const QString strRecord = PathOf(m_strEditor + QStringLiteral("_save") +
                                     QString::number(m_nNextIndex++) + QStringLiteral(".json"));
    QJsonObject record;
    record.insert(QStringLiteral("editor"), m_strEditor);
    record.insert(QStringLiteral("pid"), static_cast<qint64>(QCoreApplication::applicationPid()));
    record.insert(QStringLiteral("target"), strTarget);
    record.insert(QStringLiteral("staged"), strStaged);
    const QByteArray json = QJsonDocument(record).toJson(QJsonDocument::Compact);
    if (WritePrivately(strRecord, json.constData(), json.size()).isEmpty()) {
        m_stagedRecords[strStaged] = strRecord;
    }
}

void CRecoveryJournal::StagingEnded(const QString& strStaged) {
    auto it = m_stagedRecords.find(strStaged);
    if (it != m_stagedRecords.end()) {
        QFile::remove(it->second);
        m_stagedRecords.erase(it);
    }
}

QString CRecoveryJournal::ReadInto(CDocument* pDoc, const QByteArray& data) {
    try {
        pDoc->DeleteContents();
        CMemFile memFile(data.constData(), static_cast<std::size_t>(data.size()));
        CArchive ar(&memFile, CArchive::load);
        ar.m_pDocument = pDoc;
        pDoc->Serialize(ar);
        ar.CheckEndOfData(static_cast<std::size_t>(data.size()));
    } catch (...) {
        pDoc->DeleteContents();
        return CurrentExceptionText();
    }
    return QString();
}

// Encodes the document as WriteFiles does, but catches nothing, so an exception from the document
// reaches the caller.
QByteArray CRecoveryJournal::Serialize(CDocument* pDoc) {
    CMemFile memFile;
    CArchive ar(&memFile, CArchive::store);
    ar.m_pDocument = pDoc;
    pDoc->Serialize(ar);
    return memFile.ToByteArray();
}
