#pragma once

#include <QByteArray>

class CTesseraDoc;

// Diagram-as-text exports, UTF-8, for tools that lay diagrams out themselves. Elements keep the
// order of the file and get ids by their index (E1... for icons, T1... for texts), so that the
// output of a changed diagram diffs line by line. Everything goes into one class diagram, the
// only kind in both languages that can hold every icon kind at once; what a language cannot say
// is left out with one comment line per kind of loss.
QByteArray ExportPlantUml(const CTesseraDoc& doc);
QByteArray ExportMermaid(const CTesseraDoc& doc);
