#include "headless/BitmapExport.h"

#include "document/CTesseraDoc.h"
#include "surface/CDC.h"
#include "core/CException.h"
#include "core/CSafeFile.h"
#include "core/ErrorReport.h"

#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// A band of about this many bytes keeps the memory of an export small whatever the canvas.
constexpr long long BAND_BYTES = 16LL << 20;

constexpr WORD BMP_TYPE = 0x4D42; // "BM"
constexpr long long BMP_MAX_FILE_SIZE = 0xFFFFFFFFLL;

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

DWORD ColourTableBytes(const BITMAPINFO& info) {
    return static_cast<DWORD>(4 * info.bmiColors.size());
}

QByteArray BuildHeaders(const BITMAPINFO& info) {
    const BITMAPINFOHEADER& h = info.bmiHeader;
    const DWORD nOffset = BMP_FILE_HEADER_SIZE + BMP_INFO_HEADER_SIZE + ColourTableBytes(info);
    QByteArray out;
    CLittleEndianWriter w(out);
    w.Word(BMP_TYPE);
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

int BandRows(int nWidth, int nHeight, int nBandRows) {
    if (nBandRows > 0) {
        return std::min(nBandRows, nHeight);
    }
    return static_cast<int>(std::clamp<long long>(BAND_BYTES / (4LL * nWidth), 1, nHeight));
}

} // namespace

int DibDepth(int nPlanes, int nBitsPixel) {
    const long long nBits = static_cast<long long>(nPlanes) * nBitsPixel;
    for (int nDepth : {1, 4, 8, 16, 24}) {
        if (nBits <= nDepth) {
            return nDepth;
        }
    }
    return 32;
}

long long DibRowSize(int nWidth, int nDepth) {
    return (static_cast<long long>(nWidth) * nDepth + 31) / 32 * 4;
}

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
        return fail(
            QString::fromUtf8("1 ピクセル %1 ビットのビットマップは書き込めません").arg(nDepth));
    }
    const int nWidth = h.biWidth;
    const int nHeight = h.biHeight;
    if (nWidth <= 0 || nHeight <= 0) {
        return fail(QString::fromUtf8("%1 x %2 のビットマップにはピクセルがありません")
                        .arg(nWidth)
                        .arg(nHeight));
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
            return fail(QString::fromUtf8("図を描画できませんでした。"));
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

QString CheckBitmapCanvas(int nWidth, int nHeight) {
    if (nWidth <= 0 || nHeight <= 0) {
        return QString::fromUtf8("キャンバス (%1 x %2) が空です。").arg(nWidth).arg(nHeight);
    }
    const int nDepth = DibDepth(EXPORT_SCREEN_PLANES, EXPORT_SCREEN_BITS_PIXEL);
    // Row size times height can pass what 64 bits hold for sizes a file may give, so the
    // limit is divided instead.
    const long long nMaxImage = BMP_MAX_FILE_SIZE - BMP_FILE_HEADER_SIZE - BMP_INFO_HEADER_SIZE;
    if (DibRowSize(nWidth, nDepth) > nMaxImage / nHeight) {
        return QString::fromUtf8(
                   "キャンバス (%1 x %2) が大きすぎてビットマップ ファイルにできません。")
            .arg(nWidth)
            .arg(nHeight);
    }
    return QString();
}

BOOL ExportBitmap(const QString& strFileName, CTesseraDoc* pDoc, int nWidth, int nHeight,
                  QString* pstrError, int nBandRows) {
    return ExportBitmapArea(strFileName, pDoc, CRect(0, 0, nWidth, nHeight), pstrError,
                            nBandRows);
}

BOOL ExportBitmapArea(const QString& strFileName, CTesseraDoc* pDoc, const CRect& rcArea,
                      QString* pstrError, int nBandRows) {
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
        std::unique_ptr<BITMAPINFO> pInfo = BuildBitmapInfo(nWidth, nHeight);
        // One band image and one surface for all bands, so texts are measured once, not once
        // per band. The surface goes before the image it paints on.
        const int nRows = BandRows(nWidth, nHeight, nBandRows);
        QImage band(nWidth, nRows, QImage::Format_RGB32);
        if (band.isNull()) {
            throw CMemoryException();
        }
        CDC dc(&band);
        auto paint = [&](int nTop, int) -> const QImage& {
            dc.SetViewportOrg(-rcArea.left, -rcArea.top - nTop);
            dc.FillSolidRect(CRect(rcArea.left, rcArea.top + nTop, rcArea.right,
                                   rcArea.top + nTop + nRows),
                             RGB(255, 255, 255));
            if (pDoc) {
                pDoc->DrawAll(&dc);
            }
            return band;
        };
        return WriteDibFile(strFileName, *pInfo, paint, pstrError, nRows);
    } catch (...) {
        return fail(CurrentExceptionText());
    }
}
