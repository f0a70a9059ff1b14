/*
 * Runs the headless commands on diagram files and checks the files they write, what they print and
 * their exit code. Inputs come from the test data or are made on the spot, and outputs go to the
 * temporary directory of the fixture. Where contents matter, the expected bytes are mostly
 * computed: the test loads the same diagram into a CTesseraDoc and calls the exporter or
 * DumpDocument directly, so the command has to agree with the library. The exit codes keep
 * failures apart: 1 for a file that cannot be read or written, 2 for wrong usage.
 */
#include "headless/CommandLine.h"
#include "HeadlessRun.h"
#include "TesseraDocAccess.h"
#include "TestFiles.h"

#include "core/CMemFile.h"
#include "document/CTesseraDoc.h"
#include "document/DiagramTextExport.h"
#include "document/DocumentDump.h"
#include "elements/CClassIcon.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const QString DATA = QStringLiteral(TESSERA_TEST_DATA);

std::string Data(const char* pszName) {
    return QDir(DATA).filePath(pszName).toStdString();
}

// GoogleTest builds a new fixture for each test, so each gets an empty directory, removed with the
// fixture, and file names may repeat between tests.
class CommandLineTest : public testing::Test {
protected:
    // Only forms the path and creates nothing; the checks that a file does not exist rely on that.
    std::string Temp(const char* pszName) const { return m_dir.filePath(pszName).toStdString(); }
    QTemporaryDir m_dir;
};

TEST_F(CommandLineTest, OtherArgumentsStartTheEditor) {
    // The empty list stands for a start with the program name alone.
    for (const auto& args :
         std::vector<std::vector<std::string>>{{}, {"a.cdg"}, {"-platform", "x"}}) {
        const CHeadlessRun run = RunHeadless(args);
        EXPECT_FALSE(run.bHandled);
        EXPECT_TRUE(run.strErr.empty());
    }
}

TEST_F(CommandLineTest, ExportWritesTheWholeCanvas) {
    const std::string strOut = Temp("sample.bmp");
    const CHeadlessRun run = RunHeadless({"--export-bmp", Data("sample.cdg"), strOut});
    EXPECT_TRUE(run.bHandled);
    EXPECT_EQ(run.nExit, 0) << run.strErr;
    EXPECT_TRUE(run.strErr.empty());
    const QImage image(QString::fromStdString(strOut));
    EXPECT_EQ(image.size(), QSize(800, 600));
    // A 24-bit bitmap: 14 bytes of file header and 40 of info header, then 600 rows of 800 * 3 =
    // 2400 bytes. 2400 is a multiple of 4, so rows need no padding and the file has 1,440,054
    // bytes.
    EXPECT_EQ(QFileInfo(QString::fromStdString(strOut)).size(), 54 + 800 * 3 * 600);
}

// --export picks the format by OUT's extension: the bitmap is --export-bmp's, the texts are the
// exporters' own; an extension it cannot write is wrong usage and leaves nothing.
TEST_F(CommandLineTest, ExportWritesTheFormatItsExtensionNames) {
    // Must run before the table below is built, because the table reads a.bmp as the expected
    // contents of b.BMP. The capitals there show that the case of the extension does not matter.
    const CHeadlessRun bmp = RunHeadless({"--export-bmp", Data("sample.cdg"), Temp("a.bmp")});
    ASSERT_EQ(bmp.nExit, 0) << bmp.strErr;
    CTesseraDoc doc;
    doc.LoadFile(QString::fromStdString(Data("sample.cdg")));
    const struct {
        const char* pszOut;
        QByteArray expected;
    } cases[] = {
        {"b.BMP", ReadAll(QString::fromStdString(Temp("a.bmp")))},
        {"c.puml", ExportPlantUml(doc)},
        {"d.mmd", ExportMermaid(doc)},
    };
    for (const auto& c : cases) {
        const CHeadlessRun run = RunHeadless({"--export", Data("sample.cdg"), Temp(c.pszOut)});
        EXPECT_EQ(run.nExit, 0) << c.pszOut << run.strErr;
        EXPECT_EQ(ReadAll(QString::fromStdString(Temp(c.pszOut))), c.expected) << c.pszOut;
    }
    const CHeadlessRun wrong = RunHeadless({"--export", Data("sample.cdg"), Temp("e.gif")});
    EXPECT_EQ(wrong.nExit, 2);
    EXPECT_NE(wrong.strErr.find("e.gif"), std::string::npos) << wrong.strErr;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Temp("e.gif"))));
    // Here the usage is right and the input is missing, so the code is 1 and not 2, and the
    // message names the input.
    const CHeadlessRun missing = RunHeadless({"--export", Temp("none.cdg"), Temp("f.puml")});
    EXPECT_EQ(missing.nExit, 1);
    EXPECT_NE(missing.strErr.find("none.cdg"), std::string::npos) << missing.strErr;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Temp("f.puml"))));
}

// A Mermaid text past Mermaid's default limit is written, and the export says it is too long
// for Mermaid as it comes.
TEST_F(CommandLineTest, AMermaidTextTooLongForMermaidIsWrittenAndSaidSo) {
    CTesseraDoc doc(m_dir.filePath("none.ini"));
    // The document is a local variable, so it must not be left to delete itself.
    doc.m_bAutoDelete = FALSE;
    // The names (8 characters) and attributes (13 + 16) of 1500 classes already make 55,500
    // characters before any syntax, more than Mermaid's default limit of 50,000.
    for (int i = 0; i < 1500; ++i) {
        auto* pIcon = new CClassIcon(CString("Customer"), 10, 10, ICON_CLASS, TRUE);
        pIcon->m_strAttributes = "-name: String\r\n-address: String";
        Adopt(doc, pIcon);
    }
    const std::string strIn = Temp("many.cdg");
    ASSERT_TRUE(doc.OnSaveDocument(QString::fromStdString(strIn)));
    const CHeadlessRun run = RunHeadless({"--export", strIn, Temp("many.mmd")});
    EXPECT_EQ(run.nExit, 0) << run.strErr;
    // A warning and not a failure: one line on the error stream beside exit code 0.
    EXPECT_NE(run.strErr.find("maxTextSize"), std::string::npos) << run.strErr;
    EXPECT_EQ(std::count(run.strErr.begin(), run.strErr.end(), '\n'), 1) << run.strErr;
    // "%%" starts a comment in Mermaid, so a text that opens with one still reads as a diagram.
    EXPECT_TRUE(ReadAll(QString::fromStdString(Temp("many.mmd"))).startsWith("%% "));
    // The counterpart: a small diagram must bring no warning.
    const CHeadlessRun small = RunHeadless({"--export", Data("sample.cdg"), Temp("small.mmd")});
    EXPECT_EQ(small.nExit, 0);
    EXPECT_EQ(small.strErr, "");
}

TEST_F(CommandLineTest, DumpPrintsTheJsonText) {
    const CHeadlessRun run = RunHeadless({"--dump", Data("sample.cdg")});
    EXPECT_EQ(run.nExit, 0) << run.strErr;
    CTesseraDoc doc(m_dir.filePath("none.ini"));
    doc.m_bAutoDelete = FALSE;
    ASSERT_TRUE(doc.OnOpenDocument(QDir(DATA).filePath("sample.cdg")));
    EXPECT_EQ(run.strOut, DumpDocument(doc).toStdString());
    // Equal texts could both be malformed; fromJson gives a null document for text that does not
    // parse.
    EXPECT_FALSE(QJsonDocument::fromJson(QByteArray::fromStdString(run.strOut)).isNull());
}

// The new contents that a cut-short save left beside the file are named, whether or not the
// file itself still reads.
TEST_F(CommandLineTest, DumpNamesTheCopyASaveLeftUnfinished) {
    const QString strIn = m_dir.filePath("in.cdg");
    // The name of a staged copy is the file's own name, a dot, six characters and ".new". The
    // neighbour written below has "other", five letters, in that place and must not be reported.
    const QString strStaged = strIn + ".Ab12Cd.new";
    ASSERT_TRUE(QFile::copy(QDir(DATA).filePath("sample.cdg"), strIn));
    ASSERT_TRUE(QFile::copy(QDir(DATA).filePath("sample.cdg"), strStaged));
    WriteAll(strIn + ".other.new", "not one of ours");
    CHeadlessRun run = RunHeadless({"--dump", strIn.toStdString()});
    EXPECT_EQ(run.nExit, 0);
    EXPECT_NE(run.strErr.find(strStaged.toStdString()), std::string::npos) << run.strErr;
    EXPECT_EQ(run.strErr.find("other"), std::string::npos) << run.strErr;
    EXPECT_FALSE(run.strOut.empty());
    const QString strWas = QDir::currentPath();
    // A bare file name has no directory part, so the copy must be looked for in the current
    // directory. That directory belongs to the whole process and is put back before the result is
    // checked.
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    run = RunHeadless({"--dump", "in.cdg"});
    QDir::setCurrent(strWas);
    EXPECT_NE(run.strErr.find("in.cdg.Ab12Cd.new"), std::string::npos) << run.strErr;

    // Forty zero bytes can be opened but do not read as a diagram. The dump now fails, and the
    // message must give the position in the file as well as the copy, which is when the user needs
    // it most.
    WriteAll(strIn, QByteArray(40, '\0'));
    run = RunHeadless({"--dump", strIn.toStdString()});
    EXPECT_EQ(run.nExit, 1);
    EXPECT_NE(run.strErr.find(strStaged.toStdString()), std::string::npos) << run.strErr;
    EXPECT_NE(run.strErr.find("16 バイト目"), std::string::npos) << run.strErr;
}

TEST_F(CommandLineTest, UnreadableOrUnwritableFilesExitWithOne) {
    const std::string strOut = Temp("out.bmp");
    // strNamed is the file the message must blame: the input when reading fails, the output when
    // writing does. A directory given in place of a file counts as either.
    const struct {
        std::vector<std::string> args;
        std::string strNamed;
    } cases[] = {
        {{"--export-bmp", Data("truncated.cdg"), strOut}, Data("truncated.cdg")},
        {{"--export-bmp", Temp("missing.cdg"), strOut}, Temp("missing.cdg")},
        {{"--export-bmp", Data("sample.cdg"), Temp("no/such/dir.bmp")}, Temp("no/such/dir.bmp")},
        {{"--export-bmp", Data("sample.cdg"), m_dir.path().toStdString()},
         m_dir.path().toStdString()},
        {{"--dump", Data("truncated.cdg")}, Data("truncated.cdg")},
        {{"--dump", DATA.toStdString()}, DATA.toStdString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[1] + " " + c.args.back());
        const CHeadlessRun run = RunHeadless(c.args);
        EXPECT_TRUE(run.bHandled);
        EXPECT_EQ(run.nExit, 1);
        EXPECT_TRUE(run.strOut.empty());
        // One line: "tessera: FILE: reason".
        EXPECT_EQ(run.strErr.rfind("tessera: " + c.strNamed + ": ", 0), 0u) << run.strErr;
        EXPECT_EQ(std::count(run.strErr.begin(), run.strErr.end(), '\n'), 1) << run.strErr;
        // Checked after every case because they share this path; a file left by one would
        // otherwise be put down to another.
        EXPECT_FALSE(QFile::exists(QString::fromStdString(strOut)));
    }
}

TEST_F(CommandLineTest, WrongUsageExitsWithTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"--export-bmp"},
        {"--export-bmp", Data("sample.cdg")},
        {"--export-bmp", Data("sample.cdg"), Temp("a.bmp"), "extra"},
        {"--dump"},
        {"--dump", Data("sample.cdg"), "extra"},
    };
    for (const auto& args : cases) {
        const CHeadlessRun run = RunHeadless(args);
        EXPECT_TRUE(run.bHandled);
        EXPECT_EQ(run.nExit, 2);
        // What is wrong, then the usage forms.
        EXPECT_EQ(run.strErr.rfind("tessera: ", 0), 0u) << run.strErr;
        EXPECT_NE(run.strErr.find("\nusage: tessera"), std::string::npos) << run.strErr;
    }
    // Only the case with "extra" names this file: two good paths followed by a third are refused
    // as a whole, not exported with the rest ignored.
    EXPECT_FALSE(QFile::exists(m_dir.filePath("a.bmp")));
}

} // namespace
