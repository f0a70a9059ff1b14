#pragma once

#include <QStringList>

class CImportReport;
struct CModel;

// A stateDiagram-v2's lines after its first word, from line index nFrom on.
bool ReadMermaidState(const QStringList& lines, qsizetype nFrom, CModel& model,
                      CImportReport& report, QString* pstrRefusal);
