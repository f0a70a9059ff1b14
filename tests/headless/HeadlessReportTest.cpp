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

// A canvas that fits a bitmap file but not an image in memory: the export says why in one
// line naming the file, not as an exception or a message box, and the reason is the image's
// width, not memory; the PNG says the same.
TEST(HeadlessReportTest, ACanvasTooWideToDrawIsOneLineNamingTheFile) {
    QTemporaryDir dir;
    const QString strIn = dir.filePath(QStringLiteral("wide.cdg"));
    {
        CTesseraDoc doc(dir.filePath(QStringLiteral("none.ini")));
        doc.m_bAutoDelete = FALSE;
        CTesseraDocTestAccess::SetCanvasSize(doc, CSize(536870911, 1));
        ASSERT_TRUE(doc.OnSaveDocument(strIn));
    }
    for (const char* pszOut : {"wide.bmp", "wide.png"}) {
        const std::string strOut = dir.filePath(QString::fromLatin1(pszOut)).toStdString();
        std::string strArgs[] = {"tessera", "--export", strIn.toStdString(), strOut};
        char* argv[] = {strArgs[0].data(), strArgs[1].data(), strArgs[2].data(), strArgs[3].data(),
                        nullptr};
        std::FILE* pOut = std::tmpfile();
        std::FILE* pErr = std::tmpfile();
        bool bHandled = false;
        EXPECT_EQ(RunCommandLine(4, argv, &bHandled, pOut, pErr), 1);
        EXPECT_TRUE(bHandled);
        EXPECT_EQ(ReadBack(pOut), std::string());
        EXPECT_EQ(ReadBack(pErr), "tessera: " + strOut +
                                      ": 536870911 x 1 ピクセルの画像は幅が広すぎて描画できません "
                                      "(幅は 67108863 ピクセルまで)。\n");
        EXPECT_FALSE(QFile::exists(QString::fromStdString(strOut)));
    }
}

} // namespace
