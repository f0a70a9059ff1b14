#include "headless/BitmapExport.h"

#include "core/CCatalogue.h"
#include "core/CException.h"
#include "core/CMemFile.h"
#include "core/CSafeFile.h"
#include "core/ErrorReport.h"
#include "document/CTesseraDoc.h"
#include "headless/PictureCopy.h"
#include "surface/CDC.h"

#include "surface/CNullBackEnd.h"
#include "surface/CPainterBackEnd.h"
#include "surface/CTextMeasureCache.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

namespace {

// A band of about this many bytes keeps the memory of an export small whatever the canvas.
constexpr long long BAND_BYTES = 16LL << 20;

constexpr WORD BMP_TYPE = 0x4D42; // "BM"
constexpr long long BMP_MAX_FILE_SIZE = 0xFFFFFFFFLL;

// Appends numbers low byte first by shifting, so the output depends on neither the host's byte
// order nor struct padding: 0x4D42 becomes 42 4D. The array is held by reference and must outlive
// the writer.
class CLittleEndianWriter {
public:
    explicit CLittleEndianWriter(QByteArray& out) : m_out(out) {}
    void Word(WORD w) { Put(w, 2); }
    void Dword(DWORD dw) { Put(dw, 4); }
    void Long(LONG n) { Put(static_cast<DWORD>(n), 4); }
    void Byte(BYTE b) { m_out.append(static_cast<char>(b)); }

private:
    void Put(DWORD value, int nBytes) {
        for (int i = 0; i < nBytes; ++i) {
            m_out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
        }
    }
    QByteArray& m_out;
};

// Counts 4 bytes per colour, which must match what BuildHeaders writes for each, or the pixel
// offset would be off.
DWORD ColourTableBytes(const BITMAPINFO& info) {
    return static_cast<DWORD>(4 * info.bmiColors.size());
}

// The order and width of these writes are the file format itself: file header, info header, then
// the colour table. nOffset is the distance from the start of the file to the first pixel row.
QByteArray BuildHeaders(const BITMAPINFO& info) {
    const BITMAPINFOHEADER& h = info.bmiHeader;
    const DWORD nOffset = BMP_FILE_HEADER_SIZE + BMP_INFO_HEADER_SIZE + ColourTableBytes(info);
    QByteArray out;
    CLittleEndianWriter w(out);
    w.Word(BMP_TYPE);
    // This field has only 32 bits; ExportBitmapArea has CheckBitmapCanvas turn away canvases whose
    // sum would not fit.
    w.Dword(nOffset + h.biSizeImage);
    w.Word(0);
    w.Word(0);
    w.Dword(nOffset);
    w.Dword(h.biSize);
    w.Long(h.biWidth);
    w.Long(h.biHeight);
    w.Word(h.biPlanes);
    w.Word(h.biBitCount);
    w.Dword(h.biCompression);
    w.Dword(h.biSizeImage);
    w.Long(h.biXPelsPerMeter);
    w.Long(h.biYPelsPerMeter);
    w.Dword(h.biClrUsed);
    w.Dword(h.biClrImportant);
    for (const RGBQUAD& q : info.bmiColors) {
        w.Byte(q.rgbBlue);
        w.Byte(q.rgbGreen);
        w.Byte(q.rgbRed);
        w.Byte(q.rgbReserved);
    }
    return out;
}

// One RGB32 row as the device-independent row of the header's depth, padding included.
void ConvertRow(const QRgb* pSrc, int nWidth, int nDepth, char* pDst, long long nRowSize) {
    auto* p = reinterpret_cast<unsigned char*>(pDst);
    // The padding is cleared before the pixels go in, because the last 4 bytes can hold pixels as
    // well: at 24 bits, 3 pixels fill 9 of 12 bytes, but 4 pixels fill all 12.
    std::memset(p + nRowSize - 4, 0, 4);
    if (nDepth == 24) {
        for (int x = 0; x < nWidth; ++x) {
            const QRgb px = pSrc[x];
            *p++ = static_cast<unsigned char>(qBlue(px));
            *p++ = static_cast<unsigned char>(qGreen(px));
            *p++ = static_cast<unsigned char>(qRed(px));
        }
    } else {
        for (int x = 0; x < nWidth; ++x) {
            const QRgb px = pSrc[x];
            *p++ = static_cast<unsigned char>(qBlue(px));
            *p++ = static_cast<unsigned char>(qGreen(px));
            *p++ = static_cast<unsigned char>(qRed(px));
            *p++ = 0;
        }
    }
}

// Width and height must be at least 1: the width divides, and the clamp needs an upper bound no
// lower than 1. A positive nBandRows is only capped at the height. Otherwise the byte budget
// decides, at 4 bytes per pixel of the RGB32 image: at width 1000, 16 MiB allow 4194 rows and 4
// MiB allow 1048. A row larger than the budget still gets a band of its own.
int BandRows(int nWidth, int nHeight, int nBandRows, long long nBandBytes = BAND_BYTES) {
    if (nBandRows > 0) {
        return std::min(nBandRows, nHeight);
    }
    return static_cast<int>(std::clamp<long long>(nBandBytes / (4LL * nWidth), 1, nHeight));
}

// Threads drawing bands at once. Beyond a few the writer and the memory bus set the pace, and
// each thread holds a copy of the document and a band image.
constexpr int MAX_BAND_THREADS = 4;
// Smaller bands when several are drawn at once keep the memory of all of them in flight near
// that of one serial band, and stay in the processor's cache (2 MB was the fastest of 1 to 16).
constexpr long long PARALLEL_BAND_BYTES = 2LL << 20;
// Every thread but the first draws on a copy of the document; the copies stay within this.
constexpr long long PARALLEL_COPY_BYTES = 64LL << 20;
// Bands drawn or waiting to be written, per thread.
constexpr int BANDS_IN_FLIGHT_PER_THREAD = 2;

// A count of 0 or less asks for one thread per processor, up to MAX_BAND_THREADS; a positive count
// is not held to that maximum. The number of bands limits both, since further threads would have
// nothing to draw.
int PickThreads(int nThreads, int nBands) {
    if (nThreads <= 0) {
        // The library may return 0 when it cannot tell, which the max below turns into 1.
        const unsigned nProcessors = std::thread::hardware_concurrency();
        nThreads = std::min(MAX_BAND_THREADS, static_cast<int>(std::max(1u, nProcessors)));
    }
    return std::clamp(nThreads, 1, std::max(1, nBands));
}

// Draws pDoc as DrawAll does; bLaidOut when pDoc was laid out on a surface like pDC already.
void DrawDocument(CDC& dc, CTesseraDoc* pDoc, bool bLaidOut) {
    if (!pDoc) {
        return;
    }
    if (bLaidOut) {
        pDoc->DrawLaidOut(&dc);
    } else {
        pDoc->DrawAll(&dc);
    }
}

// One band: a white fill, then DrawAll with the band's top row at the surface's origin.
void PaintBand(CDC& dc, CTesseraDoc* pDoc, const CRect& rcArea, int nTop, int nRows,
               bool bLaidOut = false) {
    dc.SetViewportOrg(-rcArea.left, -rcArea.top - nTop);
    dc.FillSolidRect(CRect(rcArea.left, rcArea.top + nTop, rcArea.right, rcArea.top + nTop + nRows),
                     RGB(255, 255, 255));
    DrawDocument(dc, pDoc, bLaidOut);
}

// One band of the area drawn again at dScale, as the vector pictures are drawn: antialiased, pens
// growing with the scale. The band's rows in canvas units, with a few pixels more on each side
// (the painter rounds a clip to whole pixels), are the surface's area, so only what reaches the
// band is painted.
void PaintScaledBand(QImage& image, CTesseraDoc* pDoc, CTextMeasureCache& measures,
                     const CRect& rcArea, int nTop, double dScale, bool bLaidOut) {
    image.fill(Qt::white);
    if (!pDoc) {
        return;
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(0, -nTop);
    painter.scale(dScale, dScale);
    const int nFirst = static_cast<int>(std::floor((nTop - 2) / dScale)) - 1;
    const int nLast = static_cast<int>(std::ceil((nTop + image.height() + 2) / dScale)) + 1;
    CPainterBackEnd backEnd(&painter, CRect(0, nFirst, rcArea.Width(), nLast));
    backEnd.SetOutlinedDashes(true);
    CDC dc(backEnd);
    CFont font;
    SelectDiagramFont(dc, font, pDoc);
    dc.SetMeasureCache(&measures);
    dc.SetViewportOrg(-rcArea.left, -rcArea.top);
    DrawDocument(dc, pDoc, bLaidOut);
}

// The bands of a bitmap drawn by several threads and written in file order by the caller's.
// DrawAll lays out and attaches links, so each thread draws on a document of its own: the first
// on the given one, the others on copies restored from a snapshot taken after one layout pass.
// Each is laid out again once, as the serial export lays out its document, so the pixels are the
// same.
class CParallelBands {
public:
    // dScale other than 1 draws the picture again at that scale, rounded to whole pixels; the
    // bands cut the scaled picture.
    CParallelBands(CTesseraDoc* pDoc, const CRect& rcArea, int nBandRows, int nThreads,
                   bool bBottomUp, CBandEncoder encode, double dScale = 1.0)
        : m_pDoc(pDoc), m_rcArea(rcArea), m_dScale(dScale),
          m_nWidth(ScaledLength(rcArea.Width(), dScale)), m_nBandRows(nBandRows),
          m_encode(std::move(encode)) {
        const int nHeight = ScaledLength(rcArea.Height(), dScale);
        if (bBottomUp) {
            for (int nTop = (nHeight - 1) / nBandRows * nBandRows; nTop >= 0; nTop -= nBandRows) {
                m_bands.push_back(CBand{nTop, std::min(nBandRows, nHeight - nTop), {}, false});
            }
        } else {
            for (int nTop = 0; nTop < nHeight; nTop += nBandRows) {
                m_bands.push_back(CBand{nTop, std::min(nBandRows, nHeight - nTop), {}, false});
            }
        }
        if (pDoc) {
            MeasureDiagramTexts(pDoc, rcArea, m_measures);
            CDC layout(nullptr);
            CFont font;
            SelectDiagramFont(layout, font, pDoc);
            layout.SetMeasureCache(&m_measures);
            pDoc->DrawAll(&layout);
            m_snapshot = pDoc->TakeSnapshot().Detach();
            // A document of huge texts is not copied for every thread.
            const long long nCopies =
                PARALLEL_COPY_BYTES /
                std::max<long long>(1, static_cast<long long>(m_snapshot.size()));
            nThreads = static_cast<int>(std::clamp<long long>(nCopies + 1, 1, nThreads));
            if (nThreads == 1) {
                m_snapshot = std::vector<BYTE>();
            }
        }
        m_nWindow = nThreads * BANDS_IN_FLIGHT_PER_THREAD;
        for (int i = 0; i < nThreads; ++i) {
            try {
                m_threads.emplace_back([this, bFirst = i == 0] { Work(bFirst); });
            } catch (...) {
                // Fewer threads only draw slower; none cannot draw at all.
                if (m_threads.empty()) {
                    throw;
                }
                break;
            }
        }
    }
    CParallelBands(const CParallelBands&) = delete;
    CParallelBands& operator=(const CParallelBands&) = delete;
    ~CParallelBands() {
        Stop();
        for (std::thread& thread : m_threads) {
            thread.join();
        }
    }

    int GetCount() const { return static_cast<int>(m_bands.size()); }

    // Band i's stored rows, once drawn; false with the reason when drawing failed.
    bool Take(int i, QByteArray* pRows, QString* pstrError) {
        std::unique_lock lock(m_mutex);
        // Checking bDone first means that a finished band is still handed over when another band
        // has failed in the meantime.
        m_ready.wait(lock, [&] { return m_bands[i].bDone || !m_strError.isEmpty(); });
        if (!m_bands[i].bDone) {
            *pstrError = m_strError;
            return false;
        }
        *pRows = std::move(m_bands[i].rows);
        // Move assignment may swap, leaving the caller's previous buffer here; this releases it.
        m_bands[i].rows = QByteArray();
        // Moves the window on, so bands must be taken in the order 0, 1, 2 and so on. The waiting
        // workers need the notification to see the new room.
        m_nWritten = i + 1;
        m_ready.notify_all();
        return true;
    }

    // Keeps workers from starting further bands, without waiting for them; the destructor does the
    // joining. Calling it twice does no harm.
    void Stop() {
        std::lock_guard lock(m_mutex);
        m_bStop = true;
        m_ready.notify_all();
    }

private:
    // nTop is relative to the area. nRows falls short of m_nBandRows only in the lowest band, when
    // the height does not divide evenly.
    struct CBand {
        int nTop;
        int nRows;
        QByteArray rows;
        bool bDone;
    };

    // The first thread draws on the document itself, which nothing else uses meanwhile.
    void Work(bool bFirst) {
        try {
            std::unique_ptr<CTesseraDoc> pCopy;
            CTesseraDoc* pDoc = m_pDoc;
            if (m_pDoc && !bFirst) {
                pCopy = std::make_unique<CTesseraDoc>(m_pDoc->GetIniPath());
                pCopy->m_bAutoDelete = FALSE;
                pCopy->TakeDrawingSettings(*m_pDoc);
                CMemFile snapshot(m_snapshot);
                pCopy->RestoreSnapshot(snapshot);
                pDoc = pCopy.get();
            }
            // The surface goes before the image it paints on.
            QImage image(m_nWidth, m_nBandRows, QImage::Format_RGB32);
            if (image.isNull()) {
                throw CMemoryException();
            }
            // Shaping each text again in every thread would cost more than drawing a band.
            CTextMeasureCache measures(m_measures);
            CDC dc(&image);
            CFont font;
            SelectDiagramFont(dc, font, pDoc);
            dc.SetMeasureCache(&measures);
            // The first band lays the document out as the snapshot was; the layout of a diagram
            // costs more than drawing one band of it, so the later bands keep that layout.
            bool bLaidOut = false;
            for (;;) {
                int i = 0;
                {
                    std::unique_lock lock(m_mutex);
                    m_ready.wait(lock, [&] {
                        return m_bStop || !m_strError.isEmpty() || m_nNext >= GetCount() ||
                               m_nNext < m_nWritten + m_nWindow;
                    });
                    if (m_bStop || !m_strError.isEmpty() || m_nNext >= GetCount()) {
                        return;
                    }
                    i = m_nNext++;
                }
                const int nTop = m_bands[i].nTop;
                const int nRows = m_bands[i].nRows;
                if (m_dScale == 1.0) {
                    // Filled whole, as the serial export fills its one band image.
                    PaintBand(dc, pDoc, m_rcArea, nTop, m_nBandRows, bLaidOut);
                } else {
                    PaintScaledBand(image, pDoc, measures, m_rcArea, nTop, m_dScale, bLaidOut);
                }
                bLaidOut = true;
                QByteArray rows = m_encode(i, image, nRows);
                std::lock_guard lock(m_mutex);
                m_bands[i].rows = std::move(rows);
                m_bands[i].bDone = true;
                m_ready.notify_all();
            }
        } catch (...) {
            const QString strError = CurrentExceptionText();
            std::lock_guard lock(m_mutex);
            if (m_strError.isEmpty()) {
                m_strError = strError.isEmpty() ? Tr("export.drawFailed") : strError;
            }
            m_ready.notify_all();
        }
    }

    CTesseraDoc* m_pDoc;
    const CRect m_rcArea;
    const double m_dScale;
    const int m_nWidth;
    const int m_nBandRows;
    const CBandEncoder m_encode;
    int m_nWindow = 0;
    std::vector<BYTE> m_snapshot;
    // The extents the layout pass measured; only read while the threads run.
    CTextMeasureCache m_measures;
    std::vector<CBand> m_bands;

    // Guards the counters, the stop flag, the error text and each band's rows and bDone. The
    // writer and the workers wait on the same condition for different things, hence notify_all
    // throughout.
    std::mutex m_mutex;
    std::condition_variable m_ready;
    int m_nNext = 0;
    int m_nWritten = 0;
    bool m_bStop = false;
    QString m_strError;
    // Last, so the threads start once everything they use exists.
    std::vector<std::thread> m_threads;
};

BOOL WriteBandsInParallel(const QString& strFileName, CTesseraDoc* pDoc, const CRect& rcArea,
                          int nBandRows, int nThreads, QString* pstrError) {
    auto fail = [pstrError](const QString& strReason) {
        if (pstrError) {
            *pstrError = strReason;
        }
        return FALSE;
    };
    std::unique_ptr<BITMAPINFO> pInfo = BuildBitmapInfo(rcArea.Width(), rcArea.Height());
    if (pInfo->bmiHeader.biBitCount != 24) {
        return fail(Tr("export.drawFailed"));
    }
    CSafeFile file(strFileName);
    if (!file.Open() || !file.Write(BuildHeaders(*pInfo))) {
        return fail(file.ErrorString());
    }
    const long long nRowSize = DibRowSize(rcArea.Width(), 24);
    auto encode = [nRowSize, nWidth = rcArea.Width()](int, const QImage& image, int nRows) {
        QByteArray rows(static_cast<qsizetype>(nRowSize * nRows), Qt::Uninitialized);
        for (int y = nRows - 1, r = 0; y >= 0; --y, ++r) {
            ConvertRow(reinterpret_cast<const QRgb*>(image.constScanLine(y)), nWidth, 24,
                       rows.data() + nRowSize * r, nRowSize);
        }
        return rows;
    };
    CParallelBands bands(pDoc, rcArea, nBandRows, nThreads, true, encode);
    QByteArray rows;
    QString strError;
    for (int i = 0; i < bands.GetCount(); ++i) {
        if (!bands.Take(i, &rows, &strError)) {
            file.Cancel();
            return fail(strError);
        }
        if (!file.Write(rows)) {
            bands.Stop();
            return fail(file.ErrorString());
        }
    }
    if (!file.Commit()) {
        return fail(file.ErrorString());
    }
    return TRUE;
}

} // namespace

int ScaledLength(int nLength, double dScale) {
    return dScale == 1.0 ? nLength : static_cast<int>(std::llround(nLength * dScale));
}

QString DrawBandsInParallel(CTesseraDoc* pDoc, const CRect& rcArea, int nBandRows, int nThreads,
                            const CBandEncoder& encode, const CBandSink& sink, double dScale) {
    try {
        const int nWidth = ScaledLength(rcArea.Width(), dScale);
        const int nHeight = ScaledLength(rcArea.Height(), dScale);
        const int nRows = BandRows(nWidth, nHeight, nBandRows, PARALLEL_BAND_BYTES);
        const int nBands = (nHeight + nRows - 1) / nRows;
        CParallelBands bands(pDoc, rcArea, nRows, PickThreads(nThreads, nBands), false, encode,
                             dScale);
        QByteArray bytes;
        QString strError;
        for (int i = 0; i < bands.GetCount(); ++i) {
            if (!bands.Take(i, &bytes, &strError)) {
                return strError;
            }
            if (strError = sink(i, bytes); !strError.isEmpty()) {
                bands.Stop();
                return strError;
            }
        }
        return QString();
    } catch (...) {
        const QString strError = CurrentExceptionText();
        return strError.isEmpty() ? Tr("export.drawFailed") : strError;
    }
}

void MeasureDiagramTexts(CTesseraDoc* pDoc, const CRect& rcArea, CTextMeasureCache& measures) {
    if (!pDoc || std::thread::hardware_concurrency() <= 1) {
        // One thread shapes as fast while it draws.
        return;
    }
    CNullBackEnd nothing(CRect(0, 0, rcArea.Width(), rcArea.Height()));
    CDC dc(nothing);
    CFont font;
    SelectDiagramFont(dc, font, pDoc);
    dc.SetMeasureCache(&measures);
    dc.SetViewportOrg(-rcArea.left, -rcArea.top);
    measures.BeginGathering();
    pDoc->DrawAll(&dc);
    measures.MeasureGathered();
}

// Rounds the bits of all planes together up to the next depth in the list: 1 plane of 15 bits
// gives 16, and anything above 24 gives 32. The product is taken in 64 bits so that it cannot
// overflow.
int DibDepth(int nPlanes, int nBitsPixel) {
    const long long nBits = static_cast<long long>(nPlanes) * nBitsPixel;
    for (int nDepth : {1, 4, 8, 16, 24}) {
        if (nBits <= nDepth) {
            return nDepth;
        }
    }
    return 32;
}

// Bytes per row, rounded up to a multiple of 4 as the format demands: 5 pixels of 24 bits are 120
// bits, so 15 bytes become 16.
long long DibRowSize(int nWidth, int nDepth) {
    return (static_cast<long long>(nWidth) * nDepth + 31) / 32 * 4;
}

// The size is not checked here; callers that need a valid file must do that first. The positive
// height marks the rows as stored bottom-up.
std::unique_ptr<BITMAPINFO> BuildBitmapInfo(int nWidth, int nHeight, int nPlanes, int nBitsPixel) {
    const int nDepth = DibDepth(nPlanes, nBitsPixel);
    auto pInfo = std::make_unique<BITMAPINFO>();
    BITMAPINFOHEADER& h = pInfo->bmiHeader;
    h.biSize = BMP_INFO_HEADER_SIZE;
    h.biWidth = nWidth;
    h.biHeight = nHeight;
    h.biPlanes = static_cast<WORD>(nPlanes);
    h.biBitCount = static_cast<WORD>(nDepth);
    h.biCompression = 0;
    // Unsigned, so a size past the checked range wraps instead of overflowing.
    h.biSizeImage = static_cast<DWORD>(static_cast<unsigned long long>(DibRowSize(nWidth, nDepth)) *
                                       static_cast<unsigned long long>(nHeight));
    h.biXPelsPerMeter = 0;
    h.biYPelsPerMeter = 0;
    // Depths below 24 index a colour table with one entry per possible value, 256 at 8 bits;
    // deeper pixels carry their colour themselves.
    h.biClrUsed = nDepth < 24 ? (1u << nDepth) : 0;
    h.biClrImportant = 0;
    pInfo->bmiColors.resize(h.biClrUsed);
    return pInfo;
}

BOOL WriteDibFile(const QString& strFileName, const BITMAPINFO& info, const CBandPainter& paint,
                  QString* pstrError, int nBandRows) {
    auto fail = [pstrError](const QString& strReason) {
        if (pstrError) {
            *pstrError = strReason;
        }
        return FALSE;
    };
    const BITMAPINFOHEADER& h = info.bmiHeader;
    const int nDepth = h.biBitCount;
    if (nDepth != 24 && nDepth != 32) {
        return fail(Tr("export.bitmapDepth").arg(nDepth));
    }
    const int nWidth = h.biWidth;
    const int nHeight = h.biHeight;
    if (nWidth <= 0 || nHeight <= 0) {
        return fail(Tr("export.bitmapEmpty").arg(nWidth).arg(nHeight));
    }
    const long long nRowSize = DibRowSize(nWidth, nDepth);
    if (nBandRows <= 0) {
        nBandRows =
            static_cast<int>(std::clamp<long long>(BAND_BYTES / (4LL * nWidth), 1, nHeight));
    }

    CSafeFile file(strFileName);
    if (!file.Open() || !file.Write(BuildHeaders(info))) {
        return fail(file.ErrorString());
    }

    // Rows go bottom-up, so the bands are painted from the bottom of the canvas upward.
    QByteArray rows;
    for (int nTop = (nHeight - 1) / nBandRows * nBandRows; nTop >= 0; nTop -= nBandRows) {
        const int nRows = std::min(nBandRows, nHeight - nTop);
        const QImage& band = paint(nTop, nRows);
        if (band.width() < nWidth || band.height() < nRows) {
            file.Cancel();
            return fail(Tr("export.drawFailed"));
        }
        rows.resize(static_cast<qsizetype>(nRowSize * nRows));
        for (int y = nRows - 1, i = 0; y >= 0; --y, ++i) {
            ConvertRow(reinterpret_cast<const QRgb*>(band.constScanLine(y)), nWidth, nDepth,
                       rows.data() + nRowSize * i, nRowSize);
        }
        if (!file.Write(rows)) {
            return fail(file.ErrorString());
        }
    }
    if (!file.Commit()) {
        return fail(file.ErrorString());
    }
    return TRUE;
}

QString CheckBandWidth(long long nWidth, long long nHeight) {
    if (nWidth > MAX_BAND_WIDTH) {
        return Tr("picture.tooWide").arg(nWidth).arg(nHeight).arg(MAX_BAND_WIDTH);
    }
    return QString();
}

QString CheckBitmapCanvas(int nWidth, int nHeight) {
    if (nWidth <= 0 || nHeight <= 0) {
        return Tr("export.canvasEmpty").arg(nWidth).arg(nHeight);
    }
    const int nDepth = DibDepth(EXPORT_SCREEN_PLANES, EXPORT_SCREEN_BITS_PIXEL);
    // Row size times height can pass what 64 bits hold for sizes a file may give, so the
    // limit is divided instead.
    const long long nMaxImage = BMP_MAX_FILE_SIZE - BMP_FILE_HEADER_SIZE - BMP_INFO_HEADER_SIZE;
    if (DibRowSize(nWidth, nDepth) > nMaxImage / nHeight) {
        return Tr("export.canvasTooLargeForBitmap").arg(nWidth).arg(nHeight);
    }
    return CheckBandWidth(nWidth, nHeight);
}

BOOL ExportBitmap(const QString& strFileName, CTesseraDoc* pDoc, int nWidth, int nHeight,
                  QString* pstrError, int nBandRows) {
    return ExportBitmapArea(strFileName, pDoc, CRect(0, 0, nWidth, nHeight), pstrError, nBandRows);
}

BOOL ExportBitmapArea(const QString& strFileName, CTesseraDoc* pDoc, const CRect& rcArea,
                      QString* pstrError, int nBandRows, int nThreads) {
    auto fail = [pstrError](const QString& strReason) {
        if (pstrError) {
            *pstrError = strReason;
        }
        return FALSE;
    };
    const int nWidth = rcArea.Width();
    const int nHeight = rcArea.Height();
    if (const QString strReason = CheckBitmapCanvas(nWidth, nHeight); !strReason.isEmpty()) {
        return fail(strReason);
    }
    try {
        // Drawn in the surface's default font, from a copy: the document keeps its own layout.
        std::unique_ptr<CTesseraDoc> pCopy = pDoc ? CopyForPicture(*pDoc, false) : nullptr;
        pDoc = pCopy.get();
        const int nParallelRows = BandRows(nWidth, nHeight, nBandRows, PARALLEL_BAND_BYTES);
        const int nBands = (nHeight + nParallelRows - 1) / nParallelRows;
        if (const int nPicked = PickThreads(nThreads, nBands); nPicked > 1) {
            return WriteBandsInParallel(strFileName, pDoc, rcArea, nParallelRows, nPicked,
                                        pstrError);
        }
        std::unique_ptr<BITMAPINFO> pInfo = BuildBitmapInfo(nWidth, nHeight);
        // One band image and one surface for all bands, so texts are measured once, not once
        // per band. The surface goes before the image it paints on.
        const int nRows = BandRows(nWidth, nHeight, nBandRows);
        QImage band(nWidth, nRows, QImage::Format_RGB32);
        if (band.isNull()) {
            throw CMemoryException();
        }
        CTextMeasureCache measures;
        CDC dc(&band);
        CFont font;
        SelectDiagramFont(dc, font, pDoc);
        dc.SetMeasureCache(&measures);
        auto paint = [&](int nTop, int) -> const QImage& {
            PaintBand(dc, pDoc, rcArea, nTop, nRows);
            return band;
        };
        return WriteDibFile(strFileName, *pInfo, paint, pstrError, nRows);
    } catch (...) {
        return fail(CurrentExceptionText());
    }
}
