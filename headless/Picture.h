#pragma once

#include "core/CRect.h"
#include "core/Types.h"

#include <QByteArray>
#include <QString>

class CTesseraDoc;

// Every format a diagram can be written as besides its own file: pictures and diagram text.
enum class EPictureFormat { BMP, PNG, SVG, PDF, PLANTUML, MERMAID };

// The format a file name's extension names (bmp, png, svg, pdf, puml, mmd; any case); false
// when it names none.
bool PictureFormatOfName(const QString& strFileName, EPictureFormat* pFormat);
// The extension written for a format, without the dot.
QString PictureExtension(EPictureFormat format);

constexpr double MIN_PICTURE_SCALE = 0.25;
constexpr double MAX_PICTURE_SCALE = 8.0;
// Canvas units around the content when a picture shows the content only.
constexpr int PICTURE_MARGIN = 10;

struct CPictureOptions {
    // The elements' painted bounds plus PICTURE_MARGIN, within the canvas, instead of the
    // whole canvas.
    bool bContentOnly = false;
    // PNG only: drawn again at this size (MIN_PICTURE_SCALE to MAX_PICTURE_SCALE), not
    // resampled. 1 gives exactly the bitmap export's pixels.
    double dScale = 1.0;
    // PlantUML and Mermaid only: the closing block of positions and what else the language
    // cannot hold, from which an import rebuilds the same document.
    bool bLayoutBlock = true;
    // SVG only: texts as glyph outlines, the same picture on any viewer, not selectable.
    bool bTextOutlines = false;
    // SVG and PDF: the document itself is laid out and drawn, not a copy. Only for a document
    // that nobody shows, edits or saves afterwards (the command line's), where a copy of a
    // large diagram costs as much as drawing it.
    bool bDrawDocument = false;
};

// The canvas rectangle a picture shows, its content measured in the document's font (the
// surface's default font, as the bitmap export draws, when bDocumentFont is false). Lays out
// a copy; the document keeps its layout. Empty when the content is asked for and there is
// none, or the canvas is empty.
CRect PictureArea(CTesseraDoc* pDoc, const CPictureOptions& options, bool bDocumentFont = true);

// The picture's bytes (PNG, SVG or PDF) in memory, for the clipboard and for files, in the
// document's font and drawn from a copy of it. FALSE with
// the reason in the user's language when the area is empty or too large or memory runs out;
// throws nothing.
BOOL RenderPicture(CTesseraDoc* pDoc, EPictureFormat format, const CPictureOptions& options,
                   QByteArray* pData, QString* pstrError = nullptr);

// The same for a given part of the canvas (PNG, SVG or PDF); dScale applies to PNG only.
// bTextOutlines applies to SVG only.
BOOL RenderPictureArea(CTesseraDoc* pDoc, const CRect& rcArea, EPictureFormat format, double dScale,
                       QByteArray* pData, QString* pstrError = nullptr, bool bTextOutlines = false);

// Writes any format through the safe writer: the old file stays whole on failure and nothing
// is left behind. FALSE with the reason in the user's language; throws nothing.
// pstrNotice gets what the user should know about a file that was written, in the user's
// language (a Mermaid text longer than Mermaid takes by default), or stays empty.
BOOL ExportPicture(const QString& strFileName, CTesseraDoc* pDoc, EPictureFormat format,
                   const CPictureOptions& options = {}, QString* pstrError = nullptr,
                   QString* pstrNotice = nullptr);
