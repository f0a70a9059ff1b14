/*
 * Exports one example document through the command line in four formats and checks the files
 * against each other. The bitmap is the reference: the PNG must have its pixels, and the SVG,
 * rendered back to an image, must put its ink in the same places. The vector files must also keep
 * names as text and state the right page size. Two further tests cover output that cannot be
 * written and canvases that are refused. Files go to a temporary directory that lasts as long as
 * the test.
 */
#include "TesseraDocAccess.h"
#include "headless/BitmapExport.h"
#include "headless/Picture.h"

#include "HeadlessRun.h"
#include "document/CTesseraDoc.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

const QString SHOWCASE = QStringLiteral(TESSERA_EXAMPLES "/showcase.cdg");
// Names the showcase draws, as text a vector file must keep.
const char* const NAMES[] = {"利用者", "注文する", "顧客", "明細", "受付中"};

// Gives an empty array when the file cannot be opened, so a missing export shows up as a failed
// comparison in the caller.
QByteArray ReadFile(const QString& strPath) {
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The showcase exported to OUT by the command line.
class PictureExportTest : public testing::Test {
protected:
    // Runs the export as a command and returns the output path even when it failed. The checks are
    // EXPECT because ASSERT needs a function returning void, so callers must still test what they
    // load from the path.
    QString Export(const char* pszName) {
        const QString strOut = m_dir.filePath(QString::fromUtf8(pszName));
        const CHeadlessRun run =
            RunHeadless({"--export", SHOWCASE.toStdString(), strOut.toStdString()});
        EXPECT_EQ(run.nExit, 0) << run.strErr;
        EXPECT_EQ(run.strErr, "");
        return strOut;
    }

    QTemporaryDir m_dir;
};

// 1 for a dark pixel, 0 otherwise.
std::vector<char> Ink(const QImage& image) {
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    std::vector<char> ink(static_cast<std::size_t>(gray.width()) * gray.height());
    // Rows are fetched one by one because QImage pads them to a multiple of four bytes, while the
    // result is packed with exactly width entries a row.
    for (int y = 0; y < gray.height(); ++y) {
        const uchar* row = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x) {
            ink[static_cast<std::size_t>(y) * gray.width() + x] = row[x] < 128 ? 1 : 0;
        }
    }
    return ink;
}

// Dark pixels of a with no dark pixel of b within one pixel.
long long Unmatched(const std::vector<char>& a, const std::vector<char>& b, int w, int h) {
    // Looks through the 3 x 3 neighbourhood of each dark pixel of a, clipped at the image's edges.
    // A thin line shifted by one pixel counts as 0, one shifted by two counts in full. Ink that
    // only b has goes unnoticed, so callers need both directions.
    long long n = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!a[static_cast<std::size_t>(y) * w + x]) {
                continue;
            }
            bool bNear = false;
            for (int yy = std::max(0, y - 1); yy <= std::min(h - 1, y + 1) && !bNear; ++yy) {
                for (int xx = std::max(0, x - 1); xx <= std::min(w - 1, x + 1); ++xx) {
                    if (b[static_cast<std::size_t>(yy) * w + xx]) {
                        bNear = true;
                        break;
                    }
                }
            }
            n += bNear ? 0 : 1;
        }
    }
    return n;
}

TEST_F(PictureExportTest, PngHoldsTheBitmapsPixels) {
    const QImage bmp(Export("s.bmp"));
    const QImage png(Export("s.png"));
    ASSERT_FALSE(bmp.isNull());
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(ReadFile(m_dir.filePath("s.png")).left(8), QByteArray("\x89PNG\r\n\x1a\n"));
    // QImage compares formats as well as pixels, so both sides are brought to the same one first.
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), bmp.convertToFormat(QImage::Format_RGB32));

    // The bitmap drawn in many small bands still has the PNG's pixels, drawn whole.
    CTesseraDoc doc;
    doc.m_bAutoDelete = FALSE;
    // Export() has no way to pass a band height, so the showcase is loaded and drawn in this
    // process.
    doc.LoadFile(SHOWCASE);
    const QString strBanded = m_dir.filePath("banded.bmp");
    QString strError;
    ASSERT_TRUE(ExportBitmap(strBanded, &doc, doc.GetCanvasSize().cx, doc.GetCanvasSize().cy,
                             &strError, 37))
        << strError.toStdString();
    EXPECT_EQ(QImage(strBanded).convertToFormat(QImage::Format_RGB32),
              png.convertToFormat(QImage::Format_RGB32));
}

TEST_F(PictureExportTest, VectorFilesKeepTheNamesAsText) {
    const QByteArray svg = ReadFile(Export("s.svg"));
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_GE(svg.count("<text"), 20);
    // The generator writes one element for each run of one font, so a name may span several.
    QString strTexts;
    const QString strSvg = QString::fromUtf8(svg);
    static const QRegularExpression TEXT(QStringLiteral("<text[^>]*>([^<]*)</text>"));
    for (auto it = TEXT.globalMatch(strSvg); it.hasNext();) {
        // The pieces are joined in file order with nothing between them, so a name written as 注文
        // and する is found as 注文する.
        strTexts += it.next().captured(1);
    }
    for (const char* pszName : NAMES) {
        EXPECT_TRUE(strTexts.contains(QString::fromUtf8(pszName))) << pszName;
    }
    const QByteArray pdf = ReadFile(Export("s.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // One page of the canvas at 96 dpi: 1120 x 780 pixels are 840 x 585 points.
    EXPECT_EQ(pdf.count("/Type /Page\n"), 1);
    EXPECT_TRUE(pdf.contains("MediaBox [0 0 840.000000 585.000000]"));

    // A canvas past 200 inches at 96 dpi makes a page of 200 inches (14,400 points) on its
    // longer side, which every viewer opens; the drawing shrinks with it.
    CTesseraDoc doc(m_dir.filePath(QStringLiteral("tessera.ini")));
    doc.m_bAutoDelete = FALSE;
    doc.LoadFile(SHOWCASE);
    CTesseraDocTestAccess::SetCanvasSize(doc, CSize(30000, 2000));
    QByteArray wide;
    QString strError;
    ASSERT_TRUE(RenderPictureArea(&doc, CRect(0, 0, 30000, 2000), EPictureFormat::PDF, 1.0, &wide,
                                  &strError))
        << strError.toStdString();
    // 30000 pixels would be 22500 points, so the page shrinks by 14400 / 22500 = 0.64; the height
    // follows from 1500 to 960 points.
    EXPECT_TRUE(wide.contains("MediaBox [0 0 14400.000000 960.000000]"));
}

TEST_F(PictureExportTest, SvgDrawsTheBitmapsGeometry) {
    const QImage bmp(Export("s.bmp"));
    QSvgRenderer renderer(Export("s.svg"));
    ASSERT_TRUE(renderer.isValid());
    // Sized in millimetres at 96 dpi; the view box is the canvas in pixels.
    ASSERT_EQ(renderer.viewBox(), QRect(QPoint(0, 0), bmp.size()));
    QImage svg(bmp.size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels and the renderer paints just the drawing, so the
    // background must be set first.
    svg.fill(Qt::white);
    {
        // The block ends the painter before the image's pixels are read.
        QPainter painter(&svg);
        renderer.render(&painter, QRectF(0, 0, bmp.width(), bmp.height()));
    }
    const int w = bmp.width();
    const int h = bmp.height();
    const std::vector<char> inkBmp = Ink(bmp);
    const std::vector<char> inkSvg = Ink(svg);
    long long nInk = 0;
    for (char c : inkBmp) {
        nInk += c;
    }
    // Keeps the division below from zero, and keeps two nearly blank pictures from passing as
    // equal.
    ASSERT_GT(nInk, 1000);
    const long long nDiffer = Unmatched(inkBmp, inkSvg, w, h) + Unmatched(inkSvg, inkBmp, w, h);
    const double dFraction = static_cast<double>(nDiffer) / static_cast<double>(nInk);
    std::printf("SVG against BMP: %lld of %lld dark pixels unmatched within 1 pixel (%.2f%%)\n",
                nDiffer, nInk, 100.0 * dFraction);
    // Both directions are added but divided by the bitmap's ink alone: with 20,000 dark pixels, at
    // most 299 may be unmatched in total.
    EXPECT_LT(dFraction, 0.015);
}

// A picture that cannot be written leaves no file and says why.
TEST_F(PictureExportTest, UnwritableOutputLeavesNothing) {
    // The directory "no" is never created, so the output cannot be opened in any of the three
    // formats. The message must name the path the user gave.
    for (const char* pszName : {"no/s.png", "no/s.svg", "no/s.pdf"}) {
        const QString strOut = m_dir.filePath(QString::fromUtf8(pszName));
        const CHeadlessRun run =
            RunHeadless({"--export", SHOWCASE.toStdString(), strOut.toStdString()});
        EXPECT_EQ(run.nExit, 1) << pszName;
        EXPECT_NE(run.strErr.find(strOut.toStdString()), std::string::npos) << run.strErr;
        EXPECT_FALSE(QFile::exists(strOut)) << pszName;
    }
}

TEST(PictureExport, EmptyOrHugeCanvasIsRefused) {
    QTemporaryDir dir;
    const QString strPng = dir.filePath("e.png");
    const QString strSvg = dir.filePath("e.svg");
    CTesseraDoc doc(dir.filePath("tessera.ini"));
    // Sets the canvas size, then expects both a failure and a reason for it. The document is
    // reused, so each call replaces the size before it.
    auto refused = [&](const QString& strFile, CSize size, EPictureFormat format) {
        CTesseraDocTestAccess::SetCanvasSize(doc, size);
        QString strError;
        EXPECT_FALSE(ExportPicture(strFile, &doc, format, {}, &strError));
        EXPECT_FALSE(strError.isEmpty());
    };
    refused(strPng, CSize(0, 10), EPictureFormat::PNG);
    // Both sides are positive here, but together they make 10,000,000,000 pixels.
    refused(strPng, CSize(100000, 100000), EPictureFormat::PNG);
    refused(strSvg, CSize(10, -1), EPictureFormat::SVG);
    // Checked after all the refusals: none may leave even an empty file behind.
    EXPECT_FALSE(QFile::exists(strPng));
    EXPECT_FALSE(QFile::exists(strSvg));
}

} // namespace
