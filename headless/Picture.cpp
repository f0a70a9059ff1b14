#include "headless/Picture.h"

#include "core/CCatalogue.h"
#include "core/CException.h"
#include "core/CSafeFile.h"
#include "core/ErrorReport.h"
#include "document/CTesseraDoc.h"
#include "document/DiagramTextExport.h"
#include "headless/BitmapExport.h"
#include "headless/CPdfBackEnd.h"
#include "headless/PictureCopy.h"
#include "headless/PngWriter.h"
#include "surface/CDC.h"
#include "surface/CPainterBackEnd.h"
#include "surface/CSvgBackEnd.h"
#include "surface/CTextMeasureCache.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr int PDF_DPI = 96;
constexpr double PDF_MAX_PAGE_INCHES = 200.0;

struct CFormatName {
    EPictureFormat format;
    const char* pszExtension;
};
constexpr CFormatName FORMAT_NAMES[] = {
    {EPictureFormat::BMP, "bmp"},       {EPictureFormat::PNG, "png"},
    {EPictureFormat::SVG, "svg"},       {EPictureFormat::PDF, "pdf"},
    {EPictureFormat::PLANTUML, "puml"}, {EPictureFormat::MERMAID, "mmd"},
};

BOOL Fail(QString* pstrError, const QString& strReason) {
    if (pstrError) {
        *pstrError = strReason;
    }
    return FALSE;
}

QString EmptyReason(const CRect& rc) {
    return Tr("export.canvasEmpty").arg(rc.Width()).arg(rc.Height());
}

// The area options ask for; FALSE with the reason when the content is asked for and the
// diagram has none, which an empty area of the canvas would not tell the user.
BOOL AreaOf(CTesseraDoc* pDoc, const CPictureOptions& options, bool bDocumentFont, CRect* pArea,
            QString* pstrError) {
    *pArea = PictureArea(pDoc, options, bDocumentFont);
    if (options.bContentOnly && pArea->IsRectEmpty() &&
        !PictureArea(pDoc, CPictureOptions()).IsRectEmpty()) {
        return Fail(pstrError, Tr("picture.emptyDiagram"));
    }
    return TRUE;
}

// What a picture holds: a white fill, then DrawAll in the document's font, with the area's top
// left corner at the surface's origin. pDoc is a copy, which this lays out.
void DrawArea(CDC& dc, CTesseraDoc* pDoc, const CRect& rcArea) {
    CFont font;
    SelectDiagramFont(dc, font, pDoc);
    // Layout and drawing measure the same texts: a diagram holds more than a surface's own
    // table keeps.
    CTextMeasureCache measures;
    MeasureDiagramTexts(pDoc, rcArea, measures);
    dc.SetMeasureCache(&measures);
    dc.SetViewportOrg(-rcArea.left, -rcArea.top);
    dc.FillSolidRect(rcArea, RGB(255, 255, 255));
    if (pDoc) {
        pDoc->DrawAll(&dc);
    }
    dc.SetMeasureCache(nullptr);
}

QString CheckScale(double dScale) {
    if (!(dScale >= MIN_PICTURE_SCALE && dScale <= MAX_PICTURE_SCALE)) {
        return Tr("export.scaleRange").arg(dScale).arg(MIN_PICTURE_SCALE).arg(MAX_PICTURE_SCALE);
    }
    return QString();
}

// At scale 1 exactly the bitmap export's pixels; either way drawn and compressed in bands.
BOOL RenderPng(CTesseraDoc* pDoc, const CRect& rcArea, double dScale, QByteArray* pData,
               QString* pstrError) {
    if (const QString strReason = CheckScale(dScale); !strReason.isEmpty()) {
        return Fail(pstrError, strReason);
    }
    pData->clear();
    const CPngSink append = [pData](const QByteArray& bytes) {
        pData->append(bytes);
        return QString();
    };
    if (const QString strError = WritePng(pDoc, rcArea, append, 0, 0, CPngOptions(), dScale);
        !strError.isEmpty()) {
        pData->clear();
        return Fail(pstrError, strError);
    }
    return TRUE;
}

// The page: a pixel at 96 dpi; some viewers refuse a page over 200 inches, so a larger canvas
// makes a smaller page instead. Points are 1/72 inch.
int PdfDpi(int nWidth, int nHeight) {
    return std::max(PDF_DPI,
                    static_cast<int>(std::ceil(std::max(nWidth, nHeight) / PDF_MAX_PAGE_INCHES)));
}

// Through the toolkit's PDF writer, for what our own cannot write as text.
BOOL RenderPdfWithPainter(CTesseraDoc* pDoc, const CRect& rcArea, QByteArray* pData,
                          QString* pstrError) {
    const int nWidth = rcArea.Width();
    const int nHeight = rcArea.Height();
    pData->clear();
    QBuffer buffer(pData);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setCreator(QStringLiteral("tessera"));
    const int nDpi = PdfDpi(nWidth, nHeight);
    pdf.setResolution(nDpi);
    const double dPoints = 72.0 / nDpi;
    const QPageSize page(QSizeF(nWidth * dPoints, nHeight * dPoints), QPageSize::Point, QString(),
                         QPageSize::ExactMatch);
    pdf.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPaintDevice* pDevice = &pdf;
    QPainter painter;
    if (!painter.begin(pDevice)) {
        return Fail(pstrError, Tr("export.drawFailed"));
    }
    {
        CPainterBackEnd backEnd(&painter, CRect(0, 0, nWidth, nHeight));
        backEnd.SetGlyphRuns(true);
        CDC dc(backEnd);
        DrawArea(dc, pDoc, rcArea);
    }
    if (!painter.end()) {
        return Fail(pstrError, Tr("export.drawFailed"));
    }
    return TRUE;
}

BOOL RenderPdf(CTesseraDoc* pDoc, const CRect& rcArea, QByteArray* pData, QString* pstrError) {
    const int nWidth = rcArea.Width();
    const int nHeight = rcArea.Height();
    if (nWidth <= 0 || nHeight <= 0) {
        return Fail(pstrError, EmptyReason(rcArea));
    }
    {
        // Our own writer: much faster than a painter's, and each text keeps what was typed.
        // Laying the copy out again gives the painter the same layout when this one refuses.
        CPdfBackEnd backEnd(CRect(0, 0, nWidth, nHeight), 72.0 / PdfDpi(nWidth, nHeight));
        {
            CDC dc(backEnd);
            DrawArea(dc, pDoc, rcArea);
        }
        *pData = backEnd.TakePdf(QStringLiteral("tessera"));
        if (!pData->isEmpty()) {
            return TRUE;
        }
    }
    return RenderPdfWithPainter(pDoc, rcArea, pData, pstrError);
}

// Our own SVG writer: text straight into one buffer, much smaller and faster than a painter's.
BOOL RenderSvg(CTesseraDoc* pDoc, const CRect& rcArea, QByteArray* pData, QString* pstrError,
               bool bTextOutlines) {
    if (rcArea.Width() <= 0 || rcArea.Height() <= 0) {
        return Fail(pstrError, EmptyReason(rcArea));
    }
    CSvgBackEnd backEnd(CRect(0, 0, rcArea.Width(), rcArea.Height()));
    backEnd.SetTextOutlines(bTextOutlines);
    {
        CDC dc(backEnd);
        DrawArea(dc, pDoc, rcArea);
    }
    *pData = backEnd.TakeSvg();
    return TRUE;
}

} // namespace

// Only the part after the last dot counts, in any case: "a.b.PNG" is a PNG. Without a match
// *pFormat stays as it was.
bool PictureFormatOfName(const QString& strFileName, EPictureFormat* pFormat) {
    const QString strSuffix = QFileInfo(strFileName).suffix().toLower();
    for (const CFormatName& name : FORMAT_NAMES) {
        if (strSuffix == QLatin1String(name.pszExtension)) {
            *pFormat = name.format;
            return true;
        }
    }
    return false;
}

QString PictureExtension(EPictureFormat format) {
    for (const CFormatName& name : FORMAT_NAMES) {
        if (name.format == format) {
            return QLatin1String(name.pszExtension);
        }
    }
    return QString();
}

CRect PictureArea(CTesseraDoc* pDoc, const CPictureOptions& options, bool bDocumentFont) {
    const CRect rcCanvas =
        pDoc ? CRect(0, 0, pDoc->GetCanvasSize().cx, pDoc->GetCanvasSize().cy) : CRect();
    if (!options.bContentOnly || !pDoc || rcCanvas.IsRectEmpty()) {
        return rcCanvas;
    }
    // Laid out in the picture's font on a surface that paints nothing, on a copy: the
    // document keeps the layout its view gave it.
    const std::unique_ptr<CTesseraDoc> pCopy = CopyForPicture(*pDoc, bDocumentFont);
    {
        CTextMeasureCache measures;
        MeasureDiagramTexts(pCopy.get(), rcCanvas, measures);
        CDC layout(nullptr);
        CFont font;
        SelectDiagramFont(layout, font, pCopy.get());
        layout.SetMeasureCache(&measures);
        pCopy->DrawAll(&layout);
    }
    CRect rc = pCopy->GetContentBounds();
    if (rc == CRect(-1, -1, -1, -1)) {
        return CRect();
    }
    rc.InflateRect(PICTURE_MARGIN, PICTURE_MARGIN);
    CRect rcShown(std::max(rc.left, rcCanvas.left), std::max(rc.top, rcCanvas.top),
                  std::min(rc.right, rcCanvas.right), std::min(rc.bottom, rcCanvas.bottom));
    return rcShown.IsRectEmpty() ? CRect() : rcShown;
}

namespace {

BOOL RenderArea(CTesseraDoc* pDoc, const CRect& rcArea, EPictureFormat format,
                const CPictureOptions& options, QByteArray* pData, QString* pstrError) {
    try {
        // The vector pictures lay out what they draw; the PNG copies for each of its threads.
        std::unique_ptr<CTesseraDoc> pCopy;
        CTesseraDoc* pDrawn = pDoc;
        if (pDoc && !options.bDrawDocument &&
            (format == EPictureFormat::SVG || format == EPictureFormat::PDF)) {
            pCopy = CopyForPicture(*pDoc, true);
            pDrawn = pCopy.get();
        }
        switch (format) {
        case EPictureFormat::PNG:
            return RenderPng(pDoc, rcArea, options.dScale, pData, pstrError);
        case EPictureFormat::SVG:
            return RenderSvg(pDrawn, rcArea, pData, pstrError, options.bTextOutlines);
        case EPictureFormat::PDF:
            return RenderPdf(pDrawn, rcArea, pData, pstrError);
        case EPictureFormat::PLANTUML:
            *pData = pDoc ? ExportPlantUml(*pDoc) : QByteArray();
            return TRUE;
        case EPictureFormat::MERMAID:
            *pData = pDoc ? ExportMermaid(*pDoc) : QByteArray();
            return TRUE;
        case EPictureFormat::BMP:
            break;
        }
        return Fail(pstrError, Tr("export.notInMemory"));
    } catch (...) {
        return Fail(pstrError, CurrentExceptionText());
    }
}

} // namespace

BOOL RenderPictureArea(CTesseraDoc* pDoc, const CRect& rcArea, EPictureFormat format, double dScale,
                       QByteArray* pData, QString* pstrError, bool bTextOutlines) {
    CPictureOptions options;
    options.dScale = dScale;
    options.bTextOutlines = bTextOutlines;
    return RenderArea(pDoc, rcArea, format, options, pData, pstrError);
}

BOOL RenderPicture(CTesseraDoc* pDoc, EPictureFormat format, const CPictureOptions& options,
                   QByteArray* pData, QString* pstrError) {
    try {
        if (format == EPictureFormat::PLANTUML || format == EPictureFormat::MERMAID) {
            if (pDoc) {
                *pData = format == EPictureFormat::PLANTUML
                             ? ExportPlantUml(*pDoc, options.bLayoutBlock)
                             : ExportMermaid(*pDoc, options.bLayoutBlock);
            }
            return TRUE;
        }
        CRect rcArea;
        return AreaOf(pDoc, options, true, &rcArea, pstrError) &&
               RenderArea(pDoc, rcArea, format, options, pData, pstrError);
    } catch (...) {
        return Fail(pstrError, CurrentExceptionText());
    }
}

BOOL ExportPicture(const QString& strFileName, CTesseraDoc* pDoc, EPictureFormat format,
                   const CPictureOptions& options, QString* pstrError, QString* pstrNotice) {
    try {
        if (format == EPictureFormat::BMP || format == EPictureFormat::PNG) {
            // The bitmap keeps the default font; the PNG has the document's.
            CRect rcArea;
            if (!AreaOf(pDoc, options, format == EPictureFormat::PNG, &rcArea, pstrError)) {
                return FALSE;
            }
            if (format == EPictureFormat::BMP) {
                // Written band by band: a large canvas never needs all its pixels at once.
                return ExportBitmapArea(strFileName, pDoc, rcArea, pstrError);
            }
            // Streamed to the file band by band, as the bitmap is.
            if (const QString strReason = CheckScale(options.dScale); !strReason.isEmpty()) {
                return Fail(pstrError, strReason);
            }
            return ExportPngArea(strFileName, pDoc, rcArea, pstrError, 0, 0, options.dScale);
        }
        QByteArray data;
        if (!RenderPicture(pDoc, format, options, &data, pstrError)) {
            return FALSE;
        }
        if (const QString strWrite = WriteFileSafely(strFileName, data); !strWrite.isEmpty()) {
            return Fail(pstrError, strWrite);
        }
        if (const long long nLength =
                pstrNotice && format == EPictureFormat::MERMAID ? MermaidLength(data) : 0;
            nLength > MERMAID_MAX_TEXT) {
            *pstrNotice = Tr("export.mermaidTooLong").arg(nLength).arg(MERMAID_MAX_TEXT);
        }
        return TRUE;
    } catch (...) {
        return Fail(pstrError, CurrentExceptionText());
    }
}
