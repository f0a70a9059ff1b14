#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileDevice>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <memory>

// A file written beside its target and put in its place only when every byte has reached the
// file system: a failed write, flush or sync at any size leaves the old file byte for byte and
// no temporary file behind. Qt's write buffer hides a failure of the last small write until the
// final flush, which QSaveFile::commit does not report, so Commit flushes and checks first.
//
// The replacement keeps what the user owned: a symbolic link stays and its target is written;
// the old file's permissions, and its owner and group where the process may set them, pass to
// the new one; a file with other hard links is rewritten in place so every name sees the new
// contents. Read-only files, targets that are not regular files and folders that cannot be
// written are refused before anything is written.
//
// Rewriting in place cannot be atomic, so the new contents are first staged whole and synced
// in "<target>.XXXXXX.new" beside it (a name too long for that cut short and marked by a hash of
// the whole): a kill or a power cut while the target is rewritten
// leaves them there (and the log, when one is set, knows where). A failure the process sees
// puts the old bytes back and removes the staged copy.
class IStagedSaveLog {
public:
    virtual ~IStagedSaveLog() = default;
    // Before the staged copy strStaged of strTarget is made; it is complete once the file
    // strStaged exists, and is still being written while strStaged + ".part" does.
    virtual void StagingBegins(const QString& strTarget, const QString& strStaged) = 0;
    // The staged copy is gone: the target holds the new contents, or the old ones again.
    virtual void StagingEnded(const QString& strStaged) = 0;
};

class CSafeFile {
public:
    explicit CSafeFile(const QString& strPath);
    ~CSafeFile();
    CSafeFile(const CSafeFile&) = delete;
    CSafeFile& operator=(const CSafeFile&) = delete;

    // The permissions a file that does not exist yet is created with; by default those of any
    // new file (0666 less the umask). Call before Open.
    void SetNewFilePermissions(QFileDevice::Permissions permissions);

    // Where an in-place rewrite notes its staged copy; none by default. Call before Open.
    void SetStagedSaveLog(IStagedSaveLog* pLog) { m_pStagedLog = pLog; }

    // Complete staged copies of strPath's file (links followed) that saves left behind.
    static QStringList FindStagedSaves(const QString& strPath);
    // Whether strStaged has the form of a staged copy of strTarget (the file itself, no link).
    static bool IsStagedNameOf(const QString& strStaged, const QString& strTarget);
    static QString PartNameOf(const QString& strStaged) {
        return strStaged + QStringLiteral(".part");
    }

    bool Open();
    bool Write(const char* pData, qint64 nSize);
    bool Write(const QByteArray& data) { return Write(data.constData(), data.size()); }
    bool Commit();
    void Cancel();

    // Why the last call failed, in the user's language.
    const QString& ErrorString() const { return m_strError; }
    // The failure lies in the place, not the data (a read-only file or folder): saving under
    // another name elsewhere would work.
    bool AnotherPlaceHelps() const { return m_bAnotherPlaceHelps; }

private:
    bool Fail(int nErrno);
    bool FailWith(const QString& strReason, bool bAnotherPlaceHelps = false);
    bool CheckTarget();
    bool ApplyOwnership(int nHandle);
    bool OpenStage();
    bool OpenBeside();
    bool CommitInPlace();
    void DropStage();
    void DropBeside();
    QFileDevice& Device();

    QString m_strPath;   // as given
    QString m_strTarget; // symbolic links followed
    QSaveFile m_file;
    // A name Qt would spell otherwise (bytes that are no UTF-8), or one too long for Qt's
    // temporary name: written here and renamed.
    std::unique_ptr<QFile> m_pBeside;
    QString m_strBeside;
    // Hard-linked targets: the data is staged here, then copied into the target.
    std::unique_ptr<QFile> m_pStage;
    QString m_strStaged; // the staged copy's name once complete; ".part" appended until then
    bool m_bStagedWhole = false;
    IStagedSaveLog* m_pStagedLog = nullptr;
    QString m_strError;
    // Bytes written, and from where the disk has not yet been asked to take them.
    static constexpr long long WRITE_BACK_BYTES = 8LL << 20;
    long long m_nWritten = 0;
    long long m_nWriteBackFrom = 0;
    bool m_bFailed = false;
    bool m_bAnotherPlaceHelps = false;
    bool m_bExists = false;
    bool m_bInPlace = false;
    unsigned m_nMode = 0;
    unsigned m_nUid = 0;
    unsigned m_nGid = 0;
    unsigned long long m_nDevice = 0;
    unsigned long long m_nInode = 0;
    QFileDevice::Permissions m_newPermissions;
    bool m_bNewPermissions = false;
};

// Writes the whole of data through a CSafeFile. Returns an empty string on success, else why
// it failed.
QString WriteFileSafely(const QString& strPath, const QByteArray& data);
