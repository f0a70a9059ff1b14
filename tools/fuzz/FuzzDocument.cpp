// libFuzzer target: the bytes as a .cdg file read by a document, and as clipboard data read
// into staging lists. Whatever loads must draw, snapshot, dump and save to bytes that load
// again; whatever fails must fail with a CArchiveException and leave nothing behind.
#include "CFixedMetricsDC.h"
#include "core/CException.h"
#include "core/CMemFile.h"
#include "document/CElementLists.h"
#include "document/CTesseraDoc.h"
#include "document/DocumentDump.h"
#include "elements/CClassIcon.h"

#include <QGuiApplication>
#include <QImage>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Icons are read only with coordinates within 2^28, but their layout may grow them beyond
// (reported to the icon's owner); such a document is not expected to load again yet.
[[noreturn]] void Broken(const char* pszWhat) {
    std::fprintf(stderr, "fuzz: %s\n", pszWhat);
    std::abort();
}

void CheckDocument(const uint8_t* pData, size_t nSize) {
    CTesseraDoc doc(QStringLiteral("/nonexistent/tessera.ini"));
    doc.m_bAutoDelete = FALSE;
    CMemFile file(pData, nSize);
    try {
        doc.ReadDocument(&file);
    } catch (const CArchiveException&) {
        if (!doc.GetIconList().IsEmpty() || !doc.GetLinkList().IsEmpty() ||
            !doc.GetCommentList().IsEmpty() || !doc.GetFreeLineList().IsEmpty()) {
            Broken("a failed read left elements behind");
        }
        return;
    }

    // Small surfaces: layout and painting run for every element, once with fixed metrics and
    // once with the real fonts, as an export does.
    QImage image(64, 64, QImage::Format_RGB32);
    {
        CFixedMetricsDC dc(&image);
        dc.SetViewportOrg(-static_cast<int>(nSize % 97), -static_cast<int>(nSize % 89));
        doc.DrawAll(&dc);
    }
    {
        CDC dc(&image);
        dc.SetViewportOrg(-static_cast<int>(nSize % 83), -static_cast<int>(nSize % 79));
        doc.DrawAll(&dc);
    }

    CMemFile saved;
    doc.WriteDocument(&saved);
    CMemFile snapshot = doc.TakeSnapshot();
    (void)DumpDocument(doc);

    CTesseraDoc again(QStringLiteral("/nonexistent/tessera.ini"));
    again.m_bAutoDelete = FALSE;
    saved.SeekToBegin();
    try {
        again.ReadDocument(&saved);
    } catch (const CException&) {
        Broken("a saved document does not load");
    }
    CMemFile resaved;
    again.WriteDocument(&resaved);
    if (resaved.GetData() != saved.GetData()) {
        Broken("saving a loaded document twice gives different bytes");
    }
    try {
        doc.RestoreSnapshot(snapshot);
    } catch (const CException&) {
        Broken("a snapshot does not restore");
    }
}

void CheckElementLists(const uint8_t* pData, size_t nSize) {
    CTesseraDoc doc(QStringLiteral("/nonexistent/tessera.ini"));
    doc.m_bAutoDelete = FALSE;
    CElementLists lists;
    CMemFile file(pData, nSize);
    try {
        lists.Load(&file, &doc);
    } catch (const CArchiveException&) {
        if (!lists.IsEmpty()) {
            Broken("a failed clipboard read left elements behind");
        }
        return;
    }
    // Loaded elements belong to the caller: hand them to the document, which destroys them.
    doc.LoadElements(doc.GetCanvasSize(), lists);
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
    CheckDocument(pData, nSize);
    CheckElementLists(pData, nSize);
    return 0;
}
