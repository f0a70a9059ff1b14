#pragma once

#include "core/CRect.h"
#include "document/CClipboardPictureMaker.h"

// The pictures a copy offers other programs: the copied elements alone, read back from the
// private format into a scratch document and drawn over their own area (with the picture
// margin) as the picture exports draw them, when a reader asks. A large area gives a smaller
// PNG; one too large even then gives none, and so does SVG beyond a size, so that neither a
// copy nor a paste elsewhere takes long.
class CClipboardPictureRenderer : public CClipboardPictureMaker {
public:
    void MakePictures(CTesseraDoc* pDoc, const std::vector<BYTE>& lists,
                      CClipboardPictures* pPictures) override;

    // The PNG's scale for an area: the screen's pixel ratio (at least 1) up to MAX_PNG_PIXELS,
    // less beyond, and 0 (no PNG) when even MIN_PICTURE_SCALE is too large.
    static double PngScale(const CRect& rcArea, double dPixelRatio = 1.0);

    // Pixels of a clipboard PNG: a screenful of pixels and then some, drawn and encoded in a
    // fraction of a second.
    static constexpr long long MAX_PNG_PIXELS = 4LL << 20;
    // Private-format bytes beyond which no SVG is drawn: about 2,000 elements, whose SVG is
    // some ten megabytes already (about 50 times the private bytes).
    static constexpr std::size_t MAX_SVG_LIST_BYTES = 192u << 10;

    // Makes this the maker every copy uses.
    static void InstallForCopies();
};
