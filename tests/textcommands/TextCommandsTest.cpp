// The text commands in a program that has no application object, as the command line starts
// them: they must neither need one nor make one.

#include "headless/HeadlessRun.h"

#include "document/CTesseraDoc.h"
#include "document/DiagramTextExport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString SHOWCASE = QStringLiteral(TESSERA_EXAMPLES "/showcase.cdg");

// Set by a startup function that Qt runs whenever a QCoreApplication is constructed. It therefore
// records an application that was made and destroyed again, which a look at instance() afterwards
// would miss.
bool g_bApplicationMade = false;
void NoteApplication() {
    g_bApplicationMade = true;
}
Q_COREAPP_STARTUP_FUNCTION(NoteApplication)

QByteArray ReadFile(const QString& strPath) {
    QFile file(strPath);
    // An unreadable file comes back as an empty array, the same as an empty file. That is why the
    // export cases also require their expected text not to be empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(TextCommands, RunWithoutAnApplication) {
    // Holds only in a test program whose main creates no application object.
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    CTesseraDoc doc;
    // The document lives on the stack, so it must not delete itself.
    doc.m_bAutoDelete = FALSE;
    doc.LoadFile(SHOWCASE);
    QTemporaryDir dir;
    // The expected texts come from calling the exporters directly on the loaded document; the
    // command must write the same bytes to its file.
    const struct {
        const char* pszName;
        QByteArray expected;
    } CASES[] = {
        {"s.puml", ExportPlantUml(doc)},
        {"s.mmd", ExportMermaid(doc)},
    };
    for (const auto& c : CASES) {
        const QString strOut = dir.filePath(QLatin1String(c.pszName));
        const CHeadlessRun run =
            RunHeadless({"--export", SHOWCASE.toStdString(), strOut.toStdString()});
        EXPECT_EQ(run.nExit, 0) << c.pszName << run.strErr;
        EXPECT_EQ(run.strErr, "") << c.pszName;
        EXPECT_FALSE(c.expected.isEmpty()) << c.pszName;
        EXPECT_EQ(ReadFile(strOut), c.expected) << c.pszName;
    }
    const CHeadlessRun dump = RunHeadless({"--dump", SHOWCASE.toStdString()});
    EXPECT_EQ(dump.nExit, 0) << dump.strErr;
    // The dump is compared byte for byte with the stored example, so a change to the dump format
    // needs that file renewed as well.
    EXPECT_EQ(QByteArray::fromStdString(dump.strOut),
              ReadFile(QStringLiteral(TESSERA_EXAMPLES "/showcase.dump.json")));
    // A file that cannot be read still fails with its one line.
    const CHeadlessRun missing =
        RunHeadless({"--dump", dir.filePath(QStringLiteral("none.cdg")).toStdString()});
    EXPECT_EQ(missing.nExit, 1);
    EXPECT_NE(missing.strErr.find("none.cdg"), std::string::npos) << missing.strErr;
    EXPECT_FALSE(g_bApplicationMade);
}

} // namespace
