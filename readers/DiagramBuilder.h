#pragma once

class CImportReport;
class CTesseraDoc;
struct CModel;

// Turns what a reader understood into the elements of an empty document, laid out by the
// layout engine with the document's font, and grows the canvas to hold them. Texts that code
// page 932 cannot hold become "?" and are reported.
void BuildDocument(const CModel& model, CTesseraDoc& doc, CImportReport& report);
