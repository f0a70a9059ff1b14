/*
 * Draws the whole canvas from its origin at scale 1 into a byte array through RenderPictureArea,
 * then stores the bytes with WriteFileSafely; the && between the two steps keeps a failed drawing
 * from touching the file, and both report through the same pstrError.
 */
#include "headless/ImageExport.h"

#include "headless/Picture.h"
#include "core/CSafeFile.h"

namespace {

BOOL Write(const QString& strFileName, const QByteArray& data, QString* pstrError) {
    // WriteFileSafely answers with the reason as text, so an empty string is its success.
    if (const QString strWrite = WriteFileSafely(strFileName, data); !strWrite.isEmpty()) {
        if (pstrError) {
            *pstrError = strWrite;
        }
        return FALSE;
    }
    return TRUE;
}

} // namespace

BOOL ExportPng(const QString& strFileName, CTesseraDoc* pDoc, int nWidth, int nHeight,
               QString* pstrError) {
    QByteArray data;
    return RenderPictureArea(pDoc, CRect(0, 0, nWidth, nHeight), EPictureFormat::PNG, 1.0, &data,
                             pstrError) &&
           Write(strFileName, data, pstrError);
}

BOOL ExportVector(const QString& strFileName, CTesseraDoc* pDoc, int nWidth, int nHeight,
                  EVectorFormat format, QString* pstrError) {
    QByteArray data;
    return RenderPictureArea(pDoc, CRect(0, 0, nWidth, nHeight),
                             format == EVectorFormat::SVG ? EPictureFormat::SVG
                                                          : EPictureFormat::PDF,
                             1.0, &data, pstrError) &&
           Write(strFileName, data, pstrError);
}
