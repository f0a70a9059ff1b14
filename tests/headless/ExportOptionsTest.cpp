#include "TesseraDocAccess.h"
#include "headless/BitmapExport.h"
#include "headless/Picture.h"
#include "headless/PngWriter.h"

#include "HeadlessRun.h"
#include "document/CTesseraDoc.h"
#include "elements/CClassIcon.h"
#include "elements/IconKinds.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

const QString SHOWCASE = QStringLiteral(TESSERA_EXAMPLES "/showcase.cdg");

// A file that cannot be opened gives the same empty array as an empty file, so a caller comparing
// two results has to rule out empty ones first.
QByteArray ReadFile(const QString& strPath) {
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool IsWhite(QRgb px) {
    // The mask drops the alpha byte, so white counts as white whatever its opacity.
    return (px & 0xFFFFFF) == 0xFFFFFF;
}

// The smallest rectangle holding every non-white pixel; empty for a white image.
QRect InkBounds(const QImage& image) {
    // A default QRect is null and uniting with it yields the other rectangle, so the first ink
    // pixel starts the bounds. Ink at (3, 5) and (7, 6) gives x 3, y 5, width 5, height 2.
    QRect rc;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!IsWhite(image.pixel(x, y))) {
                rc |= QRect(x, y, 1, 1);
            }
        }
    }
    return rc;
}

class ExportOptionsTest : public testing::Test {
protected:
    // The exit code is left to the caller, because some tests expect the export to fail. The extra
    // arguments follow the output name.
    CHeadlessRun Export(const char* pszName, std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"--export", SHOWCASE.toStdString(), Path(pszName)};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunHeadless(args);
    }
    std::string Path(const char* pszName) const {
        return m_dir.filePath(QString::fromUtf8(pszName)).toStdString();
    }
    // One common format lets pictures be compared by colour alone. A file that does not load stays
    // a null image, which the tests check for.
    QImage Image(const char* pszName) const {
        return QImage(QString::fromStdString(Path(pszName))).convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir m_dir;
};

TEST_F(ExportOptionsTest, CropIsTheWholePicturesInkPlusTheMargin) {
    ASSERT_EQ(Export("whole.png").nExit, 0);
    const CHeadlessRun run = Export("crop.png", {"--crop"});
    ASSERT_EQ(run.nExit, 0) << run.strErr;
    EXPECT_EQ(run.strErr, "");
    const QImage whole = Image("whole.png");
    const QImage crop = Image("crop.png");
    ASSERT_FALSE(whole.isNull());
    ASSERT_FALSE(crop.isNull());

    CTesseraDoc doc(m_dir.filePath(QStringLiteral("tessera.ini")));
    doc.m_bAutoDelete = FALSE;
    doc.LoadFile(SHOWCASE);
    CPictureOptions options;
    options.bContentOnly = true;
    const CRect rc = PictureArea(&doc, options);
    // Built from width and height because a CRect's right and bottom lie just outside the area
    // while a QRect's lie inside it: left 10 and right 110 are 100 pixels, x 10 to 109.
    const QRect area(rc.left, rc.top, rc.Width(), rc.Height());
    ASSERT_EQ(crop.size(), area.size());
    EXPECT_TRUE(crop == whole.copy(area)) << "the crop is not the whole picture's part";

    // Nothing painted is cut off: the ink has the whole margin on every side (within the
    // canvas). The bounds allow for link end symbols, so a side may have up to 16 more.
    const QRect ink = InkBounds(whole);
    // Without ink the null rectangle would grow by the margins into a real one, and the checks
    // below would compare against nothing drawn.
    ASSERT_FALSE(ink.isEmpty());
    const QRect inked =
        ink.adjusted(-PICTURE_MARGIN, -PICTURE_MARGIN, PICTURE_MARGIN, PICTURE_MARGIN)
            .intersected(whole.rect());
    EXPECT_TRUE(area.contains(inked));
    EXPECT_TRUE(inked.adjusted(-16, -16, 16, 16).contains(area));
}

TEST_F(ExportOptionsTest, ScaledPngIsDrawnAgainAtTheScale) {
    ASSERT_EQ(Export("whole.png").nExit, 0);
    const CHeadlessRun run = Export("big.png", {"--scale", "2"});
    ASSERT_EQ(run.nExit, 0) << run.strErr;
    const QImage whole = Image("whole.png");
    const QImage big = Image("big.png");
    ASSERT_EQ(big.size(), whole.size() * 2);
    // Pens scale with the picture: a one-pixel line of the plain picture is two pixels wide,
    // so the dark pixels are about four times as many, not twice (hairlines) or resampled grey.
    auto dark = [](const QImage& image) {
        long long n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Greys of 96 and above are not counted, so a line blurred to mid grey by
                // resampling lowers the total.
                n += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
            }
        }
        return n;
    };
    const double dRatio = static_cast<double>(dark(big)) / static_cast<double>(dark(whole));
    EXPECT_GT(dRatio, 3.0);
    EXPECT_LT(dRatio, 5.0);
}

// A scaled picture is drawn band by band like the plain one: cut into bands on several threads
// it shows what one band of the whole height shows, and it is no longer bound by what one image
// in memory can hold. Antialiased edges may differ by a few levels of 255, and a handful of
// pixels of a glyph cut by a band's clip by more; a band drawn a pixel short, or dots of a
// dotted line moving with the band, differ in hundreds.
TEST_F(ExportOptionsTest, ScaledPngBandsShowOnePictureAndReachPastOneImage) {
    CTesseraDoc doc(m_dir.filePath(QStringLiteral("tessera.ini")));
    doc.m_bAutoDelete = FALSE;
    doc.LoadFile(SHOWCASE);
    const CRect rc(0, 0, doc.GetCanvasSize().cx, doc.GetCanvasSize().cy);
    auto render = [&](double dScale, int nBandRows, int nThreads) {
        QByteArray data;
        const CPngSink append = [&data](const QByteArray& bytes) {
            data.append(bytes);
            return QString();
        };
        EXPECT_EQ(WritePng(&doc, rc, append, nBandRows, nThreads, CPngOptions(), dScale),
                  QString());
        return QImage::fromData(data, "PNG").convertToFormat(QImage::Format_RGB32);
    };
    for (double dScale : {0.5, 1.5, 2.0}) {
        const QImage one = render(dScale, 100000, 1);
        ASSERT_EQ(one.size(), QSize(qRound(rc.Width() * dScale), qRound(rc.Height() * dScale)));
        for (const auto& [nBandRows, nThreads] : {std::pair{7, 3}, std::pair{64, 1}}) {
            const QImage banded = render(dScale, nBandRows, nThreads);
            ASSERT_EQ(banded.size(), one.size());
            int nDiffering = 0;
            for (int y = 0; y < one.height(); ++y) {
                const auto* a = reinterpret_cast<const QRgb*>(one.constScanLine(y));
                const auto* b = reinterpret_cast<const QRgb*>(banded.constScanLine(y));
                for (int x = 0; x < one.width(); ++x) {
                    const int nLevels = std::max({std::abs(qRed(a[x]) - qRed(b[x])),
                                                  std::abs(qGreen(a[x]) - qGreen(b[x])),
                                                  std::abs(qBlue(a[x]) - qBlue(b[x]))});
                    nDiffering += nLevels > 8 ? 1 : 0;
                }
            }
            EXPECT_LE(nDiffering, 16) << dScale << " x, " << nBandRows << " rows";
        }
    }
    // 8,200 x 8,200 pixels, past the 64 megapixels one image used to be allowed.
    CTesseraDocTestAccess::SetCanvasSize(doc, CSize(4100, 4100));
    const QString strBig = m_dir.filePath(QStringLiteral("big.png"));
    QString strError;
    ASSERT_TRUE(ExportPngArea(strBig, &doc, CRect(0, 0, 4100, 4100), &strError, 0, 0, 2.0))
        << strError.toStdString();
    EXPECT_EQ(QImageReader(strBig).size(), QSize(8200, 8200));
    EXPECT_NE(CheckPngSize(CRect(0, 0, 4100, 4100), 1e6), QString());
}

TEST_F(ExportOptionsTest, WrongOptionsAreUsageErrorsAndWriteNothing) {
    const CInEnglish english;
    struct CCase {
        const char* pszOut;
        std::vector<std::string> extra;
        const char* pszSays;
    };
    const CCase cases[] = {
        {"a.svg", {"--scale", "2"}, "--scale applies to .png only"},
        {"a.bmp", {"--scale", "2"}, "--scale applies to .png only"},
        {"a.png", {"--scale", "8.5"}, "--scale 8.5: not a number from 0.25 to 8"},
        {"a.png", {"--scale", "0.2"}, "--scale 0.2: not a number from 0.25 to 8"},
        {"a.png", {"--scale", "2x"}, "--scale 2x: not a number from 0.25 to 8"},
        {"a.png", {"--scale", "nan"}, "--scale nan: not a number from 0.25 to 8"},
        // strtod would take these; a plain decimal number is asked for, spaced on no side.
        {"a.png", {"--scale", "0x2"}, "--scale 0x2: not a number from 0.25 to 8"},
        {"a.png", {"--scale", " 2"}, "--scale  2: not a number from 0.25 to 8"},
        {"a.png", {"--scale", "2 "}, "--scale 2 : not a number from 0.25 to 8"},
        {"a.png", {"--scale", "+2"}, "--scale +2: not a number from 0.25 to 8"},
        {"a.png", {"--scale", "2e0"}, "--scale 2e0: not a number from 0.25 to 8"},
        {"a.png", {"--scale", "1..5"}, "--scale 1..5: not a number from 0.25 to 8"},
        {"a.png", {"--scale", "."}, "--scale .: not a number from 0.25 to 8"},
        {"a.puml", {"--crop"}, "--crop applies to pictures only"},
        {"a.png", {"--scale"}, "usage:"},
    };
    for (const CCase& c : cases) {
        const CHeadlessRun run = Export(c.pszOut, c.extra);
        EXPECT_EQ(run.nExit, 2) << c.pszSays;
        EXPECT_NE(run.strErr.find(c.pszSays), std::string::npos) << run.strErr;
        EXPECT_FALSE(QFile::exists(QString::fromStdString(Path(c.pszOut)))) << c.pszSays;
    }
    for (const char* pszScale : {".5", "2.", "1.25"}) {
        EXPECT_EQ(Export("fine.png", {"--scale", pszScale}).nExit, 0) << pszScale;
    }
    const CHeadlessRun bmp =
        RunHeadless({"--export-bmp", SHOWCASE.toStdString(), Path("b.bmp"), "--crop"});
    EXPECT_EQ(bmp.nExit, 2);
    EXPECT_NE(bmp.strErr.find("--crop and --scale go with --export only"), std::string::npos);
}

TEST_F(ExportOptionsTest, CropOfAnEmptyDiagramFailsAndLeavesNothing) {
    const QString strEmpty = m_dir.filePath(QStringLiteral("empty.cdg"));
    {
        CTesseraDoc doc(m_dir.filePath(QStringLiteral("tessera.ini")));
        doc.m_bAutoDelete = FALSE;
        ASSERT_TRUE(doc.OnSaveDocument(strEmpty));
    }
    for (const char* pszOut : {"e.png", "e.bmp", "e.svg", "e.pdf"}) {
        const CHeadlessRun run =
            RunHeadless({"--export", strEmpty.toStdString(), Path(pszOut), "--crop"});
        EXPECT_EQ(run.nExit, 1) << pszOut;
        EXPECT_NE(run.strErr.find(pszOut), std::string::npos) << run.strErr;
        // The diagram is what is empty, not a canvas of 0 x 0.
        EXPECT_NE(run.strErr.find("図が空です (要素がひとつもありません)。"), std::string::npos)
            << run.strErr;
        EXPECT_FALSE(QFile::exists(QString::fromStdString(Path(pszOut))));
    }
}

// Bands drawn by several threads give the serial export's bytes, whatever the band height,
// for the whole canvas and for a part of it. The second diagram holds enough texts that the
// parallel export shapes them on several threads before it draws.
TEST_F(ExportOptionsTest, ParallelBandsWriteTheSerialBytes) {
    CTesseraDoc showcase(m_dir.filePath(QStringLiteral("tessera.ini")));
    showcase.m_bAutoDelete = FALSE;
    showcase.LoadFile(SHOWCASE);
    CTesseraDoc many(m_dir.filePath(QStringLiteral("tessera.ini")));
    many.m_bAutoDelete = FALSE;
    CTesseraDocTestAccess::SetCanvasSize(many, CSize(2400, 1800));
    for (int i = 0; i < 300; ++i) {
        CClassIcon* pIcon = many.AddIcon(CString::FromUtf8(("クラス" + std::to_string(i)).c_str()),
                                         20 + i % 20 * 118, 20 + i / 20 * 118, ICON_CLASS, TRUE);
        pIcon->m_strAttributes =
            CString(("- a" + std::to_string(i) + " : int\r\n- b" + std::to_string(i) + " : String")
                        .c_str());
        pIcon->m_strOperations = CString(("+ f" + std::to_string(i) + "()").c_str());
    }
    struct CCase {
        CTesseraDoc* pDoc;
        CRect rc;
        std::vector<int> bandRows;
    };
    const CRect rcShowcase(0, 0, showcase.GetCanvasSize().cx, showcase.GetCanvasSize().cy);
    const CCase cases[] = {
        {&showcase, rcShowcase, {1, 7, 64}},
        {&showcase, CRect(37, 91, 700, 555), {1, 7, 64}},
        {&many, CRect(0, 0, 2400, 1800), {0, 97}},
    };
    for (const CCase& c : cases) {
        const QString strSerial = m_dir.filePath(QStringLiteral("serial.bmp"));
        QString strError;
        ASSERT_TRUE(ExportBitmapArea(strSerial, c.pDoc, c.rc, &strError, 0, 1))
            << strError.toStdString();
        const QByteArray serial = ReadFile(strSerial);
        ASSERT_FALSE(serial.isEmpty());
        for (int nBandRows : c.bandRows) {
            for (int nThreads : {2, 3, 4}) {
                const QString strOut = m_dir.filePath(QStringLiteral("parallel.bmp"));
                ASSERT_TRUE(ExportBitmapArea(strOut, c.pDoc, c.rc, &strError, nBandRows, nThreads))
                    << strError.toStdString();
                EXPECT_TRUE(ReadFile(strOut) == serial)
                    << nBandRows << " rows, " << nThreads << " threads";
            }
        }
    }
}

} // namespace
