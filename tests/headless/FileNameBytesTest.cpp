/*
 * Runs the headless commands on files whose names are awkward as bytes and checks both the files
 * and the messages that result. Names stay QByteArray from RawNames to the argument list, since a
 * trip through QString could alter bytes that are not valid text. The first test compares results
 * and directory entries with the exact bytes given; the second provokes messages about names
 * holding control characters and searches stderr for them. Each test works in its own
 * CRawTemporaryDir.
 */
#include "HeadlessRun.h"
#include "RawFileNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

std::string Bytes(const QByteArray& bytes) {
    return bytes.toStdString();
}

// Each command reads and writes the very names it was given, and names them in its messages
// with escapes where they are no text.
TEST(FileNameBytesTest, CommandsReadAndWriteTheNamesTheyWereGiven) {
    const QByteArray sample = QFile::encodeName(QDir(TESSERA_TEST_DATA).filePath("sample.cdg"));
    // The reference for the comparisons below; it must not be empty, or a dump that printed
    // nothing would match it.
    const std::string strDump = RunHeadless({"--dump", Bytes(sample)}).strOut;
    ASSERT_FALSE(strDump.empty());
    for (const CRawName& raw : RawNames()) {
        SCOPED_TRACE(raw.pszCase);
        CRawTemporaryDir dir;
        // The stem is joined as bytes, so each suffix added below leaves the bytes of raw.name
        // untouched.
        const QByteArray stem = QFile::encodeName(dir.path()) + "/" + raw.name;
        ASSERT_TRUE(WriteRaw(stem + ".cdg", ReadRaw(sample)));
        ASSERT_TRUE(WriteRaw(stem + ".puml", "@startuml\nclass A\n@enduml\n"));

        const CHeadlessRun dump = RunHeadless({"--dump", Bytes(stem + ".cdg")});
        EXPECT_EQ(dump.nExit, 0) << dump.strErr;
        EXPECT_EQ(dump.strOut, strDump);
        const CHeadlessRun png =
            RunHeadless({"--export", Bytes(stem + ".cdg"), Bytes(stem + ".png")});
        EXPECT_EQ(png.nExit, 0) << png.strErr;
        EXPECT_TRUE(ReadRaw(stem + ".png").startsWith("\x89PNG"));
        const CHeadlessRun bmp =
            RunHeadless({"--export-bmp", Bytes(stem + ".cdg"), Bytes(stem + ".bmp")});
        EXPECT_EQ(bmp.nExit, 0) << bmp.strErr;
        EXPECT_TRUE(ReadRaw(stem + ".bmp").startsWith("BM"));
        const CHeadlessRun import =
            RunHeadless({"--import", Bytes(stem + ".puml"), Bytes(stem + "_2.cdg")});
        EXPECT_EQ(import.nExit, 0) << import.strErr;
        // Dumping the imported file shows that a document was really written under that name,
        // which the import's exit code alone would not.
        EXPECT_EQ(RunHeadless({"--dump", Bytes(stem + "_2.cdg")}).nExit, 0);

        QList<QByteArray> expected;
        for (const char* pszEnd : {".bmp", ".cdg", ".png", ".puml", "_2.cdg"}) {
            expected << raw.name + pszEnd;
        }
        std::sort(expected.begin(), expected.end());
        // The whole directory is compared, so an output written under a re-encoded name fails as
        // one entry missing and another too many.
        EXPECT_EQ(RawEntries(QFile::encodeName(dir.path())), expected);

        const CHeadlessRun failed = RunHeadless({"--dump", Bytes(stem + "-missing.cdg")});
        EXPECT_EQ(failed.nExit, 1);
        const std::string strShown =
            dir.path().toStdString() + "/" + raw.pszShown + "-missing.cdg: ";
        // rfind from position 0 matches only at the very start, so the message must open with the
        // program's name and the escaped path.
        EXPECT_EQ(failed.strErr.rfind("tessera: " + strShown, 0), 0u) << failed.strErr;
    }
}

// A line break in a name must not start a line of its own: whoever reads the messages takes
// each line for one report of "tessera: NAME: ...", or "NAME:LINE: ..." for an import. Nor may
// a name's control characters reach the terminal.
TEST(FileNameBytesTest, ControlCharactersInANameShowAsEscapes) {
    CRawTemporaryDir dir;
    const QByteArray sample = QFile::encodeName(QDir(TESSERA_TEST_DATA).filePath("sample.cdg"));
    // A line break, a terminal's escape sequence and its one-character form (U+009B).
    for (const QByteArray& control : {QByteArray("\n"), QByteArray("\x1b[2J"),
                                      QByteArray("\xc2\x9b"
                                                 "2J")}) {
        // FAKE directly follows the control characters, so finding the two together in stderr
        // means that they came through unescaped.
        const QByteArray stem = QFile::encodeName(dir.path()) + "/in" + control + "FAKE";
        // The third line of the diagram is no PlantUML, which gives the import something to
        // report.
        ASSERT_TRUE(WriteRaw(stem + ".puml", "@startuml\nclass A\nnot a line\n@enduml\n"));
        ASSERT_TRUE(WriteRaw(stem + ".md", "```plantuml\n@startuml\nclass A\n@enduml\n```\n"
                                           "```plantuml\n@startuml\nclass B\n@enduml\n```\n"));
        const std::vector<std::string> runs[] = {
            {"--import", Bytes(stem + ".puml"), Bytes(stem + ".cdg")},
            {"--import", Bytes(stem + ".md"), Bytes(stem + "_2.cdg")},
            {"--dump", Bytes(stem + "-missing.cdg")},
            {"--export", Bytes(sample), Bytes(stem + ".jpg")},
            {"--import", Bytes(stem + ".puml"), Bytes(stem + ".txt")},
        };
        for (const std::vector<std::string>& args : runs) {
            SCOPED_TRACE(args.front() + " " + args.back());
            const CHeadlessRun run = RunHeadless(args);
            ASSERT_FALSE(run.strErr.empty());
            EXPECT_EQ(run.strErr.find(control.toStdString() + "FAKE"), std::string::npos)
                << run.strErr;
            // Without this, a message that left the name out altogether would pass the check
            // above.
            EXPECT_NE(run.strErr.find("FAKE"), std::string::npos) << run.strErr;
        }
    }
}

} // namespace
