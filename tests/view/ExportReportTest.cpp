#include "ReportCapture.h"
#include "TesseraDocAccess.h"
#include "ViewTestSupport.h"

#include "headless/BitmapExport.h"
#include "resources/Resource.h"

#include <QFile>
#include <QFileDialog>

namespace {

// Fits a bitmap file, but one band of it is more than an image may hold.
constexpr int WIDE_CX = 600000000;

TEST(ExportReportTest, RunningOutOfMemoryIsAReasonNotAnException) {
    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("wide.bmp"));
    ASSERT_EQ(CheckBitmapCanvas(WIDE_CX, 1), QString());
    QString strReason;
    BOOL bDone = TRUE;
    EXPECT_NO_THROW(bDone = ExportBitmap(strPath, nullptr, WIDE_CX, 1, &strReason));
    EXPECT_FALSE(bDone);
    EXPECT_EQ(strReason, QString::fromUtf8("メモリが不足しています。"));
    EXPECT_FALSE(QFile::exists(strPath));
}

// The command says which file it could not write, whatever the reason.
TEST_F(ViewTest, TheExportCommandReportsRunningOutOfMemoryForItsFile) {
    CTesseraDocTestAccess::SetCanvasSize(*m_pDoc, CSize(WIDE_CX, 1));
    const QString strOut = m_dir.filePath(QStringLiteral("out.bmp"));
    CReportCapture reports;
    {
        CModalScript script(AnswerFileDialog(strOut));
        Command(ID_BITMAP_EXPORT);
    }
    EXPECT_EQ(reports.m_reports,
              QStringList{QString::fromUtf8("ﾋﾞｯﾄﾏｯﾌﾟを out.bmp に出力できませんでした。\n"
                                            "メモリが不足しています。")});
    EXPECT_FALSE(QFile::exists(strOut));
}

} // namespace
