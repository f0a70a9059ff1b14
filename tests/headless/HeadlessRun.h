#pragma once

#include "core/CCatalogue.h"
#include "headless/CommandLine.h"

#include <cstdio>
#include <string>
#include <vector>

// The messages in English while it lives, for tables that read as the English texts; the tests
// run in Japanese otherwise.
struct CInEnglish {
    CInEnglish() { CCatalogue::SetLanguage(ELanguage::English); }
    ~CInEnglish() { CCatalogue::SetLanguage(ELanguage::Japanese); }
    CInEnglish(const CInEnglish&) = delete;
    CInEnglish& operator=(const CInEnglish&) = delete;
};

// One run of the command line as main would run it, with stdout and stderr captured.
struct CHeadlessRun {
    int nExit = -1;
    bool bHandled = false;
    std::string strOut;
    std::string strErr;
};

// What was written to pFile, which is closed.
inline std::string TakeText(std::FILE* pFile) {
    std::string text;
    std::rewind(pFile);
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pFile)) > 0;) {
        text.append(buf, n);
    }
    std::fclose(pFile);
    return text;
}

// The arguments after the program's name.
inline CHeadlessRun RunHeadless(std::vector<std::string> args) {
    args.insert(args.begin(), "tessera");
    std::vector<char*> argv;
    for (std::string& s : args) {
        argv.push_back(s.data());
    }
    argv.push_back(nullptr);
    std::FILE* pOut = std::tmpfile();
    std::FILE* pErr = std::tmpfile();
    CHeadlessRun run;
    run.nExit =
        RunCommandLine(static_cast<int>(args.size()), argv.data(), &run.bHandled, pOut, pErr);
    run.strOut = TakeText(pOut);
    run.strErr = TakeText(pErr);
    return run;
}
