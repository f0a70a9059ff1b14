#include "bench/DiagramGenerator.h"
#include "document/CTesseraDoc.h"
#include "surface/CDC.h"
#include "surface/CFontMap.h"

#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// tessera-generate [--peer] N OUT.cdg: a large diagram for measuring the editor and the
// command line; --peer gives the diagram the peer comparisons draw. The elements are laid out
// once, as a save after a paint would store them.
int main(int argc, char** argv) {
    const bool bPeer = argc == 4 && std::strcmp(argv[1], "--peer") == 0;
    if (argc != 3 && !bPeer) {
        std::fprintf(stderr, "usage: tessera-generate [--peer] N OUT.cdg\n");
        return 2;
    }
    const int nFirst = bPeer ? 2 : 1;
    int nAppArgc = 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(nAppArgc, argv);
    InstallFontSubstitutions();
    CTesseraDoc doc(QStringLiteral("/nonexistent/tessera.ini"));
    doc.m_bAutoDelete = FALSE;
    if (bPeer) {
        GeneratePeerDiagram(&doc, std::atoi(argv[nFirst]));
    } else {
        GenerateDiagram(&doc, std::atoi(argv[nFirst]));
    }
    QImage image(1, 1, QImage::Format_RGB32);
    CDC dc(&image);
    doc.DrawAll(&dc);
    return doc.OnSaveDocument(QString::fromLocal8Bit(argv[nFirst + 1])) ? 0 : 1;
}
