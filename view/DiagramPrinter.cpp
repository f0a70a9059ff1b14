/*
 * Turns the area a diagram covers into pages and paints them one after another on a QPrinter.
 * Counting and printing go through the same page calculation, so both apply the same limits and
 * give the same reasons. Printing works on a copy of the document, and its first page has to be
 * drawn first because it makes the layout the later ones reuse. Failures and exceptions end as a
 * return value with a reason text.
 */
#include "view/DiagramPrinter.h"

#include "core/CCatalogue.h"

#include "core/ErrorReport.h"
#include "document/CTesseraDoc.h"
#include "headless/Picture.h"
#include "headless/PictureCopy.h"
#include "surface/CDC.h"
#include "surface/CPainterBackEnd.h"
#include "view/PrintLayout.h"

#include <QPainter>
#include <QPrinter>

namespace {

// Accepts a null pstrError, so callers that want no reason need no check of their own.
BOOL Fail(QString* pstrError, const QString& strReason) {
    if (pstrError) {
        *pstrError = strReason;
    }
    return FALSE;
}

// The area and its pages; empty pages with the reason when there is nothing to print.
std::vector<CPrintPage> PagesOf(QPrinter* pPrinter, CTesseraDoc* pDoc, bool bTile, CRect* prcArea,
                                QString* pstrError) {
    CPictureOptions options;
    options.bContentOnly = true;
    *prcArea = PictureArea(pDoc, options);
    if (prcArea->IsRectEmpty()) {
        Fail(pstrError, Tr("print.nothing"));
        return {};
    }
    // Must precede pageRect, whose device pixels depend on the resolution: 7.5 printable inches
    // give 720 units at 96. The setting stays on the caller's printer, also after mere counting.
    pPrinter->setResolution(PRINT_RESOLUTION);
    const QRectF rcPrintable = pPrinter->pageRect(QPrinter::DevicePixel);
    std::vector<CPrintPage> pages = LayOutPrint(QSizeF(prcArea->Width(), prcArea->Height()),
                                                rcPrintable.size(), pPrinter->resolution(), bTile);
    if (pages.empty()) {
        Fail(pstrError, rcPrintable.isEmpty() ? Tr("print.noPrintableArea")
                                              : Tr("print.tooManyPages")
                                                    .arg(prcArea->Width())
                                                    .arg(prcArea->Height())
                                                    .arg(MAX_PRINT_PAGES));
    }
    return pages;
}

// The first page lays the document out; the others draw over the same layout.
void DrawPage(QPainter& painter, CTesseraDoc* pDoc, const CRect& rcArea, const CPrintPage& page,
              bool bLayOut) {
    // The steps act on a point in reverse order. With source corner (100, 40), scale 0.5 and
    // target (10, 10), point (300, 240) becomes (200, 200), then (100, 100), then (110, 110). The
    // clip is set before them, so it is in page units.
    painter.save();
    const QRectF rcTarget(page.ptTarget, page.rcSource.size() * page.dScale);
    painter.setClipRect(rcTarget);
    painter.translate(page.ptTarget);
    painter.scale(page.dScale, page.dScale);
    painter.translate(-page.rcSource.topLeft());
    {
        // What the PDF picture draws: a white area, then the elements. The back end covers
        // only this page, so what lies wholly on other pages is not drawn here.
        const QRect rcPage = page.rcSource.toAlignedRect();
        // toAlignedRect rounds outward, keeping partly covered edge units. The right edge is left
        // plus width because QRect::right() is one less: width 720 from 0 ends at 719 there.
        CPainterBackEnd backEnd(&painter,
                                CRect(rcPage.left(), rcPage.top(), rcPage.left() + rcPage.width(),
                                      rcPage.top() + rcPage.height()));
        CDC dc(backEnd);
        CFont font;
        SelectDiagramFont(dc, font, pDoc);
        // Page sources are measured from the area's corner, not the canvas origin: with the area
        // at (200, 100), canvas point (250, 130) lands at (50, 30).
        dc.SetViewportOrg(-rcArea.left, -rcArea.top);
        dc.FillSolidRect(rcArea, RGB(255, 255, 255));
        if (bLayOut) {
            pDoc->DrawAll(&dc);
        } else {
            pDoc->DrawShown(&dc);
        }
    }
    painter.restore();
}

} // namespace

int CountPrintPages(QPrinter* pPrinter, CTesseraDoc* pDoc, bool bTile, QString* pstrError) {
    try {
        CRect rcArea;
        return static_cast<int>(PagesOf(pPrinter, pDoc, bTile, &rcArea, pstrError).size());
    } catch (...) {
        Fail(pstrError, CurrentExceptionText());
        return 0;
    }
}

EPrintResult PrintDiagramPages(QPrinter* pPrinter, CTesseraDoc* pDoc, bool bTile,
                               const CPrintProgress& fnProgress, QString* pstrError) {
    try {
        CRect rcArea;
        const std::vector<CPrintPage> pages = PagesOf(pPrinter, pDoc, bTile, &rcArea, pstrError);
        if (pages.empty()) {
            return EPrintResult::FAILED;
        }
        const int nPages = static_cast<int>(pages.size());
        // Asked before the painter begins, so cancelling here starts no print job.
        if (fnProgress && !fnProgress(0, nPages)) {
            return EPrintResult::CANCELLED;
        }
        // Drawn from a copy in the document's font: the document keeps its view's layout.
        const std::unique_ptr<CTesseraDoc> pCopy = CopyForPicture(*pDoc, true);
        // If drawing throws, the painter's destructor ends the job before the handler below runs.
        QPainter painter;
        if (!painter.begin(pPrinter)) {
            Fail(pstrError, Tr("print.startFailed"));
            return EPrintResult::FAILED;
        }
        for (int i = 0; i < nPages; ++i) {
            if (i > 0 && fnProgress && !fnProgress(i, nPages)) {
                // The toolkit's engines cannot take a job back: it ends with these pages.
                painter.end();
                return EPrintResult::CANCELLED;
            }
            // begin() already supplies the first page, so three pages need two newPage() calls.
            if (i > 0 && !pPrinter->newPage()) {
                painter.end();
                Fail(pstrError, Tr("print.pageFailed"));
                return EPrintResult::FAILED;
            }
            DrawPage(painter, pCopy.get(), rcArea, pages[static_cast<size_t>(i)], i == 0);
        }
        // The answer is ignored here, as no page is left to stop.
        if (fnProgress) {
            fnProgress(nPages, nPages);
        }
        if (!painter.end()) {
            Fail(pstrError, Tr("print.endFailed"));
            return EPrintResult::FAILED;
        }
        return EPrintResult::PRINTED;
    } catch (...) {
        Fail(pstrError, CurrentExceptionText());
        return EPrintResult::FAILED;
    }
}

BOOL PrintDiagram(QPrinter* pPrinter, CTesseraDoc* pDoc, bool bTile, QString* pstrError) {
    // The empty callback is tested before each call, so CANCELLED cannot occur here.
    return PrintDiagramPages(pPrinter, pDoc, bTile, {}, pstrError) == EPrintResult::PRINTED ? TRUE
                                                                                            : FALSE;
}
