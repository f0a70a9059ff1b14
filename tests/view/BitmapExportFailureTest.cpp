/*
 * Exports the canvas as a bitmap, directly through ExportBitmap or through the menu command, and
 * checks which files are left when writing fails or a path holds unusual letters. ExportFromMenu
 * scripts the save dialog, runs the command and hands back the captured reports, which the tests
 * search for a message or expect to be empty. The expected sizes are those of a 24-bit bitmap: a
 * 14-byte and a 40-byte header, then rows padded to a multiple of four bytes.
 */
#include "ReportCapture.h"
#include "SmallFileSystem.h"
#include "TesseraDocAccess.h"
#include "TestFiles.h"
#include "ViewTestSupport.h"

#include "headless/BitmapExport.h"
#include "resources/Resource.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <string>

namespace {

// Canvases whose bitmaps are a few bytes, about 4 KB, just under 16 KB and about 64 KB: below,
// at and above Qt's 16 KB write buffer.
const CSize CANVASES[] = {CSize(1, 1), CSize(32, 40), CSize(64, 80), CSize(128, 170)};

// Answers the export's save dialog with strAnswer and notes what it offered first.
bool Reported(const std::string& strReports) {
    return !strReports.empty();
}

class BitmapExportFailureTest : public ViewTest {
protected:
    // What the command reported, one report a line.
    std::string ExportFromMenu(const QString& strAnswer, QStringList* pOffered = nullptr) {
        // Script and capture have to be in place before the command runs, because the dialog is
        // answered while the command waits for it. The count of one dialog keeps a command that
        // never asked from passing as a silent success.
        CModalScript script(AnswerFileDialog(strAnswer, pOffered));
        CReportCapture reports;
        Command(ID_BITMAP_EXPORT);
        EXPECT_EQ(script.m_nDialogs, 1);
        return reports.m_reports.join(QLatin1Char('\n')).toStdString();
    }
};

TEST_F(BitmapExportFailureTest, FullDiskKeepsTheOldBitmapAndTheMenuSaysSo) {
    CSmallFileSystem fs(m_dir.filePath("small"));
    if (!fs.IsMounted()) {
        GTEST_SKIP() << "mounting a small tmpfs is not allowed here";
    }
    const QString strPath = fs.FilePath("out.bmp");
    const QByteArray old(1254, 'o');
    WriteAll(strPath, old);
    AddClass(10, 10);
    // The old file goes in first, since it would no longer fit once the disk is full.
    fs.Fill();
    for (const CSize& size : CANVASES) {
        SCOPED_TRACE(testing::Message() << size.cx << " x " << size.cy);
        CTesseraDocTestAccess::SetCanvasSize(*m_pDoc, size);
        QString strReason;
        EXPECT_FALSE(ExportBitmap(strPath, m_pDoc.get(), size.cx, size.cy, &strReason));
        EXPECT_TRUE(strReason.contains(QString::fromUtf8("ディスクの空き領域が不足しています")))
            << strReason.toStdString();
        EXPECT_EQ(ReadAll(strPath), old);
        // No partial or temporary file may stay beside the old one.
        EXPECT_EQ(fs.Files(), QStringList{"out.bmp"});

        const std::string strMessage = ExportFromMenu(strPath);
        EXPECT_NE(strMessage.find("ﾋﾞｯﾄﾏｯﾌﾟを out.bmp に出力できませんでした"), std::string::npos)
            << strMessage;
        EXPECT_NE(strMessage.find("ディスクの空き領域が不足しています"), std::string::npos)
            << strMessage;
        EXPECT_EQ(ReadAll(strPath), old);
        EXPECT_EQ(fs.Files(), QStringList{"out.bmp"});
    }
    fs.Free();
    EXPECT_FALSE(Reported(ExportFromMenu(strPath)));
    // The canvas is still the last of the loop, 128 x 170: 128 * 3 = 384 bytes a row, 65334 bytes
    // in all.
    EXPECT_EQ(ReadAll(strPath).size(), 14 + 40 + 384 * 170);
}

TEST_F(BitmapExportFailureTest, TheMenuReportsAFileThatCannotBeCreated) {
    const std::string strMessage = ExportFromMenu(m_dir.filePath("missing/folder/out.bmp"));
    EXPECT_NE(strMessage.find("ﾋﾞｯﾄﾏｯﾌﾟを out.bmp に出力できませんでした"), std::string::npos)
        << strMessage;
    // A failed export must not leave the missing folders behind either.
    EXPECT_FALSE(QFile::exists(m_dir.filePath("missing")));
}

// Code page 932 holds neither "ü" nor "é": a path squeezed through it names another file.
TEST_F(BitmapExportFailureTest, PathsOutsideCodePage932StayAsChosen) {
    CTesseraDocTestAccess::SetCanvasSize(*m_pDoc, CSize(8, 8));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QString::fromUtf8("Zürich")));
    const QString strChosen = m_dir.filePath(QString::fromUtf8("Zürich/Müller.bmp"));
    EXPECT_FALSE(Reported(ExportFromMenu(strChosen)));
    EXPECT_TRUE(QFile::exists(strChosen));
    EXPECT_FALSE(QFile::exists(m_dir.filePath("Z?rich")));

    // The initial name comes from the document's own name, unchanged.
    const QByteArray other("plan? is someone else's");
    // A bystander under the name plané.bmp would be squeezed to: an export that lost the é would
    // overwrite it.
    WriteAll(m_dir.filePath("plan?.bmp"), other);
    m_pDoc->SetPathName(m_dir.filePath(QString::fromUtf8("plané.cdg")), FALSE);
    QStringList offered;
    const QString strPlane = m_dir.filePath(QString::fromUtf8("plané.bmp"));
    EXPECT_FALSE(Reported(ExportFromMenu(strPlane, &offered)));
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(QFileInfo(offered[0]).fileName(), QString::fromUtf8("plané.bmp"));
    // 8 pixels make 24 bytes, already a multiple of four, so the file has 54 + 192 = 246 bytes.
    EXPECT_EQ(ReadAll(strPlane).size(), 14 + 40 + 24 * 8);
    EXPECT_EQ(ReadAll(m_dir.filePath("plan?.bmp")), other);
}

} // namespace
