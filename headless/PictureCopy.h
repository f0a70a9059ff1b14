#pragma once

#include <memory>

class CDC;
class CFont;
class CTesseraDoc;

// A copy of a document to lay out and draw one picture from. Drawing lays every element out
// again in the picture's font, and the document being edited must keep the sizes its view
// gave it: hit tests and the next save read them. bDocumentFont false gives the copy the
// surface's default font, which the bitmap export draws in.
std::unique_ptr<CTesseraDoc> CopyForPicture(CTesseraDoc& doc, bool bDocumentFont);

// Selects the font pDoc's texts are drawn in, as the view selects it; font must outlive the
// selection. Nothing for no document.
void SelectDiagramFont(CDC& dc, CFont& font, const CTesseraDoc* pDoc);
