#pragma once

#include "core/CClipboardStore.h"
#include "core/Types.h"

#include <vector>

class CTesseraDoc;

// Draws the pictures a copy offers other programs beside the private format. The document
// cannot draw pictures itself; the layer that can installs one. Without one a copy offers the
// private format alone.
class CClipboardPictureMaker {
public:
    virtual ~CClipboardPictureMaker() = default;

    // The pictures of exactly the elements these private-format bytes hold, drawn as pDoc
    // would draw them. May throw; leaves a picture it cannot make empty.
    virtual void MakePictures(CTesseraDoc* pDoc, const std::vector<BYTE>& lists,
                              CClipboardPictures* pPictures) = 0;

    static void Install(CClipboardPictureMaker* pMaker);
    // The installed maker's pictures, or none. Never throws and reports nothing: a picture is a
    // courtesy, and the copy goes on without it.
    static CClipboardPictures Make(CTesseraDoc* pDoc, const std::vector<BYTE>& lists);
};
