// File > print, print preview and page setup: the diagram's part of the canvas, fitted on one
// page or tiled at 100 %, on the printer the session keeps.

#include "core/CCatalogue.h"
#include "core/ErrorReport.h"

#include "core/CCatalogue.h"
#include "core/FileName.h"
#include "core/GuardedCall.h"
#include "document/CTesseraDoc.h"
#include "framework/CWinApp.h"
#include "resources/Resource.h"
#include "view/COutputSession.h"
#include "view/CTesseraView.h"
#include "view/DiagramPrinter.h"
#include "view/PrintLayout.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QFile>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProgressDialog>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <memory>

namespace {

const char* const FIT_TEXT = "print.fitOnePage";
const char* const TILE_TEXT = "print.tileActualSize";

void ReportPrintFailure(CTesseraDoc* pDoc, const QString& strReason) {
    ReportErrorText(Tr("print.failed").arg(pDoc->GetTitle(), strReason));
}

// The print dialog's own tab for fitted or tiled printing.
QWidget* MakeLayoutTab(COutputSession& session) {
    auto* pTab = new QWidget;
    pTab->setWindowTitle(Tr("print.placement"));
    auto* pLayout = new QVBoxLayout(pTab);
    auto* pFit = new QRadioButton(Tr(FIT_TEXT), pTab);
    auto* pTile = new QRadioButton(Tr(TILE_TEXT), pTab);
    pFit->setObjectName(QStringLiteral("fit"));
    pTile->setObjectName(QStringLiteral("tile"));
    (session.m_bTile ? pTile : pFit)->setChecked(true);
    pLayout->addWidget(pFit);
    pLayout->addWidget(pTile);
    pLayout->addStretch();
    QObject::connect(pTile, &QRadioButton::toggled,
                     [&session](bool bChecked) { session.m_bTile = bChecked; });
    return pTab;
}

// How far the pages of a print have come, once it takes more than a moment, with a button that
// stops it. The application waits meanwhile: nothing may change the document being printed.
class CPageProgress {
public:
    CPageProgress(QWidget* pParent, const QString& strTitle, const char* pszLabelId, int nDelayMs)
        : m_pParent(pParent), m_strTitle(strTitle), m_pszLabelId(pszLabelId), m_nDelayMs(nDelayMs) {
    }

    // A CPrintProgress: false once the user has cancelled.
    bool operator()(int nDone, int nTotal) {
        if (!m_pDialog) {
            m_pDialog = std::make_unique<QProgressDialog>(m_pParent);
            m_pDialog->setWindowTitle(m_strTitle);
            m_pDialog->setCancelButtonText(Tr("print.cancel"));
            m_pDialog->setWindowModality(Qt::ApplicationModal);
            m_pDialog->setAutoClose(false);
            m_pDialog->setAutoReset(false);
            m_pDialog->setMinimumDuration(m_nDelayMs);
            m_pDialog->setRange(0, nTotal);
        }
        m_pDialog->setLabelText(Tr(m_pszLabelId).arg(std::min(nDone + 1, nTotal)).arg(nTotal));
        m_pDialog->setValue(nDone);
        return !m_pDialog->wasCanceled();
    }

private:
    QWidget* m_pParent;
    QString m_strTitle;
    const char* m_pszLabelId;
    int m_nDelayMs;
    std::unique_ptr<QProgressDialog> m_pDialog;
};

// FALSE unless the user agrees to print or preview a tiled diagram of so many pages.
BOOL AgreesToPages(CTesseraDoc* pDoc, int nPages) {
    if (nPages <= ASK_PRINT_PAGES) {
        return TRUE;
    }
    const QString strPrompt = Tr("print.manyPages").arg(pDoc->GetTitle()).arg(nPages);
    const UINT nType = MB_YESNO | MB_ICONQUESTION;
    CWinApp* pApp = AfxGetApp();
    return (pApp ? pApp->DoMessageBox(strPrompt, nType)
                 : CWinApp::ShowMessageBox(strPrompt, nType)) == IDYES
               ? TRUE
               : FALSE;
}

// Runs fnOutput with the session's printer when the document has something to print; says so
// before any dialog opens when it has not.
template <class TOutput>
void WithPrintablePages(CTesseraDoc* pDoc, COutputSession& session, TOutput fnOutput) {
    if (!pDoc) {
        return;
    }
    GuardedCall([&] {
        QPrinter* pPrinter = session.GetPrinter();
        QString strReason;
        // Checks the layout and paper remembered so far. The dialog that follows can change both,
        // which is why PrintDiagram lays the pages out again and can still fail.
        if (CountPrintPages(pPrinter, pDoc, session.m_bTile, &strReason) == 0) {
            ReportPrintFailure(pDoc, strReason);
            return;
        }
        fnOutput(pPrinter);
    });
}

} // namespace

void CTesseraView::MapOutputCommands() {
    MapCommand(ID_PICTURE_EXPORT, &CTesseraView::OnPictureExport);
    MapCommand(ID_FILE_PRINT, &CTesseraView::OnFilePrint);
    MapCommand(ID_FILE_PRINT_PREVIEW, &CTesseraView::OnFilePrintPreview);
    MapCommand(ID_FILE_PAGE_SETUP, &CTesseraView::OnFilePageSetup);
}

COutputSession& CTesseraView::GetOutputSession() {
    // Made on demand, so a view that was given no session can still print; from then on it keeps
    // this one.
    if (!m_pOutputSession) {
        m_pOutputSession = std::make_shared<COutputSession>();
    }
    return *m_pOutputSession;
}

void CTesseraView::SetOutputSession(std::shared_ptr<COutputSession> pSession) {
    // A null pSession makes the next GetOutputSession create a new one. The old session is freed
    // if this view was its last holder, so no reference to it may be in use at this point.
    m_pOutputSession = std::move(pSession);
}

void CTesseraView::OnFilePrint() {
    CTesseraDoc* pDoc = GetDocument();
    COutputSession& session = GetOutputSession();
    WithPrintablePages(pDoc, session, [&](QPrinter* pPrinter) {
        QPrintDialog dlg(pPrinter, window());
        dlg.setWindowTitle(Tr("print.title"));
        dlg.setOptionTabs({MakeLayoutTab(session)});
        if (dlg.exec() != QDialog::Accepted) {
            return;
        }
        QString strReason;
        const int nPages = CountPrintPages(pPrinter, pDoc, session.m_bTile, &strReason);
        if (nPages == 0) {
            ReportPrintFailure(pDoc, strReason);
            return;
        }
        if (!AgreesToPages(pDoc, nPages)) {
            return;
        }
        CPageProgress progress(window(), Tr("print.title"), "print.progress",
                               session.m_nProgressDelayMs);
        switch (
            PrintDiagramPages(pPrinter, pDoc, session.m_bTile, std::ref(progress), &strReason)) {
        case EPrintResult::PRINTED:
            break;
        case EPrintResult::CANCELLED:
            // Part of a picture is no picture: a file printed to goes with its cancel.
            if (!pPrinter->outputFileName().isEmpty()) {
                QFile::remove(pPrinter->outputFileName());
            }
            break;
        case EPrintResult::FAILED:
            ReportPrintFailure(pDoc, strReason);
            break;
        }
    });
}

void CTesseraView::OnFilePrintPreview() {
    CTesseraDoc* pDoc = GetDocument();
    COutputSession& session = GetOutputSession();
    WithPrintablePages(pDoc, session, [&](QPrinter* pPrinter) {
        QPrintPreviewDialog dlg(pPrinter, window());
        dlg.setWindowTitle(Tr("print.previewTitle").arg(ShowableText(pDoc->GetTitle())));
        // Pages are read here: most of the editor's window rather than the toolkit's default.
        dlg.resize(window()->size() * 0.9);
        // Many pages are asked for once, before any is drawn; so is each larger number that a
        // change of the paper or the layout gives.
        int nAgreedPages = 0;
        auto agrees = [&](QPrinter* p) {
            const int nPages = CountPrintPages(p, pDoc, session.m_bTile);
            if (nPages <= std::max(nAgreedPages, ASK_PRINT_PAGES)) {
                return true;
            }
            if (!AgreesToPages(pDoc, nPages)) {
                return false;
            }
            nAgreedPages = nPages;
            return true;
        };
        if (!agrees(pPrinter)) {
            return;
        }
        QAction* pFitAction = nullptr;
        QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, [&](QPrinter* p) {
            if (!agrees(p)) {
                // Declined: the preview stays on one page.
                session.m_bTile = false;
                if (pFitAction) {
                    pFitAction->setChecked(true);
                }
            }
            CPageProgress progress(&dlg, dlg.windowTitle(), "print.previewProgress",
                                   session.m_nProgressDelayMs);
            QString strError;
            switch (PrintDiagramPages(p, pDoc, session.m_bTile, std::ref(progress), &strError)) {
            case EPrintResult::PRINTED:
                break;
            case EPrintResult::CANCELLED:
                // The preview closes once the toolkit has taken the pages drawn so far.
                QMetaObject::invokeMethod(&dlg, &QDialog::reject, Qt::QueuedConnection);
                break;
            case EPrintResult::FAILED:
                ReportPrintFailure(pDoc, strError);
                break;
            }
        });
        // Fitted or tiled, chosen on the preview's own toolbar and shown at once.
        auto* pPreview = dlg.findChild<QPrintPreviewWidget*>();
        if (auto* pToolBar = dlg.findChild<QToolBar*>(); pToolBar && pPreview) {
            auto* pGroup = new QActionGroup(&dlg);
            pToolBar->addSeparator();
            for (bool bTile : {false, true}) {
                QAction* pAction = pToolBar->addAction(Tr(bTile ? TILE_TEXT : FIT_TEXT));
                pAction->setObjectName(bTile ? QStringLiteral("tile") : QStringLiteral("fit"));
                pAction->setCheckable(true);
                pAction->setChecked(session.m_bTile == bTile);
                pGroup->addAction(pAction);
                if (!bTile) {
                    pFitAction = pAction;
                }
                QObject::connect(pAction, &QAction::triggered, [&session, pPreview, bTile] {
                    session.m_bTile = bTile;
                    pPreview->updatePreview();
                });
            }
        }
        dlg.exec();
    });
}

void CTesseraView::OnFilePageSetup() {
    GuardedCall([&] {
        QPageSetupDialog dlg(GetOutputSession().GetPrinter(), window());
        dlg.setWindowTitle(Tr("print.pageSetup"));
        dlg.exec();
    });
}
