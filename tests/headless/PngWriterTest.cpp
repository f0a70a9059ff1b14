/*
 * Checks the PNG export at three levels: the encoder alone, the export of a document area, and the
 * resolution stated in the file. Pixels are compared with the bitmap export of the same area, over
 * several band heights and thread counts. CheckChunks() reads the raw bytes as well, since an
 * image that decodes may still carry a wrong checksum. The documents are the showcase and a
 * generated grid of classes, links and notes. One test fills a small file system to see that a
 * failed export leaves the old file alone.
 */
#include "headless/PngWriter.h"
#include "SmallFileSystem.h"
#include "TesseraDocAccess.h"

#include "TestFiles.h"
#include "document/CTesseraDoc.h"
#include "elements/CClassIcon.h"
#include "elements/CComment.h"
#include "headless/BitmapExport.h"
#include "headless/Picture.h"
#include "links/CLinkLine.h"

#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <zlib.h>

namespace {

const QString SHOWCASE = QStringLiteral(TESSERA_EXAMPLES "/showcase.cdg");

// A grid of coloured classes chained by links, with notes between them.
void Generate(CTesseraDoc* pDoc, int nColumns, int nRows) {
    // Each cell is 170 x 150 with a margin of 40 in all: 7 columns and 5 rows give 1230 x 790.
    // Class 8 of that grid is in column 1, row 1, at (200, 180).
    CTesseraDocTestAccess::SetCanvasSize(*pDoc, CSize(40 + nColumns * 170, 40 + nRows * 150));
    CClassIcon* pLast = nullptr;
    for (int i = 0; i < nColumns * nRows; ++i) {
        auto* pIcon =
            new CClassIcon(CString::FromUtf8("クラス") + CString(std::to_string(i).c_str()),
                           30 + i % nColumns * 170, 30 + i / nColumns * 150, ICON_CLASS, TRUE);
        pIcon->m_strAttributes = "id : int\r\nname : string";
        // The remainders keep each channel within a byte: red is 56 to 255, green 200 to 255, blue
        // 128 to 255. Class 7 gets (196, 235, 203). The text's channels stay below 128, so it is
        // dark on light.
        pIcon->m_crColor = RGB(255 - i * 37 % 200, 200 + i * 13 % 56, 128 + i * 29 % 128);
        pIcon->m_crTextColor = RGB(i * 53 % 128, 0, i * 17 % 128);
        Adopt(*pDoc, pIcon);
        // The first class has no predecessor, so 35 classes get 34 links, alternating between two
        // kinds of end.
        if (pLast) {
            CList<CPoint> via;
            Adopt(*pDoc, new CLinkLine(i % 2 ? END_AGGREGATION : END_ASSOCIATION, pLast,
                                       END_DIRECTED, pIcon, via));
        }
        pLast = pIcon;
        if (i % 3 == 0) {
            Adopt(*pDoc, new CComment(CString::FromUtf8("注記"), 120 + i % nColumns * 170,
                                      130 + i / nColumns * 150));
        }
    }
}

// Reads four bytes, highest first, as PNG stores its numbers. The first byte is made unsigned
// before the shift by 24, as a value of 128 or more would not fit an int. The caller must make
// sure that four bytes are there.
unsigned Big32(const QByteArray& data, qsizetype nAt) {
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData() + nAt);
    return (unsigned{p[0]} << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

// What a decoder may let pass: every chunk's checksum and the compressed stream's own, which
// ends exactly at the last data chunk. Empty when all are right, else what is wrong.
std::string CheckChunks(const QByteArray& data) {
    if (!data.startsWith("\x89PNG\r\n\x1a\n")) {
        return "no signature";
    }
    QByteArray stream;
    QByteArray types;
    for (qsizetype nAt = 8; nAt < data.size();) {
        // A chunk has 12 bytes besides its data: length, type and checksum, four each. This test
        // also keeps the subtraction in the next check from going below zero.
        if (data.size() - nAt < 12) {
            return "cut chunk";
        }
        const unsigned nLength = Big32(data, nAt);
        if (nLength > data.size() - nAt - 12) {
            return "chunk past the end";
        }
        // The checksum covers type and data but not the length, so the slice starts four bytes
        // into the chunk.
        const QByteArray typeAndData = data.mid(nAt + 4, 4 + nLength);
        const uLong nCrc = crc32(0L, reinterpret_cast<const Bytef*>(typeAndData.constData()),
                                 static_cast<uInt>(typeAndData.size()));
        if (nCrc != Big32(data, nAt + 8 + nLength)) {
            return "bad checksum of " + typeAndData.left(4).toStdString();
        }
        if (typeAndData.startsWith("IDAT")) {
            // The data chunks are pieces of one compressed stream and mean nothing singly, so they
            // are joined before unpacking.
            stream += typeAndData.mid(4);
        }
        types += typeAndData.left(4) + " ";
        nAt += 12 + nLength;
    }
    if (!types.startsWith("IHDR ") || !types.endsWith("IEND ")) {
        return "chunks " + types.toStdString();
    }
    // Width and height are the header chunk's first fields: 8 bytes of signature, 4 of length and
    // 4 of type come before them.
    const unsigned nWidth = Big32(data, 16);
    const unsigned nHeight = Big32(data, 20);
    // A row is one filter byte and three bytes a pixel: 61 x 23 pixels make 23 x 184 = 4232 bytes.
    // The spare byte shows up a stream that is too long, which would otherwise just fill the
    // buffer exactly.
    std::vector<Bytef> raw(static_cast<std::size_t>(nHeight) * (1 + 3 * nWidth) + 1);
    uLongf nRaw = static_cast<uLongf>(raw.size());
    uLong nIn = static_cast<uLong>(stream.size());
    // Checks the stream's own checksum and sets nIn to the bytes it used, so leftovers behind the
    // stream's end are found below.
    const int nResult =
        uncompress2(raw.data(), &nRaw, reinterpret_cast<const Bytef*>(stream.constData()), &nIn);
    if (nResult != Z_OK) {
        return "stream: " + std::to_string(nResult);
    }
    if (nIn != static_cast<uLong>(stream.size()) || nRaw != raw.size() - 1) {
        return "stream of " + std::to_string(nRaw) + " bytes from " + std::to_string(nIn);
    }
    return std::string();
}

class PngWriterTest : public testing::Test {
protected:
    void SetUp() override {
        m_showcase.m_bAutoDelete = FALSE;
        m_showcase.LoadFile(SHOWCASE);
        // Without this, a showcase that failed to load would let the comparisons pass on an empty
        // drawing.
        ASSERT_GT(m_showcase.GetIconList().GetCount(), 0);
        m_generated.m_bAutoDelete = FALSE;
        Generate(&m_generated, 7, 5);
    }

    // The reference picture, drawn with one thread. The same file is overwritten on each call,
    // which is fine because the image is read into memory before returning.
    QImage Bitmap(CTesseraDoc* pDoc, const CRect& rc) {
        const QString strPath = m_dir.filePath("serial.bmp");
        QString strError;
        EXPECT_TRUE(ExportBitmapArea(strPath, pDoc, rc, &strError, 0, 1)) << strError.toStdString();
        return QImage(strPath).convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir m_dir;
    CTesseraDoc m_showcase{m_dir.filePath("tessera.ini")};
    CTesseraDoc m_generated{m_dir.filePath("tessera.ini")};
};

// The PNG decodes to the bitmap export's pixels, whatever the bands and threads, for the whole
// canvas and a part of it; the picture in memory is the file's bytes.
TEST_F(PngWriterTest, DecodesToTheBitmapsPixels) {
    struct CCase {
        CTesseraDoc* pDoc;
        CRect rc;
    };
    const CCase cases[] = {
        {&m_showcase, CRect(0, 0, m_showcase.GetCanvasSize().cx, m_showcase.GetCanvasSize().cy)},
        {&m_showcase, CRect(37, 91, 700, 555)},
        {&m_generated, CRect(0, 0, m_generated.GetCanvasSize().cx, m_generated.GetCanvasSize().cy)},
        {&m_generated, CRect(101, 3, 1003, 598)},
    };
    const struct {
        int nBandRows;
        int nThreads;
    } bands[] = {{0, 0}, {1, 3}, {7, 1}, {64, 4}, {100000, 2}};
    for (const CCase& c : cases) {
        const QImage bitmap = Bitmap(c.pDoc, c.rc);
        ASSERT_EQ(bitmap.size(), QSize(c.rc.Width(), c.rc.Height()));
        for (const auto& b : bands) {
            SCOPED_TRACE(testing::Message() << c.rc.left << "," << c.rc.top << " " << b.nBandRows
                                            << " rows, " << b.nThreads << " threads");
            const QString strPath = m_dir.filePath("out.png");
            QString strError;
            ASSERT_TRUE(ExportPngArea(strPath, c.pDoc, c.rc, &strError, b.nBandRows, b.nThreads))
                << strError.toStdString();
            EXPECT_EQ(CheckChunks(ReadAll(strPath)), "");
            const QImage png(strPath, "png");
            ASSERT_FALSE(png.isNull());
            EXPECT_TRUE(png.convertToFormat(QImage::Format_RGB32) == bitmap);
            // RenderPictureArea() is given no bands or threads, so its bytes are compared just
            // with the export that names none either. Other bands may compress to other bytes for
            // the same pixels.
            if (b.nBandRows == 0) {
                QByteArray data;
                ASSERT_TRUE(RenderPictureArea(c.pDoc, c.rc, EPictureFormat::PNG, 1.0, &data));
                EXPECT_TRUE(data == ReadAll(strPath));
            }
        }
    }
}

// Every filter and compression setting gives the pixels back, for colours of every byte value
// and bands of one row up to the whole image.
TEST(PngEncoderTest, EveryFilterAndSettingRoundTrips) {
    QImage image(61, 23, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Repeated rows and runs as well as noise.
            const unsigned n = y % 4 == 1 ? 7u * x : (x * 2654435761u) ^ (y * 40503u);
            image.setPixel(x, y, qRgb(n & 0xFF, (n >> 8) & 0xFF, (n >> 16) & 0xFF));
        }
    }
    for (EPngFilter filter : {EPngFilter::NONE, EPngFilter::SUB, EPngFilter::UP}) {
        for (const auto& [nLevel, bRunLength] :
             {std::pair{1, false}, {3, false}, {1, true}, {9, false}}) {
            for (int nBandRows : {1, 5, 23}) {
                SCOPED_TRACE(testing::Message() << static_cast<int>(filter) << " level " << nLevel
                                                << (bRunLength ? " rle " : " ") << nBandRows);
                CPngEncoder encoder(image.width(), image.height(),
                                    CPngOptions{filter, nLevel, bRunLength});
                QByteArray data = encoder.Header();
                for (int nTop = 0; nTop < image.height(); nTop += nBandRows) {
                    // With bands of 5, the 23 rows end in a band of 3. The copy is still 5 rows
                    // high, filled up past the image's bottom, so nRows must tell the encoder how
                    // many count.
                    const int nRows = std::min(nBandRows, image.height() - nTop);
                    const CPngBand band =
                        encoder.EncodeBand(image.copy(0, nTop, image.width(), nBandRows), nRows,
                                           nTop + nRows == image.height());
                    // Bands are appended from top to bottom, all before Trailer(), which supplies
                    // the end of the file.
                    encoder.Append(band);
                    data += band.chunks;
                }
                data += encoder.Trailer();
                EXPECT_EQ(CheckChunks(data), "");
                const QImage decoded = QImage::fromData(data, "png");
                ASSERT_FALSE(decoded.isNull());
                EXPECT_TRUE(decoded.convertToFormat(QImage::Format_RGB32) == image);
            }
        }
    }
}

// A disk that fills up at the header, inside the first band or many bands later keeps the old
// file and leaves no other behind.
TEST_F(PngWriterTest, FullDiskKeepsTheOldFile) {
    CSmallFileSystem fs(m_dir.filePath("small"), 1024);
    if (!fs.IsMounted()) {
        GTEST_SKIP() << "mounting a small tmpfs is not allowed here";
    }
    const QString strOut = fs.FilePath("out.png");
    const QByteArray old(1254, 'o');
    WriteAll(strOut, old);
    const CRect rc(0, 0, m_generated.GetCanvasSize().cx, m_generated.GetCanvasSize().cy);
    // The whole PNG is about 130 KB: room for none of it, less than Qt's 16 KB buffer, more.
    for (qint64 nFree : {0, 8 << 10, 40 << 10}) {
        SCOPED_TRACE(nFree);
        // Each turn starts over: the disk is emptied of filler, filled again, and then given back
        // nFree bytes, so no turn inherits the room of the one before.
        fs.Free();
        fs.Fill();
        fs.Release(nFree);
        QString strError;
        // Bands of 16 rows split the 790 rows into 50, so with 40 KB free the disk fills up well
        // after the first band, while three threads are at work.
        EXPECT_FALSE(ExportPngArea(strOut, &m_generated, rc, &strError, 16, 3));
        EXPECT_EQ(strError, QString::fromUtf8("ディスクの空き領域が不足しています。"));
        EXPECT_EQ(ReadAll(strOut), old);
        // The old file must be the sole entry, so a partly written temporary file would fail here.
        EXPECT_EQ(fs.Files(), QStringList{"out.png"});
    }
}

} // namespace

namespace {

// Office programs place a picture by the resolution it states: a canvas unit is 1/96 inch at
// every scale.
TEST(PngResolutionTest, StatesNinetySixDotsPerInchTimesTheScale) {
    QTemporaryDir dir;
    CTesseraDoc doc(dir.filePath("tessera.ini"));
    doc.m_bAutoDelete = FALSE;
    CTesseraDocTestAccess::SetCanvasSize(doc, CSize(120, 80));
    for (const double dScale : {1.0, 2.0, 0.5}) {
        CPictureOptions options;
        options.dScale = dScale;
        const QString strPath = dir.filePath(QStringLiteral("r%1.png").arg(dScale));
        QString strError;
        ASSERT_TRUE(ExportPicture(strPath, &doc, EPictureFormat::PNG, options, &strError))
            << strError.toStdString();
        const QImage image(strPath);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), std::lround(120 * dScale));
        // PNG states whole pixels per metre: 96 / 0.0254 = 3779.5 gives 3780, and scale 2 gives
        // 7559. Doubling the rounded 3780 would give 7560, so the scale must go in before the
        // rounding.
        EXPECT_EQ(image.dotsPerMeterX(), std::lround(96.0 * dScale / 0.0254)) << dScale;
        EXPECT_EQ(image.dotsPerMeterY(), image.dotsPerMeterX());
    }
}

} // namespace
