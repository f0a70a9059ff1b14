#include "TesseraDocAccess.h"
#include "headless/CommandLine.h"

#include "document/CTesseraDoc.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace {

std::string ReadBack(std::FILE* pFile) {
    std::string text;
    std::rewind(pFile);
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pFile)) > 0;) {
        text.append(buf, n);
    }
    std::fclose(pFile);
    return text;
}

// A canvas that fits a bitmap file but not an image in memory: the export runs out of memory
// and says so in one line naming the file, not as an exception or a message box.
TEST(HeadlessReportTest, RunningOutOfMemoryIsOneLineNamingTheFile) {
    QTemporaryDir dir;
    const QString strIn = dir.filePath(QStringLiteral("wide.cdg"));
    const QString strOut = dir.filePath(QStringLiteral("wide.bmp"));
    {
        CTesseraDoc doc(dir.filePath(QStringLiteral("none.ini")));
        doc.m_bAutoDelete = FALSE;
        CTesseraDocTestAccess::SetCanvasSize(doc, CSize(600000000, 1));
        ASSERT_TRUE(doc.OnSaveDocument(strIn));
    }
    std::string strArgs[] = {"tessera", "--export-bmp", strIn.toStdString(), strOut.toStdString()};
    char* argv[] = {strArgs[0].data(), strArgs[1].data(), strArgs[2].data(), strArgs[3].data(),
                    nullptr};
    std::FILE* pOut = std::tmpfile();
    std::FILE* pErr = std::tmpfile();
    bool bHandled = false;
    EXPECT_EQ(RunCommandLine(4, argv, &bHandled, pOut, pErr), 1);
    EXPECT_TRUE(bHandled);
    EXPECT_EQ(ReadBack(pOut), std::string());
    EXPECT_EQ(ReadBack(pErr), "tessera: " + strOut.toStdString() + ": メモリが不足しています。\n");
    EXPECT_FALSE(QFile::exists(strOut));
}

} // namespace
