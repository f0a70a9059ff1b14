#pragma once

#include <QByteArray>
#include <QString>

class CImportReport;
class CTesseraDoc;

enum class EDiagramText { NONE, PLANTUML, MERMAID, MARKDOWN };

// The language a file's extension names: .puml .plantuml .pu .iuml .wsd, .mmd .mermaid, .md.
EDiagramText DiagramTextOfName(const QString& strFileName);

// The largest diagram text read: ten times a generated diagram of 10,000 classes.
constexpr qint64 READ_MAX_DIAGRAM_TEXT = qint64(32) << 20;

// Reads UTF-8 diagram text into an empty document and lays it out. What was not taken goes
// into the report. False, with the reason in the user's language, when the text is of a kind
// that cannot be read or holds nothing to import; the document is then left empty.
// A Markdown text gives its diagram block nBlock (FindDiagramBlocks), the first by default.
bool ImportDiagramText(const QByteArray& bytes, EDiagramText language, CTesseraDoc& doc,
                       CImportReport& report, QString* pstrReason, int nBlock = 0);

// The same for a file, by its extension; the reason also covers a file that cannot be read.
bool ImportDiagramFile(const QString& strPath, CTesseraDoc& doc, CImportReport& report,
                       QString* pstrReason, int nBlock = 0);
// The file's bytes, or why they cannot be read.
QString ReadDiagramFile(const QString& strPath, QByteArray& bytes);
