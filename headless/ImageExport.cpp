#include "headless/ImageExport.h"

#include "document/CTesseraDoc.h"
#include "headless/BitmapExport.h"
#include "surface/CDC.h"
#include "surface/CPainterBackEnd.h"
#include "core/CException.h"
#include "core/CSafeFile.h"
#include "core/ErrorReport.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace {

// The whole canvas is one image in memory; beyond this the bitmap export's bands are the way.
constexpr long long MAX_PNG_PIXELS = 64LL << 20;

// What a picture of the canvas holds: a white fill, then DrawAll, as the bitmap export draws.
void DrawCanvas(CDC& dc, CTesseraDoc* pDoc, int nWidth, int nHeight) {
    dc.FillSolidRect(CRect(0, 0, nWidth, nHeight), RGB(255, 255, 255));
    if (pDoc) {
        pDoc->DrawAll(&dc);
    }
}

BOOL Fail(QString* pstrError, const QString& strReason) {
    if (pstrError) {
        *pstrError = strReason;
    }
    return FALSE;
}

BOOL Write(const QString& strFileName, const QByteArray& data, QString* pstrError) {
    if (const QString strWrite = WriteFileSafely(strFileName, data); !strWrite.isEmpty()) {
        return Fail(pstrError, strWrite);
    }
    return TRUE;
}

} // namespace

BOOL ExportPng(const QString& strFileName, CTesseraDoc* pDoc, int nWidth, int nHeight,
               QString* pstrError) {
    if (const QString strReason = CheckBitmapCanvas(nWidth, nHeight); !strReason.isEmpty()) {
        return Fail(pstrError, strReason);
    }
    if (static_cast<long long>(nWidth) * nHeight > MAX_PNG_PIXELS) {
        return Fail(pstrError,
                    QString::fromUtf8("キャンバス (%1 x %2) が大きすぎて PNG ファイルにできません。")
                        .arg(nWidth)
                        .arg(nHeight));
    }
    try {
        QByteArray data;
        {
            QImage image(nWidth, nHeight, QImage::Format_RGB32);
            if (image.isNull()) {
                throw CMemoryException();
            }
            {
                CDC dc(&image);
                DrawCanvas(dc, pDoc, nWidth, nHeight);
            }
            QBuffer buffer(&data);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, "png");
            if (!writer.write(image)) {
                return Fail(pstrError, writer.errorString());
            }
        }
        return Write(strFileName, data, pstrError);
    } catch (...) {
        return Fail(pstrError, CurrentExceptionText());
    }
}

BOOL ExportVector(const QString& strFileName, CTesseraDoc* pDoc, int nWidth, int nHeight,
                  EVectorFormat format, QString* pstrError) {
    if (nWidth <= 0 || nHeight <= 0) {
        return Fail(pstrError,
                    QString::fromUtf8("キャンバス (%1 x %2) が空です。").arg(nWidth).arg(nHeight));
    }
    try {
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        QPdfWriter pdf(&buffer);
        QPaintDevice* pDevice = nullptr;
        if (format == EVectorFormat::SVG) {
            svg.setOutputDevice(&buffer);
            svg.setSize(QSize(nWidth, nHeight));
            svg.setViewBox(QRect(0, 0, nWidth, nHeight));
            svg.setResolution(96);
            pDevice = &svg;
        } else {
            pdf.setCreator(QStringLiteral("tessera"));
            pdf.setResolution(96);
            // Points are 1/72 inch: a pixel at 96 dpi is 3/4 of one.
            const QPageSize page(QSizeF(nWidth * 0.75, nHeight * 0.75), QPageSize::Point,
                                 QString(), QPageSize::ExactMatch);
            pdf.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
            pDevice = &pdf;
        }
        QPainter painter;
        if (!painter.begin(pDevice)) {
            return Fail(pstrError, QString::fromUtf8("図を描画できませんでした。"));
        }
        {
            CPainterBackEnd backEnd(&painter, CRect(0, 0, nWidth, nHeight));
            CDC dc(backEnd);
            DrawCanvas(dc, pDoc, nWidth, nHeight);
        }
        if (!painter.end()) {
            return Fail(pstrError, QString::fromUtf8("図を描画できませんでした。"));
        }
        buffer.close();
        return Write(strFileName, data, pstrError);
    } catch (...) {
        return Fail(pstrError, CurrentExceptionText());
    }
}
