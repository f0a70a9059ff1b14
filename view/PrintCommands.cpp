// File > print, print preview and page setup: the diagram's part of the canvas, fitted on one
// page or tiled at 100 %, on the printer the session keeps.

#include "core/ErrorReport.h"
#include "core/GuardedCall.h"
#include "document/CTesseraDoc.h"
#include "resources/Resource.h"
#include "view/COutputSession.h"
#include "view/CTesseraView.h"
#include "view/DiagramPrinter.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Shared by the print dialog's tab and the preview's toolbar, so that both name the choice alike.
const char* const FIT_TEXT = "1 ﾍﾟｰｼﾞに収める";
const char* const TILE_TEXT = "等倍で複数ﾍﾟｰｼﾞに分割";

void ReportPrintFailure(CTesseraDoc* pDoc, const QString& strReason) {
    ReportErrorText(
        QString::fromUtf8("%1 を印刷できませんでした。\n%2").arg(pDoc->GetTitle(), strReason));
}

// The print dialog's own tab for fitted or tiled printing.
QWidget* MakeLayoutTab(COutputSession& session) {
    auto* pTab = new QWidget;
    // The print dialog shows a tab under its widget's window title.
    pTab->setWindowTitle(QString::fromUtf8("図の配置"));
    auto* pLayout = new QVBoxLayout(pTab);
    auto* pFit = new QRadioButton(QString::fromUtf8(FIT_TEXT), pTab);
    auto* pTile = new QRadioButton(QString::fromUtf8(TILE_TEXT), pTab);
    pFit->setObjectName(QStringLiteral("fit"));
    pTile->setObjectName(QStringLiteral("tile"));
    (session.m_bTile ? pTile : pFit)->setChecked(true);
    pLayout->addWidget(pFit);
    pLayout->addWidget(pTile);
    pLayout->addStretch();
    // The two buttons share a parent and exclude each other, so pTile alone reports both choices:
    // true when it is picked, false when pFit is. Connected after setChecked, so the initial state
    // is not written back. The choice goes to the session at once and stays even when the dialog
    // is cancelled.
    QObject::connect(pTile, &QRadioButton::toggled,
                     [&session](bool bChecked) { session.m_bTile = bChecked; });
    return pTab;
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
    // The lambda runs before WithPrintablePages returns, so capturing the locals by reference is
    // enough.
    WithPrintablePages(pDoc, session, [&](QPrinter* pPrinter) {
        QPrintDialog dlg(pPrinter, window());
        dlg.setWindowTitle(QString::fromUtf8("印刷"));
        dlg.setOptionTabs({MakeLayoutTab(session)});
        if (dlg.exec() != QDialog::Accepted) {
            return;
        }
        QString strReason;
        // m_bTile is read after the dialog has closed and so carries the choice made on its tab.
        if (!PrintDiagram(pPrinter, pDoc, session.m_bTile, &strReason)) {
            ReportPrintFailure(pDoc, strReason);
        }
    });
}

void CTesseraView::OnFilePrintPreview() {
    CTesseraDoc* pDoc = GetDocument();
    COutputSession& session = GetOutputSession();
    WithPrintablePages(pDoc, session, [&](QPrinter* pPrinter) {
        QPrintPreviewDialog dlg(pPrinter, window());
        dlg.setWindowTitle(QString::fromUtf8("印刷ﾌﾟﾚﾋﾞｭｰ - %1").arg(pDoc->GetTitle()));
        // Pages are read here: most of the editor's window rather than the toolkit's default.
        dlg.resize(window()->size() * 0.9);
        // Connected before exec, because the dialog asks for its pages when it is shown. It asks
        // again after each updatePreview, and the whole diagram is then laid out and drawn anew on
        // p with the m_bTile of that moment.
        QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, [&](QPrinter* p) {
            QString strError;
            if (!PrintDiagram(p, pDoc, session.m_bTile, &strError)) {
                ReportPrintFailure(pDoc, strError);
            }
        });
        // Fitted or tiled, chosen on the preview's own toolbar and shown at once.
        auto* pPreview = dlg.findChild<QPrintPreviewWidget*>();
        // Both widgets are looked up by type inside the toolkit's dialog. If either is not found,
        // the preview still opens, only without the choice.
        if (auto* pToolBar = dlg.findChild<QToolBar*>(); pToolBar && pPreview) {
            // An action group is exclusive by default: checking one action unchecks the other.
            auto* pGroup = new QActionGroup(&dlg);
            pToolBar->addSeparator();
            for (bool bTile : {false, true}) {
                QAction* pAction =
                    pToolBar->addAction(QString::fromUtf8(bTile ? TILE_TEXT : FIT_TEXT));
                pAction->setObjectName(bTile ? QStringLiteral("tile") : QStringLiteral("fit"));
                pAction->setCheckable(true);
                pAction->setChecked(session.m_bTile == bTile);
                pGroup->addAction(pAction);
                // pPreview and bTile are copied because the action fires during exec, when this
                // loop and its block have ended; the session outlives the dialog.
                QObject::connect(pAction, &QAction::triggered, [&session, pPreview, bTile] {
                    // Stored before updatePreview, whose repaint reads it from the session.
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
        // The dialog edits the session's own printer, so accepted paper and margins hold for the
        // next print and preview of every view sharing the session. No pages are counted first:
        // the setup opens for an empty diagram too.
        QPageSetupDialog dlg(GetOutputSession().GetPrinter(), window());
        dlg.setWindowTitle(QString::fromUtf8("ﾍﾟｰｼﾞ設定"));
        dlg.exec();
    });
}
