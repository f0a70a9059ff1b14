#include "core/CCatalogue.h"
#include "core/CCommandLineInfo.h"
#include "core/FileName.h"
#include "document/CTesseraDoc.h"
#include "headless/CommandLine.h"
#include "shell/CInstanceChannel.h"
#include "shell/CTesseraApp.h"
#include "surface/CFontMap.h"
#include "view/COutputSession.h"
#include "view/CTesseraView.h"

#include <QApplication>
#include <QStringList>
#include <cstring>
#include <memory>
#include <vector>

int main(int argc, char** argv) {
    // The headless commands need no display and no window.
    bool bHandled = false;
    // The command line's messages speak the editor's language too.
    CCatalogue::SetLanguage(CTesseraApp::LanguageOf(CTesseraApp::ReadLanguageChoice()));
    int nExit = RunCommandLine(argc, argv, &bHandled);
    if (bHandled) {
        return nExit;
    }

    // Started from the desktop entry: an editor already running from there takes the files
    // (or, without files, only comes forward) and this start ends.
    const bool bDesktop = CInstanceChannel::TakeDesktopFlag(argc, argv);
    const QString strChannelFolder = bDesktop ? CInstanceChannel::DefaultFolder() : QString();
    if (bDesktop) {
        CCommandLineInfo cmdInfo;
        for (int i = 1; i < argc; ++i) {
            cmdInfo.ParseParam(FileNameFromBytes(argv[i]));
        }
        if (CInstanceChannel::Forward(strChannelFolder, cmdInfo.m_strFileNames)) {
            return 0;
        }
    }

    // Qt takes its own options wherever they stand; what follows "--" names files only.
    int nOptionsEnd = 1;
    while (nOptionsEnd < argc && std::strcmp(argv[nOptionsEnd], "--") != 0) {
        ++nOptionsEnd;
    }
    int nQtArgc = nOptionsEnd;
    std::vector<char*> qtArgv(argv, argv + nQtArgc);
    qtArgv.push_back(nullptr);
    QApplication qapp(nQtArgc, qtArgv.data());
    // The diagrams name Windows faces; map them to what is installed before any font is made.
    InstallFontSubstitutions();
    // Created after the QApplication and destroyed before it: the application object owns
    // windows that Qt must still be able to delete.
    // The printer, its page setup and the output choices, shared by every view for the run.
    auto pOutputSession = std::make_shared<COutputSession>();
    CTesseraApp app([] { return new CTesseraDoc; },
                    [pOutputSession] {
                        auto* pView = new CTesseraView;
                        pView->SetOutputSession(pOutputSession);
                        return pView;
                    });
    // What Qt left of its part, and the rest, by their own bytes: Qt's arguments() would
    // replace those of a name that is no UTF-8.
    QStringList arguments;
    for (int i = 1; i < nQtArgc; ++i) {
        arguments.append(FileNameFromBytes(qtArgv[static_cast<std::size_t>(i)]));
    }
    for (int i = nOptionsEnd; i < argc; ++i) {
        arguments.append(FileNameFromBytes(argv[i]));
    }
    app.SetArguments(arguments);
    if (bDesktop) {
        app.ListenForShellOpen(strChannelFolder);
    }
    // Journals of unsaved changes; SIGTERM, SIGHUP and logout keep them instead of losing them.
    app.EnableRecovery();
    app.EnablePicturesOnSave();
    return app.Run();
}
