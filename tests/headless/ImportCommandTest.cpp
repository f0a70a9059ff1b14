/*
 * Runs --import on small PlantUML, Mermaid and Markdown inputs and checks the exit code, the
 * messages and the document written. The fixture's Write makes an input and returns its path, Temp
 * only names a path, and both feed RunHeadless. Successful outputs are loaded into a CTesseraDoc
 * to count icons and links; failed ones must not exist.
 */
#include "HeadlessRun.h"

#include "document/CTesseraDoc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace {

class ImportCommandTest : public testing::Test {
protected:
    std::string Write(const char* pszName, const QByteArray& text) const {
        const QString strPath = m_dir.filePath(QLatin1String(pszName));
        QFile file(strPath);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function
        // returns a string.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return strPath.toStdString();
    }
    std::string Temp(const char* pszName) const { return m_dir.filePath(pszName).toStdString(); }
    QTemporaryDir m_dir;
};

TEST_F(ImportCommandTest, WritesADocumentAndReportsWhatItLeftOut) {
    const std::string strIn =
        Write("in.puml", "@startuml\nskinparam x y\nclass A\nA <|-- B\n@enduml\n");
    const std::string strOut = Temp("out.cdg");
    const CHeadlessRun run = RunHeadless({"--import", strIn, strOut});
    EXPECT_EQ(run.nExit, 0) << run.strErr;
    // skinparam stands on the second line of the input, hence the 2.
    EXPECT_NE(run.strErr.find("in.puml:2: skinparam"), std::string::npos) << run.strErr;
    CTesseraDoc doc(QStringLiteral("/nonexistent/tessera.ini"));
    doc.m_bAutoDelete = FALSE;
    doc.LoadFile(QString::fromStdString(strOut));
    // B is never declared; the relation alone brings it in, giving two icons and one link.
    EXPECT_EQ(doc.GetIconList().GetCount(), 2);
    EXPECT_EQ(doc.GetLinkList().GetCount(), 1);
    // The same input gives the same bytes.
    const std::string strAgain = Temp("again.cdg");
    // Written under a second name, so equal bytes also show that the output's name does not enter
    // the document.
    ASSERT_EQ(RunHeadless({"--import", strIn, strAgain}).nExit, 0);
    QFile a(QString::fromStdString(strOut));
    QFile b(QString::fromStdString(strAgain));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
}

TEST_F(ImportCommandTest, MarkdownGivesItsFirstDiagramAndNamesTheOthers) {
    const std::string strIn =
        Write("notes.md", "# Notes\n```mermaid\nclassDiagram\nclass A\n```\n"
                          "```plantuml\n@startuml\nclass B\nclass C\n@enduml\n```\n");
    const std::string strOut = Temp("md.cdg");
    const CHeadlessRun run = RunHeadless({"--import", strIn, strOut});
    EXPECT_EQ(run.nExit, 0) << run.strErr;
    EXPECT_NE(run.strErr.find("notes.md:7:"), std::string::npos) << run.strErr;
    CTesseraDoc doc(QStringLiteral("/nonexistent/tessera.ini"));
    doc.m_bAutoDelete = FALSE;
    doc.LoadFile(QString::fromStdString(strOut));
    // The first diagram has one class and the second two, so the count tells which was imported.
    EXPECT_EQ(doc.GetIconList().GetCount(), 1);
}

TEST_F(ImportCommandTest, FailuresLeaveNothingBehind) {
    const std::string strOut = Temp("out.cdg");
    // Exit 1 goes with an input that cannot be read or holds no class diagram, or an output that
    // cannot be written; exit 2 with a file extension the command does not take. pszSaid is the
    // file that the message must name.
    const struct {
        std::string strIn;
        std::string strOut;
        int nExit;
        const char* pszSaid;
    } cases[] = {
        {Temp("missing.puml"), strOut, 1, "missing.puml"},
        {Write("seq.puml", "@startuml\nparticipant A\n@enduml\n"), strOut, 1, "seq.puml"},
        {Write("empty.puml", "@startuml\n@enduml\n"), strOut, 1, "empty.puml"},
        {Write("a.txt", "class A\n"), strOut, 2, "a.txt"},
        {Write("b.puml", "class A\n"), Temp("out.png"), 2, "out.png"},
        {Write("c.puml", "class A\n"), Temp("no/such/folder/out.cdg"), 1, "out.cdg"},
    };
    for (const auto& c : cases) {
        const CHeadlessRun run = RunHeadless({"--import", c.strIn, c.strOut});
        EXPECT_EQ(run.nExit, c.nExit) << c.strIn << run.strErr;
        EXPECT_NE(run.strErr.find(c.pszSaid), std::string::npos) << run.strErr;
        EXPECT_FALSE(QFile::exists(QString::fromStdString(c.strOut))) << c.strIn;
    }
    // The output argument is left out, which also exits with 2.
    EXPECT_EQ(RunHeadless({"--import", Write("d.puml", "class A\n")}).nExit, 2);
}

} // namespace
