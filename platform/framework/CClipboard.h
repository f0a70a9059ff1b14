#pragma once

#include "core/Types.h"

struct CClipboardPictures;

#include <QString>
#include <vector>

// The system clipboard as the program uses it: one private format, named by the program's
// resources, which alone is read. Beside it a copy may offer pictures (PNG, SVG and Qt's
// image) for other programs; text and every other program's formats are neither offered nor
// read.
class CClipboard {
public:
    // The name other instances (and other programs) see the format under.
    static QString GetFormatName();

    // The MIME type that Qt turns into a format of exactly that name on this platform.
    static QString GetMimeType();

    // Replaces the whole clipboard with these bytes under the private format alone.
    static void SetData(const std::vector<BYTE>& data);
    // The same with the pictures that are not empty beside it.
    static void SetData(const std::vector<BYTE>& data, const CClipboardPictures& pictures);
    // TRUE when the clipboard currently offers the private format.
    static BOOL IsFormatAvailable();
    // The bytes under the private format; FALSE, with rData empty, when it is not offered.
    static BOOL GetData(std::vector<BYTE>& rData);

    static QString PngMimeType() { return QStringLiteral("image/png"); }
    static QString SvgMimeType() { return QStringLiteral("image/svg+xml"); }
};

// The system clipboard behind the document's clipboard commands (CClipboardStore).
void AfxInstallSystemClipboard();
