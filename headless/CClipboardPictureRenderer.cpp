#include "headless/CClipboardPictureRenderer.h"

#include "core/CMemFile.h"
#include "document/CTesseraDoc.h"
#include "headless/Picture.h"

#include <cmath>
#include <memory>

double CClipboardPictureRenderer::PngScale(const CRect& rcArea) {
    const long long nPixels = static_cast<long long>(rcArea.Width()) * rcArea.Height();
    if (nPixels <= 0) {
        return 0.0;
    }
    if (nPixels <= MAX_PNG_PIXELS) {
        return 1.0;
    }
    // Rounded down to a hundredth, so that the rounded pixel size stays within the budget.
    const double dScale =
        std::floor(std::sqrt(static_cast<double>(MAX_PNG_PIXELS) / nPixels) * 100.0) / 100.0;
    return dScale >= MIN_PICTURE_SCALE ? dScale : 0.0;
}

void CClipboardPictureRenderer::MakePictures(CTesseraDoc* pDoc, const std::vector<BYTE>& lists,
                                             CClipboardPictures* pPictures) {
    // The copied elements alone, as the private format holds them (links only with both icons),
    // on the same canvas and with the same font. The pictures keep it until they are drawn.
    auto pScratch = std::make_shared<CTesseraDoc>(pDoc->GetIniPath());
    pScratch->m_bAutoDelete = FALSE;
    pScratch->TakeDrawingSettings(*pDoc);
    CMemFile file{std::vector<BYTE>(lists)};
    pScratch->RestoreSnapshot(file);

    CPictureOptions options;
    options.bContentOnly = true;
    const CRect rcArea = PictureArea(pScratch.get(), options);
    if (rcArea.IsRectEmpty()) {
        return;
    }
    const auto pfnDraw = [pScratch, rcArea](EPictureFormat format, double dScale) {
        return [pScratch, rcArea, format, dScale] {
            QByteArray data;
            if (!RenderPictureArea(pScratch.get(), rcArea, format, dScale, &data)) {
                data.clear();
            }
            return data;
        };
    };
    if (const double dScale = PngScale(rcArea); dScale > 0.0) {
        pPictures->m_pfnPng = pfnDraw(EPictureFormat::PNG, dScale);
    }
    if (lists.size() <= MAX_SVG_LIST_BYTES) {
        pPictures->m_pfnSvg = pfnDraw(EPictureFormat::SVG, 1.0);
    }
}

void CClipboardPictureRenderer::InstallForCopies() {
    static CClipboardPictureRenderer renderer;
    CClipboardPictureMaker::Install(&renderer);
}
