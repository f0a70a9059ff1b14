#pragma once

#include "core/Types.h"

#include <QString>

class CTesseraDoc;

// The pictures of the whole canvas besides the bitmap file. Each returns FALSE with the reason
// in pstrError (in the user's language) when the canvas is empty or too large, memory runs out
// or the file cannot be written; nothing is left behind on failure, and nothing is thrown.

// A PNG of exactly the bitmap export's pixels. The canvas is drawn whole, so its size is
// bounded.
BOOL ExportPng(const QString& strFileName, CTesseraDoc* pDoc, int nWidth, int nHeight,
               QString* pstrError = nullptr);

enum class EVectorFormat { SVG, PDF };

// Shapes and real text, one unit per pixel of the canvas (a PDF page of the canvas at 96 dpi).
BOOL ExportVector(const QString& strFileName, CTesseraDoc* pDoc, int nWidth, int nHeight,
                  EVectorFormat format, QString* pstrError = nullptr);
