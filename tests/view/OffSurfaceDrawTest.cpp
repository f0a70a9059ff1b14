// Texts that spill far from their icon must survive the skipping of off-surface elements:
// a band of the export or a scrolled view that shows only the spilled part still paints it.

#include "TesseraDocAccess.h"
#include "ViewTestSupport.h"

#include "core/NoRestrictWarning.h"
#include "headless/BitmapExport.h"
#include "surface/CDC.h"

#include <QFile>
#include <algorithm>
#include <climits>
#include <string>

namespace {

constexpr int NAME_LINES = 30;

// n lines "L0", "L1", ... joined by sep.
CString Lines(const char* pszSep, int n = NAME_LINES) {
    std::string s;
    for (int i = 0; i < n; ++i) {
        TESSERA_NO_RESTRICT_WARNING_BEGIN
        s += (i ? pszSep : "") + std::string("L") + std::to_string(i);
        TESSERA_NO_RESTRICT_WARNING_END
    }
    return CString(s.c_str());
}

// A class whose name of many lines hangs far below its box, and a note broken by lone LFs,
// which DrawText breaks while its layout does not.
void AddSpillingIcons(CTesseraDoc* pDoc) {
    auto* pClass = new CClassIcon(CString("c"), 40, 25, ICON_CLASS, TRUE);
    pClass->m_strName = Lines("\r\n");
    Adopt(*pDoc, pClass);
    auto* pNote = new CClassIcon(CString("n"), 130, 25, ICON_NOTE, TRUE);
    pNote->m_strName = Lines("\n");
    Adopt(*pDoc, pNote);
}

// Whether anything is painted in the rows nTop to nBottom between the columns nLeft and nRight.
bool HasInk(const QImage& image, int nTop, int nBottom, int nLeft = 0, int nRight = INT_MAX) {
    for (int y = nTop; y < nBottom; ++y) {
        for (int x = std::max(nLeft, 0); x < std::min(nRight, image.width()); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                return true;
            }
        }
    }
    return false;
}

TEST(OffSurfaceDrawTest, ExportIsTheSameWhateverTheBandHeight) {
    QTemporaryDir dir;
    CTesseraDoc doc(dir.filePath("tessera.ini"));
    doc.m_bAutoDelete = FALSE;
    AddSpillingIcons(&doc);
    const int nWidth = 1200;
    const int nHeight = 700;

    auto exportWith = [&](int nBandRows) {
        const QString strPath = dir.filePath(QStringLiteral("out%1.bmp").arg(nBandRows));
        QString strError;
        EXPECT_TRUE(ExportBitmap(strPath, &doc, nWidth, nHeight, &strError, nBandRows))
            << strError.toStdString();
        QFile file(strPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray whole = exportWith(nHeight);
    const QImage image = QImage::fromData(whole, "BMP");
    ASSERT_FALSE(image.isNull());
    // The fixture means something only if both names reach far below their boxes, laid out
    // as the export lays out its copy.
    CDC layout(nullptr);
    doc.DrawAll(&layout);
    for (POSITION pos = doc.GetIconList().GetHeadPosition(); pos;) {
        const CClassIcon* pIcon = doc.GetIconList().GetNext(pos);
        const CRect rc = pIcon->GetRect();
        const int x = pIcon->m_nKind == ICON_NOTE ? rc.left + 10 : pIcon->GetCenter().x;
        ASSERT_TRUE(HasInk(image, rc.bottom + 250, nHeight, x - 10, x + 10));
    }
    for (int nBandRows : {1, 37, 100, 256}) {
        EXPECT_TRUE(exportWith(nBandRows) == whole) << "bands of " << nBandRows << " rows";
    }
}

class OffSurfaceViewTest : public ViewTest {};

TEST_F(OffSurfaceViewTest, ScrolledViewShowsWhatTheUnscrolledOneShowsThere) {
    CTesseraDocTestAccess::SetCanvasSize(*m_pDoc, CSize(1000, 2000));
    AddSpillingIcons(m_pDoc.get());
    m_pView->OnInitialUpdate();
    const QImage top = Screen().copy();
    const int nRows = top.height();
    ASSERT_GT(nRows, 400);

    for (int nScroll : {150, 300, 400}) {
        m_pView->ScrollToPosition(CPoint(0, nScroll));
        ASSERT_EQ(m_pView->GetScrollPosition(), CPoint(0, nScroll));
        const QImage scrolled = Screen().copy();
        // Canvas rows nScroll up to the bottom of the first picture, in both pictures.
        ASSERT_TRUE(HasInk(top, nScroll, nRows, 0, 200));
        ASSERT_TRUE(HasInk(top, nScroll, nRows, 200));
        EXPECT_EQ(scrolled.copy(0, 0, top.width(), nRows - nScroll),
                  top.copy(0, nScroll, top.width(), nRows - nScroll))
            << "scrolled by " << nScroll;
    }
}

} // namespace
