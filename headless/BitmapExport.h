#pragma once

#include "core/CRect.h"
#include "core/Types.h"

#include <QString>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

class CTesseraDoc;
class CTextMeasureCache;
class QImage;

// The Windows bitmap file layout, written little-endian field by field.
struct BITMAPINFOHEADER {
    DWORD biSize = 40;
    LONG biWidth = 0;
    LONG biHeight = 0; // positive: rows stored bottom-up
    WORD biPlanes = 1;
    WORD biBitCount = 24;
    DWORD biCompression = 0; // uncompressed
    DWORD biSizeImage = 0;
    LONG biXPelsPerMeter = 0;
    LONG biYPelsPerMeter = 0;
    DWORD biClrUsed = 0;
    DWORD biClrImportant = 0;
};

struct RGBQUAD {
    BYTE rgbBlue = 0;
    BYTE rgbGreen = 0;
    BYTE rgbRed = 0;
    BYTE rgbReserved = 0;
};

struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    std::vector<RGBQUAD> bmiColors; // 2^depth entries below 24 bits, none otherwise
};

constexpr DWORD BMP_FILE_HEADER_SIZE = 14;
constexpr DWORD BMP_INFO_HEADER_SIZE = 40;
// There is no screen to be compatible with when exporting headless; 24 bits is what common
// displays have, and what the exported file always uses.
constexpr int EXPORT_SCREEN_PLANES = 1;
constexpr int EXPORT_SCREEN_BITS_PIXEL = 24;

// planes x bits rounded up to the first of 1, 4, 8, 16, 24, 32 (anything above 24 is 32).
int DibDepth(int nPlanes, int nBitsPixel);
// Bytes of one stored row: width x depth bits padded to a multiple of 4 bytes.
long long DibRowSize(int nWidth, int nDepth);

// The info header for a bitmap of this size compatible with a surface of nPlanes x nBitsPixel,
// with room for the colour table. The caller checks that the image size fits a DWORD.
std::unique_ptr<BITMAPINFO> BuildBitmapInfo(int nWidth, int nHeight,
                                            int nPlanes = EXPORT_SCREEN_PLANES,
                                            int nBitsPixel = EXPORT_SCREEN_BITS_PIXEL);

// Paints nRows canvas rows from nTop on and returns the image holding them in its first rows
// (RGB32, the canvas's width). The picture is fetched band by band, so a large canvas never
// needs all its pixels in memory at once.
using CBandPainter = std::function<const QImage&(int nTop, int nRows)>;

// Writes the file header, the info header with its colour table and the rows bottom-up, in 24
// or 32 bits per pixel. The file replaces any earlier one only when all of it was written: on
// failure nothing is left behind and the reason goes to pstrError. nBandRows 0 picks bands of
// a few megabytes.
BOOL WriteDibFile(const QString& strFileName, const BITMAPINFO& info, const CBandPainter& paint,
                  QString* pstrError = nullptr, int nBandRows = 0);

// Shapes, on several threads, every text that laying out and drawing rcArea of the canvas
// in pDoc's font measures, so that one pass over the diagram afterwards finds them all in
// measures. Lays pDoc out: give it a copy (CopyForPicture).
void MeasureDiagramTexts(CTesseraDoc* pDoc, const CRect& rcArea, CTextMeasureCache& measures);

// The widest band image (32 bits a pixel) the toolkit can hold: its row's bits must fit an int.
constexpr int MAX_BAND_WIDTH = (std::numeric_limits<int>::max() - 31) / 32;
// Why an image nWidth pixels across cannot be drawn (its size, not memory), or empty.
QString CheckBandWidth(long long nWidth, long long nHeight);

// Empty when a canvas of nWidth x nHeight can make a bitmap file, else why not, in the
// user's language.
QString CheckBitmapCanvas(int nWidth, int nHeight);

// The whole canvas of nWidth x nHeight: a white fill, then the document's DrawAll with the
// surface's default font, pen and brush (no border, marks or feedback), on a copy of the
// document, which keeps its own layout. Returns FALSE with the
// reason when the size cannot make a bitmap file, the file cannot be written or memory runs
// out; it throws nothing.
BOOL ExportBitmap(const QString& strFileName, CTesseraDoc* pDoc, int nWidth, int nHeight,
                  QString* pstrError = nullptr, int nBandRows = 0);
// The same for the part rcArea of the canvas: its top left corner is the picture's. Bands are
// drawn by nThreads threads at once (0 picks from the processors, 1 draws them one after the
// other), each on a copy of the laid-out document; the bytes are the same either way.
BOOL ExportBitmapArea(const QString& strFileName, CTesseraDoc* pDoc, const CRect& rcArea,
                      QString* pstrError = nullptr, int nBandRows = 0, int nThreads = 0);

// Turns band i, drawn in the first nRows rows of image (RGB32), into the bytes stored for it. It
// runs on the thread that drew the band, several bands at once.
using CBandEncoder = std::function<QByteArray(int i, const QImage& image, int nRows)>;
// Takes band i's bytes, in order from the top; a reason stops the drawing.
using CBandSink = std::function<QString(int i, QByteArray& bytes)>;

// nLength canvas units drawn at dScale, in whole pixels.
int ScaledLength(int nLength, double dScale);

// Cuts rcArea into bands of nBandRows (0 picks a few megabytes each; the last band may have
// fewer), draws and encodes them on nThreads threads (0 picks from the processors), each on a
// copy of the laid-out document, and hands them to sink in order. pDoc is laid out in its own
// font (m_nFontSize, m_strFontName): give it a copy (CopyForPicture). At most a few bands are in
// memory at once. dScale other than 1 draws the area again at that scale, antialiased, and the
// bands cut the scaled picture. Empty on success, else why it stopped; throws nothing.
QString DrawBandsInParallel(CTesseraDoc* pDoc, const CRect& rcArea, int nBandRows, int nThreads,
                            const CBandEncoder& encode, const CBandSink& sink, double dScale = 1.0);
