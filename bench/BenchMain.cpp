#include "surface/CFontMap.h"

#include <QApplication>
#include <benchmark/benchmark.h>

// Text is measured and painted with the real fonts, so a GUI application must exist; the
// offscreen platform needs no display.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    benchmark::Initialize(&argc, argv);
    int nAppArgc = 1;
    QApplication app(nAppArgc, argv);
    InstallFontSubstitutions();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
