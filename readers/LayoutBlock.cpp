/*
 * Collects the layout comment lines of an exported diagram text into four lists of records, and
 * marks the records whose lines still hash to the value noted at export. The header has to come
 * first: records above it are skipped, and a header of another version empties the block and ends
 * the reading. Because icon records enter only in unbroken order, Icon() can use an element's
 * number as its position.
 */
#include "readers/LayoutBlock.h"

#include "core/CCatalogue.h"
#include "document/DiagramTextBlock.h"
#include "readers/CImportReport.h"

#include <QRegularExpression>

// Numbers count from 1, so E3 sits at position 2. Zero, negative numbers and numbers past the end
// give null.
const CBlockRecord* CLayoutBlock::Icon(int nIndex) const {
    if (nIndex < 1 || static_cast<std::size_t>(nIndex) > icons.size()) {
        return nullptr;
    }
    const CBlockRecord& record = icons[static_cast<std::size_t>(nIndex) - 1];
    return record.nIndex == nIndex ? &record : nullptr;
}

namespace {

// The same bytes the export hashed: the lines in UTF-8, each ended by LF.
quint32 HashOfLines(const QStringList& lines, int nFirst, int nCount) {
    // nFirst counts from 1: with nFirst 5 and nCount 2 the loop takes lines[4] and lines[5]. The
    // caller checks the span beforehand, as nothing here does.
    QByteArray bytes;
    for (int k = nFirst; k < nFirst + nCount; ++k) {
        bytes += lines[k - 1].toUtf8();
        bytes += '\n';
    }
    return TextSpanHash(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

void ReadLayoutBlock(const QStringList& lines, bool bMermaid, CLayoutBlock& block,
                     CImportReport& report) {
    // Only the language's own comment lines: in Mermaid a line starting with ' is a member's
    // text, which may well read like one of PlantUML's block lines.
    static const QRegularExpression PLANTUML_LINE(
        QStringLiteral("^\\s*'tessera\\s+([ELTF])(\\d{1,9})(.*)$"));
    static const QRegularExpression PLANTUML_HEADER(
        QStringLiteral("^\\s*'tessera\\s+v(\\d+)\\s+canvas=(\\d{1,9}),(\\d{1,9})"));
    static const QRegularExpression MERMAID_LINE(
        QStringLiteral("^\\s*%%tessera\\s+([ELTF])(\\d{1,9})(.*)$"));
    static const QRegularExpression MERMAID_HEADER(
        QStringLiteral("^\\s*%%tessera\\s+v(\\d+)\\s+canvas=(\\d{1,9}),(\\d{1,9})"));
    const QRegularExpression& LINE = bMermaid ? MERMAID_LINE : PLANTUML_LINE;
    const QRegularExpression& HEADER = bMermaid ? MERMAID_HEADER : PLANTUML_HEADER;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const QString& strLine = lines[k];
        // A plain search spares the regular expressions the lines that cannot match.
        if (!strLine.contains(QLatin1String("tessera"))) {
            continue;
        }
        if (const auto h = HEADER.match(strLine); h.hasMatch()) {
            if (h.captured(1).toInt() != LAYOUT_BLOCK_VERSION) {
                report.Add(static_cast<int>(k) + 1, Tr("import.newerLayout"));
                // Drops what an earlier header and its records had filled in, so the caller sees
                // no block at all.
                block = CLayoutBlock();
                return;
            }
            block.bPresent = true;
            block.sizeCanvas = CSize(h.captured(2).toInt(), h.captured(3).toInt());
            continue;
        }
        const auto m = LINE.match(strLine);
        if (!m.hasMatch() || !block.bPresent) {
            continue;
        }
        CBlockRecord record;
        // Nine digits at most, so the number fits an int.
        record.nIndex = m.captured(2).toInt();
        for (const QString& strToken : m.captured(3).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (strToken.startsWith(QLatin1Char('@'))) {
                const qsizetype nPlus = strToken.indexOf(QLatin1Char('+'));
                record.nFirstLine = strToken.mid(1, nPlus - 1).toInt();
                record.nLines = nPlus < 0 ? 0 : strToken.mid(nPlus + 1).toInt();
                continue;
            }
            // Split at the first "=", so a value may hold more of them. A token with no key before
            // it is ignored.
            const qsizetype nEq = strToken.indexOf(QLatin1Char('='));
            if (nEq > 0) {
                record.fields.insert(strToken.left(nEq), strToken.mid(nEq + 1));
            }
        }
        // In a text of 20 lines "@19+2" passes, since 18 + 2 is 20, while "@20+2" reaches 21 and
        // fails.
        if (record.nFirstLine >= 1 && record.nLines >= 1 &&
            record.nFirstLine - 1 + record.nLines <= lines.size()) {
            bool bOk = false;
            // A missing or unreadable hash leaves bOk false, and the element counts as changed.
            const quint32 nHash = record.fields.value(QStringLiteral("h")).toUInt(&bOk, 16);
            record.bUnchanged =
                bOk && HashOfLines(lines, record.nFirstLine, record.nLines) == nHash;
        } else {
            // The record is still kept for its fields, only without a span.
            record.nFirstLine = record.nLines = 0;
        }
        std::vector<CBlockRecord>* pList = nullptr;
        switch (m.captured(1)[0].toLatin1()) {
        case 'E':
            pList = &block.icons;
            break;
        case 'L':
            pList = &block.links;
            break;
        case 'T':
            pList = &block.texts;
            break;
        default:
            pList = &block.freeLines;
            break;
        }
        // Kept in order; a record out of order or repeated is passed over.
        if (record.nIndex == static_cast<int>(pList->size()) + 1 ||
            (pList != &block.icons && record.nIndex > static_cast<int>(pList->size()))) {
            // With two icons held only E3 may enter, as Icon() relies on number and position
            // agreeing. The other lists ask only for a number above their size, so L5 may follow
            // two links and its position then differs from its number.
            pList->push_back(std::move(record));
        } else {
            report.Add(static_cast<int>(k) + 1, Tr("import.brokenLayoutLine"));
        }
    }
}
