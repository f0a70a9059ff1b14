#include "bench/DiagramGenerator.h"
#include "document/CRecoveryJournal.h"
#include "document/CTesseraDoc.h"
#include "surface/CDC.h"

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// One journal write of a modified document, as the timer makes it on the UI thread: the save to
// memory and the write of the journal and its record through a temporary file and a rename.
void BM_JournalWrite(benchmark::State& state) {
    CTesseraDoc doc(QStringLiteral("/nonexistent/tessera.ini"));
    doc.m_bAutoDelete = FALSE;
    GenerateDiagram(&doc, static_cast<int>(state.range(0)));
    QImage image(1, 1, QImage::Format_RGB32);
    CDC dc(&image);
    doc.DrawAll(&dc);

    QTemporaryDir dir;
    CRecoveryJournal journal(dir.filePath(QStringLiteral("tessera/recovery")), 30000);
    journal.Track(&doc);
    doc.SetModifiedFlag(TRUE);
    bool bOk = true;
    for (auto _ : state) {
        bOk = journal.Write(&doc) && bOk;
    }
    if (!bOk) {
        state.SkipWithError("a journal write failed");
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(journal.JournalPath(&doc)).size());
    journal.Closed(&doc);
}

} // namespace

BENCHMARK(BM_JournalWrite)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
