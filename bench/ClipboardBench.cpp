/*
 * Times the Edit Copy command on a generated diagram, with and without pictures on the clipboard.
 * The four benchmarks are thin calls to one shared routine that installs or removes the picture
 * maker, builds a diagram with everything selected and copies it in the timed loop. Two of them
 * also ask for a picture after each copy, which puts the drawing inside the timing. The format
 * sizes are reported as counters once the loop is over.
 */
#include "bench/DiagramGenerator.h"
#include "core/CViewBase.h"
#include "document/CClipboardCommands.h"
#include "document/CClipboardPictureMaker.h"
#include "document/CElementLists.h"
#include "document/CTesseraDoc.h"
#include "document/CTesseraViewBase.h"
#include "framework/CClipboard.h"
#include "headless/CClipboardPictureRenderer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Everything selected, as Select All leaves the selection tool.
class CAllSelectedView : public CViewBase, public CTesseraViewBase {
public:
    explicit CAllSelectedView(CTesseraDoc* pDoc) : m_pDoc(pDoc) {}
    void SetDocument(CDocument*) override {}
    void OnDocumentUpdate(CViewBase*, LPARAM, CObject*) override {}
    void SetCanvasSize(CSize) override {}
    void ResetToSelection() override {}
    void SelectElements(const CIconList&, const CLinkList&, const CCommentList&,
                        const CFreeLineList&) override {}
    // The copy command gets its selection through this override. The lists receive the document's
    // own element pointers, so nothing is cloned here and the document must outlive the lists.
    void CopySelection(CElementLists* pLists) override {
        pLists->m_icons.AddTail(m_pDoc->GetIconList());
        pLists->m_links.AddTail(m_pDoc->GetLinkList());
        pLists->m_comments.AddTail(m_pDoc->GetCommentList());
        pLists->m_freeLines.AddTail(m_pDoc->GetFreeLineList());
    }
    CTesseraDoc* m_pDoc;
};

// About 2.3 elements per class: 435 classes are 999 elements, 4348 are 9,998.
struct CBenchDiagram {
    explicit CBenchDiagram(int nClasses)
        : doc(QStringLiteral("/nonexistent/tessera.ini")), view(&doc) {
        // The document is a member here, not a heap object, so it must not delete itself when its
        // view is removed.
        doc.m_bAutoDelete = FALSE;
        GenerateDiagram(&doc, nClasses);
        doc.AddView(&view);
    }
    // The view is detached while both members are still alive; after this body they are destroyed
    // in reverse order, view first.
    ~CBenchDiagram() { doc.RemoveView(&view); }
    CTesseraDoc doc;
    CAllSelectedView view;
};

enum class ERead { NOTHING, PNG, SVG };

void Copy(benchmark::State& state, bool bPictures, ERead read = ERead::NOTHING) {
    AfxInstallSystemClipboard();
    // The maker is shared by the whole process, so both branches set it and a case does not depend
    // on which one ran before.
    if (bPictures) {
        CClipboardPictureRenderer::InstallForCopies();
    } else {
        CClipboardPictureMaker::Install(nullptr);
    }
    CBenchDiagram diagram(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CClipboardCommands::OnEditCopy(&diagram.doc);
        // Another program pasting: the picture is drawn now.
        if (read != ERead::NOTHING) {
            benchmark::DoNotOptimize(QGuiApplication::clipboard()->mimeData()->data(
                read == ERead::PNG ? "image/png" : "image/svg+xml"));
        }
    }
    // These reads come after the loop, so a picture drawn to learn its size adds nothing to the
    // measured time.
    const QMimeData* pMime = QGuiApplication::clipboard()->mimeData();
    state.counters["elements"] =
        diagram.doc.GetIconList().GetCount() + diagram.doc.GetLinkList().GetCount() +
        diagram.doc.GetCommentList().GetCount() + diagram.doc.GetFreeLineList().GetCount();
    state.counters["private_bytes"] =
        static_cast<double>(pMime->data(CClipboard::GetMimeType()).size());
    state.counters["png_bytes"] = static_cast<double>(pMime->data("image/png").size());
    state.counters["svg_bytes"] = static_cast<double>(pMime->data("image/svg+xml").size());
    CClipboardPictureMaker::Install(nullptr);
}

void BM_CopyWithPictures(benchmark::State& state) {
    Copy(state, true);
}
void BM_CopyPrivateFormatOnly(benchmark::State& state) {
    Copy(state, false);
}

// Copy and then one read of a picture, as a paste into another program makes.
void BM_CopyAndReadPng(benchmark::State& state) {
    Copy(state, true, ERead::PNG);
}
void BM_CopyAndReadSvg(benchmark::State& state) {
    Copy(state, true, ERead::SVG);
}

} // namespace

BENCHMARK(BM_CopyAndReadPng)->Arg(435)->Arg(4348)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyAndReadSvg)->Arg(435)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyWithPictures)->Arg(435)->Arg(4348)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyPrivateFormatOnly)->Arg(435)->Arg(4348)->Unit(benchmark::kMillisecond);
