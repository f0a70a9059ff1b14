#include "readers/PlantUmlActivity.h"

bool ReadPlantUmlActivity(const QStringList&, int, CModel&, CImportReport&, QString* pstrRefusal) {
    *pstrRefusal = QString::fromUtf8("アクティビティ図はまだ取り込めません");
    return false;
}
