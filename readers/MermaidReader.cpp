#include "readers/MermaidReader.h"

bool ReadMermaid(const QString&, CModel&, CImportReport&, QString* pstrRefusal) {
    *pstrRefusal = QString::fromUtf8("Mermaid の図はまだ取り込めません");
    return false;
}
