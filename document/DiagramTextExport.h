#pragma once

#include <QByteArray>

class CTesseraDoc;

// Diagram-as-text exports, UTF-8, for tools that lay diagrams out themselves. Elements keep the
// order of the file and get ids by their index (E1... for icons, T1... for texts), so that the
// output of a changed diagram diffs line by line. Everything goes into one class diagram, the
// only kind in both languages that can hold every icon kind at once; what a language cannot say
// is left out with one comment line per kind of loss.
// Both end with a block of comment lines that holds what the language cannot (positions,
// sizes, points, free lines, free texts, text colours), from which the readers rebuild the
// same document; bLayoutBlock false leaves it out.
QByteArray ExportPlantUml(const CTesseraDoc& doc, bool bLayoutBlock = true);
// A text longer than Mermaid takes by default starts with a comment line that says so.
QByteArray ExportMermaid(const CTesseraDoc& doc, bool bLayoutBlock = true);

// Mermaid's default limit on the length of a diagram's text, and that length of a text.
constexpr long long MERMAID_MAX_TEXT = 50000;
long long MermaidLength(const QByteArray& text);
