/*
 * Walks a Markdown text line by line, switching between outside and inside a fence, and keeps the
 * fenced blocks whose info word or first text line names a diagram language. A block's title holds
 * its bare first line during the walk and is worked into the chooser's text at the end.
 */
#include "readers/MarkdownBlocks.h"

#include "core/CCatalogue.h"

#include <QStringList>

namespace {

EDiagramText LanguageOfInfo(const QString& strInfo) {
    // Only the first word counts, in any case, so "PlantUML my title" is PlantUML.
    const QString strWord = strInfo.section(QLatin1Char(' '), 0, 0).toLower();
    if (strWord == u"plantuml" || strWord == u"puml" || strWord == u"uml") {
        return EDiagramText::PLANTUML;
    }
    if (strWord == u"mermaid") {
        return EDiagramText::MERMAID;
    }
    return EDiagramText::NONE;
}

} // namespace

std::vector<CDiagramBlock> FindDiagramBlocks(const QByteArray& markdown) {
    std::vector<CDiagramBlock> blocks;
    const QList<QByteArray> lines = markdown.split('\n');
    QByteArray fence;
    CDiagramBlock current;
    bool bIn = false;
    bool bFirst = false;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        QByteArray line = lines[k];
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        const QByteArray trimmed = line.trimmed();
        // The indent is the position of the first character that is not space: 2 for a fence after
        // two spaces.
        const qsizetype nIndent =
            line.indexOf(trimmed.isEmpty() ? QByteArray(" ") : trimmed.left(1));
        if (!bIn) {
            if (nIndent <= 3 && (trimmed.startsWith("```") || trimmed.startsWith("~~~"))) {
                // The whole run is the fence. A block opened with four backticks can thus hold a
                // line of three as text.
                qsizetype n = 0;
                while (n < trimmed.size() && trimmed[n] == trimmed[0]) {
                    ++n;
                }
                fence = trimmed.left(n);
                current = CDiagramBlock();
                current.language = LanguageOfInfo(QString::fromUtf8(trimmed.mid(n).trimmed()));
                current.nFirstLine = static_cast<int>(k) + 2;
                bIn = true;
                bFirst = true;
            }
            continue;
        }
        // Only a line with nothing after the fence closes the block. The fence has at least three
        // characters, so trimmed[0] exists.
        if (trimmed.startsWith(fence) && trimmed.mid(fence.size()).trimmed().isEmpty() &&
            trimmed[0] == fence[0]) {
            bIn = false;
            // Blocks in other languages are followed to their end as well, so that a fence quoted
            // inside one does not open a diagram.
            if (current.language != EDiagramText::NONE) {
                blocks.push_back(current);
            }
            continue;
        }
        // Blank lines above the first filled one still go into the text, which keeps its line
        // numbers right.
        if (bFirst && !trimmed.isEmpty()) {
            bFirst = false;
            if (current.language == EDiagramText::NONE && trimmed.startsWith("@startuml")) {
                current.language = EDiagramText::PLANTUML;
            }
            current.strTitle = QString::fromUtf8(trimmed.left(60));
        }
        current.text += line + '\n';
    }
    if (bIn && current.language != EDiagramText::NONE) {
        // A fence left open runs to the end of the text.
        blocks.push_back(current);
    }
    for (CDiagramBlock& block : blocks) {
        // The block's own line goes in last, since a "%1" in it would be taken for a placeholder
        // by a later arg().
        block.strTitle =
            Tr("import.blockTitle")
                .arg(block.nFirstLine)
                .arg(block.language == EDiagramText::PLANTUML ? QStringLiteral("PlantUML")
                                                              : QStringLiteral("Mermaid"))
                .arg(block.strTitle);
    }
    return blocks;
}
