#include "HeadlessRun.h"
#include "SmallFileSystem.h"
#include "TesseraDocAccess.h"
#include "TestFiles.h"
#include "headless/CommandLine.h"

#include "core/CMemFile.h"
#include "document/CTesseraDoc.h"
#include "elements/CClassIcon.h"
#include "headless/Picture.h"

#include <QFileInfo>

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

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
            CTesseraDocTestAccess::SetCanvasSize(doc, size);
            CMemFile memFile;
            doc.WriteDocument(&memFile);
            QFile file(strIn);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            const auto& bytes = memFile.GetData();
            file.write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<qint64>(bytes.size()));
        }
        const CHeadlessRun run =
            RunHeadless({"--export-bmp", strIn.toStdString(), strOut.toStdString()});
        EXPECT_EQ(run.nExit, 1);
        EXPECT_NE(run.strErr.find("out.bmp: ディスクの空き領域が不足しています"), std::string::npos)
            << run.strErr;
        EXPECT_EQ(ReadAll(strOut), old);
        EXPECT_EQ(fs.Files(), QStringList{"out.bmp"});
    }
}

// --export over an existing file on a full disk, for every format it writes: exit 1 with the
// reason and the old file as it was. The outputs run from about 100 bytes (the texts of an empty
// diagram) through 10 and 16 KB (the PNGs) to 89 KB (the showcase's SVG), below and above Qt's
// write buffer.
TEST(ExportWriteFailure, FullDiskKeepsTheOldFileForEveryExportFormat) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CSmallFileSystem fs(dir.filePath("small"));
    if (!fs.IsMounted()) {
        GTEST_SKIP() << "mounting a small tmpfs is not allowed here";
    }
    const QString strEmpty = dir.filePath("empty.cdg");
    {
        CTesseraDoc doc(dir.filePath("tessera.ini"));
        CMemFile memFile;
        doc.WriteDocument(&memFile);
        QFile file(strEmpty);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const auto& bytes = memFile.GetData();
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }
    const std::string inputs[] = {strEmpty.toStdString(),
                                  std::string(TESSERA_TEST_DATA) + "/sample.cdg",
                                  std::string(TESSERA_EXAMPLES) + "/showcase.cdg"};
    const QByteArray old(1254, 'o');
    QStringList names;
    for (const char* pszExt : {"puml", "mmd", "png", "svg", "pdf"}) {
        names << QStringLiteral("out.%1").arg(QLatin1String(pszExt));
        QFile file(fs.FilePath(names.back()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    fs.Fill();
    for (const std::string& strIn : inputs) {
        for (const QString& strName : names) {
            SCOPED_TRACE(strIn + " -> " + strName.toStdString());
            const QString strOut = fs.FilePath(strName);
            const CHeadlessRun run = RunHeadless({"--export", strIn, strOut.toStdString()});
            EXPECT_EQ(run.nExit, 1);
            EXPECT_NE(
                run.strErr.find(strName.toStdString() + ": ディスクの空き領域が不足しています"),
                std::string::npos)
                << run.strErr;
            EXPECT_EQ(ReadAll(strOut), old);
        }
    }
    names.sort();
    QStringList files = fs.Files();
    files.sort();
    EXPECT_EQ(files, names);
}

} // namespace

namespace {

// A diagram whose every export is larger than 64 KB: many classes with long member texts.
void FillWithLongClasses(CTesseraDoc& doc) {
    CTesseraDocTestAccess::SetCanvasSize(doc, CSize(2000, 2400));
    for (int i = 0; i < 300; ++i) {
        const std::string strIndex = std::to_string(i);
        std::string strMembers;
        for (int j = 0; j < 12; ++j) {
            strMembers += "-m" + strIndex + "_" + std::to_string(j) + " : 型" +
                          std::to_string(i * 12 + j) + "\r\n";
        }
        CClassIcon* pIcon = doc.AddIcon(CString::FromUtf8(("Class" + strIndex).c_str()),
                                        60 + (i % 15) * 130, 60 + (i / 15) * 115, ICON_CLASS, TRUE);
        pIcon->m_strAttributes = CString::FromUtf8(strMembers.c_str());
    }
}

// ExportPicture over an existing file with a few bytes, 4, 16 and 64 KB left: below and above
// the toolkit's 16 KB buffer, the write starts and then fails part way. The reason comes back,
// the old file stays as it was and nothing else is left.
TEST(ExportWriteFailure, PartlyFreeDiskKeepsTheOldFileForEveryFormat) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CSmallFileSystem fs(dir.filePath("small"));
    if (!fs.IsMounted()) {
        GTEST_SKIP() << "mounting a small tmpfs is not allowed here";
    }
    CTesseraDoc doc(dir.filePath("tessera.ini"));
    FillWithLongClasses(doc);
    const QByteArray old(1254, 'o');
    for (EPictureFormat format :
         {EPictureFormat::BMP, EPictureFormat::PNG, EPictureFormat::SVG, EPictureFormat::PDF,
          EPictureFormat::PLANTUML, EPictureFormat::MERMAID}) {
        const QString strName = QStringLiteral("out.") + PictureExtension(format);
        SCOPED_TRACE(strName.toStdString());
        // The whole export, written where there is room, must outgrow every gap left below.
        const QString strRoomy = dir.filePath(strName);
        ASSERT_TRUE(ExportPicture(strRoomy, &doc, format));
        ASSERT_GT(QFileInfo(strRoomy).size(), 68 << 10);

        const QString strOut = fs.FilePath(strName);
        for (qint64 nFree : {qint64(5), qint64(4) << 10, qint64(16) << 10, qint64(64) << 10}) {
            SCOPED_TRACE(nFree);
            fs.Free();
            QFile::remove(strOut);
            {
                QFile file(strOut);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(old);
            }
            fs.Fill();
            fs.Release(nFree);
            QString strReason;
            EXPECT_FALSE(ExportPicture(strOut, &doc, format, {}, &strReason));
            EXPECT_TRUE(strReason.contains(QString::fromUtf8("ディスクの空き領域が不足しています")))
                << strReason.toStdString();
            EXPECT_EQ(ReadAll(strOut), old);
            EXPECT_EQ(fs.Files(), QStringList{strName});
        }
        fs.Free();
        QFile::remove(strOut);
    }
}

} // namespace
