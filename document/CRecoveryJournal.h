#pragma once

#include "core/CSafeFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class CDocument;
class QLockFile;
class QTimer;

// A journal found in the recovery folder, left by an editor that no longer runs, or the staged
// copy of a save that did not end.
struct CRecoveryEntry {
    QString strEditor;     // the editor that wrote it
    QString strDataPath;   // the document's bytes
    QString strRecordPath; // the record beside them; empty when there is none
    QString strPathName;   // the document's own file; empty for an untitled document
    QString strTitle;
    QDateTime time; // of the last journal write
    // The new contents of strPathName, staged by a save that was cut short: the file itself
    // may hold neither the old nor the new contents.
    bool bStagedSave = false;
    // Why it cannot be restored; empty when it can. Such a journal is never loaded.
    QString strProblem;
    // The user may delete it from the dialog; not so a problem of the whole folder.
    bool bCanDiscard = true;

    bool IsRestorable() const { return strProblem.isEmpty(); }
};

// The recovery journal: a copy of each modified document in the user's recovery folder,
// written a while after a change, so that a crash, a kill or a power cut loses at most that
// while. The user's own files are never touched. Each running editor holds a lock of its own
// in the folder; journals whose editor's lock is free are left over and may be offered.
// Writes and reads documents through Serialize, as Save and Open do. It also keeps note of the
// staged copies that saves over hard-linked files make, so that a start after a kill offers
// one that was left.
class CRecoveryJournal : public IStagedSaveLog {
public:
    static constexpr int DEFAULT_SECONDS = 30;
    static constexpr int MAX_SECONDS = 24 * 60 * 60;

    // nIntervalMs 0 writes no journals; finding and removing old ones still works.
    CRecoveryJournal(const QString& strFolder, int nIntervalMs);
    // Keeps the journals of documents still open (the editor ends without their prompts),
    // writing those out of date first, and frees the editor's lock.
    ~CRecoveryJournal() override;
    CRecoveryJournal(const CRecoveryJournal&) = delete;
    CRecoveryJournal& operator=(const CRecoveryJournal&) = delete;

    // $XDG_STATE_HOME/tessera/recovery, by default ~/.local/state/tessera/recovery.
    static QString DefaultFolder();
    // "recoverySeconds" of the config section: 30 when missing or not a number of seconds,
    // 0 for off, at most a day.
    static int ReadIntervalSeconds(const QString& strIniPath);

    const QString& GetFolder() const { return m_strFolder; }
    const QString& GetEditorId() const { return m_strEditor; }
    int GetIntervalMs() const { return m_nIntervalMs; }
    void SetIntervalMs(int nIntervalMs) { m_nIntervalMs = nIntervalMs < 0 ? 0 : nIntervalMs; }

    // Watches pDoc from now on if it is a CTesseraDoc, which reports its changes (Changed)
    // and its end (Closed) by itself; other documents are left alone.
    void Track(CDocument* pDoc);
    // The contents or the modified flag changed: a modified document gets its journal
    // within the interval, an unmodified one (saved) loses it.
    void Changed(CDocument* pDoc);
    // The document goes: its journal goes with it, as the user chose not to save it.
    void Closed(CDocument* pDoc);
    // pDoc was restored from entry, which stays until this editor's own journal holds the
    // document, or the document is saved or closed, whichever comes first; its editor's
    // lock is held until then.
    void Adopt(CDocument* pDoc, const CRecoveryEntry& entry);

    // Writes the journal of pDoc now if it is modified. False when that failed.
    bool Write(CDocument* pDoc);
    // Writes every modified document whose journal is out of date; false when any failed.
    bool WriteAll();
    // The data file of pDoc's journal, empty when it has none on disk.
    QString JournalPath(CDocument* pDoc) const;

    // Called once when journal writes start failing (full disk, read-only folder) and again
    // only after one has succeeded in between; editing goes on and the next attempt follows
    // after the interval.
    std::function<void(const QString&)> m_fnReport;

    // Journals of editors that no longer run, each checked cheaply: owned by this user,
    // private, of a document's size, with a record that reads. The data is read only when
    // restored (ReadData). A write that a kill cut short is finished when fnCheck reads its
    // temporary file back whole (it answers why not, or nothing), and dropped otherwise. Their
    // editors' locks are taken until ReleaseLeftovers, so that no other editor offers them
    // at the same time.
    std::vector<CRecoveryEntry>
    TakeLeftovers(const std::function<QString(const QByteArray&)>& fnCheck);
    // Frees the locks of the editors whose journals no document adopted.
    void ReleaseLeftovers();
    // Deletes the files of a journal.
    static bool Remove(const CRecoveryEntry& entry);
    // The entry's data, checked as when it was found. Answers why it cannot be read, or nothing.
    static QString ReadData(const CRecoveryEntry& entry, QByteArray& data);

    // Loads data into pDoc as Open would. Answers why it failed, or nothing.
    static QString ReadInto(CDocument* pDoc, const QByteArray& data);
    // The document's file image, as Save writes it.
    static QByteArray Serialize(CDocument* pDoc);

    void StagingBegins(const QString& strTarget, const QString& strStaged) override;
    void StagingEnded(const QString& strStaged) override;

private:
    struct CTracked;
    struct CHeldLock;
    CTracked* Find(CDocument* pDoc) const;
    void Schedule(CTracked& tracked);
    void RemoveFiles(CTracked& tracked);
    void DropAdopted(CTracked& tracked);
    bool Prepare(QString& strReason);
    bool WriteFiles(CTracked& tracked, QString& strReason);
    void Detach(CTracked& tracked);
    // Empty when taken (or when none can be made); bBusy when another editor holds it.
    QString TakeLock(const QString& strEditor, bool& bBusy);
    void ReleaseLock(const QString& strEditor);
    void CollectEditor(const QString& strEditor, const QStringList& names,
                       const std::function<QString(const QByteArray&)>& fnCheck,
                       std::vector<CRecoveryEntry>& entries);
    QString PathOf(const QString& strName) const;

    QString m_strFolder;
    QString m_strEditor;
    int m_nIntervalMs;
    int m_nNextIndex = 1;
    bool m_bFailing = false;
    std::unique_ptr<QLockFile> m_pLock;
    std::vector<std::unique_ptr<CTracked>> m_tracked;
    std::map<QString, std::unique_ptr<CHeldLock>> m_leftoverLocks;
    std::map<QString, QString> m_stagedRecords; // staged copy -> its record
};
