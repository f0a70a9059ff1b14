#include "readers/MermaidState.h"

#include "core/CCatalogue.h"
#include "readers/CImportReport.h"
#include "readers/DiagramModel.h"
#include "readers/PlantUmlReader.h"

#include <QRegularExpression>

bool ReadMermaidState(const QStringList& lines, qsizetype nFrom, CModel& model,
                      CImportReport& report, QString*) {
    // stateDiagram-v2 says states, transitions, composites, notes and the choice, fork and join
    // symbols as PlantUML does; only its comments, direction and styling read differently.
    static const QRegularExpression DIRECTION(QStringLiteral("^direction\\s+(TB|TD|BT|LR|RL)$"));
    QStringList body;
    for (qsizetype k = nFrom; k < lines.size(); ++k) {
        const QString strLine = lines[k].trimmed();
        if (strLine.startsWith(QLatin1String("%%"))) {
            body << QString();
        } else if (const auto m = DIRECTION.match(strLine); m.hasMatch()) {
            model.bLeftToRight = m.captured(1) == u"LR" || m.captured(1) == u"RL";
            body << QString();
        } else if (strLine.startsWith(QLatin1String("classDef ")) ||
                   strLine.startsWith(QLatin1String("class ")) ||
                   strLine.startsWith(QLatin1String("style "))) {
            report.Add(static_cast<int>(k) + 1, Tr("import.stylesNotImported"));
            body << QString();
        } else {
            // A state's style class after ":::" is styling too.
            QString strStripped = strLine;
            strStripped.remove(QRegularExpression(QStringLiteral(":::\\S+")));
            body << strStripped;
        }
    }
    ReadStateLines(body, static_cast<int>(nFrom) + 1, model, report);
    return true;
}
