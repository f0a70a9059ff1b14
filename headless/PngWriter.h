#pragma once

#include "core/CRect.h"
#include "core/Types.h"

#include <QByteArray>
#include <QString>
#include <functional>

class CTesseraDoc;
class QImage;

// The row filter applied to every row (the first row of a band has no row above it in the band,
// so Up gives it Sub).
enum class EPngFilter { NONE = 0, SUB = 1, UP = 2 };

struct CPngOptions {
    // Up, at level 3: on a large diagram both faster and smaller than Sub or none, at level 1
    // or with run-length matches only; most rows repeat the row above.
    EPngFilter filter = EPngFilter::UP;
    int nLevel = 3;
    // Matches of distance one only.
    bool bRunLength = false;
    // The resolution the file states, so that office programs place the picture at its
    // intended size: a canvas unit is 1/96 inch, and a picture drawn at a scale has that many
    // more pixels to the inch. 0 states none.
    double dDotsPerInch = 96.0;
};

// One band of the compressed stream, as IDAT chunks, with what the stream's checksum needs.
struct CPngBand {
    QByteArray chunks;
    unsigned long nAdler = 1;
    long long nRawBytes = 0;
};

// An 8-bit RGB PNG written band by band, each band compressed on its own: a deflate stream
// flushed to a byte boundary, so the bands in order make one stream, and the checksum is
// combined from theirs. Bands can thus be encoded on several threads at once.
class CPngEncoder {
public:
    CPngEncoder(int nWidth, int nHeight, const CPngOptions& options = {});

    // The signature, the image header and the start of the compressed stream.
    QByteArray Header() const;
    // The first nRows rows of image (RGB32, at least the PNG's width). bLast ends the stream.
    // Safe to call from several threads at once.
    CPngBand EncodeBand(const QImage& image, int nRows, bool bLast) const;
    // Bands are appended in order, after they were written.
    void Append(const CPngBand& band);
    // The stream's checksum and the end of the file.
    QByteArray Trailer() const;

private:
    int m_nWidth;
    int m_nHeight;
    CPngOptions m_options;
    unsigned long m_nAdler;
};

// Takes the file's bytes in order; a reason stops the export.
using CPngSink = std::function<QString(const QByteArray& bytes)>;

// Empty when rcArea drawn at dScale makes a PNG file, else why not, in the user's language.
QString CheckPngSize(const CRect& rcArea, double dScale = 1.0);

// rcArea of the document as a PNG of the bitmap export's pixels but in the document's font, as
// the view shows it, or drawn again at dScale (antialiased, pens growing with it), drawn and
// compressed band by band on nThreads threads (0 picks from the processors) and handed to sink
// in order, so only a few bands are in memory at once. A copy is drawn: the document keeps its
// layout. nBandRows 0 picks a few megabytes a band. Empty on success, else why not;
// throws nothing.
QString WritePng(CTesseraDoc* pDoc, const CRect& rcArea, const CPngSink& sink, int nBandRows = 0,
                 int nThreads = 0, const CPngOptions& options = {}, double dScale = 1.0);

// The same into a file through the safe writer: nothing is left behind on failure.
BOOL ExportPngArea(const QString& strFileName, CTesseraDoc* pDoc, const CRect& rcArea,
                   QString* pstrError = nullptr, int nBandRows = 0, int nThreads = 0,
                   double dScale = 1.0);
