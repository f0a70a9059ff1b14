#include "document/CClipboardPictureMaker.h"

namespace {
CClipboardPictureMaker* s_pMaker = nullptr;
} // namespace

void CClipboardPictureMaker::Install(CClipboardPictureMaker* pMaker) {
    s_pMaker = pMaker;
}

CClipboardPictures CClipboardPictureMaker::Make(CTesseraDoc* pDoc, const std::vector<BYTE>& lists) {
    CClipboardPictures pictures;
    if (!s_pMaker) {
        return pictures;
    }
    try {
        s_pMaker->MakePictures(pDoc, lists, &pictures);
    } catch (...) {
        // Half a set of pictures could disagree with each other: none at all.
        pictures = CClipboardPictures();
    }
    return pictures;
}
