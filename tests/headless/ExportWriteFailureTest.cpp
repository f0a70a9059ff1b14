#include "SmallFileSystem.h"
#include "headless/CommandLine.h"

#include "document/CTesseraDoc.h"
#include "core/CMemFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

QByteArray ReadAll(const QString& strPath) {
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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

int ExportBmp(const QString& strIn, const QString& strOut, std::string& strErr) {
    std::vector<std::string> strings = {"tessera", "--export-bmp", strIn.toStdString(),
                                        strOut.toStdString()};
    std::vector<char*> argv;
    for (std::string& s : strings) {
        argv.push_back(s.data());
    }
    argv.push_back(nullptr);
    bool bHandled = false;
    std::FILE* pOut = std::tmpfile();
    std::FILE* pErr = std::tmpfile();
    const int nExit = RunCommandLine(4, argv.data(), &bHandled, pOut, pErr);
    ReadBack(pOut);
    strErr = ReadBack(pErr);
    return nExit;
}

// --export-bmp over an existing bitmap on a full disk: exit 1 with the reason, and the old
// bitmap as it was, for bitmaps below, at and above Qt's 16 KB write buffer.
TEST(ExportWriteFailure, FullDiskKeepsTheOldBitmapAndExitsWithTheReason) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CSmallFileSystem fs(dir.filePath("small"));
    if (!fs.IsMounted()) {
        GTEST_SKIP() << "mounting a small tmpfs is not allowed here";
    }
    const QString strOut = fs.FilePath("out.bmp");
    const QByteArray old(1254, 'o');
    {
        QFile file(strOut);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    fs.Fill();
    for (const CSize& size : {CSize(1, 1), CSize(32, 40), CSize(64, 80), CSize(128, 170)}) {
        SCOPED_TRACE(testing::Message() << size.cx << " x " << size.cy);
        const QString strIn = dir.filePath("in.cdg");
        {
            CTesseraDoc doc(dir.filePath("tessera.ini"));
            doc.m_sizeCanvas = size;
            CMemFile memFile;
            doc.WriteDocument(&memFile);
            QFile file(strIn);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            const auto& bytes = memFile.GetData();
            file.write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<qint64>(bytes.size()));
        }
        std::string strErr;
        EXPECT_EQ(ExportBmp(strIn, strOut, strErr), 1);
        EXPECT_NE(strErr.find("out.bmp: ディスクの空き領域が不足しています"), std::string::npos)
            << strErr;
        EXPECT_EQ(ReadAll(strOut), old);
        EXPECT_EQ(fs.Files(), QStringList{"out.bmp"});
    }
}

} // namespace
