/*
 * Opens a diagram without showing a window and sends it through the same print routine to either a
 * PDF file or the pages of a preview widget. The exit code is 2 for wrong arguments, 1 for a
 * failed open or print or an empty preview, and 0 otherwise.
 */
#include "document/CTesseraDoc.h"
#include "surface/CFontMap.h"
#include "view/DiagramPrinter.h"

#include <QApplication>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <cstdio>
#include <cstring>

// tessera-print IN.cdg fit|tile pdf OUT.pdf | tessera-print IN.cdg fit|tile preview: prints a
// diagram as the print command does, to a PDF file or into the print preview's pages, for
// whole-process timings and peak memory.
int main(int argc, char** argv) {
    // The argument count is tested first, so argv[3] is read only when it exists; the check of
    // argv[2] below relies on one of these two forms having matched.
    const bool bPdf = argc == 5 && std::strcmp(argv[3], "pdf") == 0;
    const bool bPreview = argc == 4 && std::strcmp(argv[3], "preview") == 0;
    if (!(bPdf || bPreview) ||
        (std::strcmp(argv[2], "fit") != 0 && std::strcmp(argv[2], "tile") != 0)) {
        std::fprintf(stderr, "usage: tessera-print IN.cdg fit|tile pdf OUT.pdf\n"
                             "       tessera-print IN.cdg fit|tile preview\n");
        return 2;
    }
    const bool bTile = std::strcmp(argv[2], "tile") == 0;
    // A platform chosen by the caller is kept. This must be settled before the application object
    // is created, which reads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int nAppArgc = 1;
    QApplication app(nAppArgc, argv);
    InstallFontSubstitutions();
    CTesseraDoc doc(QStringLiteral("/nonexistent/tessera.ini"));
    doc.m_bAutoDelete = FALSE;
    if (!doc.OnOpenDocument(QString::fromLocal8Bit(argv[1]))) {
        return 1;
    }
    QPrinter printer;
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    QString strError;
    if (bPdf) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromLocal8Bit(argv[4]));
        if (!PrintDiagram(&printer, &doc, bTile, &strError)) {
            std::fprintf(stderr, "%s\n", strError.toLocal8Bit().constData());
            return 1;
        }
        return 0;
    }
    QPrintPreviewWidget preview(&printer);
    // Connected before updatePreview, which emits this signal to have the pages drawn; the
    // captured locals outlive the widget's use of them.
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested,
                     [&](QPrinter* p) { PrintDiagram(p, &doc, bTile, &strError); });
    preview.updatePreview();
    std::printf("%d pages\n", preview.pageCount());
    return preview.pageCount() > 0 ? 0 : 1;
}
