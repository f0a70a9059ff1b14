#include "shell/CRecoveryManager.h"

#include "core/CCatalogue.h"
#include "core/CDocument.h"
#include "core/CDocumentHost.h"
#include "core/ErrorReport.h"
#include "core/MessageBoxIds.h"
#include "document/CTesseraDoc.h"
#include "document/Settings.h"
#include "framework/CView.h"
#include "framework/CWinApp.h"
#include "shell/CTesseraApp.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString U(const char* psz) {
    return QString::fromUtf8(psz);
}

// The write end of the signal pipe: a signal handler can reach nothing else safely.
int s_fdSignalWrite = -1;

// errno is put back because the handler may interrupt code that is about to read it. The pipe does
// not block, so a full one loses the byte instead of hanging the handler; the bytes already
// waiting wake the loop just as well.
void OnEndSignal(int) {
    const int nSaved = errno;
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(s_fdSignalWrite, &c, 1);
    errno = nSaved;
}

// Once the session is ending, the session manager's quit must not close the windows, which
// would ask to save each document.
class CQuitFilter : public QObject {
public:
    explicit CQuitFilter(std::function<bool()> fnTakeQuit) : m_fnTakeQuit(std::move(fnTakeQuit)) {}
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        // A filter on the application object sees the events of other objects too, hence the test
        // of pWatched. m_fnTakeQuit comes last because it may start the ending, not just answer.
        if (pEvent->type() == QEvent::Quit && pWatched == QCoreApplication::instance() &&
            m_fnTakeQuit()) {
            return true;
        }
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    std::function<bool()> m_fnTakeQuit;
};

} // namespace

// Here rather than beside InitInstance: the recovery code stays in one place.
void CTesseraApp::EnableRecovery(bool bHandleEndSignals) {
    // A second call would replace the manager while the factory wrapped below still points to the
    // first one.
    if (m_pRecovery) {
        return;
    }
    const int nSeconds = CRecoveryJournal::ReadIntervalSeconds(GetIniPath());
    // The manager gets the factory as it is before the wrapping below, so its probe documents are
    // not tracked. The interval goes from seconds to milliseconds: 30 becomes 30000.
    m_pRecovery = std::make_unique<CRecoveryManager>(*this, CRecoveryJournal::DefaultFolder(),
                                                     nSeconds * 1000, m_createDocument);
    CRecoveryManager* pRecovery = m_pRecovery.get();
    // InitInstance hands this factory to the template, so the wrapping must come first. The lambda
    // holds a plain pointer and must not be called once the manager is gone.
    m_createDocument = [createDocument = m_createDocument, pRecovery]() -> CDocument* {
        CDocument* pDoc = createDocument();
        if (pDoc) {
            pRecovery->GetJournal().Track(pDoc);
        }
        return pDoc;
    };
    if (bHandleEndSignals) {
        m_pRecovery->InstallEndHandlers();
    }
}

CRecoveryManager::CRecoveryManager(CWinApp& app, const QString& strFolder, int nIntervalMs,
                                   CDocTemplate::DocumentFactory createProbe)
    : m_app(app), m_pJournal(std::make_unique<CRecoveryJournal>(strFolder, nIntervalMs)),
      m_createProbe(std::move(createProbe)) {
    m_pJournal->m_fnReport = [this](const QString& strMessage) {
        if (m_app.m_pMainWnd) {
            m_app.m_pMainWnd->SetMessageText(strMessage);
        }
    };
}

CRecoveryManager::~CRecoveryManager() {
    // The handlers go first, since the lambdas they connected use the journal.
    RemoveEndHandlers();
    m_pExitTimer.reset();
    m_pJournal.reset();
}

bool CRecoveryManager::InstallEndHandlers() {
    // m_pNotifier doubles as the mark that the handlers are installed; RemoveEndHandlers tests it
    // too.
    if (m_pNotifier) {
        return true;
    }
    // O_NONBLOCK serves both ends: the signal handler cannot hang, and the read loop in
    // OnSignalPipe ends once the pipe is empty.
    if (::pipe2(m_fdSignal, O_CLOEXEC | O_NONBLOCK) != 0) {
        m_fdSignal[0] = m_fdSignal[1] = -1;
        return false;
    }
    // Set before sigaction, so that the handler has a valid descriptor from its first run.
    s_fdSignalWrite = m_fdSignal[1];
    m_pNotifier = std::make_unique<QSocketNotifier>(m_fdSignal[0], QSocketNotifier::Read);
    QObject::connect(m_pNotifier.get(), &QSocketNotifier::activated, m_pNotifier.get(),
                     [this] { OnSignalPipe(); });
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, &m_oldTerm);
    ::sigaction(SIGHUP, &action, &m_oldHup);

    if (auto* pGui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // With the notifier as context, the connection ends when RemoveEndHandlers deletes it,
        // although the application object lives on.
        QObject::connect(pGui, &QGuiApplication::commitDataRequest, m_pNotifier.get(),
                         [this](QSessionManager&) {
                             m_pJournal->WriteAll();
                             // The loop is not left yet: the flag makes the filter below turn the
                             // next Quit into EndWithoutPrompt.
                             m_bSessionEnding = true;
                         });
        m_pQuitFilter = std::make_unique<CQuitFilter>([this] {
            if (!m_bSessionEnding) {
                return false;
            }
            EndWithoutPrompt();
            return true;
        });
        pGui->installEventFilter(m_pQuitFilter.get());
    }
    return true;
}

void CRecoveryManager::RemoveEndHandlers() {
    if (!m_pNotifier) {
        return;
    }
    ::sigaction(SIGTERM, &m_oldTerm, nullptr);
    ::sigaction(SIGHUP, &m_oldHup, nullptr);
    // The old handlers are back by now, so a signal no longer needs the descriptor. The notifier
    // then goes before the descriptor it watches is closed.
    s_fdSignalWrite = -1;
    m_pNotifier.reset();
    m_pQuitFilter.reset();
    ::close(m_fdSignal[0]);
    ::close(m_fdSignal[1]);
    m_fdSignal[0] = m_fdSignal[1] = -1;
}

void CRecoveryManager::OnSignalPipe() {
    char buffer[64];
    // Takes out the bytes of all signals so far, or the notifier would fire again for them.
    while (::read(m_fdSignal[0], buffer, sizeof buffer) > 0) {
    }
    EndWithoutPrompt();
}

void CRecoveryManager::EndWithoutPrompt() {
    if (m_bEnding) {
        return;
    }
    m_bEnding = true;
    m_pJournal->WriteAll();
    // Leaving the loops rather than closing the windows, which would ask to save. Repeated,
    // since a signal may come before the main loop runs or inside a modal dialog's loop.
    m_pExitTimer = std::make_unique<QTimer>();
    // Each tick closes at most the one active modal widget, so nested dialogs may need several
    // ticks.
    m_pExitTimer->setInterval(10);
    QObject::connect(m_pExitTimer.get(), &QTimer::timeout, m_pExitTimer.get(), [] {
        if (QWidget* pModal = QApplication::activeModalWidget()) {
            pModal->close();
        }
        QCoreApplication::exit(0);
    });
    m_pExitTimer->start();
    QCoreApplication::exit(0);
}

CRecoveryDlg::Answer CRecoveryManager::Ask(const std::vector<CRecoveryEntry>& entries,
                                           const std::vector<bool>& checked) {
    if (m_fnAsk) {
        return m_fnAsk(entries);
    }
    if (!m_app.IsRunning()) {
        // No one to ask: the journals stay for a later start.
        ReportErrorText(Tr("recovery.pending").arg(m_pJournal->GetFolder()));
        return CRecoveryDlg::CHOICE_LATER;
    }
    CRecoveryDlg dlg(entries, m_pJournal->GetFolder(), m_app.m_pMainWnd, checked);
    dlg.exec();
    return dlg.GetAnswer();
}

void CRecoveryManager::OfferAtStartUp(bool bNewDocumentMade) {
    if (m_bEnding) {
        return;
    }
    std::unique_ptr<CDocument> pProbe(m_createProbe ? m_createProbe() : nullptr);
    // Only a write a kill cut short is read now; the journals are read when restored.
    std::vector<CRecoveryEntry> entries =
        m_pJournal->TakeLeftovers([&pProbe](const QByteArray& data) {
            return pProbe ? CRecoveryJournal::ReadInto(pProbe.get(), data) : QString();
        });
    pProbe.reset();
    if (entries.empty()) {
        m_pJournal->ReleaseLeftovers();
        return;
    }

    std::vector<bool> checked(entries.size(), true);
    for (;;) {
        CRecoveryDlg::Answer answer = Ask(entries, checked);
        if (m_bEnding) {
            break;
        }
        if (answer.checked.size() == entries.size()) {
            checked = answer.checked;
        }
        std::vector<CRecoveryEntry> chosen;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const bool bRightKind = answer.choice == CRecoveryDlg::CHOICE_DISCARD
                                        ? entries[i].bCanDiscard
                                        : entries[i].IsRestorable();
            if (checked[i] && bRightKind) {
                chosen.push_back(entries[i]);
            }
        }
        if (answer.choice == CRecoveryDlg::CHOICE_RESTORE) {
            Restore(chosen, bNewDocumentMade);
        } else if (answer.choice == CRecoveryDlg::CHOICE_DISCARD && !chosen.empty()) {
            const int nAnswer = CDocumentHost::ShowMessage(
                Tr("recovery.confirmDiscard").arg(chosen.size()), MB_YESNO | MB_ICONEXCLAMATION);
            if (nAnswer != IDYES) {
                if (m_fnAsk) {
                    break; // a test's answer would come back the same
                }
                continue;
            }
            for (const CRecoveryEntry& entry : chosen) {
                CRecoveryJournal::Remove(entry);
            }
        }
        break;
    }
    m_pJournal->ReleaseLeftovers();
}

void CRecoveryManager::Restore(const std::vector<CRecoveryEntry>& entries, bool bNewDocumentMade) {
    if (m_app.GetDocTemplates().empty()) {
        return;
    }
    CDocTemplate* pTemplate = m_app.GetDocTemplates().front().get();
    // The start's empty document takes the first untitled journal, or goes if none comes.
    CDocument* pPlaceholder = nullptr;
    if (bNewDocumentMade && pTemplate->GetDocumentCount() == 1) {
        POSITION pos = pTemplate->GetFirstDocPosition();
        CDocument* pDoc = pTemplate->GetNextDoc(pos);
        if (pDoc->GetPathName().isEmpty() && !pDoc->IsModified()) {
            pPlaceholder = pDoc;
        }
    }
    bool bRestored = false;
    QString strUnread;
    for (const CRecoveryEntry& entry : entries) {
        if (!entry.IsRestorable()) {
            continue;
        }
        QByteArray data;
        if (QString strWhy = CRecoveryJournal::ReadData(entry, data); !strWhy.isEmpty()) {
            strUnread += U("\n%1: %2").arg(QFileInfo(entry.strDataPath).fileName(), strWhy);
            continue;
        }
        // Read into a scratch document first: a document already open must keep what it
        // holds when the journal turns out not to read.
        if (std::unique_ptr<CDocument> pProbe(m_createProbe ? m_createProbe() : nullptr); pProbe) {
            if (QString strWhy = CRecoveryJournal::ReadInto(pProbe.get(), data);
                !strWhy.isEmpty()) {
                strUnread += U("\n%1: %2").arg(QFileInfo(entry.strDataPath).fileName(), strWhy);
                continue;
            }
        }
        CDocument* pDoc = nullptr;
        bool bMade = false;
        if (!entry.strPathName.isEmpty()) {
            // Opened from the command line, untouched: the journal is its newer state.
            if (CDocument* pOpen = pTemplate->FindDocument(entry.strPathName)) {
                if (pOpen->IsModified()) {
                    continue; // a second journal of the same file stays for later
                }
                pDoc = pOpen;
            }
        } else if (pPlaceholder) {
            pDoc = pPlaceholder;
            pPlaceholder = nullptr;
        }
        if (!pDoc) {
            pDoc = pTemplate->OpenDocumentFile(QString());
            bMade = true;
        }
        if (!pDoc) {
            continue;
        }
        if (QString strWhy = CRecoveryJournal::ReadInto(pDoc, data); !strWhy.isEmpty()) {
            if (bMade) {
                pDoc->OnCloseDocument();
            } else {
                pDoc->SetModifiedFlag(TRUE); // what it held is gone; Save must not go unasked
            }
            strUnread += U("\n%1: %2").arg(QFileInfo(entry.strDataPath).fileName(), strWhy);
            continue;
        }
        if (!entry.strPathName.isEmpty()) {
            pDoc->SetPathName(entry.strPathName, FALSE);
        }
        pDoc->SetModifiedFlag(TRUE);
        // The views take the journal's canvas size and drop any selection.
        for (POSITION pos = pDoc->GetFirstViewPosition(); pos;) {
            if (auto* pView = dynamic_cast<CView*>(pDoc->GetNextView(pos))) {
                pView->OnInitialUpdate();
            }
        }
        if (auto* pTesseraDoc = dynamic_cast<CTesseraDoc*>(pDoc)) {
            pTesseraDoc->ResetViews();
        }
        pTemplate->ActivateDocument(pDoc);
        bRestored = true;
        // The old journal goes only once this editor's own one holds the document, or the
        // document is saved or closed.
        m_pJournal->Adopt(pDoc, entry);
        m_pJournal->Write(pDoc);
    }
    if (bRestored && pPlaceholder) {
        pPlaceholder->OnCloseDocument();
    }
    if (!strUnread.isEmpty()) {
        ReportErrorText(Tr("recovery.unreadWhenRestored").arg(m_pJournal->GetFolder(), strUnread));
    }
}
