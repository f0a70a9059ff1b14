#pragma once

#include <QString>
#include <QStringList>

class CImportReport;
struct CModel;

// Reads one PlantUML diagram (the first @startuml ... @enduml, or the whole text without
// them): class, object and use-case diagrams, which share one syntax, state diagrams and
// activity diagrams in the current syntax. Every line it does not take goes into the report.
// False with the reason, naming the kind, for a diagram of another kind.
bool ReadPlantUml(const QString& strText, CModel& model, CImportReport& report,
                  QString* pstrRefusal);

// The lines of a state diagram in the syntax PlantUML and Mermaid's stateDiagram-v2 share,
// numbered from nFirstLine.
void ReadStateLines(const QStringList& lines, int nFirstLine, CModel& model, CImportReport& report);
