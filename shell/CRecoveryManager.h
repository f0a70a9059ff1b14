#pragma once

#include "document/CRecoveryJournal.h"
#include "framework/CDocTemplate.h"
#include "shell/CRecoveryDlg.h"

#include <csignal>
#include <functional>
#include <memory>
#include <vector>

class CWinApp;
class QObject;
class QSocketNotifier;
class QTimer;

// The editor's side of the recovery journal: watches every document the template makes,
// shows journal write failures in the status bar, offers left-over journals at start-up, and
// ends the editor without prompts on SIGTERM, SIGHUP and the end of the session, after
// writing the journals of modified documents.
class CRecoveryManager {
public:
    // createProbe makes a document, without frame or view, to check that journals read back.
    CRecoveryManager(CWinApp& app, const QString& strFolder, int nIntervalMs,
                     CDocTemplate::DocumentFactory createProbe);
    ~CRecoveryManager();
    CRecoveryManager(const CRecoveryManager&) = delete;
    CRecoveryManager& operator=(const CRecoveryManager&) = delete;

    CRecoveryJournal& GetJournal() { return *m_pJournal; }

    // SIGTERM and SIGHUP through a pipe into the event loop, and the session manager's
    // request to save. False when the pipe could not be made.
    bool InstallEndHandlers();
    // Writes the journals, then leaves the event loop: the documents stay unsaved, nobody is
    // asked, and the next start offers them.
    void EndWithoutPrompt();
    bool IsEnding() const { return m_bEnding; }

    // Journals of editors that no longer run: restore, discard (after asking once) or keep
    // for later, each as checked. With bNewDocumentMade the start made one empty document,
    // which a restore replaces.
    void OfferAtStartUp(bool bNewDocumentMade);
    // Opens each restorable journal as a modified document with its own path (or untitled);
    // it stays until this editor's own journal holds the document, or the document is saved
    // or closed. One that does not read now is named in one message and kept.
    void Restore(const std::vector<CRecoveryEntry>& entries, bool bNewDocumentMade);

    // Asks the user; the dialog by default. Tests answer instead.
    std::function<CRecoveryDlg::Answer(const std::vector<CRecoveryEntry>&)> m_fnAsk;

private:
    CRecoveryDlg::Answer Ask(const std::vector<CRecoveryEntry>& entries,
                             const std::vector<bool>& checked);
    void OnSignalPipe();
    void RemoveEndHandlers();

    CWinApp& m_app;
    std::unique_ptr<CRecoveryJournal> m_pJournal;
    CDocTemplate::DocumentFactory m_createProbe;
    bool m_bEnding = false;
    bool m_bSessionEnding = false;
    int m_fdSignal[2] = {-1, -1};
    struct sigaction m_oldTerm {};
    struct sigaction m_oldHup {};
    std::unique_ptr<QSocketNotifier> m_pNotifier;
    std::unique_ptr<QObject> m_pQuitFilter;
    std::unique_ptr<QTimer> m_pExitTimer;
};
