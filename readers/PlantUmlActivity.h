#pragma once

#include <QStringList>

class CImportReport;
struct CModel;

// The diagram's lines after @startuml, numbered from nFirstLine.
bool ReadPlantUmlActivity(const QStringList& lines, int nFirstLine, CModel& model,
                          CImportReport& report, QString* pstrRefusal);
