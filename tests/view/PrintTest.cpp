/*
 * Checks printing, preview, page setup, progress and the question about many pages, mostly by
 * writing real PDF files and counting their pages. The fixture gives each test a document of known
 * extent and a COutputSession shared with the view, so the printer settings and the tile choice
 * carry over from one command to the next. Some tests call the print functions directly; others
 * send the menu commands and drive the dialogs through a CModalScript, which has to exist before
 * the command is sent. The expected counts follow from the content's size and the A4 page, so
 * moving an icon of the fixture can change them in many tests.
 */
#include "ReportCapture.h"
#include "TesseraDocAccess.h"
#include "TestFiles.h"
#include "ViewTestSupport.h"

#include "framework/CWinApp.h"
#include "headless/Picture.h"
#include "resources/Resource.h"
#include "view/COutputSession.h"
#include "view/DiagramPrinter.h"
#include "view/PrintLayout.h"

#include <QAction>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <string>

namespace {

// Pages of a PDF file: its page objects, not the page tree.
int PdfPages(const QByteArray& pdf) {
    // The character after "/Page" keeps "/Type /Pages", the page tree, out of the count. A page
    // object matches just one of the four forms, so the sum counts none twice.
    return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") +
                            pdf.count("/Type /Page/") + pdf.count("/Type /Page>"));
}

class PrintTest : public ViewTest {
protected:
    // m_pDoc, m_pView and m_dir come from the base fixture, so its SetUp has to run first.
    void SetUp() override {
        ViewTest::SetUp();
        // Content from about (90, 90) to (1610, 1210): wider and taller than an A4 page at
        // 100 %, whose printable part is about 720 x 1050 units.
        CTesseraDocTestAccess::SetCanvasSize(*m_pDoc, CSize(2000, 1500));
        CClassIcon* pA = AddClass(100, 100, "Customer");
        CClassIcon* pB = AddClass(1500, 1100, "Invoice");
        // The link goes along the top and down the right side, which leaves the lower left of the
        // area empty. The tile there still counts as one of the six pages expected below.
        AddLink(pA, pB, {CPoint(1500, 100)});
        // A new session for each test, so no tile choice or printer setting leaks into the next
        // one. The view gets the same object, so what a test changes here is what the commands
        // use.
        m_pSession = std::make_shared<COutputSession>();
        m_pView->SetOutputSession(m_pSession);
        // The default output for tests that send commands. Setting the name writes nothing yet, so
        // a later check that the file is missing shows that no print took place.
        ToPdf(m_dir.filePath("printed.pdf"));
    }

    // Sets all that the page count depends on besides the content. A4 is 210 x 297 mm; less 10 mm
    // on each side it leaves 190 x 277 mm, about 720 x 1050 at 96 units to the inch. It also sets
    // portrait again, so it undoes an earlier change of orientation.
    void ToPdf(const QString& strFile) {
        QPrinter* pPrinter = m_pSession->GetPrinter();
        pPrinter->setOutputFormat(QPrinter::PdfFormat);
        pPrinter->setOutputFileName(strFile);
        pPrinter->setPageSize(QPageSize(QPageSize::A4));
        pPrinter->setPageOrientation(QPageLayout::Portrait);
        pPrinter->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    }

    // The pages the layout gives for the document's content on the session's printer.
    std::vector<CPrintPage> Expected(bool bTile) {
        // The pages are laid out for the extent of the content, not for the 2000 x 1500 canvas.
        CPictureOptions options;
        options.bContentOnly = true;
        const CRect rcArea = PictureArea(m_pDoc.get(), options);
        QPrinter* pPrinter = m_pSession->GetPrinter();
        // Has to come before pageRect(), whose device pixels are counted at the resolution then in
        // force. The session's printer keeps this resolution afterwards.
        pPrinter->setResolution(PRINT_RESOLUTION);
        return LayOutPrint(QSizeF(rcArea.Width(), rcArea.Height()),
                           pPrinter->pageRect(QPrinter::DevicePixel).size(), pPrinter->resolution(),
                           bTile);
    }

    std::shared_ptr<COutputSession> m_pSession;
};

TEST_F(PrintTest, PrintsTheContentFittedOnOnePageOrTiledAtFullSize) {
    const std::vector<CPrintPage> fitted = Expected(false);
    ASSERT_EQ(fitted.size(), 1u);
    // The width decides here: 720 / 1540 is about 0.47, while the height alone would need only
    // 1050 / 1140, about 0.92. The smaller factor has to apply to both directions.
    EXPECT_LT(fitted[0].dScale, 1.0);
    const std::vector<CPrintPage> tiled = Expected(true);
    // Three across (about 1540 units over 720) and two down (about 1140 over 1050).
    EXPECT_EQ(tiled.size(), 6u);

    for (bool bTile : {false, true}) {
        SCOPED_TRACE(bTile);
        const QString strFile = m_dir.filePath(bTile ? "tiled.pdf" : "fitted.pdf");
        // A separate file for each round, so the second count cannot come from pages the first one
        // wrote.
        ToPdf(strFile);
        QString strError;
        ASSERT_TRUE(PrintDiagram(m_pSession->GetPrinter(), m_pDoc.get(), bTile, &strError))
            << strError.toStdString();
        const QByteArray pdf = ReadAll(strFile);
        ASSERT_TRUE(pdf.startsWith("%PDF-"));
        EXPECT_EQ(PdfPages(pdf), bTile ? 6 : 1);
        // The count worked out without printing has to equal the pages really written, as other
        // tests here take it for the expected number.
        EXPECT_EQ(CountPrintPages(m_pSession->GetPrinter(), m_pDoc.get(), bTile), bTile ? 6 : 1);
    }
}

TEST_F(PrintTest, NothingToPrintIsSaidAndPrintsNothing) {
    m_pDoc->DeleteContents();
    // The canvas gets its size again after the emptying, so that the missing content alone is what
    // stops the print.
    CTesseraDocTestAccess::SetCanvasSize(*m_pDoc, CSize(2000, 1500));
    QString strError;
    EXPECT_FALSE(PrintDiagram(m_pSession->GetPrinter(), m_pDoc.get(), false, &strError));
    EXPECT_EQ(strError, QString::fromUtf8("印刷する図がありません。"));
    EXPECT_FALSE(QFile::exists(m_dir.filePath("printed.pdf")));

    // The commands say so before any dialog.
    for (UINT nID : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW}) {
        SCOPED_TRACE(nID);
        CModalScript script;
        CReportCapture reports;
        Command(nID);
        // The message goes to CReportCapture and does not count as a dialog, hence no dialog but
        // one report for each command.
        EXPECT_EQ(script.m_nDialogs, 0);
        ASSERT_EQ(reports.m_reports.size(), 1);
        EXPECT_TRUE(reports.m_reports[0].contains(QString::fromUtf8("を印刷できませんでした。")))
            << reports.m_reports[0].toStdString();
    }
}

TEST_F(PrintTest, ThePreviewSwitchesBetweenFittedAndTiledAndTheSessionKeepsIt) {
    // -1 is no possible page count, so it shows that the script never got as far as reading one.
    int nFittedPages = -1;
    int nTiledPages = -1;
    QString strTitle;
    {
        // A failed ASSERT in here leaves the lambda only, not the test. The results are therefore
        // carried out in variables and checked after the command.
        CModalScript script([&](QDialog* p) {
            auto* pDlg = qobject_cast<QPrintPreviewDialog*>(p);
            ASSERT_TRUE(pDlg);
            strTitle = pDlg->windowTitle();
            auto* pPreview = pDlg->findChild<QPrintPreviewWidget*>();
            auto* pFit = pDlg->findChild<QAction*>(QStringLiteral("fit"));
            auto* pTile = pDlg->findChild<QAction*>(QStringLiteral("tile"));
            ASSERT_TRUE(pPreview && pFit && pTile);
            EXPECT_TRUE(pFit->isChecked());
            // The preview widget makes its pages when it is updated, so the count is read after
            // this call.
            pPreview->updatePreview();
            nFittedPages = pPreview->pageCount();
            pTile->trigger();
            // Read without another updatePreview(): the action itself has to lay the pages out
            // again at once.
            nTiledPages = pPreview->pageCount();
            EXPECT_TRUE(pTile->isChecked());
            // Closed by rejection, yet m_bTile is expected to be set below: the choice reaches the
            // session when the action is triggered, not when the dialog is accepted.
            pDlg->reject();
        });
        CReportCapture reports;
        Command(ID_FILE_PRINT_PREVIEW);
        EXPECT_EQ(script.m_nDialogs, 1);
        EXPECT_TRUE(reports.m_reports.isEmpty());
    }
    EXPECT_TRUE(strTitle.startsWith(QString::fromUtf8("印刷ﾌﾟﾚﾋﾞｭｰ")));
    EXPECT_EQ(nFittedPages, 1);
    EXPECT_EQ(nTiledPages, 6);
    EXPECT_TRUE(m_pSession->m_bTile);

    // The print dialog offers the same choice, set as the preview left it.
    bool bTileShown = false;
    {
        CModalScript script([&](QDialog* p) {
            auto* pDlg = qobject_cast<QPrintDialog*>(p);
            ASSERT_TRUE(pDlg);
            auto* pFit = pDlg->findChild<QRadioButton*>(QStringLiteral("fit"));
            auto* pTile = pDlg->findChild<QRadioButton*>(QStringLiteral("tile"));
            ASSERT_TRUE(pFit && pTile);
            // Read before the click on the next line, which changes the very state the preview
            // left.
            bTileShown = pTile->isChecked();
            pFit->click();
            pDlg->reject();
        });
        Command(ID_FILE_PRINT);
        EXPECT_EQ(script.m_nDialogs, 1);
    }
    EXPECT_TRUE(bTileShown);
    // Cancelled: nothing printed, but the choice made in the dialog stays.
    EXPECT_FALSE(m_pSession->m_bTile);
    EXPECT_FALSE(QFile::exists(m_dir.filePath("printed.pdf")));
}

TEST_F(PrintTest, PageSetupChangesWhatPrintAndPreviewUse) {
    {
        CModalScript script([&](QDialog* p) {
            ASSERT_TRUE(qobject_cast<QPageSetupDialog*>(p));
            EXPECT_EQ(p->windowTitle(), QString::fromUtf8("ﾍﾟｰｼﾞ設定"));
            // What the user would choose there, applied as the dialog applies it on OK.
            m_pSession->GetPrinter()->setPageOrientation(QPageLayout::Landscape);
            // Rejecting shows that the new orientation counts because it sits in the session's
            // printer, whatever the dialog returns.
            p->reject();
        });
        Command(ID_FILE_PAGE_SETUP);
        EXPECT_EQ(script.m_nDialogs, 1);
    }
    // Landscape: about 1050 across and 720 down, so two across and two down.
    EXPECT_EQ(CountPrintPages(m_pSession->GetPrinter(), m_pDoc.get(), true), 4);
    // Prints to the file named in SetUp. Another ToPdf() here would set the page back to portrait
    // and give six pages again.
    ASSERT_TRUE(PrintDiagram(m_pSession->GetPrinter(), m_pDoc.get(), true));
    EXPECT_EQ(PdfPages(ReadAll(m_dir.filePath("printed.pdf"))), 4);
}

TEST_F(PrintTest, EachTiledPageDrawsOnlyWhatLiesOnIt) {
    // A grid of classes over all six pages: tiles together hold about what one fitted page
    // does, not six times that.
    for (int y = 150; y < 1300; y += 120) {
        // Eleven columns (150 to 1650) in each of ten rows (150 to 1230), 110 classes in all. The
        // content grows a little but stays within three pages across and two down.
        for (int x = 150; x < 1700; x += 150) {
            AddClass(x, y, "Order");
        }
    }
    qint64 nBytes[2] = {0, 0};
    for (bool bTile : {false, true}) {
        const QString strFile = m_dir.filePath(bTile ? "tiled.pdf" : "fitted.pdf");
        ToPdf(strFile);
        ASSERT_TRUE(PrintDiagram(m_pSession->GetPrinter(), m_pDoc.get(), bTile));
        nBytes[bTile ? 1 : 0] = QFileInfo(strFile).size();
    }
    // The factor 2 leaves room for what a page adds by itself and for classes cut by a page edge,
    // which have to be drawn on both sides of it.
    EXPECT_LT(nBytes[1], 2 * nBytes[0]) << nBytes[0] << " fitted, " << nBytes[1] << " tiled";
}

TEST_F(PrintTest, ProgressIsToldEveryPageAndStopsThePrintWhereItSaysSo) {
    struct CCase {
        const char* pszName;
        int nStopAt; // the step whose answer is false; -1 for none
        EPrintResult result;
        int nPdfPages; // -1: no file
    };
    // The progress function is asked before each page and once more after the last, with the
    // number of pages done so far. Answering false at 2 therefore leaves two pages in the file; at
    // 0 it comes before the file is begun.
    const CCase cases[] = {
        {"to the end", -1, EPrintResult::PRINTED, 6},
        {"before the first page", 0, EPrintResult::CANCELLED, -1},
        {"after two pages", 2, EPrintResult::CANCELLED, 2},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        const QString strFile = m_dir.filePath(QString::fromUtf8(c.pszName) + ".pdf");
        ToPdf(strFile);
        std::vector<std::pair<int, int>> steps;
        const CPrintProgress fnProgress = [&](int nDone, int nTotal) {
            steps.emplace_back(nDone, nTotal);
            // nDone starts at 0, so with nStopAt at -1 the answer is true throughout.
            return nDone != c.nStopAt;
        };
        QString strError;
        EXPECT_EQ(
            PrintDiagramPages(m_pSession->GetPrinter(), m_pDoc.get(), true, fnProgress, &strError),
            c.result);
        // A cancelled print is a result of its own and not an error, so no message is set.
        EXPECT_TRUE(strError.isEmpty()) << strError.toStdString();
        // Steps run from 0 to nLast inclusive: a full print of six pages is asked about seven
        // times, one stopped at 2 three times.
        const int nLast = c.nStopAt < 0 ? 6 : c.nStopAt;
        ASSERT_EQ(steps.size(), static_cast<size_t>(nLast + 1));
        for (int i = 0; i <= nLast; ++i) {
            EXPECT_EQ(steps[static_cast<size_t>(i)], std::make_pair(i, 6));
        }
        if (c.nPdfPages < 0) {
            EXPECT_FALSE(QFile::exists(strFile));
        } else {
            EXPECT_EQ(PdfPages(ReadAll(strFile)), c.nPdfPages);
        }
    }
}

// Clicks the cancel button of the print's progress; *pnSeen counts the progress dialogs.
std::function<void(QDialog*)> CancelProgress(int* pnSeen,
                                             std::function<void(QDialog*)> fnOther = {}) {
    // pnSeen is kept as a pointer, so the counter has to outlive the script; fnOther is copied, so
    // a temporary lambda may be passed.
    return [pnSeen, fnOther](QDialog* p) {
        if (auto* pProgress = qobject_cast<QProgressDialog*>(p)) {
            ++*pnSeen;
            // The total of 6 ties this helper to the fixture's content printed tiled in portrait.
            EXPECT_TRUE(pProgress->labelText().contains(QString::fromUtf8("/ 6 ﾍﾟｰｼﾞ")))
                << pProgress->labelText().toStdString();
            // Takes whichever push button is found first; the check of its text below makes sure
            // that it is the cancel button.
            auto* pCancel = pProgress->findChild<QPushButton*>();
            ASSERT_TRUE(pCancel);
            EXPECT_EQ(pCancel->text(), QString::fromUtf8("ｷｬﾝｾﾙ"));
            pCancel->click();
        } else if (fnOther) {
            fnOther(p);
        }
    };
}

TEST_F(PrintTest, CancellingTheProgressStopsPrintAndPreview) {
    // Set on the session directly, so the print dialog and the preview both start out tiled, with
    // six pages to go through.
    m_pSession->m_bTile = true;
    // Shown from the first page, so that the test need not wait for a slow print.
    m_pSession->m_nProgressDelayMs = 0;
    const QString strFile = m_dir.filePath("printed.pdf");
    {
        int nProgress = 0;
        // The print dialog has to be accepted for the printing, and with it the progress, to
        // begin. The progress dialog itself never reaches this function.
        CModalScript script(CancelProgress(&nProgress, [](QDialog* p) {
            if (qobject_cast<QPrintDialog*>(p)) {
                p->accept();
            }
        }));
        CReportCapture reports;
        Command(ID_FILE_PRINT);
        EXPECT_EQ(nProgress, 1);
        // The user's own cancel must not be reported as a failed print.
        EXPECT_TRUE(reports.m_reports.isEmpty()) << reports.m_reports.join("\n").toStdString();
    }
    // A cancelled print to a file leaves no part of a picture behind.
    EXPECT_FALSE(QFile::exists(strFile));

    int nProgress = 0;
    int nPreviewPages = -1;
    bool bPreviewClosed = false;
    {
        // Reads the page count if a preview comes up at all. If none does, nPreviewPages stays at
        // -1, which is below 6 as well.
        CModalScript script(CancelProgress(&nProgress, [&](QDialog* p) {
            if (auto* pPreview = p->findChild<QPrintPreviewWidget*>()) {
                nPreviewPages = pPreview->pageCount();
            }
        }));
        CReportCapture reports;
        Command(ID_FILE_PRINT_PREVIEW);
        // Reached once the command has returned, so it tells that cancelling ended the preview
        // command too.
        bPreviewClosed = true;
        EXPECT_TRUE(reports.m_reports.isEmpty()) << reports.m_reports.join("\n").toStdString();
    }
    EXPECT_TRUE(bPreviewClosed);
    EXPECT_EQ(nProgress, 1);
    EXPECT_LT(nPreviewPages, 6);

    // Without a cancel the same print runs to the end.
    {
        // This script leaves the progress dialog alone, though the delay is still 0 and the
        // session still tiled. The six pages are thus down to the missing cancel.
        CModalScript script([](QDialog* p) {
            if (qobject_cast<QPrintDialog*>(p)) {
                p->accept();
            }
        });
        Command(ID_FILE_PRINT);
    }
    EXPECT_EQ(PdfPages(ReadAll(strFile)), 6);
}

// An editor that answers every question with m_nAnswer and keeps them.
class CAnsweringApp : public CWinApp {
public:
    // Creating one is enough for the commands to put their questions to it, so it is made before
    // the command and lives until its prompts have been checked.
    explicit CAnsweringApp(int nAnswer) : CWinApp("test"), m_nAnswer(nAnswer) {}
    int DoMessageBox(const QString& strPrompt, UINT) override {
        m_prompts.append(strPrompt);
        return m_nAnswer;
    }
    int m_nAnswer;
    QStringList m_prompts;
};

TEST_F(PrintTest, ManyTiledPagesAreAskedForBeforeAnyIsDrawn) {
    // About 28 pages across and 10 down.
    CTesseraDocTestAccess::SetCanvasSize(*m_pDoc, CSize(20000, 10000));
    AddClass(19800, 9800, "Far");
    const int nPages = CountPrintPages(m_pSession->GetPrinter(), m_pDoc.get(), true);
    // The diagram has to be large enough to raise the question and still within the allowed
    // maximum; outside that range the rounds below would not test the two answers. 28 x 10 makes
    // about 280 pages.
    ASSERT_GT(nPages, ASK_PRINT_PAGES);
    ASSERT_LE(nPages, MAX_PRINT_PAGES);
    const QString strFile = m_dir.filePath("printed.pdf");
    // Chooses tiling itself, as a new session starts out fitted, and leaves dialogs of other types
    // alone.
    auto acceptPrintDialog = [](QDialog* p) {
        if (auto* pDlg = qobject_cast<QPrintDialog*>(p)) {
            pDlg->findChild<QRadioButton*>(QStringLiteral("tile"))->click();
            pDlg->accept();
        }
    };
    // IDNO has to come first: the file must not exist after it, and a round with IDYES would
    // already have written one.
    for (int nAnswer : {IDNO, IDYES}) {
        SCOPED_TRACE(nAnswer);
        CAnsweringApp app(nAnswer);
        CModalScript script(acceptPrintDialog);
        Command(ID_FILE_PRINT);
        ASSERT_EQ(app.m_prompts.size(), 1);
        // The question has to name the number of pages with a space after it, such as "280 ".
        EXPECT_TRUE(app.m_prompts[0].contains(QStringLiteral("%1 ").arg(nPages)))
            << app.m_prompts[0].toStdString();
        EXPECT_EQ(QFile::exists(strFile), nAnswer == IDYES);
    }
    EXPECT_EQ(PdfPages(ReadAll(strFile)), nPages);

    // Declined, the preview does not open; agreed, it shows every page and asks no more.
    for (int nAnswer : {IDNO, IDYES}) {
        // The preview opens tiled because the print dialog above left the session that way. A new
        // app in each round starts with no prompts, so one question per round can be checked.
        SCOPED_TRACE(nAnswer);
        CAnsweringApp app(nAnswer);
        int nPreviewPages = -1;
        CModalScript script([&](QDialog* p) {
            if (auto* pPreview = p->findChild<QPrintPreviewWidget*>()) {
                nPreviewPages = pPreview->pageCount();
            }
        });
        Command(ID_FILE_PRINT_PREVIEW);
        EXPECT_EQ(app.m_prompts.size(), 1);
        EXPECT_EQ(script.m_nDialogs, nAnswer == IDYES ? 1 : 0);
        EXPECT_EQ(nPreviewPages, nAnswer == IDYES ? nPages : -1);
    }

    // A diagram of few pages is printed without a question.
    CTesseraDocTestAccess::SetCanvasSize(*m_pDoc, CSize(2000, 1500));
    // Answers no on purpose: if a question did come up, the print would stop and the file would
    // keep its many pages from before.
    CAnsweringApp app(IDNO);
    CModalScript script(acceptPrintDialog);
    Command(ID_FILE_PRINT);
    EXPECT_TRUE(app.m_prompts.isEmpty());
    EXPECT_EQ(PdfPages(ReadAll(strFile)), 6);
}

} // namespace
