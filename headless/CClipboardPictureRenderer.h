#pragma once

#include "core/CRect.h"
#include "document/CClipboardPictureMaker.h"

// The pictures a copy offers other programs: the copied elements alone, read back from the
// private format into a scratch document and drawn over their own area (with the picture
// margin) as the picture exports draw them. A large area gives a smaller PNG; one too large
// even then gives none, and so does SVG beyond a size, so that Copy stays quick.
class CClipboardPictureRenderer : public CClipboardPictureMaker {
public:
    void MakePictures(CTesseraDoc* pDoc, const std::vector<BYTE>& lists,
                      CClipboardPictures* pPictures) override;

    // The PNG's scale for an area: 1 up to MAX_PNG_PIXELS, less beyond, and 0 (no PNG) when
    // even MIN_PICTURE_SCALE is too large.
    static double PngScale(const CRect& rcArea);

    // Pixels of a clipboard PNG: a screenful of pixels and then some, encoded in well under a
    // second.
    static constexpr long long MAX_PNG_PIXELS = 4LL << 20;
    // Private-format bytes beyond which no SVG is drawn: some thousands of elements, whose SVG
    // would be many megabytes that few programs take.
    static constexpr std::size_t MAX_SVG_LIST_BYTES = 2u << 20;

    // Makes this the maker every copy uses.
    static void InstallForCopies();
};
