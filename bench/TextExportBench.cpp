/*
 * Times the PlantUML and Mermaid text exports of one generated diagram, with throughput taken from
 * the size of the last output.
 */
#include "bench/DiagramGenerator.h"
#include "document/CTesseraDoc.h"
#include "document/DiagramTextExport.h"

#include <benchmark/benchmark.h>

namespace {

// The exporter is a template argument, so a new format needs only a function of this exact
// signature and its own registration below.
template <QByteArray (*Export)(const CTesseraDoc&, bool)>
void BM_TextExport(benchmark::State& state) {
    CTesseraDoc doc(QStringLiteral("/nonexistent/tessera.ini"));
    doc.m_bAutoDelete = FALSE;
    GenerateDiagram(&doc, static_cast<int>(state.range(0)));
    qsizetype nBytes = 0;
    for (auto _ : state) {
        const QByteArray out = Export(doc, true);
        nBytes = out.size();
        benchmark::DoNotOptimize(out.constData());
    }
    state.SetBytesProcessed(state.iterations() * nBytes);
}

} // namespace

BENCHMARK_TEMPLATE(BM_TextExport, ExportPlantUml)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_TextExport, ExportMermaid)->Arg(10000)->Unit(benchmark::kMillisecond);
