#include "ReportCapture.h"
#include "TesseraDocAccess.h"
#include "ViewTestSupport.h"

#include "headless/BitmapExport.h"
#include "resources/Resource.h"

#include <QFile>
#include <QFileDialog>

namespace {

// Fits a bitmap file, but one band of it is wider than an image may be.
constexpr int WIDE_CX = 600000000;
const QString WIDE_REASON = QString::fromUtf8(
    "600000000 x 1 ピクセルの画像は幅が広すぎて描画できません (幅は 67108863 ピクセルまで)。");

// The toolkit's image has a widest row; past it the reason is the size, not memory.
TEST(ExportReportTest, AnImageTooWideToDrawIsItsSizeNotOutOfMemory) {
    EXPECT_EQ(CheckBitmapCanvas(67108863, 1), QString());
    EXPECT_EQ(CheckBitmapCanvas(67108864, 2),
              QString::fromUtf8("67108864 x 2 ピクセルの画像は幅が広すぎて描画できません (幅は "
                                "67108863 ピクセルまで)。"));
    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("wide.bmp"));
    QString strReason;
    BOOL bDone = TRUE;
    EXPECT_NO_THROW(bDone = ExportBitmap(strPath, nullptr, WIDE_CX, 1, &strReason));
    EXPECT_FALSE(bDone);
    EXPECT_EQ(strReason, WIDE_REASON);
    EXPECT_FALSE(QFile::exists(strPath));
}

// The command says which file it could not write, whatever the reason.
TEST_F(ViewTest, TheExportCommandReportsATooWideCanvasForItsFile) {
    CTesseraDocTestAccess::SetCanvasSize(*m_pDoc, CSize(WIDE_CX, 1));
    const QString strOut = m_dir.filePath(QStringLiteral("out.bmp"));
    CReportCapture reports;
    {
        CModalScript script(AnswerFileDialog(strOut));
        Command(ID_BITMAP_EXPORT);
    }
    EXPECT_EQ(reports.m_reports,
              QStringList{QString::fromUtf8("ﾋﾞｯﾄﾏｯﾌﾟを out.bmp に出力できませんでした。\n") +
                          WIDE_REASON});
    EXPECT_FALSE(QFile::exists(strOut));
}

} // namespace
