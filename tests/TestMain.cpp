#include "surface/CFontMap.h"

#include <gtest/gtest.h>
#ifdef TESSERA_TEST_WIDGETS
#include "framework/CResources.h"
#include "resources/CTesseraResources.h"

#include <QApplication>
using CTestApplication = QApplication;
#else
#include <QGuiApplication>
using CTestApplication = QGuiApplication;
#endif

// Fonts, widgets and the clipboard need an application object; tests run without a screen.
// Layers below the window framework are tested without Qt Widgets.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The C locale, where the editor speaks Japanese, whatever the desktop the tests run on;
    // tests of another language set their own.
    for (const char* pszName : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
        qunsetenv(pszName);
    }
    qputenv("LANG", "C.UTF-8");
    testing::InitGoogleTest(&argc, argv);
    CTestApplication app(argc, argv);
#ifdef TESSERA_TEST_WIDGETS
    CResources::SetTable(&CTesseraResources::Instance());
#endif
    InstallFontSubstitutions();
    return RUN_ALL_TESTS();
}
