#pragma once

#include "core/Types.h"

#include <QString>
#include <functional>

class CTesseraDoc;
class QPrinter;

// The printer's resolution while a diagram is printed: one device unit per canvas unit at
// 100 %, so thin lines and dot patterns come out as in the SVG and PDF pictures.
constexpr int PRINT_RESOLUTION = 96;

// Told before each page with the pages drawn so far and their total; false stops the print.
using CPrintProgress = std::function<bool(int nDone, int nTotal)>;

enum class EPrintResult { PRINTED, CANCELLED, FAILED };

// Prints the part of the canvas the diagram covers on pPrinter, fitted on one page or tiled at
// 100 %, through the same vector drawing as the PDF picture. Each page draws only what lies on
// it, over one layout of the document. FAILED with the reason in the user's language (nothing
// to print, too many pages, the printer refused); CANCELLED when fnProgress stopped it, after
// ending the job with the pages drawn so far. Throws nothing.
EPrintResult PrintDiagramPages(QPrinter* pPrinter, CTesseraDoc* pDoc, bool bTile,
                               const CPrintProgress& fnProgress, QString* pstrError = nullptr);
BOOL PrintDiagram(QPrinter* pPrinter, CTesseraDoc* pDoc, bool bTile, QString* pstrError = nullptr);

// The pages PrintDiagram would print; 0 when it would fail, with the reason.
int CountPrintPages(QPrinter* pPrinter, CTesseraDoc* pDoc, bool bTile,
                    QString* pstrError = nullptr);
