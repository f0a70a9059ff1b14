#include "readers/MermaidState.h"

bool ReadMermaidState(const QStringList&, qsizetype, CModel&, CImportReport&,
                      QString* pstrRefusal) {
    *pstrRefusal = QString::fromUtf8("Mermaid の状態図はまだ取り込めません");
    return false;
}
