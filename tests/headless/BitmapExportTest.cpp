/*
 * Exports documents as 24-bit bitmaps and checks the result byte by byte, pixel by pixel and
 * against a direct drawing of the same document. A fixture supplies a scratch folder and an empty
 * document, which the tests fill with elements before they call the export. Further tests cover
 * refused sizes, a missing folder and a full disk, where an existing file has to survive. The last
 * test needs no document and checks the bitmap header calculations alone.
 */
#include "headless/BitmapExport.h"
#include "SmallFileSystem.h"
#include "TesseraDocAccess.h"

#include "TestFiles.h"
#include "document/CTesseraDoc.h"
#include "elements/CClassIcon.h"
#include "elements/CComment.h"
#include "links/CLinkLine.h"
#include "surface/CDC.h"
#include "surface/CGdiObject.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class BitmapExportTest : public testing::Test {
protected:
    // The document is a member of the fixture and must not delete itself.
    void SetUp() override { m_doc.m_bAutoDelete = FALSE; }

    // Reads a little-endian number of up to four bytes, starting with its last byte: 42 4D at
    // offset 0 gives 4D first, then (4D << 8) | 42 = 4D42. The caller makes sure that the bytes
    // exist.
    static unsigned Field(const QByteArray& bytes, int nAt, int nSize) {
        unsigned n = 0;
        for (int i = nSize - 1; i >= 0; --i) {
            // The cast keeps a byte of 80 hex or more from being sign-extended over the higher
            // bits.
            n = (n << 8) | static_cast<unsigned char>(bytes[nAt + i]);
        }
        return n;
    }

    // What one DrawAll onto a fresh surface of the whole canvas gives.
    QImage DrawDirectly(int nWidth, int nHeight, bool bDocumentFont = false) {
        QImage image(nWidth, nHeight, QImage::Format_RGB32);
        CDC dc(&image);
        // A new QImage has undefined contents, so the white background must be painted first.
        dc.FillSolidRect(CRect(0, 0, nWidth, nHeight), RGB(255, 255, 255));
        CFont font;
        if (bDocumentFont) {
            font.CreatePointFont(m_doc.GetFontSize(), m_doc.GetFontName());
            dc.SelectObject(&font);
        }
        m_doc.DrawAll(&dc);
        return image;
    }

    // Declared before m_doc, whose initializer uses the folder; destruction runs in reverse, so
    // the folder also outlives the document.
    QTemporaryDir m_dir;
    CTesseraDoc m_doc{m_dir.filePath("tessera.ini")};
};

TEST_F(BitmapExportTest, HeaderFieldsAndPaddedRows) {
    Adopt(m_doc, new CClassIcon("c", 40, 18, ICON_CLASS, FALSE));
    const QString strPath = m_dir.filePath("out.bmp");
    QString strError;
    ASSERT_TRUE(ExportBitmap(strPath, &m_doc, 101, 37, &strError)) << strError.toStdString();

    const QByteArray bytes = ReadAll(strPath);
    const unsigned nRow = 304; // 101 x 3 bytes padded to a multiple of 4
    // 304 x 37 + 54 = 11302 bytes. A short file ends the test here, before Field reads past its
    // end.
    ASSERT_EQ(bytes.size(), 54 + nRow * 37);
    EXPECT_EQ(Field(bytes, 0, 2), 0x4D42u);
    EXPECT_EQ(Field(bytes, 2, 4), 54 + nRow * 37);
    EXPECT_EQ(Field(bytes, 6, 4), 0u);
    // The pixels start after the 14-byte file header and the 40-byte info header.
    EXPECT_EQ(Field(bytes, 10, 4), 54u);
    EXPECT_EQ(Field(bytes, 14, 4), 40u);
    EXPECT_EQ(Field(bytes, 18, 4), 101u);
    EXPECT_EQ(Field(bytes, 22, 4), 37u);
    EXPECT_EQ(Field(bytes, 26, 2), 1u);
    EXPECT_EQ(Field(bytes, 28, 2), 24u);
    EXPECT_EQ(Field(bytes, 30, 4), 0u);
    EXPECT_EQ(Field(bytes, 34, 4), nRow * 37);
    EXPECT_EQ(Field(bytes, 38, 4), 0u);
    EXPECT_EQ(Field(bytes, 42, 4), 0u);
    EXPECT_EQ(Field(bytes, 46, 4), 0u);
    EXPECT_EQ(Field(bytes, 50, 4), 0u);
    // The last row in the file is the top row; the padding bytes are zero.
    EXPECT_EQ(Field(bytes, 54 + 303, 1), 0u);

    QImage image(strPath);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(101, 37));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(15, 18), qRgb(0, 0, 0)); // the icon's left edge
    EXPECT_EQ(image.pixel(100, 36), qRgb(255, 255, 255));

    const QString strIdentify = QStandardPaths::findExecutable("identify");
    // The cross-check with an outside tool runs only where that tool is installed. The 8 it
    // reports is the depth of one channel, not of the whole pixel.
    if (!strIdentify.isEmpty()) {
        QProcess identify;
        // BMP3: the Windows 3 layout, a 40-byte info header.
        identify.start(strIdentify, {"-format", "%m %w %h %z", strPath});
        ASSERT_TRUE(identify.waitForFinished());
        EXPECT_EQ(identify.readAllStandardOutput().trimmed().toStdString(), "BMP3 101 37 8");
    }
}

TEST_F(BitmapExportTest, DefaultCanvasSize) {
    const QString strPath = m_dir.filePath("big.bmp");
    ASSERT_TRUE(ExportBitmap(strPath, &m_doc, 1000, 2000));
    // 1000 x 3 = 3000 bytes is already a multiple of 4, so the rows have no padding: 3000 x 2000 =
    // 6000000.
    EXPECT_EQ(QFileInfo(strPath).size(), 14 + 40 + 6000000);
    EXPECT_EQ(Field(ReadAll(strPath), 10, 4), 54u);
}

TEST_F(BitmapExportTest, BandsGiveTheSameDrawingInTheDefaultFont) {
    // The document's own font would change the texts: the export does not select it.
    CTesseraDocTestAccess::SetFontName(m_doc, CString::FromUtf8("ＭＳ ゴシック"));
    CTesseraDocTestAccess::SetFontSize(m_doc, 360);
    auto* pIcon = new CClassIcon("Order", 60, 40, ICON_CLASS, TRUE);
    pIcon->m_strAttributes = "id : int\r\ntotal : long";
    Adopt(m_doc, pIcon);
    Adopt(m_doc, new CClassIcon("actor", 160, 90, ICON_ACTOR, FALSE));
    Adopt(m_doc, new CClassIcon("far", 5000, 5000, ICON_CLASS, TRUE));
    Adopt(m_doc, new CComment(CString::FromUtf8("注記"), 20, 120));
    CList<CPoint> via;
    // The link takes its ends from the icon list, so the icons must be adopted first.
    Adopt(m_doc, new CLinkLine(END_AGGREGATION, m_doc.GetIconList().GetHead(), END_DIRECTED,
                               m_doc.GetIconList().GetTail(), via));

    const QString strPath = m_dir.filePath("bands.bmp");
    // 157 is not a multiple of 7 (22 x 7 = 154), so the uneven remainder is covered too.
    ASSERT_TRUE(ExportBitmap(strPath, &m_doc, 203, 157, nullptr, 7));
    // QImage's comparison also looks at the format, so the picture read from the file is brought
    // to that of the direct drawing.
    const QImage exported = QImage(strPath).convertToFormat(QImage::Format_RGB32);
    const QImage direct = DrawDirectly(203, 157);
    EXPECT_EQ(exported, direct);
    // Shows that the font matters for this document; otherwise the equality above would say
    // nothing about which font was used.
    EXPECT_NE(exported, DrawDirectly(203, 157, true));
}

TEST_F(BitmapExportTest, ElementsAreCutAtTheCanvasEdge) {
    Adopt(m_doc, new CClassIcon("edge", 95, 30, ICON_CLASS, FALSE)); // x 70 to 120
    Adopt(m_doc, new CClassIcon("out", -200, -200, ICON_CLASS, FALSE));
    const QString strPath = m_dir.filePath("edge.bmp");
    ASSERT_TRUE(ExportBitmap(strPath, &m_doc, 100, 60));
    const QImage image(strPath);
    EXPECT_EQ(image.size(), QSize(100, 60));
    EXPECT_EQ(image.pixel(70, 30), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(99, 15), qRgb(0, 0, 0)); // the top edge runs on to the border
    // Columns 0 to 69 lie left of the first icon and must stay white, which also shows that
    // nothing of the icon at (-200, -200) reaches the canvas.
    int nDark = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 70; ++x) {
            nDark += image.pixel(x, y) != qRgb(255, 255, 255);
        }
    }
    EXPECT_EQ(nDark, 0);
}

TEST_F(BitmapExportTest, FailuresLeaveNoFile) {
    QString strError;
    // The parent folder does not exist, and a failed export must not create it either.
    const QString strMissing = m_dir.filePath("missing/out.bmp");
    EXPECT_FALSE(ExportBitmap(strMissing, &m_doc, 10, 10, &strError));
    EXPECT_FALSE(strError.isEmpty());
    EXPECT_FALSE(QFile::exists(m_dir.filePath("missing")));

    // No width, a negative height, and a size whose 300000 x 100000 = 30000000000 bytes exceed the
    // 32-bit size fields of the header.
    for (const QSize& size : {QSize(0, 10), QSize(10, -1), QSize(100000, 100000)}) {
        // Cleared so that each pass has to supply its own message.
        strError.clear();
        const QString strPath = m_dir.filePath("size.bmp");
        EXPECT_FALSE(ExportBitmap(strPath, &m_doc, size.width(), size.height(), &strError));
        EXPECT_FALSE(strError.isEmpty());
        EXPECT_FALSE(QFile::exists(strPath));
    }
}

TEST_F(BitmapExportTest, FullDiskKeepsTheOldFile) {
    CSmallFileSystem fs(m_dir.filePath("small"), 64);
    if (!fs.IsMounted()) {
        GTEST_SKIP() << "mounting a small tmpfs is not allowed here";
    }
    const QString strMount = m_dir.filePath("small");
    const QString strPath = strMount + "/picture.bmp";
    // 20 x 20 needs only 54 + 60 x 20 = 1254 bytes; the 400 x 400 export below needs 54 + 1200 x
    // 400 = 480054 and has to run out of space.
    ASSERT_TRUE(ExportBitmap(strPath, &m_doc, 20, 20));
    const QByteArray old = ReadAll(strPath);

    QString strError;
    EXPECT_FALSE(ExportBitmap(strPath, &m_doc, 400, 400, &strError));
    EXPECT_FALSE(strError.isEmpty());
    EXPECT_EQ(ReadAll(strPath), old);
    // Hidden files are listed as well, so a leftover temporary file would be counted beside the
    // old picture.
    EXPECT_EQ(QDir(strMount).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(BitmapInfoTest, DepthAndColourTable) {
    // Planes times bits is rounded up to the next of 1, 4, 8, 16, 24 and 32: 1 x 5 gives 8, 3 x 8
    // gives 24 and 1 x 25 gives 32.
    const struct {
        int nPlanes, nBits, nDepth;
    } depths[] = {{1, 1, 1},   {1, 2, 4},   {1, 4, 4},  {1, 5, 8},   {1, 8, 8},
                  {1, 15, 16}, {1, 16, 16}, {3, 8, 24}, {1, 25, 32}, {1, 32, 32}};
    for (const auto& d : depths) {
        EXPECT_EQ(DibDepth(d.nPlanes, d.nBits), d.nDepth) << d.nPlanes << " x " << d.nBits;
    }
    const auto pInfo8 = BuildBitmapInfo(10, 3, 1, 8);
    EXPECT_EQ(pInfo8->bmiHeader.biBitCount, 8);
    EXPECT_EQ(pInfo8->bmiHeader.biClrUsed, 256u);
    EXPECT_EQ(pInfo8->bmiColors.size(), 256u);
    // Ten one-byte pixels are padded to a row of 12 bytes, times 3 rows.
    EXPECT_EQ(pInfo8->bmiHeader.biSizeImage, 12u * 3);
    // Without planes and bits the result is a 24-bit layout, which has no colour table.
    const auto pInfo24 = BuildBitmapInfo(1000, 2000);
    EXPECT_EQ(pInfo24->bmiHeader.biClrUsed, 0u);
    EXPECT_EQ(pInfo24->bmiHeader.biSizeImage, 6000000u);
}

} // namespace
