#include "framework/CClipboard.h"

#include "framework/CResources.h"

#include "core/CClipboardStore.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// Without an application object there is no clipboard to talk to.
QClipboard* SystemClipboard() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
               ? QGuiApplication::clipboard()
               : nullptr;
}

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
    pMime->setData(GetMimeType(), QByteArray(reinterpret_cast<const char*>(data.data()),
                                             static_cast<qsizetype>(data.size())));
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
    BOOL IsFormatAvailable() override { return CClipboard::IsFormatAvailable(); }
    BOOL GetData(std::vector<BYTE>& rData) override { return CClipboard::GetData(rData); }
};

} // namespace

void AfxInstallSystemClipboard() {
    static CSystemClipboard clipboard;
    CClipboardStore::Install(&clipboard);
}
