#include "TesseraDocAccess.h"
#include "ViewTestSupport.h"

#include "headless/BitmapExport.h"
#include "resources/Resource.h"

#include <QFile>
#include <QFileDialog>
#include <QScrollBar>
#include <climits>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

// What goes to stderr meanwhile, where a report goes while no reporter is installed.
class CCaptureStderr {
public:
    CCaptureStderr() : m_pFile(std::tmpfile()) {
        std::fflush(stderr);
        m_fdSaved = ::dup(2);
        ::dup2(::fileno(m_pFile), 2);
    }
    ~CCaptureStderr() { Take(); }
    std::string Take() {
        if (m_fdSaved >= 0) {
            std::fflush(stderr);
            ::dup2(m_fdSaved, 2);
            ::close(m_fdSaved);
            m_fdSaved = -1;
            std::rewind(m_pFile);
            char buf[1024];
            for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, m_pFile)) > 0;) {
                m_strText.append(buf, n);
            }
            std::fclose(m_pFile);
        }
        return m_strText;
    }

private:
    std::FILE* m_pFile;
    int m_fdSaved = -1;
    std::string m_strText;
};

} // namespace

class HugeCanvasViewTest : public ViewTest {};

// The largest canvas a file can hold: painting, scrolling to its far corner and dragging out
// of the window there all stay within the coordinates (the sanitizer build checks the sums).
TEST_F(HugeCanvasViewTest, LargestCanvasPaintsScrollsAndDrags) {
    for (const CSize& size : {CSize(INT_MAX, INT_MAX), CSize(INT_MAX - 1, INT_MAX - 1)}) {
        CTesseraDocTestAccess::SetCanvasSize(*m_pDoc, size);
        m_pView->OnInitialUpdate();
        EXPECT_FALSE(Screen().isNull());
        m_pView->ScrollToPosition(CPoint(INT_MAX, INT_MAX));
        const CPoint pos = m_pView->GetScrollPosition();
        EXPECT_EQ(pos.x, size.cx - m_pView->viewport()->width());
        Screen();
        Press(QPoint(VIEW_CX - 20, VIEW_CY - 20));
        Move(QPoint(VIEW_CX + 5000, VIEW_CY + 5000));
        Release(QPoint(VIEW_CX + 5000, VIEW_CY + 5000));
        Command(ID_ADD_TEXT);
        Click(QPoint(VIEW_CX - 20, VIEW_CY - 20));
        ASSERT_EQ(m_pDoc->GetCommentList().GetCount(), 1);
        EXPECT_EQ(m_pDoc->GetCommentList().GetHead()->GetRect().left, pos.x + VIEW_CX - 20);
        m_pDoc->DeleteAllElements();
        m_pView->ResetToSelection();
    }
}

// Row size times height passes 64 bits here; the canvas is refused as too large.
TEST(HugeCanvasExportTest, TooLargeIsTheReasonWhateverTheSize) {
    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("out.bmp"));
    for (const QSize& size : {QSize(INT_MAX, INT_MAX), QSize(INT_MAX, 1000), QSize(1000, INT_MAX),
                              QSize(32768, 43691)}) {
        SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
        QString strReason;
        BOOL bDone = TRUE;
        EXPECT_NO_THROW(
            bDone = ExportBitmap(strPath, nullptr, size.width(), size.height(), &strReason));
        EXPECT_FALSE(bDone);
        EXPECT_TRUE(strReason.contains(QString::fromUtf8("大きすぎ"))) << strReason.toStdString();
        EXPECT_FALSE(QFile::exists(strPath));
    }
    // The largest canvas that still fits a file's 4 GB.
    EXPECT_EQ(CheckBitmapCanvas(32768, 43690), QString());
}

TEST_F(HugeCanvasViewTest, BitmapExportOfALargestCanvasSaysWhyNot) {
    CTesseraDocTestAccess::SetCanvasSize(*m_pDoc, CSize(INT_MAX, 1000));
    const QString strOut = m_dir.filePath(QStringLiteral("out.bmp"));
    CCaptureStderr capture;
    {
        CModalScript script(AnswerFileDialog(strOut));
        Command(ID_BITMAP_EXPORT);
    }
    const std::string strErr = capture.Take();
    EXPECT_NE(strErr.find("out.bmp"), std::string::npos) << strErr;
    EXPECT_NE(strErr.find("大きすぎ"), std::string::npos) << strErr;
    EXPECT_FALSE(QFile::exists(strOut));
}
