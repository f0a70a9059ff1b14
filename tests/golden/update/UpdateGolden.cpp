// Writes the showcase's golden files anew: the diagram built through the document, its --dump
// text and its bitmap export as a PNG. Run through tools/update-golden.
//
// usage: update_golden [EXAMPLES_DIR]   (default: the source tree's examples/)

#include "document/CTesseraDoc.h"
#include "document/DocumentDump.h"
#include "golden/Showcase.h"
#include "surface/CFontMap.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cstdio>
#include <exception>

namespace {

int Fail(const QString& strWhat) {
    std::fprintf(stderr, "update_golden: %s\n", strWhat.toUtf8().constData());
    return 1;
}

// Replaces the file only when all of it was written; says whether it changed.
bool WriteIfChanged(const QString& strPath, const QByteArray& bytes, QString* pstrError) {
    QFile old(strPath);
    if (old.open(QIODevice::ReadOnly) && old.readAll() == bytes) {
        std::printf("unchanged %s\n", QFile::encodeName(strPath).constData());
        return true;
    }
    QSaveFile file(strPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *pstrError = strPath + QStringLiteral(": ") + file.errorString();
        return false;
    }
    std::printf("wrote     %s\n", QFile::encodeName(strPath).constData());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    InstallFontSubstitutions();
    if (argc > 2) {
        std::fprintf(stderr, "usage: update_golden [EXAMPLES_DIR]\n");
        return 2;
    }
    const QString strDir =
        argc == 2 ? QFile::decodeName(argv[1]) : QStringLiteral(TESSERA_EXAMPLES);
    if (const QString strFont = GoldenFontProblem(); !strFont.isEmpty()) {
        return Fail(strFont);
    }
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        return Fail(QStringLiteral("no temporary folder: ") + scratch.errorString());
    }
    const QString strIni = scratch.filePath(QStringLiteral("none.ini"));

    CTesseraDoc built(strIni);
    built.OnNewDocument();
    QByteArray cdg;
    try {
        BuildShowcase(built);
        cdg = SavedBytes(built);
    } catch (const std::exception& e) {
        return Fail(QStringLiteral("the showcase cannot be built: ") + QString::fromUtf8(e.what()));
    }

    // The dump and the picture come from the file, as --dump and --export-bmp make them.
    CTesseraDoc saved(strIni);
    if (const QString strError = LoadBytes(saved, cdg); !strError.isEmpty()) {
        return Fail(QStringLiteral("the built showcase does not read back: ") + strError);
    }
    const QByteArray dump = DumpDocument(saved);
    QString strError;
    const QImage picture =
        ExportPicture(saved, scratch.filePath(QStringLiteral("showcase.bmp")), &strError);
    if (picture.isNull()) {
        return Fail(QStringLiteral("export: ") + strError);
    }

    const QString strPng = strDir + QStringLiteral("/showcase.png");
    QByteArray png;
    const QImage old(strPng, "PNG");
    if (!old.isNull() && CountDifferentPixels(picture, old) == 0) {
        // Same pixels: the file stays, whatever bytes this machine's PNG encoder would give.
        QFile file(strPng);
        if (file.open(QIODevice::ReadOnly)) {
            png = file.readAll();
        }
    }
    if (png.isEmpty()) {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!picture.save(&buffer, "PNG")) {
            return Fail(QStringLiteral("the picture cannot be encoded as PNG"));
        }
    }

    QDir().mkpath(strDir);
    if (!WriteIfChanged(strDir + QStringLiteral("/showcase.cdg"), cdg, &strError) ||
        !WriteIfChanged(strDir + QStringLiteral("/showcase.dump.json"), dump, &strError) ||
        !WriteIfChanged(strPng, png, &strError)) {
        return Fail(strError);
    }
    return 0;
}
