#pragma once

#include "core/Types.h"

#include <QString>
#include <vector>

// The system clipboard as the program uses it: one private format, named by the program's
// resources, and nothing else. Text, pictures and every other program's formats are neither
// offered nor read.
class CClipboard {
public:
    // The name other instances (and other programs) see the format under.
    static QString GetFormatName();

    // The MIME type that Qt turns into a format of exactly that name on this platform.
    static QString GetMimeType();

    // Replaces the whole clipboard with these bytes under the private format alone.
    static void SetData(const std::vector<BYTE>& data);
    // TRUE when the clipboard currently offers the private format.
    static BOOL IsFormatAvailable();
    // The bytes under the private format; FALSE, with rData empty, when it is not offered.
    static BOOL GetData(std::vector<BYTE>& rData);
};

// The system clipboard behind the document's clipboard commands (CClipboardStore).
void AfxInstallSystemClipboard();
