#pragma once

#include "core/CSize.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

// One element of the block of comment lines that Tessera's own diagram texts end with.
struct CBlockRecord {
    int nIndex = 0; // E<n>, L<n>, T<n>, F<n>: the element's place in its list, from 1
    int nFirstLine = 0;
    int nLines = 0;
    // The text still says the element with the bytes the export wrote: nothing was edited.
    bool bUnchanged = false;
    QHash<QString, QString> fields;
};

struct CLayoutBlock {
    bool bPresent = false;
    CSize sizeCanvas;
    std::vector<CBlockRecord> icons;
    std::vector<CBlockRecord> links;
    std::vector<CBlockRecord> texts;
    std::vector<CBlockRecord> freeLines;
    // The icon record for E<n>, or null.
    const CBlockRecord* Icon(int nIndex) const;
};

// Finds the block's lines ("'tessera ..." or "%%tessera ...") among the text's lines and
// checks each element's span against the lines it names. A block of a later version, or one
// that does not read, is reported and ignored.
class CImportReport;
void ReadLayoutBlock(const QStringList& lines, bool bMermaid, CLayoutBlock& block,
                     CImportReport& report);
