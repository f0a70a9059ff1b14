#include "headless/CClipboardPictureRenderer.h"

#include "core/CMemFile.h"
#include "document/CTesseraDoc.h"
#include "headless/Picture.h"

#include <cmath>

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
    // on the same canvas and with the same font.
    CTesseraDoc scratch(pDoc->GetIniPath());
    scratch.m_bAutoDelete = FALSE;
    scratch.m_sizeCanvas = pDoc->m_sizeCanvas;
    scratch.m_nFontSize = pDoc->m_nFontSize;
    scratch.m_strFontName = pDoc->m_strFontName;
    CMemFile file{std::vector<BYTE>(lists)};
    scratch.RestoreSnapshot(file);

    CPictureOptions options;
    options.bContentOnly = true;
    const CRect rcArea = PictureArea(&scratch, options);
    if (rcArea.IsRectEmpty()) {
        return;
    }
    if (const double dScale = PngScale(rcArea); dScale > 0.0) {
        if (!RenderPictureArea(&scratch, rcArea, EPictureFormat::PNG, dScale, &pPictures->m_png)) {
            pPictures->m_png.clear();
        }
    }
    if (lists.size() <= MAX_SVG_LIST_BYTES) {
        if (!RenderPictureArea(&scratch, rcArea, EPictureFormat::SVG, 1.0, &pPictures->m_svg)) {
            pPictures->m_svg.clear();
        }
    }
}

void CClipboardPictureRenderer::InstallForCopies() {
    static CClipboardPictureRenderer renderer;
    CClipboardPictureMaker::Install(&renderer);
}
