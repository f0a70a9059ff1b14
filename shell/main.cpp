#include "document/CTesseraDoc.h"
#include "platform/CFontMap.h"
#include "shell/CTesseraApp.h"
#include "shell/CommandLine.h"
#include "view/CTesseraView.h"

#include <QApplication>

int main(int argc, char** argv) {
    // The headless commands need no display and no window.
    bool bHandled = false;
    int nExit = RunCommandLine(argc, argv, &bHandled);
    if (bHandled) {
        return nExit;
    }

    QApplication qapp(argc, argv);
    // The diagrams name Windows faces; map them to what is installed before any font is made.
    InstallFontSubstitutions();
    // Created after the QApplication and destroyed before it: the application object owns
    // windows that Qt must still be able to delete.
    CTesseraApp app([] { return new CTesseraDoc; }, [] { return new CTesseraView; });
    return app.Run();
}
