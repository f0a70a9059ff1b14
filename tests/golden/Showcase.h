#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

class CTesseraDoc;

// The showcase diagram of examples/: every icon kind, every end kind, both line styles, a
// self-link, free lines with arrowheads, texts and Japanese names. It is built through the
// document's operations in the order a user draws it in the editor, with the layout a repaint
// gives after every step, so the saved bytes are those of a file drawn by hand.
void BuildShowcase(CTesseraDoc& doc);

// The file image, as Save writes it.
QByteArray SavedBytes(CTesseraDoc& doc);
// Reads a file image into doc; empty on success, else why not.
QString LoadBytes(CTesseraDoc& doc, const QByteArray& bytes);

// The bitmap export of the whole canvas, written to strBmpPath through the export command's
// own path and read back (RGB32). A null image and the reason when it failed.
QImage ExportPicture(CTesseraDoc& doc, const QString& strBmpPath, QString* pstrError);

// Empty when the diagrams' default face resolves to the font the golden picture was drawn
// with, else a message that says what to install.
QString GoldenFontProblem();

// The pixels in which a and b differ (every pixel when the sizes differ); *pFirst gets the
// first one, in reading order.
long long CountDifferentPixels(const QImage& a, const QImage& b, QPoint* pFirst = nullptr);
