#include "headless/PngWriter.h"

#include "core/CCatalogue.h"

#include "core/CException.h"
#include "core/CSafeFile.h"
#include "core/ErrorReport.h"
#include "document/CTesseraDoc.h"
#include "headless/BitmapExport.h"
#include "headless/PictureCopy.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>
#include <zlib.h>

namespace {

// Some decoders read a chunk whole; a band's data is split into chunks of at most this.
constexpr uInt MAX_CHUNK_DATA = 1u << 20;
// Band images of about this many bytes: enough bands to keep every thread busy, few enough that
// the flush at each band's end costs nothing.
constexpr long long PNG_BAND_BYTES = 4LL << 20;
// Compression doubles the work of a band, so more threads pay than for the bitmap; each holds a
// copy of the document and a band or two.
constexpr unsigned PNG_MAX_THREADS = 8;
constexpr long long MAX_PNG_DATA = 0xFFFFFFFFLL;
constexpr long long MAX_PNG_WIDTH = (1LL << 29) - 1;

// Most significant byte first, as PNG and the zlib checksum need on any processor: 13 becomes 00
// 00 00 0D.
void PutBig32(unsigned char* p, unsigned long n) {
    p[0] = static_cast<unsigned char>(n >> 24);
    p[1] = static_cast<unsigned char>(n >> 16);
    p[2] = static_cast<unsigned char>(n >> 8);
    p[3] = static_cast<unsigned char>(n);
}

// Lays out length, type, data and checksum. The length counts the data alone and must fit in 32
// bits; EncodeBand stays far below that by splitting at MAX_CHUNK_DATA.
void AppendChunk(QByteArray& out, const char* pszType, const unsigned char* pData,
                 std::size_t nSize) {
    unsigned char head[8];
    PutBig32(head, static_cast<unsigned long>(nSize));
    std::memcpy(head + 4, pszType, 4);
    out.append(reinterpret_cast<const char*>(head), 8);
    out.append(reinterpret_cast<const char*>(pData), static_cast<qsizetype>(nSize));
    // The checksum covers type and data but not the length, so it starts at head + 4.
    uLong nCrc = crc32(0L, head + 4, 4);
    if (nSize > 0) {
        // A null buffer would restart the checksum.
        nCrc = crc32(nCrc, pData, static_cast<uInt>(nSize));
    }
    unsigned char crc[4];
    PutBig32(crc, nCrc);
    out.append(reinterpret_cast<const char*>(crc), 4);
}

// One RGB32 row as a filtered PNG row: the filter byte, then red, green and blue per pixel.
void FilterRow(const QRgb* pRow, const QRgb* pAbove, int nWidth, EPngFilter filter,
               unsigned char* pOut) {
    *pOut++ = static_cast<unsigned char>(filter);
    switch (filter) {
    case EPngFilter::NONE:
        for (int x = 0; x < nWidth; ++x) {
            const QRgb px = pRow[x];
            *pOut++ = static_cast<unsigned char>(px >> 16);
            *pOut++ = static_cast<unsigned char>(px >> 8);
            *pOut++ = static_cast<unsigned char>(px);
        }
        break;
    case EPngFilter::SUB: {
        // The first pixel has no left neighbour and is stored as its difference from zero.
        // Differences wrap modulo 256: the cast drops whatever the higher channels borrow, so 3
        // after 5 is stored as 254.
        QRgb left = 0;
        for (int x = 0; x < nWidth; ++x) {
            const QRgb px = pRow[x];
            *pOut++ = static_cast<unsigned char>((px >> 16) - (left >> 16));
            *pOut++ = static_cast<unsigned char>((px >> 8) - (left >> 8));
            *pOut++ = static_cast<unsigned char>(px - left);
            left = px;
        }
        break;
    }
    // Needs a row above; EncodeBand never asks for this filter on a band's first row, where pAbove
    // is null.
    case EPngFilter::UP:
        for (int x = 0; x < nWidth; ++x) {
            const QRgb px = pRow[x];
            const QRgb up = pAbove[x];
            *pOut++ = static_cast<unsigned char>((px >> 16) - (up >> 16));
            *pOut++ = static_cast<unsigned char>((px >> 8) - (up >> 8));
            *pOut++ = static_cast<unsigned char>(px - up);
        }
        break;
    }
}

// The checksum after nCount more zero bytes: the first sum stays, the second grows by it each
// byte.
uLong AdlerOfZeros(uLong nAdler, std::size_t nCount) {
    // The Adler-32 modulus. Starting from 1 (a = 1, b = 0), three zero bytes give b = 3 and a
    // result of 0x00030001. Reducing nCount first keeps the product small.
    constexpr unsigned long long BASE = 65521;
    const unsigned long long a = nAdler & 0xFFFF;
    const unsigned long long b = ((nAdler >> 16) + (nCount % BASE) * a) % BASE;
    return static_cast<uLong>((b << 16) | a);
}

// Owns the zlib state, so that it is released when EncodeBand throws halfway. Not copyable,
// because zlib's internal state points back to its z_stream.
class CDeflater {
public:
    CDeflater(const CPngOptions& options) {
        // Raw: the stream's header and checksum are written once around all bands.
        if (deflateInit2(&m_stream, options.nLevel, Z_DEFLATED, -15, 8,
                         options.bRunLength ? Z_RLE : Z_DEFAULT_STRATEGY) != Z_OK) {
            throw CMemoryException();
        }
    }
    ~CDeflater() { deflateEnd(&m_stream); }
    CDeflater(const CDeflater&) = delete;
    CDeflater& operator=(const CDeflater&) = delete;

    z_stream m_stream{};
};

} // namespace

// The running checksum starts at 1, the Adler-32 value of no bytes at all.
CPngEncoder::CPngEncoder(int nWidth, int nHeight, const CPngOptions& options)
    : m_nWidth(nWidth), m_nHeight(nHeight), m_options(options), m_nAdler(adler32(0L, nullptr, 0)) {}

QByteArray CPngEncoder::Header() const {
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    unsigned char ihdr[13];
    PutBig32(ihdr, static_cast<unsigned long>(m_nWidth));
    PutBig32(ihdr + 4, static_cast<unsigned long>(m_nHeight));
    ihdr[8] = 8;  // bits per sample
    ihdr[9] = 2;  // RGB
    ihdr[10] = 0; // deflate
    ihdr[11] = 0; // adaptive filters
    ihdr[12] = 0; // not interlaced
    AppendChunk(out, "IHDR", ihdr, sizeof ihdr);
    if (m_options.dDotsPerInch > 0) {
        unsigned char phys[9];
        const auto nPerMetre =
            static_cast<unsigned long>(std::llround(m_options.dDotsPerInch / 0.0254));
        PutBig32(phys, nPerMetre);
        PutBig32(phys + 4, nPerMetre);
        phys[8] = 1; // the unit is the metre
        AppendChunk(out, "pHYs", phys, sizeof phys);
    }
    // Deflate with a 32 KB window, fastest; the check bits make the pair a multiple of 31.
    const unsigned char zlibHeader[2] = {0x78, 0x01};
    AppendChunk(out, "IDAT", zlibHeader, sizeof zlibHeader);
    return out;
}

// Filters the rows into one raw buffer, summing them on the way, then compresses that buffer with
// a fresh deflater. No match can reach back into an earlier band, which is what makes bands
// independent of each other. Failures of zlib leave as CMemoryException.
CPngBand CPngEncoder::EncodeBand(const QImage& image, int nRows, bool bLast) const {
    const std::size_t nRowBytes = 1 + 3 * static_cast<std::size_t>(m_nWidth);
    const std::size_t nRawBytes = nRowBytes * static_cast<std::size_t>(nRows);
    // Left uninitialised: each row is filled completely, either by the repeated-row shortcut or by
    // FilterRow.
    const auto raw = std::make_unique_for_overwrite<unsigned char[]>(nRawBytes);
    uLong nAdler = adler32(0L, nullptr, 0);
    for (int y = 0; y < nRows; ++y) {
        const auto* pRow = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        unsigned char* pOut = raw.get() + nRowBytes * y;
        EPngFilter filter = m_options.filter;
        const QRgb* pAbove = nullptr;
        if (filter == EPngFilter::UP) {
            if (y == 0) {
                filter = EPngFilter::SUB;
            } else {
                pAbove = reinterpret_cast<const QRgb*>(image.constScanLine(y - 1));
                // Most rows of a drawing repeat the row above: all zeros, and a checksum
                // that needs no pass over them.
                if (std::memcmp(pRow, pAbove, sizeof(QRgb) * m_nWidth) == 0) {
                    // A repeated row still needs its filter byte; that one byte is summed normally
                    // and only the zeros after it are skipped over.
                    pOut[0] = static_cast<unsigned char>(EPngFilter::UP);
                    std::memset(pOut + 1, 0, nRowBytes - 1);
                    nAdler = AdlerOfZeros(adler32(nAdler, pOut, 1), nRowBytes - 1);
                    continue;
                }
            }
        }
        FilterRow(pRow, pAbove, m_nWidth, filter, pOut);
        nAdler = adler32_z(nAdler, pOut, nRowBytes);
    }

    CDeflater deflater(m_options);
    z_stream& z = deflater.m_stream;
    // The flush marker is 5 bytes more than the bound.
    const std::size_t nBound = deflateBound(&z, static_cast<uLong>(nRawBytes)) + 16;
    const auto packed = std::make_unique_for_overwrite<unsigned char[]>(nBound);
    std::size_t nIn = 0;
    z.next_out = packed.get();
    z.avail_out = static_cast<uInt>(std::min<std::size_t>(nBound, UINT32_MAX));
    int nResult = Z_OK;
    // Input in pieces an unsigned int can count.
    do {
        const std::size_t nPiece = std::min<std::size_t>(nRawBytes - nIn, 1u << 30);
        z.next_in = raw.get() + nIn;
        z.avail_in = static_cast<uInt>(nPiece);
        nIn += nPiece;
        const bool bEnd = nIn == nRawBytes;
        // Only the last piece flushes. Z_FINISH marks the end of the whole stream, so it is kept
        // for the last band; Z_SYNC_FLUSH pads the others to a byte boundary without ending it,
        // and the next band's bytes can follow directly.
        nResult = deflate(&z, bEnd ? (bLast ? Z_FINISH : Z_SYNC_FLUSH) : Z_NO_FLUSH);
        // Input left over means the output ran full, and the band would be cut short.
        if (nResult == Z_STREAM_ERROR || z.avail_in != 0) {
            throw CMemoryException();
        }
    } while (nIn < nRawBytes);
    if (bLast && nResult != Z_STREAM_END) {
        throw CMemoryException();
    }
    const std::size_t nPacked = nBound - z.avail_out;

    CPngBand band;
    band.nAdler = nAdler;
    band.nRawBytes = static_cast<long long>(nRawBytes);
    // Each chunk adds 12 bytes: length, type and checksum. For 2.5 MiB packed, 2 + 1 chunks need
    // 36 bytes more; an exact multiple reserves one chunk too many, which does no harm.
    band.chunks.reserve(static_cast<qsizetype>(nPacked + 12 * (nPacked / MAX_CHUNK_DATA + 1)));
    for (std::size_t nAt = 0; nAt < nPacked; nAt += MAX_CHUNK_DATA) {
        AppendChunk(band.chunks, "IDAT", packed.get() + nAt,
                    std::min<std::size_t>(MAX_CHUNK_DATA, nPacked - nAt));
    }
    return band;
}

// Combining needs the uncompressed length of the added band, and the result depends on the order.
void CPngEncoder::Append(const CPngBand& band) {
    m_nAdler = adler32_combine(m_nAdler, band.nAdler, static_cast<z_off_t>(band.nRawBytes));
}

// Valid only once every band has been appended, since the checksum closes the zlib stream.
QByteArray CPngEncoder::Trailer() const {
    QByteArray out;
    unsigned char adler[4];
    PutBig32(adler, m_nAdler);
    AppendChunk(out, "IDAT", adler, sizeof adler);
    AppendChunk(out, "IEND", nullptr, 0);
    return out;
}

QString CheckPngSize(const CRect& rcArea, double dScale) {
    if (rcArea.Width() <= 0 || rcArea.Height() <= 0) {
        return Tr("export.canvasEmpty").arg(rcArea.Width()).arg(rcArea.Height());
    }
    const long long nWidth = std::llround(rcArea.Width() * dScale);
    const long long nHeight = std::llround(rcArea.Height() * dScale);
    if (nWidth <= 0 || nHeight <= 0) {
        return Tr("export.pngTooSmall").arg(nWidth).arg(nHeight);
    }
    // As for a bitmap file: the stored rows within 32 bits, and a band image's row within what
    // an image can hold.
    if (nWidth > MAX_PNG_WIDTH ||
        DibRowSize(static_cast<int>(nWidth), 24) > MAX_PNG_DATA / nHeight) {
        return Tr("export.pngTooLarge").arg(nWidth).arg(nHeight);
    }
    return CheckBandWidth(nWidth, nHeight);
}

QString WritePng(CTesseraDoc* pDoc, const CRect& rcArea, const CPngSink& sink, int nBandRows,
                 int nThreads, const CPngOptions& options, double dScale) {
    try {
        if (const QString strReason = CheckPngSize(rcArea, dScale); !strReason.isEmpty()) {
            return strReason;
        }
        const int nWidth = ScaledLength(rcArea.Width(), dScale);
        const int nHeight = ScaledLength(rcArea.Height(), dScale);
        if (nBandRows <= 0) {
            nBandRows = static_cast<int>(
                std::clamp<long long>(PNG_BAND_BYTES / (4LL * nWidth), 1, nHeight));
        }
        nBandRows = std::min(nBandRows, nHeight);
        const int nBands = (nHeight + nBandRows - 1) / nBandRows;
        if (nThreads <= 0) {
            nThreads = static_cast<int>(
                std::clamp(std::thread::hardware_concurrency(), 1u, PNG_MAX_THREADS));
        }
        CPngOptions stated = options;
        if (stated.dDotsPerInch > 0) {
            stated.dDotsPerInch *= dScale;
        }
        CPngEncoder encoder(nWidth, nHeight, stated);
        if (QString strError = sink(encoder.Header()); !strError.isEmpty()) {
            return strError;
        }
        // Each band's checksum, set by the thread that encoded it and read once it is taken.
        std::vector<CPngBand> sums(static_cast<std::size_t>(nBands));
        const CBandEncoder encode = [&](int i, const QImage& image, int nRows) {
            CPngBand band = encoder.EncodeBand(image, nRows, i == nBands - 1);
            sums[static_cast<std::size_t>(i)].nAdler = band.nAdler;
            sums[static_cast<std::size_t>(i)].nRawBytes = band.nRawBytes;
            return std::move(band.chunks);
        };
        const CBandSink take = [&](int i, QByteArray& bytes) {
            encoder.Append(sums[static_cast<std::size_t>(i)]);
            return sink(bytes);
        };
        // In the document's font, as the view shows it, from a copy that keeps the document's
        // own layout.
        std::unique_ptr<CTesseraDoc> pCopy = pDoc ? CopyForPicture(*pDoc, true) : nullptr;
        if (QString strError =
                DrawBandsInParallel(pCopy.get(), rcArea, nBandRows, nThreads, encode, take, dScale);
            !strError.isEmpty()) {
            return strError;
        }
        return sink(encoder.Trailer());
    } catch (...) {
        const QString strError = CurrentExceptionText();
        return strError.isEmpty() ? Tr("export.drawFailed") : strError;
    }
}

BOOL ExportPngArea(const QString& strFileName, CTesseraDoc* pDoc, const CRect& rcArea,
                   QString* pstrError, int nBandRows, int nThreads, double dScale) {
    auto fail = [pstrError](const QString& strReason) {
        if (pstrError) {
            *pstrError = strReason;
        }
        return FALSE;
    };
    try {
        if (const QString strReason = CheckPngSize(rcArea, dScale); !strReason.isEmpty()) {
            return fail(strReason);
        }
        CSafeFile file(strFileName);
        if (!file.Open()) {
            return fail(file.ErrorString());
        }
        const CPngSink write = [&file](const QByteArray& bytes) {
            return file.Write(bytes) ? QString() : file.ErrorString();
        };
        if (const QString strError =
                WritePng(pDoc, rcArea, write, nBandRows, nThreads, CPngOptions(), dScale);
            !strError.isEmpty()) {
            file.Cancel();
            return fail(strError);
        }
        if (!file.Commit()) {
            return fail(file.ErrorString());
        }
        return TRUE;
    } catch (...) {
        return fail(CurrentExceptionText());
    }
}
