#include "headless/CClipboardPictureRenderer.h"

#include "core/CMemFile.h"
#include "document/CTesseraDoc.h"
#include "headless/Picture.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <memory>

double CClipboardPictureRenderer::PngScale(const CRect& rcArea, double dPixelRatio) {
    const long long nPixels = static_cast<long long>(rcArea.Width()) * rcArea.Height();
    if (nPixels <= 0) {
        return 0.0;
    }
    const double dWanted = std::clamp(dPixelRatio, 1.0, MAX_PICTURE_SCALE);
    if (nPixels * dWanted * dWanted <= MAX_PNG_PIXELS) {
        return dWanted;
    }
    // Rounded down to a hundredth, so that the rounded pixel size stays within the budget.
    const double dScale =
        std::floor(std::sqrt(static_cast<double>(MAX_PNG_PIXELS) / nPixels) * 100.0) / 100.0;
    return dScale >= MIN_PICTURE_SCALE ? std::min(dScale, dWanted) : 0.0;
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
    // Drawn at the screen's pixel ratio, as sharp as the view shows it there.
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    if (const double dScale = PngScale(rcArea, pScreen ? pScreen->devicePixelRatio() : 1.0);
        dScale > 0.0) {
        pPictures->m_pfnPng = pfnDraw(EPictureFormat::PNG, dScale);
    } else {
        pPictures->m_bSkippedForSize = true;
    }
    if (lists.size() <= MAX_SVG_LIST_BYTES) {
        pPictures->m_pfnSvg = pfnDraw(EPictureFormat::SVG, 1.0);
    } else {
        pPictures->m_bSkippedForSize = true;
    }
}

void CClipboardPictureRenderer::InstallForCopies() {
    static CClipboardPictureRenderer renderer;
    CClipboardPictureMaker::Install(&renderer);
}
