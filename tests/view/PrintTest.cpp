/*
 * Prints a two-class diagram to PDF through the printer of a shared output session and checks page
 * counts, messages and remembered choices. The fixture sets that printer up, and Expected lays out
 * the same content directly, so that the layout, the page count function and the written PDF can
 * be held against each other. Dialog tests send menu commands and act on the open dialog from a
 * script callback. Page setup, preview and print share one session, so a choice made in one must
 * show in the next.
 */
#include "ReportCapture.h"
#include "TestFiles.h"
#include "ViewTestSupport.h"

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
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <string>

namespace {

// Pages of a PDF file: its page objects, not the page tree.
int PdfPages(const QByteArray& pdf) {
    // The character after "/Page" is part of each pattern, which keeps the "/Type /Pages" tree
    // nodes out. Only one character can follow, so no page object is counted twice.
    return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") +
                            pdf.count("/Type /Page/") + pdf.count("/Type /Page>"));
}

class PrintTest : public ViewTest {
protected:
    void SetUp() override {
        // The base set-up goes first, because the lines below already use the document, the view
        // and the directory.
        ViewTest::SetUp();
        // Content from about (90, 90) to (1610, 1210): wider and taller than an A4 page at
        // 100 %, whose printable part is about 720 x 1050 units.
        m_pDoc->m_sizeCanvas = CSize(2000, 1500);
        CClassIcon* pA = AddClass(100, 100, "Customer");
        CClassIcon* pB = AddClass(1500, 1100, "Invoice");
        AddLink(pA, pB, {CPoint(1500, 100)});
        m_pSession = std::make_shared<COutputSession>();
        m_pView->SetOutputSession(m_pSession);
        ToPdf(m_dir.filePath("printed.pdf"));
    }

    // Sets the page as well as the output name, so a call also undoes an earlier change of
    // orientation. A4 less 10 mm on each side is 190 x 277 mm, or about 718 x 1047 units at 96 to
    // the inch.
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
        CPictureOptions options;
        options.bContentOnly = true;
        const CRect rcArea = PictureArea(m_pDoc.get(), options);
        QPrinter* pPrinter = m_pSession->GetPrinter();
        // Must come before pageRect, whose device pixels depend on the resolution.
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
    // The scale is in device pixels per unit, so this bound also rests on the resolution: the
    // width alone gives about 720 / 1540 = 0.47, times PRINT_RESOLUTION / 96.
    EXPECT_LT(fitted[0].dScale, 1.0);
    const std::vector<CPrintPage> tiled = Expected(true);
    // Three across (about 1540 units over 720) and two down (about 1140 over 1050).
    EXPECT_EQ(tiled.size(), 6u);

    for (bool bTile : {false, true}) {
        SCOPED_TRACE(bTile);
        const QString strFile = m_dir.filePath(bTile ? "tiled.pdf" : "fitted.pdf");
        // Each mode gets its own output, so the second count cannot pick up pages of the first.
        ToPdf(strFile);
        QString strError;
        ASSERT_TRUE(PrintDiagram(m_pSession->GetPrinter(), m_pDoc.get(), bTile, &strError))
            << strError.toStdString();
        const QByteArray pdf = ReadAll(strFile);
        ASSERT_TRUE(pdf.startsWith("%PDF-"));
        EXPECT_EQ(PdfPages(pdf), bTile ? 6 : 1);
        EXPECT_EQ(CountPrintPages(m_pSession->GetPrinter(), m_pDoc.get(), bTile), bTile ? 6 : 1);
    }
}

TEST_F(PrintTest, NothingToPrintIsSaidAndPrintsNothing) {
    m_pDoc->DeleteContents();
    // The canvas gets its size back, so what is missing here is content and not an area to print.
    m_pDoc->m_sizeCanvas = CSize(2000, 1500);
    QString strError;
    EXPECT_FALSE(PrintDiagram(m_pSession->GetPrinter(), m_pDoc.get(), false, &strError));
    EXPECT_EQ(strError, QString::fromUtf8("印刷する図がありません。"));
    // SetUp named this output, so a print job that was started in spite of the error would show up
    // here.
    EXPECT_FALSE(QFile::exists(m_dir.filePath("printed.pdf")));

    // The commands say so before any dialog.
    for (UINT nID : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW}) {
        SCOPED_TRACE(nID);
        // Both helpers are made anew for each command, so the dialog and report counts start from
        // zero.
        CModalScript script;
        CReportCapture reports;
        Command(nID);
        EXPECT_EQ(script.m_nDialogs, 0);
        ASSERT_EQ(reports.m_reports.size(), 1);
        EXPECT_TRUE(reports.m_reports[0].contains(QString::fromUtf8("を印刷できませんでした。")))
            << reports.m_reports[0].toStdString();
    }
}

TEST_F(PrintTest, ThePreviewSwitchesBetweenFittedAndTiledAndTheSessionKeepsIt) {
    // No page count can be -1, so the checks below fail if the callback never gets as far as
    // reading the counts.
    int nFittedPages = -1;
    int nTiledPages = -1;
    QString strTitle;
    {
        CModalScript script([&](QDialog* p) {
            auto* pDlg = qobject_cast<QPrintPreviewDialog*>(p);
            ASSERT_TRUE(pDlg);
            strTitle = pDlg->windowTitle();
            auto* pPreview = pDlg->findChild<QPrintPreviewWidget*>();
            auto* pFit = pDlg->findChild<QAction*>(QStringLiteral("fit"));
            auto* pTile = pDlg->findChild<QAction*>(QStringLiteral("tile"));
            ASSERT_TRUE(pPreview && pFit && pTile);
            EXPECT_TRUE(pFit->isChecked());
            // Brings the preview up to date before the first count is read. After the tile action
            // no such call is made, so the action itself has to lay the pages out again.
            pPreview->updatePreview();
            nFittedPages = pPreview->pageCount();
            pTile->trigger();
            nTiledPages = pPreview->pageCount();
            EXPECT_TRUE(pTile->isChecked());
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
    // The preview was closed with reject, and the choice must reach the session all the same.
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
            p->reject();
        });
        Command(ID_FILE_PAGE_SETUP);
        EXPECT_EQ(script.m_nDialogs, 1);
    }
    // Landscape: about 1050 across and 720 down, so two across and two down.
    EXPECT_EQ(CountPrintPages(m_pSession->GetPrinter(), m_pDoc.get(), true), 4);
    // Still writes to the output named in SetUp. Calling ToPdf here would turn the page back to
    // portrait and give six pages.
    ASSERT_TRUE(PrintDiagram(m_pSession->GetPrinter(), m_pDoc.get(), true));
    EXPECT_EQ(PdfPages(ReadAll(m_dir.filePath("printed.pdf"))), 4);
}

} // namespace
