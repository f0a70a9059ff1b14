/*
 * Turns the bytes of a diagram text into the elements of a document. The language comes from the
 * file's extension, and Markdown is first reduced to one fenced block that runs through
 * ImportDiagramText() again under its own language. PlantUML and Mermaid bytes are decoded, read
 * into a model, searched for a layout block and only then handed to BuildDocument(). A refusal
 * therefore returns before the document has been touched.
 */
#include "readers/DiagramImport.h"

#include "core/CCatalogue.h"
#include "core/FileRead.h"
#include "document/CTesseraDoc.h"
#include "readers/CImportReport.h"
#include "readers/DiagramBuilder.h"
#include "readers/DiagramModel.h"
#include "readers/LayoutBlock.h"
#include "readers/MarkdownBlocks.h"
#include "readers/MermaidReader.h"
#include "readers/PlantUmlReader.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace {

// Invalid UTF-8 becomes U+FFFD, reported on the lines that hold it.
QString DecodeText(const QByteArray& bytes, CImportReport& report) {
    // Without a decoding error a U+FFFD was already in the text as written, so it is not reported.
    // With one, a line gets a single entry however many replacement characters it holds.
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString str = decoder.decode(bytes);
    // A mark left in front would hide the diagram's first word from the readers.
    if (str.startsWith(QChar(0xFEFF))) {
        str.remove(0, 1);
    }
    if (decoder.hasError()) {
        int nLine = 1;
        int nReported = -1;
        for (QChar c : std::as_const(str)) {
            if (c == QLatin1Char('\n')) {
                ++nLine;
            } else if (c == QChar::ReplacementCharacter && nLine != nReported) {
                report.Add(nLine, Tr("import.notUtf8"));
                nReported = nLine;
            }
        }
    }
    // NUL and other control characters would cut texts short or mean nothing.
    for (QChar& c : str) {
        // Replaced one for one, so line numbers and lengths stay as they were. CR stays too and is
        // chopped once the text is split.
        if (c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\r') &&
            c != QLatin1Char('\t')) {
            c = QLatin1Char(' ');
        }
    }
    return str;
}

} // namespace

EDiagramText DiagramTextOfName(const QString& strFileName) {
    // The part after the last dot decides, in any case: "Model.PUML" is PlantUML, "model.mmd.txt"
    // is NONE.
    const QString strSuffix = QFileInfo(strFileName).suffix().toLower();
    for (const char* psz : {"puml", "plantuml", "pu", "iuml", "wsd"}) {
        if (strSuffix == QLatin1String(psz)) {
            return EDiagramText::PLANTUML;
        }
    }
    if (strSuffix == u"mmd" || strSuffix == u"mermaid") {
        return EDiagramText::MERMAID;
    }
    if (strSuffix == u"md" || strSuffix == u"markdown") {
        return EDiagramText::MARKDOWN;
    }
    return EDiagramText::NONE;
}

bool ImportDiagramText(const QByteArray& bytes, EDiagramText language, CTesseraDoc& doc,
                       CImportReport& report, QString* pstrReason, int nBlock) {
    if (language == EDiagramText::MARKDOWN) {
        const std::vector<CDiagramBlock> blocks = FindDiagramBlocks(bytes);
        if (blocks.empty()) {
            *pstrReason = Tr("import.noDiagramBlock");
            return false;
        }
        // An nBlock that is negative or past the end falls back to the first block.
        const CDiagramBlock& block =
            blocks[nBlock >= 0 && static_cast<std::size_t>(nBlock) < blocks.size()
                       ? static_cast<std::size_t>(nBlock)
                       : 0];
        report.SetLineOffset(block.nFirstLine - 1);
        // This goes one level deep, because the blocks found are either PlantUML or Mermaid.
        const bool bOk = ImportDiagramText(block.text, block.language, doc, report, pstrReason);
        report.SetLineOffset(0);
        return bOk;
    }
    const QString strText = DecodeText(bytes, report);
    CModel model;
    QString strRefusal;
    bool bRead = false;
    switch (language) {
    case EDiagramText::PLANTUML:
        bRead = ReadPlantUml(strText, model, report, &strRefusal);
        break;
    case EDiagramText::MERMAID:
        bRead = ReadMermaid(strText, model, report, &strRefusal);
        break;
    // Markdown has returned above, so in practice this refuses NONE.
    case EDiagramText::MARKDOWN:
    case EDiagramText::NONE:
        strRefusal = Tr("import.notDiagramText");
        break;
    }
    if (!bRead) {
        *pstrReason = strRefusal;
        return false;
    }
    CLayoutBlock block;
    {
        // The layout hashes cover lines without CR, so a text saved with CRLF still matches.
        QStringList lines = strText.split(QLatin1Char('\n'));
        for (QString& str : lines) {
            if (str.endsWith(QLatin1Char('\r'))) {
                str.chop(1);
            }
        }
        ReadLayoutBlock(lines, language == EDiagramText::MERMAID, block, report);
    }
    // A model without icons still imports when the layout block describes free lines or texts.
    if (model.icons.empty() && block.freeLines.empty() && block.texts.empty()) {
        *pstrReason = Tr("import.nothingToImport");
        return false;
    }
    BuildDocument(model, block, doc, report);
    return true;
}

QString ReadDiagramFile(const QString& strPath, QByteArray& bytes) {
    return ReadRegularFile(strPath, READ_MAX_DIAGRAM_TEXT, bytes);
}

bool ImportDiagramFile(const QString& strPath, CTesseraDoc& doc, CImportReport& report,
                       QString* pstrReason, int nBlock) {
    QByteArray bytes;
    // An empty string means the file was read.
    if (QString strError = ReadDiagramFile(strPath, bytes); !strError.isEmpty()) {
        *pstrReason = strError;
        return false;
    }
    return ImportDiagramText(bytes, DiagramTextOfName(strPath), doc, report, pstrReason, nBlock);
}
