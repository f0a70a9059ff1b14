#include "framework/CClipboard.h"

#include "framework/CResources.h"

#include "core/CClipboardStore.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace {

// Without an application object there is no clipboard to talk to.
QClipboard* SystemClipboard() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
               ? QGuiApplication::clipboard()
               : nullptr;
}

QByteArray ToByteArray(const std::vector<BYTE>& data) {
    return QByteArray(reinterpret_cast<const char*>(data.data()),
                      static_cast<qsizetype>(data.size()));
}

// Qt's image is decoded from the PNG only when a reader asks for it, so a copy pays for the
// encoding alone.
class CPictureMimeData : public QMimeData {
public:
    QStringList formats() const override {
        QStringList formats = QMimeData::formats();
        // Not hasFormat, which asks this very function.
        if (formats.contains(CClipboard::PngMimeType())) {
            formats.append(ImageMimeType());
        }
        return formats;
    }

protected:
    QVariant retrieveData(const QString& strMimeType, QMetaType type) const override {
        if (strMimeType == ImageMimeType()) {
            QImage image;
            // Our own bytes; should they not decode, there is no image, not a failure.
            image.loadFromData(QMimeData::data(CClipboard::PngMimeType()), "png");
            return image.isNull() ? QVariant() : QVariant(image);
        }
        return QMimeData::retrieveData(strMimeType, type);
    }

private:
    static QString ImageMimeType() { return QStringLiteral("application/x-qt-image"); }
};

} // namespace

QString CClipboard::GetFormatName() {
    return CResources::GetClipboardFormatName();
}

QString CClipboard::GetMimeType() {
#ifdef Q_OS_WIN
    // Qt registers the named format for this form of MIME type.
    return QStringLiteral("application/x-qt-windows-mime;value=\"%1\"")
        .arg(GetFormatName());
#else
    // On X11 a MIME type becomes the target atom of the same name.
    return GetFormatName();
#endif
}

void CClipboard::SetData(const std::vector<BYTE>& data) {
    QClipboard* pClipboard = SystemClipboard();
    if (!pClipboard) {
        return;
    }
    auto* pMime = new QMimeData;
    pMime->setData(GetMimeType(), ToByteArray(data));
    pClipboard->setMimeData(pMime); // the clipboard owns it now
}

void CClipboard::SetData(const std::vector<BYTE>& data, const CClipboardPictures& pictures) {
    QClipboard* pClipboard = SystemClipboard();
    if (!pClipboard) {
        return;
    }
    auto* pMime = new CPictureMimeData;
    pMime->setData(GetMimeType(), ToByteArray(data));
    if (!pictures.m_png.isEmpty()) {
        pMime->setData(PngMimeType(), pictures.m_png);
    }
    if (!pictures.m_svg.isEmpty()) {
        pMime->setData(SvgMimeType(), pictures.m_svg);
    }
    pClipboard->setMimeData(pMime); // the clipboard owns it now
}

BOOL CClipboard::IsFormatAvailable() {
    QClipboard* pClipboard = SystemClipboard();
    const QMimeData* pMime = pClipboard ? pClipboard->mimeData() : nullptr;
    return pMime && pMime->hasFormat(GetMimeType()) ? TRUE : FALSE;
}

BOOL CClipboard::GetData(std::vector<BYTE>& rData) {
    rData.clear();
    if (!IsFormatAvailable()) {
        return FALSE;
    }
    const QByteArray bytes = SystemClipboard()->mimeData()->data(GetMimeType());
    rData.assign(bytes.begin(), bytes.end());
    return TRUE;
}

namespace {

class CSystemClipboard : public CClipboardStore {
public:
    void SetData(const std::vector<BYTE>& data) override { CClipboard::SetData(data); }
    void SetDataWithPictures(const std::vector<BYTE>& data,
                             const CClipboardPictures& pictures) override {
        CClipboard::SetData(data, pictures);
    }
    BOOL IsFormatAvailable() override { return CClipboard::IsFormatAvailable(); }
    BOOL GetData(std::vector<BYTE>& rData) override { return CClipboard::GetData(rData); }
};

} // namespace

void AfxInstallSystemClipboard() {
    static CSystemClipboard clipboard;
    CClipboardStore::Install(&clipboard);
}
