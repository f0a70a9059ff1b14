#include "headless/CommandLine.h"
#include "TesseraVersion.h"

#include "core/CException.h"
#include "core/CMemFile.h"
#include "core/ErrorReport.h"
#include "core/FileRead.h"
#include "document/CTesseraDoc.h"
#include "document/DocumentDump.h"
#include "headless/BitmapExport.h"
#include "headless/Picture.h"
#include "surface/CFontMap.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int EXIT_OK = 0;
constexpr int EXIT_FILE_ERROR = 1;
constexpr int EXIT_USAGE = 2;

constexpr const char* USAGE =
    "usage: tessera [--] [FILE.cdg ...] | tessera --export-bmp IN.cdg OUT.bmp | "
    "tessera --export IN.cdg OUT.{bmp,png,svg,pdf,puml,mmd} [--crop] [--scale F] | "
    "tessera --dump IN.cdg | tessera --help | "
    "tessera --version";

// The headless commands' reporter: one line on pErr for each report, whatever its text holds.
class CLineReporter : public IErrorReporter {
public:
    explicit CLineReporter(std::FILE* pErr) : m_pErr(pErr) {}
    void Report(const QString& strText) override {
        QString strLine = strText;
        strLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
        std::fprintf(m_pErr, "tessera: %s\n", strLine.toUtf8().constData());
    }

private:
    std::FILE* m_pErr;
};

int Fail(const QString& strFile, const QString& strReason) {
    ReportErrorText(strFile + QStringLiteral(": ") + strReason);
    return EXIT_FILE_ERROR;
}

// Qt's own notes about the environment (no runtime folder, no display) would add lines to
// the one line a failure prints; only its critical messages get through.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& strMessage) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "tessera: %s\n", strMessage.toUtf8().constData());
    }
}

int Usage(std::FILE* pErr) {
    std::fprintf(pErr, "%s\n", USAGE);
    return EXIT_USAGE;
}

// Reads the file into doc; the reason on failure. The file's name is the caller's to add.
bool LoadDocument(const QString& strPath, CTesseraDoc& doc, QString& strReason) {
    try {
        doc.LoadFile(strPath);
    } catch (const CFileException& e) {
        strReason = e.GetReason();
        return false;
    } catch (...) {
        strReason = CurrentExceptionText();
        return false;
    }
    return true;
}

int ExportCommand(const QString& strIn, const QString& strOut) {
    CTesseraDoc doc;
    QString strReason;
    if (!LoadDocument(strIn, doc, strReason)) {
        return Fail(strIn, strReason);
    }
    if (!ExportBitmap(strOut, &doc, doc.m_sizeCanvas.cx, doc.m_sizeCanvas.cy, &strReason)) {
        return Fail(strOut, strReason);
    }
    return EXIT_OK;
}

// The text fnText makes of the document in strIn: a dump or an export.
int TextOfDocument(const QString& strIn, QByteArray (*fnText)(const CTesseraDoc&),
                   QByteArray& text) {
    CTesseraDoc doc;
    QString strReason;
    if (!LoadDocument(strIn, doc, strReason)) {
        return Fail(strIn, strReason);
    }
    try {
        text = fnText(doc);
    } catch (...) {
        return Fail(strIn, CurrentExceptionText());
    }
    return EXIT_OK;
}

// The picture or text OUT's extension names, of the content only or at another scale when
// asked. Nothing is left behind on failure.
int ExportByExtensionCommand(const QString& strIn, const QString& strOut, EPictureFormat format,
                             const CPictureOptions& options) {
    CTesseraDoc doc;
    QString strReason;
    if (!LoadDocument(strIn, doc, strReason)) {
        return Fail(strIn, strReason);
    }
    if (!ExportPicture(strOut, &doc, format, options, &strReason)) {
        return Fail(strOut, strReason);
    }
    return EXIT_OK;
}

int DumpCommand(const QString& strIn, std::FILE* pOut) {
    QByteArray text;
    if (const int nExit = TextOfDocument(strIn, DumpDocument, text); nExit != EXIT_OK) {
        return nExit;
    }
    const auto nSize = static_cast<std::size_t>(text.size());
    if (std::fwrite(text.constData(), 1, nSize, pOut) != nSize || std::fflush(pOut) != 0) {
        return Fail(QStringLiteral("standard output"),
                    QString::fromLocal8Bit(std::strerror(errno)));
    }
    return EXIT_OK;
}

} // namespace

namespace {

// Qt's own options, which the editor passes on to Qt. *pTakesValue: the next argument is
// the option's value. Qt takes them with one dash or two.
bool IsToolkitOption(const char* pszArg, bool* pTakesValue) {
    static const char* const WITH_VALUE[] = {
        "platform",        "platformpluginpath", "platformtheme", "plugin",
        "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
        "style",           "stylesheet",         "display",       "geometry"};
    static const char* const FLAGS[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    static const char* const ASSIGNED[] = {"style=", "stylesheet=", "qmljsdebugger="};
    const char* pszName = pszArg + (pszArg[1] == '-' ? 2 : 1);
    *pTakesValue = false;
    for (const char* psz : WITH_VALUE) {
        if (std::strcmp(pszName, psz) == 0) {
            *pTakesValue = true;
            return true;
        }
    }
    for (const char* psz : FLAGS) {
        if (std::strcmp(pszName, psz) == 0) {
            return true;
        }
    }
    for (const char* psz : ASSIGNED) {
        if (std::strncmp(pszName, psz, std::strlen(psz)) == 0) {
            return true;
        }
    }
    return false;
}

// What the arguments ask for. Options come anywhere before "--"; after it every argument
// is a file, so "-x.cdg" can still be named.
struct CArguments {
    enum { EDITOR, EXPORT_BMP, EXPORT, DUMP } nCommand = EDITOR;
    bool bHelp = false;
    bool bVersion = false;
    bool bWrong = false;
    bool bToolkitOptions = false; // for the editor only
    bool bCrop = false;
    const char* pszScale = nullptr; // --scale's value, when given
    std::vector<const char*> files;
};

CArguments ParseArguments(int argc, char** argv) {
    CArguments args;
    bool bOptionsEnded = false;
    for (int i = 1; i < argc && argv[i]; ++i) {
        const char* pszArg = argv[i];
        if (bOptionsEnded || pszArg[0] != '-' || pszArg[1] == '\0') {
            args.files.push_back(pszArg);
            continue;
        }
        bool bTakesValue = false;
        if (std::strcmp(pszArg, "--") == 0) {
            bOptionsEnded = true;
        } else if (std::strcmp(pszArg, "--help") == 0) {
            args.bHelp = true;
        } else if (std::strcmp(pszArg, "--version") == 0) {
            args.bVersion = true;
        } else if (i == 1 && std::strcmp(pszArg, "--export-bmp") == 0) {
            args.nCommand = CArguments::EXPORT_BMP;
        } else if (i == 1 && std::strcmp(pszArg, "--export") == 0) {
            args.nCommand = CArguments::EXPORT;
        } else if (i == 1 && std::strcmp(pszArg, "--dump") == 0) {
            args.nCommand = CArguments::DUMP;
        } else if (std::strcmp(pszArg, "--crop") == 0) {
            args.bCrop = true;
        } else if (std::strcmp(pszArg, "--scale") == 0) {
            if (++i < argc && argv[i]) {
                args.pszScale = argv[i];
            } else {
                args.bWrong = true;
            }
        } else if (i == 1 && std::strcmp(pszArg, "--desktop") == 0) {
            // The desktop entry's flag, taken by the editor's start-up.
        } else if (IsToolkitOption(pszArg, &bTakesValue)) {
            args.bToolkitOptions = true;
            if (bTakesValue && ++i >= argc) {
                args.bWrong = true;
            }
        } else {
            args.bWrong = true;
        }
    }
    return args;
}

// A usage error with the line that says what is wrong first.
int WrongUsage(std::FILE* pErr, const std::string& strWhat) {
    std::fprintf(pErr, "tessera: %s\n", strWhat.c_str());
    return Usage(pErr);
}

// --export's format and options from its output name, --crop and --scale; a usage error's
// line in strWrong otherwise.
bool ExportOptions(const CArguments& args, EPictureFormat* pFormat, CPictureOptions* pOptions,
                   std::string& strWrong) {
    const char* pszOut = args.files[1];
    if (!PictureFormatOfName(QFile::decodeName(pszOut), pFormat)) {
        strWrong = std::string(pszOut) + ": the extension names no format this command writes";
        return false;
    }
    const bool bPicture =
        *pFormat != EPictureFormat::PLANTUML && *pFormat != EPictureFormat::MERMAID;
    if (args.bCrop && !bPicture) {
        strWrong = "--crop applies to pictures only (.bmp, .png, .svg, .pdf)";
        return false;
    }
    pOptions->bContentOnly = args.bCrop;
    if (args.pszScale) {
        char* pszEnd = nullptr;
        errno = 0;
        const double dScale = std::strtod(args.pszScale, &pszEnd);
        if (pszEnd == args.pszScale || *pszEnd != '\0' || errno != 0 ||
            !(dScale >= MIN_PICTURE_SCALE && dScale <= MAX_PICTURE_SCALE)) {
            strWrong = std::string("--scale ") + args.pszScale + ": not a number from 0.25 to 8";
            return false;
        }
        if (*pFormat != EPictureFormat::PNG) {
            strWrong = "--scale applies to .png only";
            return false;
        }
        pOptions->dScale = dScale;
    }
    return true;
}

} // namespace

int RunCommandLine(int argc, char** argv, bool* pHandled, std::FILE* pOut, std::FILE* pErr) {
    *pHandled = false;
    if (argc < 2 || !argv[1]) {
        return EXIT_OK;
    }
    const CArguments args = ParseArguments(argc, argv);
    if (args.bHelp) {
        *pHandled = true;
        std::fprintf(pOut, "%s\n", USAGE);
        return EXIT_OK;
    }
    if (args.bVersion) {
        *pHandled = true;
        std::fprintf(pOut, "tessera %s\n", TESSERA_VERSION);
        return EXIT_OK;
    }
    if (args.nCommand == CArguments::EDITOR && !args.bWrong) {
        return EXIT_OK;
    }
    *pHandled = true;
    const bool bExport =
        args.nCommand == CArguments::EXPORT_BMP || args.nCommand == CArguments::EXPORT;
    if (args.bWrong || args.bToolkitOptions || args.files.size() != (bExport ? 2u : 1u)) {
        return Usage(pErr);
    }
    if ((args.bCrop || args.pszScale) && args.nCommand != CArguments::EXPORT) {
        return WrongUsage(pErr, "--crop and --scale go with --export only");
    }
    EPictureFormat format = EPictureFormat::BMP;
    CPictureOptions options;
    if (args.nCommand == CArguments::EXPORT) {
        if (std::string strWrong; !ExportOptions(args, &format, &options, strWrong)) {
            return WrongUsage(pErr, strWrong);
        }
    }

    struct CRestoreMessages {
        QtMessageHandler pfnOld = qInstallMessageHandler(QuietMessages);
        ~CRestoreMessages() { qInstallMessageHandler(pfnOld); }
    } restoreMessages;
    CLineReporter reporter(pErr);
    CScopedErrorReporter installed(&reporter);

    // Fonts need a GUI application; "offscreen" needs no display. The texts (a dump, PlantUML,
    // Mermaid) measure and draw nothing, and starting the application is most of their time.
    const bool bText = args.nCommand == CArguments::DUMP || format == EPictureFormat::PLANTUML ||
                       format == EPictureFormat::MERMAID;
    std::unique_ptr<QGuiApplication> pApp;
    int nAppArgc = 3;
    char szName[] = "tessera";
    char szPlatformOption[] = "-platform";
    char szPlatform[] = "offscreen";
    char* appArgv[] = {szName, szPlatformOption, szPlatform, nullptr};
    if (!bText && !QCoreApplication::instance()) {
        pApp = std::make_unique<QGuiApplication>(nAppArgc, appArgv);
        InstallFontSubstitutions();
    }

    const QString strIn = QFile::decodeName(args.files[0]);
    if (args.nCommand == CArguments::EXPORT) {
        return ExportByExtensionCommand(strIn, QFile::decodeName(args.files[1]), format, options);
    }
    if (bExport) {
        return ExportCommand(strIn, QFile::decodeName(args.files[1]));
    }
    return DumpCommand(strIn, pOut);
}
