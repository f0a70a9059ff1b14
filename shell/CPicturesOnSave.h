#pragma once

#include "document/CSaveListener.h"

#include <QSet>
#include <QString>
#include <QStringList>

// Writes the pictures and diagram texts that "exportOnSave" of the document's settings file
// names beside every saved document: NAME.png, NAME.svg, ... for NAME.cdg, the whole canvas,
// through the safe writer. What cannot be written is reported in one message; the save
// itself stays done.
class CPicturesOnSave : public CSaveListener {
public:
    void DocumentSaved(CTesseraDoc& doc, const QString& strPathName) override;

    // The file a picture of extension strExtension goes to for a document saved as
    // strPathName: the same folder and name up to the last dot.
    static QString PicturePath(const QString& strPathName, const QString& strExtension);

private:
    // Unknown names are told once per run, not at every save.
    QSet<QString> m_reportedUnknown;
};
