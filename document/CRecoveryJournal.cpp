#include "document/CRecoveryJournal.h"

#include "core/CArchive.h"
#include "core/CDocument.h"
#include "core/CException.h"
#include "core/CMemFile.h"
#include "core/CSafeFile.h"
#include "core/ErrorReport.h"
#include "core/FileRead.h"
#include "core/SystemError.h"
#include "document/CTesseraDoc.h"
#include "document/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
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
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 MAX_RECORD_BYTES = 64 * 1024;
// A journal is a document the editor held in memory; anything far larger is not one of ours.
constexpr qint64 MAX_DATA_BYTES = qint64(1) << 30;

QString U(const char* psz) {
    return QString::fromUtf8(psz);
}

QByteArray Native(const QString& strPath) {
    return QFile::encodeName(strPath);
}

// Files of the journals are "<editor>_<n>.cdg" and "<editor>_<n>.json"; the lock "<editor>.lock".
const QRegularExpression& JournalName() {
    static const QRegularExpression re(
        QStringLiteral("^([0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12})_([0-9]{1,9}"
                       ")\\.(cdg|json)$"));
    return re;
}

// Only a private folder of this user may hold journals: another user could plant or read them.
QString CheckFolder(const QString& strFolder) {
    struct stat st {};
    if (::lstat(Native(strFolder).constData(), &st) != 0) {
        return DescribeSystemError(errno);
    }
    if (!S_ISDIR(st.st_mode)) {
        return U("ﾌｫﾙﾀﾞではありません。");
    }
    if (st.st_uid != ::geteuid()) {
        return U("別のﾕｰｻﾞｰのﾌｫﾙﾀﾞです。");
    }
    if ((st.st_mode & 077) != 0 && ::chmod(Native(strFolder).constData(), 0700) != 0) {
        return DescribeSystemError(errno);
    }
    return QString();
}

// Creates the missing levels of the path, each private to the user.
QString MakeFolder(const QString& strFolder) {
    const QString strClean = QDir::cleanPath(strFolder);
    int nFrom = 1;
    while (nFrom <= strClean.size()) {
        int nSlash = strClean.indexOf(QLatin1Char('/'), nFrom);
        if (nSlash < 0) {
            nSlash = static_cast<int>(strClean.size());
        }
        const QByteArray level = Native(strClean.left(nSlash));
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

QString WritePrivately(const QString& strPath, const char* pData, qint64 nSize) {
    CSafeFile file(strPath);
    file.SetNewFilePermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!file.Open() || !file.Write(pData, nSize) || !file.Commit()) {
        return file.ErrorString();
    }
    return QString();
}

} // namespace

struct CRecoveryJournal::CTracked {
    CDocument* pDoc = nullptr;
    int nIndex = 0;
    std::unique_ptr<QTimer> pTimer;
    bool bDirty = false;  // changed since the last journal write
    bool bOnDisk = false; // its files exist
    QString strDataPath;
    QString strRecordPath;
    QByteArray record; // as last written
};

CRecoveryJournal::CRecoveryJournal(const QString& strFolder, int nIntervalMs)
    : m_strFolder(QDir::cleanPath(strFolder)),
      m_strEditor(QUuid::createUuid().toString(QUuid::WithoutBraces)),
      m_nIntervalMs(nIntervalMs < 0 ? 0 : nIntervalMs) {}

CRecoveryJournal::~CRecoveryJournal() {
    // The editor ends with documents still open only when it ends without their prompts.
    m_fnReport = nullptr;
    WriteAll();
    for (auto& pTracked : m_tracked) {
        Detach(*pTracked);
    }
    m_tracked.clear();
    ReleaseLeftovers();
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

int CRecoveryJournal::ReadIntervalSeconds(const QString& strIniPath) {
    const CString str = ReadIniString(strIniPath, "config", "recoverySeconds", "");
    bool bOk = false;
    const qlonglong n = QByteArray(str.GetString(), str.GetLength()).trimmed().toLongLong(&bOk);
    if (!bOk || n < 0) {
        return DEFAULT_SECONDS;
    }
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
    pTesseraDoc->m_pRecoveryJournal = this;
    m_tracked.push_back(std::move(pTracked));
}

void CRecoveryJournal::Detach(CTracked& tracked) {
    if (auto* pTesseraDoc = dynamic_cast<CTesseraDoc*>(tracked.pDoc)) {
        if (pTesseraDoc->m_pRecoveryJournal == this) {
            pTesseraDoc->m_pRecoveryJournal = nullptr;
        }
    }
    tracked.pTimer->stop();
}

void CRecoveryJournal::Schedule(CTracked& tracked) {
    // Not restarted by every change: steady editing still gets a journal at this pace.
    if (m_nIntervalMs > 0 && !tracked.pTimer->isActive()) {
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
    if (!tracked.bOnDisk) {
        return;
    }
    QFile::remove(tracked.strDataPath);
    QFile::remove(tracked.strRecordPath);
    tracked.bOnDisk = false;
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

    // The record first and only when it changes: a record without data loses nothing, and
    // each write after the first costs a single file. The time is the data file's own.
    QJsonObject record;
    record.insert(QStringLiteral("editor"), m_strEditor);
    record.insert(QStringLiteral("pid"), static_cast<qint64>(QCoreApplication::applicationPid()));
    record.insert(QStringLiteral("path"), tracked.pDoc->GetPathName());
    record.insert(QStringLiteral("title"), tracked.pDoc->GetTitle());
    const QByteArray json = QJsonDocument(record).toJson(QJsonDocument::Compact);
    if (json != tracked.record || !tracked.bOnDisk) {
        strReason = WritePrivately(tracked.strRecordPath, json.constData(), json.size());
        if (!strReason.isEmpty()) {
            return false;
        }
        tracked.record = json;
        tracked.bOnDisk = true;
    }

    const auto& bytes = memFile.GetData();
    strReason = WritePrivately(tracked.strDataPath, reinterpret_cast<const char*>(bytes.data()),
                               static_cast<qint64>(bytes.size()));
    return strReason.isEmpty();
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
        return true;
    }
    pTracked->bDirty = true;
    if (!m_bFailing) {
        m_bFailing = true;
        if (m_fnReport) {
            m_fnReport(U("回復用のﾌｧｲﾙを書き込めませんでした: %1").arg(strReason));
        }
    }
    Schedule(*pTracked);
    return false;
}

bool CRecoveryJournal::WriteAll() {
    bool bAll = true;
    for (std::size_t i = 0; i < m_tracked.size(); ++i) {
        CTracked& tracked = *m_tracked[i];
        if (tracked.bDirty || (tracked.pDoc->IsModified() && !tracked.bOnDisk)) {
            bAll = Write(tracked.pDoc) && bAll;
        }
    }
    return bAll;
}

std::vector<CRecoveryEntry>
CRecoveryJournal::TakeLeftovers(const std::function<QString(const QByteArray&)>& fnCheck) {
    std::vector<CRecoveryEntry> entries;
    QDir dir(m_strFolder);
    if (!dir.exists()) {
        return entries;
    }
    if (QString strProblem = CheckFolder(m_strFolder); !strProblem.isEmpty()) {
        CRecoveryEntry entry;
        entry.strDataPath = m_strFolder;
        entry.strProblem = strProblem;
        entries.push_back(entry);
        return entries;
    }

    // Journal number by editor; the names say which files belong together.
    std::map<QString, std::map<int, std::pair<bool, bool>>> journals;
    const QStringList names =
        dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& strName : names) {
        const QRegularExpressionMatch match = JournalName().match(strName);
        if (!match.hasMatch()) {
            continue;
        }
        auto& files = journals[match.captured(1)][match.captured(2).toInt()];
        (match.captured(3) == QLatin1String("cdg") ? files.first : files.second) = true;
    }

    for (const auto& [strEditor, files] : journals) {
        if (strEditor == m_strEditor) {
            continue;
        }
        // A running editor holds its lock: its journals are its own business.
        auto pLock = std::make_unique<QLockFile>(m_strFolder + QLatin1Char('/') + strEditor +
                                                 QStringLiteral(".lock"));
        pLock->setStaleLockTime(0);
        if (!pLock->tryLock(0)) {
            continue;
        }
        m_leftoverLocks.push_back(std::move(pLock));

        for (const auto& [nIndex, present] : files) {
            CRecoveryEntry entry;
            entry.strEditor = strEditor;
            const QString strBase = m_strFolder + QLatin1Char('/') + strEditor + QLatin1Char('_') +
                                    QString::number(nIndex);
            entry.strDataPath = strBase + QStringLiteral(".cdg");
            entry.strRecordPath = strBase + QStringLiteral(".json");
            QByteArray record;
            if (!present.first) {
                entry.strProblem = U("文書のﾃﾞｰﾀがありません。");
            } else if (!present.second) {
                entry.strProblem = U("記録がありません。");
            } else if (QString strProblem = ReadPrivateFile(entry.strDataPath, MAX_DATA_BYTES,
                                                            entry.data, &entry.time);
                       !strProblem.isEmpty()) {
                entry.strProblem = strProblem;
            } else if (strProblem = ReadPrivateFile(entry.strRecordPath, MAX_RECORD_BYTES, record);
                       !strProblem.isEmpty()) {
                entry.strProblem = U("記録: %1").arg(strProblem);
            }
            if (entry.strProblem.isEmpty()) {
                QJsonParseError error{};
                const QJsonDocument json = QJsonDocument::fromJson(record, &error);
                const QJsonObject object = json.object();
                entry.strPathName = object.value(QStringLiteral("path")).toString();
                entry.strTitle = object.value(QStringLiteral("title")).toString();
                if (error.error != QJsonParseError::NoError || !json.isObject() ||
                    !object.value(QStringLiteral("path")).isString()) {
                    entry.strProblem = U("記録を読めません。");
                } else if (!entry.strPathName.isEmpty() &&
                           !QDir::isAbsolutePath(entry.strPathName)) {
                    entry.strProblem = U("記録のﾊﾟｽが正しくありません。");
                }
            }
            if (entry.strProblem.isEmpty() && fnCheck) {
                if (QString strWhy = fnCheck(entry.data); !strWhy.isEmpty()) {
                    entry.strProblem = U("文書として読めません: %1").arg(strWhy);
                }
            }
            if (!entry.IsRestorable()) {
                entry.data.clear();
            }
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

void CRecoveryJournal::ReleaseLeftovers() {
    for (auto& pLock : m_leftoverLocks) {
        pLock->unlock();
    }
    m_leftoverLocks.clear();
}

bool CRecoveryJournal::Remove(const CRecoveryEntry& entry) {
    const bool bData = !QFile::exists(entry.strDataPath) || QFile::remove(entry.strDataPath);
    const bool bRecord = !QFile::exists(entry.strRecordPath) || QFile::remove(entry.strRecordPath);
    return bData && bRecord;
}

QString CRecoveryJournal::ReadInto(CDocument* pDoc, const QByteArray& data) {
    try {
        pDoc->DeleteContents();
        CMemFile memFile(data.constData(), static_cast<std::size_t>(data.size()));
        CArchive ar(&memFile, CArchive::load);
        ar.m_pDocument = pDoc;
        pDoc->Serialize(ar);
    } catch (...) {
        pDoc->DeleteContents();
        return CurrentExceptionText();
    }
    return QString();
}

QByteArray CRecoveryJournal::Serialize(CDocument* pDoc) {
    CMemFile memFile;
    CArchive ar(&memFile, CArchive::store);
    ar.m_pDocument = pDoc;
    pDoc->Serialize(ar);
    return memFile.ToByteArray();
}
