/*
 * Runs the commands that need no window: exporting a document as a bitmap, dumping it as text and
 * printing the usage. RunCommandLine decides by the first argument alone; if that is not one of
 * the three options, *pHandled stays false and the caller goes on to start the editor. Otherwise
 * the returned number is the exit code of the process. Both file commands read their input through
 * LoadDocument and report a failure through Fail.
 */
#include "shell/CommandLine.h"

#include "document/CTesseraDoc.h"
#include "document/DocumentDump.h"
#include "platform/CException.h"
#include "platform/CFontMap.h"
#include "platform/CMemFile.h"
#include "platform/FileRead.h"
#include "view/BitmapExport.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <cerrno>
#include <cstring>
#include <memory>
#include <new>

namespace {

constexpr int EXIT_OK = 0;
// Also covers content that cannot be read as a document and a lack of memory.
constexpr int EXIT_FILE_ERROR = 1;
constexpr int EXIT_USAGE = 2;

constexpr const char* USAGE =
    "usage: tessera [FILE.cdg ...] | tessera --export-bmp IN.cdg OUT.bmp | tessera --dump IN.cdg";

int Fail(std::FILE* pErr, const QString& strFile, const QString& strReason) {
    // One line, whatever the reason's text holds.
    QString strLine = strFile + QStringLiteral(": ") + strReason;
    strLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(pErr, "tessera: %s\n", strLine.toUtf8().constData());
    return EXIT_FILE_ERROR;
}

// Qt's own notes about the environment (no runtime folder, no display) would add lines to
// the one line a failure prints; only its critical messages get through.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& strMessage) {
    // Qt fixes the handler's signature, which leaves no room for pErr, so these lines go to stderr
    // even if the caller chose another stream.
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "tessera: %s\n", strMessage.toUtf8().constData());
    }
}

int Usage(std::FILE* pErr) {
    std::fprintf(pErr, "%s\n", USAGE);
    return EXIT_USAGE;
}

// Reads the file into doc; the reason on failure.
bool LoadDocument(const QString& strPath, CTesseraDoc& doc, QString& strReason) {
    QByteArray data;
    strReason = ReadRegularFile(strPath, READ_MAX_DOCUMENT_SIZE, data);
    if (!strReason.isEmpty()) {
        return false;
    }
    // Bad content arrives as an exception and is turned into a reason, so callers only test for
    // false. The document may then be partly filled; both callers drop it.
    try {
        CMemFile memFile(data.constData(), static_cast<std::size_t>(data.size()));
        doc.ReadDocument(&memFile);
    } catch (const CException& e) {
        strReason = e.GetErrorMessage();
        return false;
    } catch (const std::bad_alloc&) {
        strReason = CMemoryException().GetErrorMessage();
        return false;
    }
    return true;
}

int ExportCommand(const QString& strIn, const QString& strOut, std::FILE* pErr) {
    CTesseraDoc doc;
    QString strReason;
    if (!LoadDocument(strIn, doc, strReason)) {
        return Fail(pErr, strIn, strReason);
    }
    try {
        if (!ExportBitmap(strOut, &doc, doc.m_sizeCanvas.cx, doc.m_sizeCanvas.cy, &strReason)) {
            return Fail(pErr, strOut, strReason);
        }
    } catch (const CException& e) {
        return Fail(pErr, strOut, e.GetErrorMessage());
    } catch (const std::bad_alloc&) {
        return Fail(pErr, strOut, CMemoryException().GetErrorMessage());
    }
    return EXIT_OK;
}

int DumpCommand(const QString& strIn, std::FILE* pOut, std::FILE* pErr) {
    CTesseraDoc doc;
    QString strReason;
    if (!LoadDocument(strIn, doc, strReason)) {
        return Fail(pErr, strIn, strReason);
    }
    QByteArray text;
    try {
        // The text is built in full before anything is written, so a lack of memory here leaves no
        // partial dump on pOut.
        text = DumpDocument(doc);
    } catch (const std::bad_alloc&) {
        return Fail(pErr, strIn, CMemoryException().GetErrorMessage());
    }
    const auto nSize = static_cast<std::size_t>(text.size());
    // fwrite may only fill the stream's buffer, and a full disk may not show until fflush, so both
    // must succeed.
    if (std::fwrite(text.constData(), 1, nSize, pOut) != nSize || std::fflush(pOut) != 0) {
        return Fail(pErr, QStringLiteral("standard output"),
                    QString::fromLocal8Bit(std::strerror(errno)));
    }
    return EXIT_OK;
}

} // namespace

int RunCommandLine(int argc, char** argv, bool* pHandled, std::FILE* pOut, std::FILE* pErr) {
    *pHandled = false;
    if (argc < 2 || !argv[1]) {
        return EXIT_OK;
    }
    const char* pszCommand = argv[1];
    const bool bExport = std::strcmp(pszCommand, "--export-bmp") == 0;
    const bool bDump = std::strcmp(pszCommand, "--dump") == 0;
    const bool bHelp = std::strcmp(pszCommand, "--help") == 0;
    if (!bExport && !bDump && !bHelp) {
        return EXIT_OK;
    }
    *pHandled = true;
    if (bHelp) {
        std::fprintf(pOut, "%s\n", USAGE);
        return EXIT_OK;
    }
    // argc counts the program name: "--export-bmp a.cdg b.bmp" gives 4 and "--dump a.cdg" gives 3.
    if ((bExport && argc != 4) || (bDump && argc != 3)) {
        return Usage(pErr);
    }

    // Puts the old handler back on each return below. Declared before pApp, it is destroyed after
    // it, so messages from the application's shutdown are filtered too.
    struct CRestoreMessages {
        QtMessageHandler pfnOld = qInstallMessageHandler(QuietMessages);
        ~CRestoreMessages() { qInstallMessageHandler(pfnOld); }
    } restoreMessages;

    // Fonts need a GUI application; "offscreen" needs no display.
    std::unique_ptr<QGuiApplication> pApp;
    int nAppArgc = 3;
    char szName[] = "tessera";
    char szPlatformOption[] = "-platform";
    char szPlatform[] = "offscreen";
    char* appArgv[] = {szName, szPlatformOption, szPlatform, nullptr};
    // Qt allows one application object at a time, so one that already exists is used as it is.
    if (!QCoreApplication::instance()) {
        pApp = std::make_unique<QGuiApplication>(nAppArgc, appArgv);
        InstallFontSubstitutions();
    }

    const QString strIn = QFile::decodeName(argv[2]);
    if (bExport) {
        return ExportCommand(strIn, QFile::decodeName(argv[3]), pErr);
    }
    return DumpCommand(strIn, pOut, pErr);
}
