// libFuzzer target: the bytes as PlantUML, as Mermaid and as Markdown read into a document.
// Whatever imports must hold only links between its own icons, save to bytes that load again,
// and come back whole through our own text of it; whatever fails must leave nothing behind.
#include "core/CException.h"
#include "core/CMemFile.h"
#include "document/CTesseraDoc.h"
#include "document/DiagramTextExport.h"
#include "document/DocumentDump.h"
#include "elements/CClassIcon.h"
#include "links/CLinkLine.h"
#include "readers/CImportReport.h"
#include "readers/DiagramImport.h"

#include <QGuiApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Broken(const char* pszWhat) {
    std::fprintf(stderr, "fuzz: %s\n", pszWhat);
    std::abort();
}

void CheckText(const QByteArray& bytes, EDiagramText language) {
    CTesseraDoc doc(QStringLiteral("/nonexistent/tessera.ini"));
    doc.m_bAutoDelete = FALSE;
    CImportReport report;
    QString strReason;
    if (!ImportDiagramText(bytes, language, doc, report, &strReason)) {
        if (!doc.GetIconList().IsEmpty() || !doc.GetLinkList().IsEmpty()) {
            Broken("a refused text left elements behind");
        }
        if (strReason.isEmpty()) {
            Broken("a refused text gave no reason");
        }
        return;
    }
    for (POSITION pos = doc.GetLinkList().GetHeadPosition(); pos;) {
        const CLinkLine* pLink = doc.GetLinkList().GetNext(pos);
        if (!doc.GetIconList().Find(pLink->m_endA.m_pIcon) ||
            !doc.GetIconList().Find(pLink->m_endB.m_pIcon)) {
            Broken("a link joins an icon the document does not hold");
        }
    }
    CMemFile saved;
    doc.WriteDocument(&saved);
    CTesseraDoc again(QStringLiteral("/nonexistent/tessera.ini"));
    again.m_bAutoDelete = FALSE;
    saved.SeekToBegin();
    try {
        again.ReadDocument(&saved);
    } catch (const CException&) {
        Broken("an imported document does not load once saved");
    }
    // Our own text of what was imported gives it back.
    const QByteArray dump = DumpDocument(doc);
    for (EDiagramText ours : {EDiagramText::PLANTUML, EDiagramText::MERMAID}) {
        const QByteArray text =
            ours == EDiagramText::PLANTUML ? ExportPlantUml(doc) : ExportMermaid(doc);
        CTesseraDoc back(QStringLiteral("/nonexistent/tessera.ini"));
        back.m_bAutoDelete = FALSE;
        CImportReport backReport;
        QString strBack;
        if (!ImportDiagramText(text, ours, back, backReport, &strBack) ||
            DumpDocument(back) != dump) {
            Broken("our own text of an imported diagram does not come back whole");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** argv) {
    static int nArgc = 1;
    static char* appArgv[] = {(*argv)[0], nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(nArgc, appArgv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    const QByteArray bytes(reinterpret_cast<const char*>(pData), static_cast<qsizetype>(nSize));
    CheckText(bytes, EDiagramText::PLANTUML);
    CheckText(bytes, EDiagramText::MERMAID);
    CheckText(bytes, EDiagramText::MARKDOWN);
    return 0;
}
