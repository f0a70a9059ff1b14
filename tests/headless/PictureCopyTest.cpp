// Pictures are drawn in the document's font (the bitmap in the surface's default one) and from
// a copy of the document, so the layout its view made survives every export.

#include "TesseraDocAccess.h"
#include "headless/BitmapExport.h"
#include "headless/CClipboardPictureRenderer.h"
#include "headless/Picture.h"
#include "headless/PngWriter.h"

#include "TestFiles.h"
#include "core/CMemFile.h"
#include "document/CTesseraDoc.h"
#include "elements/CClassIcon.h"
#include "elements/CComment.h"
#include "surface/CDC.h"
#include "surface/CGdiObject.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One class icon and one note on a 700 x 400 canvas. The document is a member of the fixture, so
// it must not delete itself. m_dir stands before m_doc because the document's constructor takes a
// path in it; members go in reverse order, so the directory outlives the document.
class PictureCopyTest : public testing::Test {
protected:
    void SetUp() override {
        m_doc.m_bAutoDelete = FALSE;
        CTesseraDocTestAccess::SetCanvasSize(m_doc, CSize(700, 400));
        auto* pClass = new CClassIcon(CString::FromUtf8("注文"), 80, 60, ICON_CLASS, TRUE);
        pClass->m_strAttributes = CString::FromUtf8("-名前: String");
        pClass->m_strOperations = CString::FromUtf8("+注文する(): void");
        Adopt(m_doc, pClass);
        Adopt(m_doc, new CComment(CString::FromUtf8("メモ"), 400, 300));
        m_pClass = pClass;
    }

    // What a repaint of the view leaves: every element laid out in the document's font.
    void LayOutAsTheView() {
        // The image has the canvas's size but is never filled or read: DrawAll() is called for the
        // layout that drawing leaves in the elements.
        QImage image(m_doc.GetCanvasSize().cx, m_doc.GetCanvasSize().cy, QImage::Format_RGB32);
        CDC dc(&image);
        CFont font;
        font.CreatePointFont(m_doc.GetFontSize(), m_doc.GetFontName());
        dc.SelectObject(&font);
        m_doc.DrawAll(&dc);
    }

    // Serialises the whole document to memory and copies the bytes out. Comparing two results
    // catches a change in anything that is stored, where the rectangle speaks for the class icon
    // alone.
    QByteArray Saved() {
        CMemFile file;
        m_doc.WriteDocument(&file);
        const std::vector<BYTE> bytes = file.Detach();
        return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                          static_cast<qsizetype>(bytes.size()));
    }

    QTemporaryDir m_dir;
    CTesseraDoc m_doc{m_dir.filePath("tessera.ini")};
    CClassIcon* m_pClass = nullptr;
};

TEST_F(PictureCopyTest, NoPictureChangesTheLayoutTheViewMade) {
    // The size is set before the layout, so rcShown belongs to 28 points. An export that laid out
    // this document in the default font, as the bitmap is drawn, would give the icon another
    // rectangle.
    CTesseraDocTestAccess::SetFontSize(m_doc, 280);
    LayOutAsTheView();
    const CRect rcShown = m_pClass->GetRect();
    const QByteArray saved = Saved();

    CPictureOptions crop;
    crop.bContentOnly = true;
    CPictureOptions scaled;
    scaled.dScale = 2.0;
    const std::vector<std::pair<const char*, std::function<BOOL()>>> exports = {
        {"bmp",
         [&] { return ExportPicture(m_dir.filePath("a.bmp"), &m_doc, EPictureFormat::BMP); }},
        {"bmp crop",
         [&] { return ExportPicture(m_dir.filePath("b.bmp"), &m_doc, EPictureFormat::BMP, crop); }},
        {"png",
         [&] { return ExportPicture(m_dir.filePath("a.png"), &m_doc, EPictureFormat::PNG); }},
        {"png x2",
         [&] {
             return ExportPicture(m_dir.filePath("b.png"), &m_doc, EPictureFormat::PNG, scaled);
         }},
        {"svg crop",
         [&] { return ExportPicture(m_dir.filePath("a.svg"), &m_doc, EPictureFormat::SVG, crop); }},
        {"pdf",
         [&] { return ExportPicture(m_dir.filePath("a.pdf"), &m_doc, EPictureFormat::PDF); }},
        {"clipboard",
         [&] {
             CClipboardPictureRenderer renderer;
             CClipboardPictures pictures;
             // The pictures come back as functions. They are tested for being set and then called
             // here, so that work they may have put off is done before the loop compares the
             // layout.
             renderer.MakePictures(&m_doc, m_doc.TakeSnapshot().Detach(), &pictures);
             return pictures.m_pfnPng && !pictures.m_pfnPng().isEmpty() && pictures.m_pfnSvg &&
                    !pictures.m_pfnSvg().isEmpty();
         }},
    };
    // The baseline is taken once and compared after each export, so the first name reported is the
    // export that disturbed the document.
    for (const auto& [pszName, pfnExport] : exports) {
        EXPECT_TRUE(pfnExport()) << pszName;
        EXPECT_EQ(m_pClass->GetRect(), rcShown) << pszName;
        EXPECT_EQ(Saved(), saved) << pszName;
    }
}

TEST_F(PictureCopyTest, PicturesUseTheDocumentsFontAndTheBitmapTheDefault) {
    // The baseline for the last check, drawn before the font size changes.
    const QString strDefaultBmp = m_dir.filePath("default.bmp");
    ASSERT_TRUE(ExportPicture(strDefaultBmp, &m_doc, EPictureFormat::BMP));
    CPictureOptions crop;
    crop.bContentOnly = true;
    const CRect rcDefault = PictureArea(&m_doc, crop);

    CTesseraDocTestAccess::SetFontSize(m_doc, 280);
    // 28 points at 96 dpi.
    QByteArray svg;
    ASSERT_TRUE(RenderPicture(&m_doc, EPictureFormat::SVG, CPictureOptions(), &svg));
    // The size is in tenths of a point: 28 x 96 / 72 = 37.3, written as 37.
    EXPECT_TRUE(svg.contains("font-size=\"37\"")) << svg.left(2000).toStdString();
    EXPECT_FALSE(svg.contains("font-size=\"19\""));

    // The content, and with it the cropped pictures, grows with the font; the bitmap's does not.
    const CRect rcLarge = PictureArea(&m_doc, crop);
    EXPECT_GT(rcLarge.Width(), rcDefault.Width());
    EXPECT_GT(rcLarge.Height(), rcDefault.Height());
    // With false the area is measured as the bitmap draws it, so it must equal the area from
    // before the size changed.
    EXPECT_EQ(PictureArea(&m_doc, crop, false), rcDefault);
    const QString strPng = m_dir.filePath("large.png");
    ASSERT_TRUE(ExportPicture(strPng, &m_doc, EPictureFormat::PNG, crop));
    // At the default scale one canvas unit is one pixel, so the file has exactly the size of the
    // cropped area.
    EXPECT_EQ(QImage(strPng).size(), QSize(rcLarge.Width(), rcLarge.Height()));
    QByteArray pdf;
    ASSERT_TRUE(RenderPicture(&m_doc, EPictureFormat::PDF, crop, &pdf));
    // The page in whole points, 3/4 of a canvas unit each.
    static const QRegularExpression BOX(QStringLiteral("MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    // Latin-1 turns each byte into one character, so the binary streams in the PDF cannot upset
    // the search.
    const QRegularExpressionMatch box = BOX.match(QString::fromLatin1(pdf));
    ASSERT_TRUE(box.hasMatch());
    // A width of 400 units gives 300 points; the tolerance of one point takes up the rounding to
    // whole points.
    EXPECT_NEAR(box.captured(1).toDouble(), rcLarge.Width() * 0.75, 1.0);
    EXPECT_NEAR(box.captured(2).toDouble(), rcLarge.Height() * 0.75, 1.0);

    const QString strLargeBmp = m_dir.filePath("large.bmp");
    ASSERT_TRUE(ExportPicture(strLargeBmp, &m_doc, EPictureFormat::BMP));
    EXPECT_EQ(ReadAll(strLargeBmp), ReadAll(strDefaultBmp));
}

// The command line's document is drawn itself: the same picture as from a copy.
TEST_F(PictureCopyTest, DrawingTheDocumentItselfGivesTheCopysPicture) {
    CTesseraDocTestAccess::SetFontSize(m_doc, 280);
    for (const EPictureFormat format : {EPictureFormat::SVG, EPictureFormat::PDF}) {
        QByteArray fromCopy;
        // The copy's picture is made first, before this turn draws the document itself. Comparing
        // bytes works only while the output holds nothing that varies between two runs, such as a
        // time of creation.
        ASSERT_TRUE(RenderPicture(&m_doc, format, CPictureOptions(), &fromCopy));
        CPictureOptions itself;
        itself.bDrawDocument = true;
        QByteArray drawn;
        ASSERT_TRUE(RenderPicture(&m_doc, format, itself, &drawn));
        EXPECT_EQ(drawn, fromCopy) << PictureExtension(format).toStdString();
    }
    QByteArray svg;
    CPictureOptions itself;
    itself.bDrawDocument = true;
    ASSERT_TRUE(RenderPicture(&m_doc, EPictureFormat::SVG, itself, &svg));
    // Equal pictures could both be in the wrong font; this ties them to the document's 28 points.
    EXPECT_TRUE(svg.contains("font-size=\"37\""));
}

} // namespace
