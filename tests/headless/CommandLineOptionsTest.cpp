/*
 * Checks what the headless command line says: the help and version texts, the message and exit
 * code for each kind of wrong usage, and which arguments are left to the editor. Most tests pass a
 * list of arguments to RunHeadless and compare bHandled, nExit, strOut and strErr of the result;
 * one calls RunCommandLine itself because it needs its own output stream, and the last feeds
 * CCommandLineInfo one argument at a time. The interface language is state shared by the tests:
 * messages are expected in Japanese unless a test switches to English, so a switch must not
 * outlast the test that makes it.
 */
#include "HeadlessRun.h"
#include "core/CCatalogue.h"
#include "core/CCommandLineInfo.h"
#include "headless/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string SAMPLE =
    QDir(QStringLiteral(TESSERA_TEST_DATA)).filePath("sample.cdg").toStdString();

// Help and version win wherever they stand: after a file name, given twice, or behind a complete
// --dump command, which then prints no dump.
TEST(CommandLineOptionsTest, HelpAndVersionPrintAndExitZero) {
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"--help"},
                                               {"-h"},
                                               {"a.cdg", "--help"},
                                               {"--help", "--help"},
                                               {"--version"},
                                               {"--dump", SAMPLE, "--version"}}) {
        const CHeadlessRun run = RunHeadless(args);
        EXPECT_TRUE(run.bHandled) << args[0];
        EXPECT_EQ(run.nExit, 0) << args[0];
        EXPECT_TRUE(run.strErr.empty()) << run.strErr;
        // The last argument tells the two kinds apart; every list not ending in --version must
        // print exactly what a plain --help prints.
        if (args.back() != "--version") {
            EXPECT_EQ(run.strOut, RunHeadless({"--help"}).strOut);
        } else {
            // rfind with position 0 can match only at the start, so it serves as a prefix test
            // here and below. "tessera " has 8 characters, which makes index 8 the first one of
            // the version.
            EXPECT_EQ(run.strOut.rfind("tessera ", 0), 0u) << run.strOut;
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(run.strOut[8]))) << run.strOut;
            EXPECT_EQ(std::count(run.strOut.begin(), run.strOut.end(), '\n'), 1);
        }
    }
}

// Columns on a terminal: two for the wide East Asian forms.
int Columns(const std::string& strLine) {
    // Works on UTF-16 units, not on the bytes of the UTF-8 string: "オプション:" is five wide
    // characters and a colon, 5 * 2 + 1 = 11 columns, though it takes 16 bytes. Halfwidth katakana
    // start at 0xff61 and so count as one. A character outside the basic plane is two surrogates
    // of one column each, two in all.
    int n = 0;
    for (QChar ch : QString::fromStdString(strLine)) {
        const char16_t c = ch.unicode();
        n += (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xff00 && c <= 0xff60) ? 2 : 1;
    }
    return n;
}

// One line per form, then one entry per option, in the interface's language; nothing past 80
// columns.
TEST(CommandLineOptionsTest, HelpIsAUsageBlockWithEveryOption) {
    const QRegularExpression japanese(QStringLiteral("[\\x{3000}-\\x{30ff}\\x{3400}-\\x{9fff}]"));
    for (ELanguage language : {ELanguage::Japanese, ELanguage::English}) {
        CCatalogue::SetLanguage(language);
        const std::string strHelp = RunHeadless({"--help"}).strOut;
        // Back to Japanese as soon as the text is taken, before anything is checked, so that
        // nothing later runs in English. The rest of the loop goes by bJapanese and not by the
        // catalogue.
        CCatalogue::SetLanguage(ELanguage::Japanese);
        const bool bJapanese = language == ELanguage::Japanese;
        std::istringstream lines(strHelp);
        std::vector<std::string> forms;
        std::vector<std::string> options;
        int nDescriptions = 0;
        // The heading line splits the text: filled lines before it are usage forms, lines after it
        // belong to the options.
        bool bOptions = false;
        for (std::string strLine; std::getline(lines, strLine);) {
            EXPECT_LE(Columns(strLine), 80) << strLine;
            if (strLine == (bJapanese ? "オプション:" : "options:")) {
                bOptions = true;
            } else if (!bOptions && !strLine.empty()) {
                forms.push_back(strLine);
            } else if (bOptions && strLine.rfind("  -", 0) == 0) {
                // An entry starts with two spaces and a dash, and its name ends at the next double
                // space. In "  --scale F   text" the search from index 2 passes the single space
                // before F and stops after it, giving "--scale F". Wrapped description lines have
                // a space where the dash would be and are not taken for entries.
                options.push_back(strLine.substr(2, strLine.find("  ", 2) - 2));
                const QString strDescription =
                    QString::fromStdString(strLine.substr(strLine.find("  ", 2)));
                // Looks only at the first line of each description, so an entry adds at most one
                // however far it wraps.
                nDescriptions += japanese.match(strDescription).hasMatch() ? 1 : 0;
            }
        }
        EXPECT_EQ(forms, (std::vector<std::string>{
                             "usage: tessera [--desktop] [--] [FILE.cdg ...]",
                             "       tessera --export-bmp IN.cdg OUT.bmp",
                             "       tessera --export IN.cdg OUT [--crop] [--scale F]",
                             "       tessera --dump IN.cdg",
                             "       tessera --import IN OUT.cdg",
                             "       tessera -h | --help | --version",
                         }));
        EXPECT_EQ(options, (std::vector<std::string>{
                               "--desktop", "--export-bmp IN OUT", "--export IN OUT", "--crop",
                               "--scale F", "--svg-text=outlines", "--no-layout", "--dump IN",
                               "--import IN OUT", "-h, --help", "--version", "--"}));
        // Twelve entries, twelve Japanese descriptions. In English the count must be 0, which
        // catches a text left untranslated.
        EXPECT_EQ(nDescriptions, bJapanese ? 12 : 0) << strHelp;
    }
}

// Japanese wraps where no space is: never before closing punctuation or a small kana, and
// the wrapped lines put every character back.
TEST(CommandLineOptionsTest, JapaneseDescriptionsWrapBetweenCharacters) {
    const std::string strHelp = RunHeadless({"--help"}).strOut;
    std::istringstream lines(strHelp);
    std::string strJoined;
    bool bImport = false;
    for (std::string strLine; std::getline(lines, strLine);) {
        if (strLine.rfind("  --import", 0) == 0) {
            bImport = true;
            // Starts the joined text after the first two spaces of the gap; further padding does
            // no harm because spaces are dropped before the comparison.
            strJoined = strLine.substr(strLine.find("  ", 2) + 2);
        } else if (bImport && strLine.rfind("    ", 0) == 0) {
            const std::string strRest = strLine.substr(strLine.find_first_not_of(' '));
            // Strings and not characters, because most of these take several bytes in UTF-8.
            for (const char* pszNever : {"、", "。", ")", "ー", "ュ"}) {
                EXPECT_NE(strRest.rfind(pszNever, 0), 0u) << strLine;
            }
            // Joined with nothing between, since a break between two Japanese characters stands
            // for no character of the source.
            strJoined += strRest;
        } else {
            // The next entry is indented by two spaces only, so it ends the description.
            bImport = false;
        }
    }
    QString strSource = Tr("help.import");
    // Wrapping at a space swallows that space, and the padding adds others. With spaces removed on
    // both sides, the comparison shows that no other character was lost, doubled or moved.
    strSource.remove(QLatin1Char(' '));
    EXPECT_EQ(QString::fromStdString(strJoined).remove(QLatin1Char(' ')), strSource);
}

// Every option --help names has an entry of its own in the manual page's OPTIONS, where dashes
// are spelt "\-".
TEST(CommandLineOptionsTest, TheManualPageNamesEveryOptionOfTheHelp) {
    QFile manual(QStringLiteral(TESSERA_MANUAL));
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly));
    const std::string strManual = manual.readAll().toStdString();
    const std::string strHelp = RunHeadless({"--help"}).strOut;
    // The second group is the option without the character before it. The name stops at the first
    // character that is no small letter or dash, so "--svg-text=outlines" gives "--svg-text", and
    // the star lets the bare "--" match too.
    const std::regex option(R"((^|[ \[|])(-h|--[a-z-]*))");
    std::vector<std::string> named;
    for (auto it = std::sregex_iterator(strHelp.begin(), strHelp.end(), option);
         it != std::sregex_iterator(); ++it) {
        const std::string strOption = (*it)[2].str();
        // The usage forms and the option list name the same options; each is looked up once.
        if (std::find(named.begin(), named.end(), strOption) != named.end()) {
            continue;
        }
        named.push_back(strOption);
        std::string strRoff;
        for (char c : strOption) {
            // Escaped twice: the literal is two backslashes and a dash, which the regular
            // expression reads as one real backslash and a dash. "--crop" thus finds "\-\-crop" in
            // the page.
            strRoff += c == '-' ? std::string("\\\\-") : std::string(1, c);
        }
        // ".TP" then ".B", ".BI" or ".BR" naming it first, alone or before its value.
        const std::regex entry("\n\\.TP\n\\.B[IR]? (\\\\-h \", \" )?\"?" + strRoff + "[ \n\"]");
        // The character required after the name keeps "--export" from being satisfied by the entry
        // of "--export-bmp", where a backslash follows. The optional group lets "-h" and "--help"
        // share one entry.
        EXPECT_TRUE(std::regex_search(strManual, entry)) << strOption;
    }
    // Twelve entries, of which "-h, --help" gives two names: 13. Without this count a help text in
    // which the expression found nothing would pass.
    EXPECT_EQ(named.size(), 13u);
}

// The first line names what is wrong, in the interface's language; the forms follow.
TEST(CommandLineOptionsTest, WrongUsageNamesWhatIsWrong) {
    const std::pair<std::vector<std::string>, const char*> japanese[] = {
        {{"-x"}, "不明なオプションです: -x"},
        {{"--dump"}, "--dump にはファイルを一つ指定します: IN.cdg"},
        // A value is shown as typed, never read as a place of the text.
        {{"--export", SAMPLE, "a.png", "--scale", "%2"},
         "--scale %2: 0.25 から 8 までの数ではありません"},
    };
    for (const auto& [args, pszSays] : japanese) {
        const std::string strErr = RunHeadless(args).strErr;
        // The prefix runs on into the usage line, so the message must be the whole first line with
        // nothing after it.
        EXPECT_EQ(strErr.rfind(std::string("tessera: ") + pszSays + "\nusage: tessera", 0), 0u)
            << strErr;
    }
    // Created only after the Japanese cases, which need the catalogue as it was.
    const CInEnglish english;
    struct CCase {
        std::vector<std::string> args;
        const char* pszSays;
    };
    // Some rows break more than one rule and fix which one is reported: "--export-bmp --dump
    // SAMPLE" also lacks a second file, yet the message is about the place of --dump.
    const CCase cases[] = {
        {{"-x"}, "unknown option -x"},
        {{"--versions"}, "unknown option --versions"},
        {{"a.cdg", "-x"}, "unknown option -x"},
        {{"-help"}, "unknown option -help"},
        {{"--dump", "-x.cdg"}, "unknown option -x.cdg"},
        {{"a.cdg", "--desktop"}, "--desktop must be the first argument"},
        {{"--export-bmp", "--dump", SAMPLE}, "--dump must be the first argument"},
        {{"-platform"}, "-platform needs a value"},
        {{"--dump", SAMPLE, "-style", "fusion"}, "-style: Qt's options go to the editor only"},
        {{"--crop", "a.cdg"}, "--crop and --scale go with --export only"},
        {{"--dump"}, "--dump takes one file: IN.cdg"},
        {{"--dump", SAMPLE, "extra"}, "--dump takes one file: IN.cdg"},
        {{"--export-bmp", SAMPLE}, "--export-bmp takes two files: IN.cdg OUT.bmp"},
        {{"--export", SAMPLE, "a.png", "b.png"}, "--export takes two files: IN.cdg OUT"},
        {{"--export", SAMPLE, "a.png", "--scale"}, "--scale needs a value F"},
        // Which one was meant cannot be known.
        {{"--export", SAMPLE, "a.png", "--scale", "2", "--scale", "3"}, "--scale given twice"},
        {{"--export", SAMPLE, "a.png", "--crop", "--crop"}, "--crop given twice"},
        {{"--export", SAMPLE, "a.png", "--svg-text=outlines"},
         "--svg-text=outlines applies to .svg only"},
        {{"--dump", SAMPLE, "--svg-text=outlines"}, "--svg-text=outlines goes with --export only"},
        {{"--export", SAMPLE, "a.svg", "--svg-text=paths"}, "unknown option --svg-text=paths"},
    };
    for (const CCase& c : cases) {
        const CHeadlessRun run = RunHeadless(c.args);
        // Wrong usage counts as handled, so a mistyped command does not open the editor instead.
        EXPECT_TRUE(run.bHandled) << c.pszSays;
        EXPECT_EQ(run.nExit, 2) << c.pszSays;
        EXPECT_EQ(run.strErr.rfind(std::string("tessera: ") + c.pszSays + "\nusage: tessera", 0),
                  0u)
            << run.strErr;
        EXPECT_TRUE(run.strOut.empty());
    }
}

// Output that does not reach its file is a failure: a full disk, said in the user's language.
TEST(CommandLineOptionsTest, PrintingToAFullDeviceFails) {
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"--help"}, {"--version"}, {"--dump", SAMPLE}}) {
        // On Linux this device opens normally and fails each write for lack of space. The stream
        // is buffered, so a text as short as the version may fail only when flushed;
        // RunCommandLine has to flush and check before it returns, because the fclose below comes
        // after the exit code is taken.
        std::FILE* pFull = std::fopen("/dev/full", "w");
        ASSERT_NE(pFull, nullptr);
        std::FILE* pErr = std::tmpfile();
        std::vector<std::string> all = args;
        all.insert(all.begin(), "tessera");
        std::vector<char*> argv;
        // The pointers lead into the strings of the vector, so it must be complete before this
        // loop and stay unchanged until the call returns.
        for (std::string& s : all) {
            argv.push_back(s.data());
        }
        // As for main, a null pointer follows the last argument and is not counted: "--dump
        // SAMPLE" gives a count of 3 and four pointers.
        argv.push_back(nullptr);
        bool bHandled = false;
        const int nExit =
            RunCommandLine(static_cast<int>(all.size()), argv.data(), &bHandled, pFull, pErr);
        std::fclose(pFull);
        EXPECT_EQ(nExit, 1) << args[0];
        // Standard output stands where a file error has the file's name.
        EXPECT_EQ(TakeText(pErr), "tessera: 標準出力: ディスクの空き領域が不足しています。\n");
    }
}

// Not handled must also mean silent, since the editor carries on with these arguments. After "--"
// even "--help" is a file name, and a lone "-" is no option.
TEST(CommandLineOptionsTest, EditorTakesFilesAfterTheEndOfOptionsAndQtsOwnOptions) {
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
    // The object remembers between calls that "--" has passed. Before it "-x" is not taken as a
    // file; after it "-x.cdg" and the second "--" are, leaving three names out of five arguments.
    for (const char* psz : {"-x", "a.cdg", "--", "-x.cdg", "--"}) {
        info.ParseParam(QString::fromUtf8(psz));
    }
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileOpen);
    EXPECT_EQ(info.m_strFileNames, (QStringList{QStringLiteral("a.cdg"), QStringLiteral("-x.cdg"),
                                                QStringLiteral("--")}));
}

} // namespace
