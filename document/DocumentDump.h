#pragma once

#include <QByteArray>

class CTesseraDoc;

// A stable, readable JSON text of a diagram for reviewing and diffing: the canvas size and
// every element with every stored field in file order, texts as UTF-8, colours as the stored
// 0x00BBGGRR values and link ends as indices into the icon list. Derived layout values are
// left out; the stored rectangles are the ones in the file.
QByteArray DumpDocument(const CTesseraDoc& doc);
