#pragma once

class CImportReport;
class CTesseraDoc;
struct CLayoutBlock;
struct CModel;

// Turns what a reader understood into the elements of an empty document and grows the canvas
// to hold them. Elements the layout block describes and the text did not change come back
// exactly as they were; those it places but the text changed keep their place and take the
// text's texts; the rest are laid out by the layout engine with the document's font, below
// the placed ones. Texts that code page 932 cannot hold become "?" and are reported.
void BuildDocument(const CModel& model, const CLayoutBlock& block, CTesseraDoc& doc,
                   CImportReport& report);
