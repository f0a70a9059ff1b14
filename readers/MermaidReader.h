#pragma once

#include <QString>

class CImportReport;
struct CModel;

// Reads a Mermaid classDiagram or stateDiagram-v2; every line it does not take goes into the
// report. False with the reason, naming the kind, for a diagram of another kind.
bool ReadMermaid(const QString& strText, CModel& model, CImportReport& report,
                 QString* pstrRefusal);
