#include "platform/CFontMap.h"
#include "shell/Gallery.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The diagrams name Windows faces; map them to what is installed before any font is made.
    InstallFontSubstitutions();
    CGallery gallery;
    gallery.show();
    return app.exec();
}
