#include "bench/DiagramGenerator.h"
#include "document/CTesseraDoc.h"
#include "surface/CDC.h"
#include "surface/CFontMap.h"

#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>

// tessera-generate N OUT.cdg: a large diagram for measuring the editor and the command line.
// The elements are laid out once, as a save after a paint would store them.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tessera-generate N OUT.cdg\n");
        return 2;
    }
    int nAppArgc = 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(nAppArgc, argv);
    InstallFontSubstitutions();
    CTesseraDoc doc(QStringLiteral("/nonexistent/tessera.ini"));
    doc.m_bAutoDelete = FALSE;
    GenerateDiagram(&doc, std::atoi(argv[1]));
    QImage image(1, 1, QImage::Format_RGB32);
    CDC dc(&image);
    doc.DrawAll(&dc);
    return doc.OnSaveDocument(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
