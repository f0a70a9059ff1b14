/*
 * Times loading, saving, snapshots, painting and bitmap export of generated diagrams. Cases that
 * only read a diagram share one cached document per size, laid out before any timing begins. Cases
 * that fill a document use a second, private one, so the shared diagrams keep their elements. File
 * cases work in a temporary directory that lives until the file size has been read for the
 * throughput figure.
 */
#include "bench/DiagramGenerator.h"
#include "core/CMemFile.h"
#include "document/CTesseraDoc.h"
#include "headless/BitmapExport.h"
#include "surface/CDC.h"
#include "surface/CGdiObject.h"

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// One laid-out diagram per size, shared by the cases.
class CBenchDoc : public CTesseraDoc {
public:
    explicit CBenchDoc(int nClasses) : CTesseraDoc(QStringLiteral("/nonexistent/tessera.ini")) {
        m_bAutoDelete = FALSE;
        GenerateDiagram(this, nClasses);
        // The pixels are thrown away; a 1 x 1 image is enough because drawing is what lays out the
        // elements, and the cases should not pay for the first layout.
        QImage image(1, 1, QImage::Format_RGB32);
        CDC dc(&image);
        DrawAll(&dc);
    }
};

// Builds a diagram on first request and keeps it until the program ends. A slot holds the count it
// was first built with: after a request for 1000, one for 500 would return the same 1000 classes.
// A further size therefore needs a slot of its own.
CBenchDoc& Diagram(int nClasses) {
    static std::unique_ptr<CBenchDoc> pSmall;
    static std::unique_ptr<CBenchDoc> pLarge;
    auto& p = nClasses <= 1000 ? pSmall : pLarge;
    if (!p) {
        p = std::make_unique<CBenchDoc>(nClasses);
    }
    return *p;
}

CMemFile FileOf(CTesseraDoc& doc) {
    CMemFile file;
    doc.WriteDocument(&file);
    return file;
}

void BM_Load(benchmark::State& state) {
    CMemFile file = FileOf(Diagram(static_cast<int>(state.range(0))));
    CTesseraDoc doc(QStringLiteral("/nonexistent/tessera.ini"));
    doc.m_bAutoDelete = FALSE;
    for (auto _ : state) {
        // The previous read left the position at the end of the data, so each pass has to rewind.
        file.SeekToBegin();
        doc.ReadDocument(&file);
        state.PauseTiming();
        // Emptied outside the timing, so that the next read starts with no elements and their
        // destruction is not counted as loading.
        doc.DeleteContents();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(file.GetLength()));
}

void BM_Save(benchmark::State& state) {
    CTesseraDoc& doc = Diagram(static_cast<int>(state.range(0)));
    std::size_t nBytes = 0;
    for (auto _ : state) {
        // A new memory file in each pass, so the cost of growing its buffer is part of every
        // measured save.
        CMemFile file;
        doc.WriteDocument(&file);
        nBytes = file.GetLength();
        benchmark::DoNotOptimize(file.GetData().data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(nBytes));
}

void BM_OpenFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString strPath = dir.filePath("diagram.cdg");
    // Written once before the loop; the timed part is only the opening.
    Diagram(static_cast<int>(state.range(0))).OnSaveDocument(strPath);
    CTesseraDoc doc(QStringLiteral("/nonexistent/tessera.ini"));
    doc.m_bAutoDelete = FALSE;
    for (auto _ : state) {
        doc.OnOpenDocument(strPath);
        state.PauseTiming();
        doc.DeleteContents();
        state.ResumeTiming();
    }
    // The size is taken while the temporary directory still exists, since its destructor removes
    // the file.
    state.SetBytesProcessed(state.iterations() * QFileInfo(strPath).size());
}

void BM_SaveFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString strPath = dir.filePath("diagram.cdg");
    CTesseraDoc& doc = Diagram(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        doc.OnSaveDocument(strPath);
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(strPath).size());
}

void BM_TakeSnapshot(benchmark::State& state) {
    CTesseraDoc& doc = Diagram(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CMemFile file = doc.TakeSnapshot();
        benchmark::DoNotOptimize(file.GetData().data());
    }
}

void BM_RestoreSnapshot(benchmark::State& state) {
    CTesseraDoc& source = Diagram(static_cast<int>(state.range(0)));
    CMemFile snapshot = source.TakeSnapshot();
    CTesseraDoc doc(QStringLiteral("/nonexistent/tessera.ini"));
    doc.m_bAutoDelete = FALSE;
    // An untimed first restore, so that the first timed pass also has elements to destroy and
    // costs the same as the later ones.
    doc.RestoreSnapshot(snapshot);
    // Each restore destroys the elements of the one before, as Undo does.
    for (auto _ : state) {
        doc.RestoreSnapshot(snapshot);
    }
}

// A full repaint of a 1920 x 1080 window at the top left of the canvas, as the view does it.
void BM_DrawAll(benchmark::State& state) {
    CTesseraDoc& doc = Diagram(static_cast<int>(state.range(0)));
    QImage image(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        // The device context, font and pen are made anew in every pass, so their setup is part of
        // the repaint time.
        CDC dc(&image);
        CFont font;
        font.CreatePointFont(doc.GetFontSize(), doc.GetFontName());
        CFont* pOldFont = dc.SelectObject(&font);
        CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
        CPen* pOldPen = dc.SelectObject(&pen);
        doc.DrawAll(&dc);
        // The old pen and font go back before the locals are destroyed. The pen and font die
        // before the device context, which would otherwise still have them selected.
        dc.SelectObject(pOldPen);
        dc.SelectObject(pOldFont);
    }
}

void BM_ExportBitmap(benchmark::State& state) {
    QTemporaryDir dir;
    const QString strPath = dir.filePath("diagram.bmp");
    CTesseraDoc& doc = Diagram(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ExportBitmap(strPath, &doc, doc.GetCanvasSize().cx, doc.GetCanvasSize().cy);
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(strPath).size());
}

} // namespace

BENCHMARK(BM_Load)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TakeSnapshot)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RestoreSnapshot)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawAll)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportBitmap)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
