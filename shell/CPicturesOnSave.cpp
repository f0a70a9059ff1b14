/*
 * Once a document has been saved, exports it to each picture format its settings name and gathers
 * whatever went wrong into one report. DocumentSaved first turns the configured names into a list
 * of distinct formats, then tries them one by one, so a failed picture does not stop the next.
 * EnablePicturesOnSave connects this to the application by wrapping the document factory;
 * documents made before that call do not get the listener from it.
 */
#include "shell/CPicturesOnSave.h"

#include "core/CCatalogue.h"

#include "core/ErrorReport.h"
#include "core/FileName.h"
#include "document/CTesseraDoc.h"
#include "document/Settings.h"
#include "headless/Picture.h"
#include "shell/CTesseraApp.h"
#include "view/ExportTarget.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace {

constexpr EPictureFormat ALL_FORMATS[] = {EPictureFormat::BMP,      EPictureFormat::PNG,
                                          EPictureFormat::SVG,      EPictureFormat::PDF,
                                          EPictureFormat::PLANTUML, EPictureFormat::MERMAID};

// The match is case-sensitive and must be complete. *pFormat is written only when TRUE is
// returned, so callers must not read it otherwise.
bool FormatOfExtension(const QString& strName, EPictureFormat* pFormat) {
    for (EPictureFormat format : ALL_FORMATS) {
        if (PictureExtension(format) == strName) {
            *pFormat = format;
            return true;
        }
    }
    return false;
}

QString KnownNames() {
    QStringList names;
    for (EPictureFormat format : ALL_FORMATS) {
        names.append(PictureExtension(format));
    }
    return names.join(QStringLiteral(", "));
}

bool SameFile(const QString& strA, const QString& strB) {
    if (AbsoluteFilePath(strA) == AbsoluteFilePath(strB)) {
        return true;
    }
    // Through links: the document may be reached under another name.
    const QString strCanonical = CanonicalFilePath(strA);
    // Two paths that both fail to resolve must not count as the same file, hence the test for
    // empty.
    return !strCanonical.isEmpty() && strCanonical == CanonicalFilePath(strB);
}

} // namespace

QString CPicturesOnSave::PicturePath(const QString& strPathName, const QString& strExtension) {
    const QFileInfo info(strPathName);
    const QString strName = info.fileName();
    // With "png", "a.b.cdg" gives "a.b.png", "plan" gives "plan.png" and ".cdg", whose dot is at
    // 0, gives ".cdg.png".
    const qsizetype nDot = strName.lastIndexOf(QLatin1Char('.'));
    // A leading dot starts a hidden name, not an extension.
    const QString strBase = nDot > 0 ? strName.left(nDot) : strName;
    return info.dir().filePath(strBase + QLatin1Char('.') + strExtension);
}

void CPicturesOnSave::DocumentSaved(CTesseraDoc& doc, const QString& strPathName) {
    QStringList problems;
    std::vector<EPictureFormat> formats;
    for (const QString& strName : ReadExportOnSave(doc.GetIniPath())) {
        EPictureFormat format;
        if (!FormatOfExtension(strName, &format)) {
            if (!m_reportedUnknown.contains(strName)) {
                m_reportedUnknown.insert(strName);
                problems.append(Tr("save.unknownFormat").arg(strName, KnownNames()));
            }
            continue;
        }
        // A format named twice is exported once, at its first place in the list.
        if (std::find(formats.begin(), formats.end(), format) == formats.end()) {
            formats.push_back(format);
        }
    }

    for (EPictureFormat format : formats) {
        const QString strPicture = PicturePath(strPathName, PictureExtension(format));
        const QString strShown = QFileInfo(strPicture).fileName();
        QString strError;
        // Each refusal leaves its reason in strError and reaches the append below; only a
        // successful export skips it. Both checks must come before ExportPicture, which writes the
        // file.
        if (SameFile(strPicture, strPathName)) {
            // The document was saved under a picture's name: writing the picture would
            // replace the document just saved.
            strError = Tr("save.sameAsDocument");
        } else if (strError = OpenDocumentInTheWay(&doc, strPicture); !strError.isEmpty()) {
            // Another window's document under the picture's name.
        } else if (ExportPicture(strPicture, &doc, format, CPictureOptions(), &strError)) {
            continue;
        }
        problems.append(Tr("export.pictureFailed").arg(strShown, strError));
    }

    if (!problems.isEmpty()) {
        problems.prepend(Tr("save.documentSaved").arg(QFileInfo(strPathName).fileName()));
        ReportErrorText(problems.join(QLatin1Char('\n')));
    }
}

// Here rather than beside InitInstance, as the recovery's wiring is.
void CTesseraApp::EnablePicturesOnSave() {
    // A second call would wrap the factory again and replace the listener that the first wrapper
    // points to.
    if (m_pPicturesOnSave) {
        return;
    }
    m_pPicturesOnSave = std::make_unique<CPicturesOnSave>();
    CPicturesOnSave* pListener = m_pPicturesOnSave.get();
    // The capture copies the previous factory, so the new one calls that and not itself. pListener
    // is not owned here: m_pPicturesOnSave must outlive its use by the factory and the documents.
    m_createDocument = [createDocument = m_createDocument, pListener]() -> CDocument* {
        CDocument* pDoc = createDocument();
        if (auto* pTesseraDoc = dynamic_cast<CTesseraDoc*>(pDoc)) {
            pTesseraDoc->SetSaveListener(pListener);
        }
        return pDoc;
    };
}
