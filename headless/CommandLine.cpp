#include "headless/CommandLine.h"
#include "TesseraVersion.h"

#include "core/CCatalogue.h"
#include "core/CException.h"
#include "core/CMemFile.h"
#include "core/CSafeFile.h"
#include "core/ErrorReport.h"
#include "core/FileName.h"
#include "core/FileRead.h"
#include "core/SystemError.h"
#include "document/CTesseraDoc.h"
#include "document/DocumentDump.h"
#include "headless/BitmapExport.h"
#include "headless/Picture.h"
#include "readers/CImportReport.h"
#include "readers/DiagramImport.h"
#include "readers/MarkdownBlocks.h"
#include "surface/CFontMap.h"

#include <QByteArray>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int EXIT_OK = 0;
constexpr int EXIT_FILE_ERROR = 1;
constexpr int EXIT_USAGE = 2;

// The forms --help and wrong usage show, one a line.
constexpr const char* USAGE_FORMS[] = {
    "tessera [--desktop] [--] [FILE.cdg ...]",
    "tessera --export-bmp IN.cdg OUT.bmp",
    "tessera --export IN.cdg OUT [--crop] [--scale F]",
    "tessera --dump IN.cdg",
    "tessera --import IN OUT.cdg",
    "tessera -h | --help | --version",
};

enum class EOption {
    DESKTOP,
    EXPORT_BMP,
    EXPORT,
    CROP,
    SCALE,
    SVG_OUTLINES,
    NO_LAYOUT,
    DUMP,
    IMPORT,
    HELP,
    VERSION,
    END
};

// Every option the program itself takes, in the order --help lists them. A new option is one
// row here and one case where the parser takes it.
struct COptionRow {
    EOption option;
    const char* pszName;
    const char* pszAlias;  // another spelling, or nullptr
    const char* pszArgs;   // what --help shows after it
    bool bValue;           // the next argument is its value
    bool bCommand;         // only as the first argument
    const char* pszHelpId; // the catalogue's description
};
constexpr COptionRow OPTIONS[] = {
    {EOption::DESKTOP, "--desktop", nullptr, "", false, true, "help.desktop"},
    {EOption::EXPORT_BMP, "--export-bmp", nullptr, "IN OUT", false, true, "help.exportBmp"},
    {EOption::EXPORT, "--export", nullptr, "IN OUT", false, true, "help.export"},
    {EOption::CROP, "--crop", nullptr, "", false, false, "help.crop"},
    {EOption::SCALE, "--scale", nullptr, "F", true, false, "help.scale"},
    {EOption::SVG_OUTLINES, "--svg-text=outlines", nullptr, "", false, false, "help.svgOutlines"},
    {EOption::NO_LAYOUT, "--no-layout", nullptr, "", false, false, "help.noLayout"},
    {EOption::DUMP, "--dump", nullptr, "IN", false, true, "help.dump"},
    {EOption::IMPORT, "--import", nullptr, "IN OUT", false, true, "help.import"},
    {EOption::HELP, "--help", "-h", "", false, false, "help.help"},
    {EOption::VERSION, "--version", nullptr, "", false, false, "help.version"},
    {EOption::END, "--", nullptr, "", false, false, "help.end"},
};

std::string UsageText() {
    std::string strText;
    const char* pszLead = "usage: ";
    for (const char* pszForm : USAGE_FORMS) {
        strText += pszLead;
        strText += pszForm;
        strText += '\n';
        pszLead = "       ";
    }
    return strText;
}

constexpr int HELP_COLUMNS = 79;

// Columns a character takes on a terminal: two for the wide forms of East Asian scripts, one
// for the rest (half-width katakana included).
int ColumnsOf(QChar ch) {
    const char16_t c = ch.unicode();
    const bool bWide = (c >= 0x1100 && c <= 0x115f) || (c >= 0x2e80 && c <= 0xa4cf) ||
                       (c >= 0xac00 && c <= 0xd7a3) || (c >= 0xf900 && c <= 0xfaff) ||
                       (c >= 0xfe30 && c <= 0xfe4f) || (c >= 0xff00 && c <= 0xff60) ||
                       (c >= 0xffe0 && c <= 0xffe6);
    return bWide ? 2 : 1;
}

int ColumnsOf(const QString& str) {
    int n = 0;
    for (QChar ch : str) {
        n += ColumnsOf(ch);
    }
    return n;
}

// A description cut into what a line may end after: words at spaces, and each wide character
// alone, since Japanese runs on without spaces; punctuation stays with what it closes.
struct CHelpUnit {
    QString str;
    bool bSpaceBefore = false;
    bool bBreakBefore = false;
};

// A line may not start with closing punctuation nor end with an opening one.
// Small kana and the long-vowel mark belong to the character before them too.
bool ClosesText(QChar ch) {
    static constexpr char16_t SMALL_KANA[] = {0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063,
                                              0x3083, 0x3085, 0x3087, 0x308e, 0x30a1, 0x30a3,
                                              0x30a5, 0x30a7, 0x30a9, 0x30c3, 0x30e3, 0x30e5,
                                              0x30e7, 0x30ee, 0x30f5, 0x30f6, 0x30fc};
    const QChar::Category category = ch.category();
    return category == QChar::Punctuation_Close || category == QChar::Punctuation_FinalQuote ||
           (category == QChar::Punctuation_Other && ColumnsOf(ch) == 2) ||
           std::find(std::begin(SMALL_KANA), std::end(SMALL_KANA), ch.unicode()) !=
               std::end(SMALL_KANA);
}

bool OpensText(QChar ch) {
    return ch.category() == QChar::Punctuation_Open ||
           ch.category() == QChar::Punctuation_InitialQuote;
}

std::vector<CHelpUnit> HelpUnits(const QString& strText) {
    std::vector<CHelpUnit> units;
    bool bSpace = false;
    for (QChar ch : strText) {
        if (ch == QLatin1Char(' ')) {
            bSpace = true;
            continue;
        }
        if (!units.empty() && !bSpace) {
            const QChar prev = units.back().str.back();
            const bool bJoined =
                (ColumnsOf(ch) == 1 && ColumnsOf(prev) == 1) || ClosesText(ch) || OpensText(prev);
            if (bJoined) {
                units.back().str += ch;
                continue;
            }
        }
        units.push_back({QString(ch), bSpace, !units.empty()});
        bSpace = false;
    }
    return units;
}

std::string HelpText() {
    std::string strText = UsageText() + '\n' + Tr("help.options").toStdString() + '\n';
    std::vector<std::string> heads;
    std::size_t nWidth = 0;
    for (const COptionRow& row : OPTIONS) {
        std::string strHead = row.pszAlias ? std::string(row.pszAlias) + ", " : std::string();
        strHead += row.pszName;
        if (*row.pszArgs) {
            strHead += std::string(" ") + row.pszArgs;
        }
        nWidth = std::max(nWidth, strHead.size());
        heads.push_back(std::move(strHead));
    }
    // Descriptions wrap within 80 columns, under their own column.
    const int nIndent = static_cast<int>(nWidth) + 4;
    const int nRoom = std::max(HELP_COLUMNS - nIndent, 20);
    for (std::size_t i = 0; i < heads.size(); ++i) {
        QString strLine = QString::fromStdString("  " + heads[i] +
                                                 std::string(nWidth - heads[i].size() + 2, ' '));
        int nUsed = 0;
        for (const CHelpUnit& unit : HelpUnits(Tr(OPTIONS[i].pszHelpId))) {
            const int nSpace = unit.bSpaceBefore ? 1 : 0;
            const int nUnit = ColumnsOf(unit.str);
            if (nUsed > 0 && unit.bBreakBefore && nUsed + nSpace + nUnit > nRoom) {
                strText += strLine.toStdString() + '\n';
                strLine = QString(nIndent, QLatin1Char(' '));
                nUsed = 0;
            } else if (nUsed > 0 && nSpace) {
                strLine += QLatin1Char(' ');
                ++nUsed;
            }
            strLine += unit.str;
            nUsed += nUnit;
        }
        strText += strLine.toStdString() + '\n';
    }
    strText += '\n' + Tr("help.exitStatus").toStdString() + '\n';
    return strText;
}

const COptionRow* FindOption(const char* pszArg) {
    for (const COptionRow& row : OPTIONS) {
        if (std::strcmp(pszArg, row.pszName) == 0 ||
            (row.pszAlias && std::strcmp(pszArg, row.pszAlias) == 0)) {
            return &row;
        }
    }
    return nullptr;
}

// A name as a line on stderr shows it: a line break in it would start a report of its own.
std::string ShownName(const QString& strName) {
    return ShowableLine(strName).toStdString();
}
std::string ShownName(const char* pszName) {
    return ShownName(FileNameFromBytes(pszName));
}

// A text of the catalogue with its places filled, for a line on stderr. Both at once, so that a
// "%2" in the first value stays as typed.
std::string Said(const char* pszId) {
    return Tr(pszId).toStdString();
}
std::string Said(const char* pszId, const std::string& strFirst) {
    return Tr(pszId).arg(QString::fromStdString(strFirst)).toStdString();
}
std::string Said(const char* pszId, const std::string& strFirst, const std::string& strSecond) {
    return Tr(pszId)
        .arg(QString::fromStdString(strFirst), QString::fromStdString(strSecond))
        .toStdString();
}

// Prints text in full or says why it could not: a full disk, a closed pipe.
int PrintAll(std::FILE* pOut, std::FILE* pErr, const char* pData, std::size_t nSize);

// The headless commands' reporter: one line on pErr for each report, whatever its text holds.
class CLineReporter : public IErrorReporter {
public:
    explicit CLineReporter(std::FILE* pErr) : m_pErr(pErr) {}
    void Report(const QString& strText) override {
        std::fprintf(m_pErr, "tessera: %s\n", ShowableLine(strText).toUtf8().constData());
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

int PrintAll(std::FILE* pOut, std::FILE* pErr, const char* pData, std::size_t nSize) {
    errno = 0;
    if (std::fwrite(pData, 1, nSize, pOut) == nSize && std::fflush(pOut) == 0) {
        return EXIT_OK;
    }
    const int nErrno = errno;
    std::fprintf(
        pErr, "tessera: %s\n",
        (Tr("headless.standardOutput") + QStringLiteral(": ") + DescribeSystemError(nErrno))
            .toUtf8()
            .constData());
    return EXIT_FILE_ERROR;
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
    if (!ExportBitmap(strOut, &doc, doc.GetCanvasSize().cx, doc.GetCanvasSize().cy, &strReason)) {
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
    QString strNotice;
    // Nobody sees this document again: the picture may lay it out itself.
    CPictureOptions drawn = options;
    drawn.bDrawDocument = true;
    if (!ExportPicture(strOut, &doc, format, drawn, &strReason, &strNotice)) {
        return Fail(strOut, strReason);
    }
    if (!strNotice.isEmpty()) {
        // Written all the same: a line on stderr, and success.
        ReportErrorText(strOut + QStringLiteral(": ") + strNotice);
    }
    return EXIT_OK;
}

int DumpCommand(const QString& strIn, std::FILE* pOut, std::FILE* pErr) {
    // A save over a hard-linked file that was cut short leaves its new contents beside it;
    // whoever looks at the file learns where they are.
    for (const QString& strStaged : CSafeFile::FindStagedSaves(strIn)) {
        ReportErrorText(strIn + QStringLiteral(": ") +
                        Tr("headless.unfinishedSave").arg(strStaged));
    }
    QByteArray text;
    if (const int nExit = TextOfDocument(strIn, DumpDocument, text); nExit != EXIT_OK) {
        return nExit;
    }
    return PrintAll(pOut, pErr, text.constData(), static_cast<std::size_t>(text.size()));
}

// Reads diagram text, lays it out and writes a document; what was not imported goes to pErr,
// one line each, whether or not the import succeeds.
int ImportCommand(const QString& strIn, const QString& strOut, std::FILE* pErr) {
    CTesseraDoc doc;
    doc.m_bAutoDelete = FALSE;
    doc.OnNewDocument();
    CImportReport report;
    QString strReason;
    const bool bImported = ImportDiagramFile(strIn, doc, report, &strReason);
    if (DiagramTextOfName(strIn) == EDiagramText::MARKDOWN) {
        // Without a window to choose in, the first diagram is taken; the others are named.
        QByteArray bytes;
        if (ReadDiagramFile(strIn, bytes).isEmpty()) {
            const std::vector<CDiagramBlock> blocks = FindDiagramBlocks(bytes);
            for (std::size_t i = 1; i < blocks.size(); ++i) {
                std::fprintf(pErr, "tessera: %s:%d: %s\n", ShownName(strIn).c_str(),
                             blocks[i].nFirstLine,
                             Tr("import.onlyFirstDiagram").toUtf8().constData());
            }
        }
    }
    for (const CImportReport::CEntry& entry : report.Entries()) {
        if (entry.nLine > 0) {
            std::fprintf(pErr, "tessera: %s:%d: %s\n", ShownName(strIn).c_str(), entry.nLine,
                         ShowableLine(entry.strReason).toUtf8().constData());
        } else {
            std::fprintf(pErr, "tessera: %s: %s\n", ShownName(strIn).c_str(),
                         ShowableLine(entry.strReason).toUtf8().constData());
        }
    }
    if (report.Count() > static_cast<int>(report.Entries().size())) {
        std::fprintf(
            pErr, "tessera: %s\n",
            Said("import.moreLines", ShownName(strIn),
                 std::to_string(report.Count() - static_cast<int>(report.Entries().size())))
                .c_str());
    }
    if (!bImported) {
        return Fail(strIn, strReason);
    }
    CMemFile memFile;
    try {
        doc.WriteDocument(&memFile);
    } catch (...) {
        return Fail(strOut, CurrentExceptionText());
    }
    const auto& bytes = memFile.GetData();
    CSafeFile file(strOut);
    if (!file.Open() ||
        !file.Write(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qint64>(bytes.size())) ||
        !file.Commit()) {
        return Fail(strOut, file.ErrorString());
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
    enum { EDITOR, EXPORT_BMP, EXPORT, DUMP, IMPORT } nCommand = EDITOR;
    bool bHelp = false;
    bool bVersion = false;
    std::string strWrong;             // the first thing wrong, for the usage error's first line
    const char* pszToolkit = nullptr; // the first of Qt's options, for the editor only
    bool bCrop = false;
    bool bNoLayout = false;
    bool bSvgOutlines = false;
    const char* pszScale = nullptr; // --scale's value, when given
    std::vector<const char*> files;
};

CArguments ParseArguments(int argc, char** argv) {
    CArguments args;
    const auto wrong = [&args](std::string strWhat) {
        if (args.strWrong.empty()) {
            args.strWrong = std::move(strWhat);
        }
    };
    std::vector<EOption> seen;
    bool bOptionsEnded = false;
    for (int i = 1; i < argc && argv[i]; ++i) {
        const char* pszArg = argv[i];
        if (bOptionsEnded || pszArg[0] != '-' || pszArg[1] == '\0') {
            args.files.push_back(pszArg);
            continue;
        }
        const COptionRow* pRow = FindOption(pszArg);
        if (!pRow) {
            bool bTakesValue = false;
            if (IsToolkitOption(pszArg, &bTakesValue)) {
                args.pszToolkit = args.pszToolkit ? args.pszToolkit : pszArg;
                if (bTakesValue && ++i >= argc) {
                    wrong(Said("usage.needsValue", ShownName(pszArg)));
                }
            } else {
                wrong(Said("usage.unknownOption", ShownName(pszArg)));
            }
            continue;
        }
        if (pRow->bCommand && i != 1) {
            wrong(Said("usage.mustBeFirst", ShownName(pszArg)));
        }
        // Which of two values was meant cannot be known, so neither wins.
        if (std::find(seen.begin(), seen.end(), pRow->option) != seen.end() &&
            pRow->option != EOption::HELP && pRow->option != EOption::VERSION) {
            wrong(Said("usage.givenTwice", ShownName(pszArg)));
        }
        seen.push_back(pRow->option);
        const char* pszValue = nullptr;
        if (pRow->bValue) {
            if (i + 1 < argc && argv[i + 1]) {
                pszValue = argv[++i];
            } else {
                wrong(Said("usage.needsValueOf", ShownName(pszArg), pRow->pszArgs));
            }
        }
        switch (pRow->option) {
        case EOption::END:
            bOptionsEnded = true;
            break;
        case EOption::HELP:
            args.bHelp = true;
            break;
        case EOption::VERSION:
            args.bVersion = true;
            break;
        case EOption::EXPORT_BMP:
            args.nCommand = CArguments::EXPORT_BMP;
            break;
        case EOption::EXPORT:
            args.nCommand = CArguments::EXPORT;
            break;
        case EOption::DUMP:
            args.nCommand = CArguments::DUMP;
            break;
        case EOption::IMPORT:
            args.nCommand = CArguments::IMPORT;
            break;
        case EOption::CROP:
            args.bCrop = true;
            break;
        case EOption::NO_LAYOUT:
            args.bNoLayout = true;
            break;
        case EOption::SVG_OUTLINES:
            args.bSvgOutlines = true;
            break;
        case EOption::SCALE:
            args.pszScale = pszValue;
            break;
        case EOption::DESKTOP:
            // The desktop entry's flag, taken by the editor's start-up.
            break;
        }
    }
    return args;
}

// A usage error: what is wrong, then the forms.
int WrongUsage(std::FILE* pErr, const std::string& strWhat) {
    std::fprintf(pErr, "tessera: %s\n%s", strWhat.c_str(), UsageText().c_str());
    return EXIT_USAGE;
}

// A plain decimal number: no sign, exponent, hexadecimal, space or "inf", which strtod would
// take; the same in every locale.
bool ParseScale(const char* pszText, double* pdScale) {
    const char* pszEnd = pszText + std::strlen(pszText);
    int nDigits = 0;
    int nDots = 0;
    for (const char* p = pszText; p < pszEnd; ++p) {
        if (*p == '.') {
            ++nDots;
        } else if (*p >= '0' && *p <= '9') {
            ++nDigits;
        } else {
            return false;
        }
    }
    if (nDigits == 0 || nDots > 1) {
        return false;
    }
    const auto result = std::from_chars(pszText, pszEnd, *pdScale, std::chars_format::fixed);
    return result.ec == std::errc() && result.ptr == pszEnd;
}

// --export's format and options from its output name, --crop and --scale; a usage error's
// line in strWrong otherwise.
bool ExportOptions(const CArguments& args, EPictureFormat* pFormat, CPictureOptions* pOptions,
                   std::string& strWrong) {
    const char* pszOut = args.files[1];
    if (!PictureFormatOfName(FileNameFromBytes(pszOut), pFormat)) {
        strWrong = Said("usage.noPictureFormat", ShownName(pszOut));
        return false;
    }
    const bool bPicture =
        *pFormat != EPictureFormat::PLANTUML && *pFormat != EPictureFormat::MERMAID;
    if (args.bCrop && !bPicture) {
        strWrong = Said("usage.cropPicturesOnly");
        return false;
    }
    if (args.bNoLayout && bPicture) {
        strWrong = Said("usage.noLayoutTextsOnly");
        return false;
    }
    if (args.bSvgOutlines && *pFormat != EPictureFormat::SVG) {
        strWrong = Said("usage.outlinesSvgOnly");
        return false;
    }
    pOptions->bTextOutlines = args.bSvgOutlines;
    pOptions->bContentOnly = args.bCrop;
    pOptions->bLayoutBlock = !args.bNoLayout;
    if (args.pszScale) {
        double dScale = 0;
        if (!ParseScale(args.pszScale, &dScale) ||
            !(dScale >= MIN_PICTURE_SCALE && dScale <= MAX_PICTURE_SCALE)) {
            strWrong = Said("usage.scaleRange", ShownName(args.pszScale));
            return false;
        }
        if (*pFormat != EPictureFormat::PNG) {
            strWrong = Said("usage.scalePngOnly");
            return false;
        }
        pOptions->dScale = dScale;
    }
    return true;
}

// The files a command takes, for the usage error of a wrong count.
std::string FilesOf(const CArguments& args) {
    switch (args.nCommand) {
    case CArguments::EXPORT_BMP:
        return Said("usage.filesExportBmp");
    case CArguments::EXPORT:
        return Said("usage.filesExport");
    case CArguments::DUMP:
        return Said("usage.filesDump");
    case CArguments::IMPORT:
        return Said("usage.filesImport");
    case CArguments::EDITOR:
        break;
    }
    return "";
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
        const std::string strHelp = HelpText();
        return PrintAll(pOut, pErr, strHelp.data(), strHelp.size());
    }
    if (args.bVersion) {
        *pHandled = true;
        const std::string strVersion = std::string("tessera ") + TESSERA_VERSION + "\n";
        return PrintAll(pOut, pErr, strVersion.data(), strVersion.size());
    }
    if (args.nCommand == CArguments::EDITOR && args.strWrong.empty() && !args.bCrop &&
        !args.pszScale && !args.bNoLayout && !args.bSvgOutlines) {
        return EXIT_OK;
    }
    *pHandled = true;
    if (!args.strWrong.empty()) {
        return WrongUsage(pErr, args.strWrong);
    }
    if (args.pszToolkit) {
        return WrongUsage(pErr, Said("usage.toolkitEditorOnly", ShownName(args.pszToolkit)));
    }
    const bool bExport = args.nCommand == CArguments::EXPORT_BMP ||
                         args.nCommand == CArguments::EXPORT || args.nCommand == CArguments::IMPORT;
    if (args.files.size() != (bExport ? 2u : 1u)) {
        return WrongUsage(pErr, FilesOf(args));
    }
    if ((args.bCrop || args.pszScale) && args.nCommand != CArguments::EXPORT) {
        return WrongUsage(pErr, Said("usage.cropScaleExportOnly"));
    }
    if (args.bSvgOutlines && args.nCommand != CArguments::EXPORT) {
        return WrongUsage(pErr, Said("usage.outlinesExportOnly"));
    }
    if (args.bNoLayout && args.nCommand != CArguments::EXPORT) {
        return WrongUsage(pErr, Said("usage.noLayoutExportOnly"));
    }
    if (args.nCommand == CArguments::IMPORT) {
        const QString strIn = FileNameFromBytes(args.files[0]);
        const EDiagramText language = DiagramTextOfName(strIn);
        if (language == EDiagramText::NONE) {
            return WrongUsage(pErr, Said("usage.noDiagramText", ShownName(args.files[0])));
        }
        if (!FileNameFromBytes(args.files[1])
                 .endsWith(QStringLiteral(".cdg"), Qt::CaseInsensitive)) {
            return WrongUsage(pErr, Said("usage.outputCdg", ShownName(args.files[1])));
        }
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

    const QString strIn = FileNameFromBytes(args.files[0]);
    if (args.nCommand == CArguments::IMPORT) {
        return ImportCommand(strIn, FileNameFromBytes(args.files[1]), pErr);
    }
    if (args.nCommand == CArguments::EXPORT) {
        return ExportByExtensionCommand(strIn, FileNameFromBytes(args.files[1]), format, options);
    }
    if (bExport) {
        return ExportCommand(strIn, FileNameFromBytes(args.files[1]));
    }
    return DumpCommand(strIn, pOut, pErr);
}
