#include "framework/CClipboard.h"

#include "framework/CResources.h"

#include "core/CClipboardStore.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <optional>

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

// The pictures are drawn when a reader first asks for one, and kept; Qt's image is decoded
// from the PNG. Before the program ends whatever is still undrawn is drawn, since the system
// may keep the clipboard after us and the fonts do not outlive the application.
class CPictureMimeData : public QMimeData {
public:
    explicit CPictureMimeData(const CClipboardPictures& pictures)
        : m_pictures(pictures), m_bPng(bool(pictures.m_pfnPng)), m_bSvg(bool(pictures.m_pfnSvg)) {
        if (QCoreApplication* pApp = QCoreApplication::instance()) {
            connect(pApp, &QCoreApplication::aboutToQuit, this, [this] { DrawAll(); });
        }
    }

    QStringList formats() const override {
        QStringList formats = QMimeData::formats();
        if (m_bPng) {
            formats << CClipboard::PngMimeType() << ImageMimeType();
        }
        if (m_bSvg) {
            formats << CClipboard::SvgMimeType();
        }
        return formats;
    }

protected:
    QVariant retrieveData(const QString& strMimeType, QMetaType type) const override {
        if (strMimeType == CClipboard::PngMimeType()) {
            return Drawn(m_pictures.m_pfnPng, m_png);
        }
        if (strMimeType == CClipboard::SvgMimeType()) {
            return Drawn(m_pictures.m_pfnSvg, m_svg);
        }
        if (strMimeType == ImageMimeType()) {
            QImage image;
            // Our own bytes; should they not decode, there is no image, not a failure.
            image.loadFromData(Drawn(m_pictures.m_pfnPng, m_png), "png");
            return image.isNull() ? QVariant() : QVariant(image);
        }
        return QMimeData::retrieveData(strMimeType, type);
    }

private:
    static QString ImageMimeType() { return QStringLiteral("application/x-qt-image"); }

    // Drawn once; a picture that fails stays empty and is not tried again. Nothing may escape
    // into Qt's event handling.
    static QByteArray Drawn(const std::function<QByteArray()>& pfnDraw,
                            std::optional<QByteArray>& rData) {
        if (!rData) {
            try {
                rData = pfnDraw ? pfnDraw() : QByteArray();
            } catch (...) {
                rData = QByteArray();
            }
        }
        return *rData;
    }

    void DrawAll() {
        Drawn(m_pictures.m_pfnPng, m_png);
        Drawn(m_pictures.m_pfnSvg, m_svg);
        // What they were drawn from can go.
        m_pictures = CClipboardPictures();
    }

    CClipboardPictures m_pictures;
    bool m_bPng;
    bool m_bSvg;
    mutable std::optional<QByteArray> m_png;
    mutable std::optional<QByteArray> m_svg;
};

} // namespace

QString CClipboard::GetFormatName() {
    return CResources::GetClipboardFormatName();
}

QString CClipboard::GetMimeType() {
#ifdef Q_OS_WIN
    // Qt registers the named format for this form of MIME type.
    return QStringLiteral("application/x-qt-windows-mime;value=\"%1\"").arg(GetFormatName());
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
    auto* pMime = new CPictureMimeData(pictures);
    pMime->setData(GetMimeType(), ToByteArray(data));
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
