/*
 * Passes argument lists to RunHeadless and checks which of three ways each one goes: handled with
 * exit code 0, handled with exit code 2 and the usage on stderr, or not handled and left to the
 * editor without any output. The last test feeds CCommandLineInfo directly, one argument at a
 * time, to see which file names it keeps.
 */
#include "HeadlessRun.h"
#include "core/CCommandLineInfo.h"
#include "headless/CommandLine.h"

#include <QDir>
#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const std::string SAMPLE =
    QDir(QStringLiteral(TESSERA_TEST_DATA)).filePath("sample.cdg").toStdString();

TEST(CommandLineOptionsTest, HelpAndVersionPrintAndExitZero) {
    // Both options win wherever they stand: after a file name, and even after a complete --dump
    // command, which then prints the version instead of the dump.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"a.cdg", "--help"}, {"--version"}, {"--dump", SAMPLE, "--version"}}) {
        const CHeadlessRun run = RunHeadless(args);
        EXPECT_TRUE(run.bHandled) << args[0];
        EXPECT_EQ(run.nExit, 0) << args[0];
        EXPECT_TRUE(run.strErr.empty()) << run.strErr;
        if (args.back() == "--help") {
            // rfind with position 0 can match only at the start, so this tests for a prefix.
            EXPECT_EQ(run.strOut.rfind("usage: tessera", 0), 0u) << run.strOut;
            EXPECT_NE(run.strOut.find("--version"), std::string::npos);
        } else {
            EXPECT_EQ(run.strOut.rfind("tessera ", 0), 0u) << run.strOut;
            // "tessera " is 8 characters long, so index 8 is where the version number starts.
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(run.strOut[8]))) << run.strOut;
        }
        EXPECT_EQ(std::count(run.strOut.begin(), run.strOut.end(), '\n'), 1);
    }
}

TEST(CommandLineOptionsTest, UnknownOptionIsWrongUsage) {
    // Near misses count as unknown: "--versions" is not taken for "--version", "--desktop" is
    // refused after a file name, and a headless command accepts neither Qt's -style nor a file
    // name with a leading dash unless "--" precedes it.
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"-x"},
                                               {"--versions"},
                                               {"a.cdg", "-x"},
                                               {"a.cdg", "--desktop"},
                                               {"-platform"},
                                               {"--dump", "-x.cdg"},
                                               {"--dump", SAMPLE, "-style", "fusion"},
                                               {"--export-bmp", "--dump", SAMPLE}}) {
        const CHeadlessRun run = RunHeadless(args);
        EXPECT_TRUE(run.bHandled) << args.back();
        EXPECT_EQ(run.nExit, 2) << args.back();
        EXPECT_EQ(run.strErr.rfind("usage: tessera", 0), 0u) << run.strErr;
        EXPECT_TRUE(run.strOut.empty());
    }
}

TEST(CommandLineOptionsTest, EditorTakesFilesAfterTheEndOfOptionsAndQtsOwnOptions) {
    // After "--" even "--help" is a file name, and a lone "-" is no option either.
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"--", "-x.cdg"},
                                               {"--", "--help"},
                                               {"-style", "fusion", "a.cdg"},
                                               {"--reverse", "-stylesheet=a.qss", "a.cdg"},
                                               {"--desktop", "a.cdg"},
                                               {"-"}}) {
        const CHeadlessRun run = RunHeadless(args);
        EXPECT_FALSE(run.bHandled) << args.back();
        EXPECT_TRUE(run.strOut.empty());
        EXPECT_TRUE(run.strErr.empty()) << run.strErr;
    }
    // A headless command takes its files after "--" too.
    const CHeadlessRun run = RunHeadless({"--dump", "--", SAMPLE});
    EXPECT_EQ(run.nExit, 0) << run.strErr;
    EXPECT_EQ(run.strOut.rfind("{", 0), 0u);
}

TEST(CommandLineOptionsTest, FileNamesAfterTheEndOfOptionsMayStartWithADash) {
    CCommandLineInfo info;
    // The parser remembers the first "--" between calls. That one is dropped, while the second is
    // kept as a file name; the "-x" before it does not reach the list, but the "-x.cdg" after it
    // does.
    for (const char* psz : {"-x", "a.cdg", "--", "-x.cdg", "--"}) {
        info.ParseParam(QString::fromUtf8(psz));
    }
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileOpen);
    EXPECT_EQ(info.m_strFileNames, (QStringList{QStringLiteral("a.cdg"), QStringLiteral("-x.cdg"),
                                                QStringLiteral("--")}));
}

} // namespace
