#pragma once

#include <QString>

class CTesseraDoc;

// Told after a document reached its file, by whoever keeps other files beside it; the view
// and shell layers implement it, so the document needs none of their exports. Whatever it
// does, the save has happened and stays done.
class CSaveListener {
public:
    virtual ~CSaveListener() = default;

    // strPathName is the file just written; the document is no longer modified.
    virtual void DocumentSaved(CTesseraDoc& doc, const QString& strPathName) = 0;
};
