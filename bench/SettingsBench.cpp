/*
 * Times reading and writing the stereotype list of a settings file at several lengths. Both cases
 * start from a file generated in a temporary directory; the read case parses it into a new list in
 * every pass, while the write case reads it once and then saves the list repeatedly over the same
 * path.
 */
#include "core/CStringList.h"
#include "document/Settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <string>

namespace {

// A settings file as the editor leaves it, with nNames stereotypes after the config keys.
QString WriteSettingsFile(const QTemporaryDir& dir, int nNames) {
    std::string text = "[config]\r\nundo=TRUE\r\nundoMax=20\r\ndefaultScreenSizeX=1000\r\n"
                       "defaultScreenSizeY=2000\r\nfontName=System\r\nfontSize=140\r\n"
                       "[stereotype]\r\n";
    for (int i = 0; i < nNames; ++i) {
        text += "item" + std::to_string(i) + "=stereotype" + std::to_string(i) + "\r\n";
    }
    // An entry with an empty value closes the list: for 3 names, item0 to item2 are filled and
    // item3 is blank. The reading case expects exactly nNames names, so this entry must not be
    // counted as one.
    text += "item" + std::to_string(nNames) + "=\r\n";
    const QString strPath = dir.filePath(QStringLiteral("tessera.ini"));
    QFile file(strPath);
    // A short write counts as a failure like a failed open; both give an empty path, which the
    // caller can test.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size())) {
        return QString();
    }
    return strPath;
}

// What the Settings dialog and the class dialog read before they open.
void BM_ReadStereotypes(benchmark::State& state) {
    QTemporaryDir dir;
    const int nNames = static_cast<int>(state.range(0));
    const QString strPath = WriteSettingsFile(dir, nNames);
    if (strPath.isEmpty()) {
        state.SkipWithError("the settings file could not be written");
        return;
    }
    for (auto _ : state) {
        CStringList names;
        ReadStereotypes(strPath, names);
        // Checked in every pass, so a reader that drops names cannot pass for a fast one.
        if (names.GetCount() != nNames) {
            state.SkipWithError("names were lost");
            return;
        }
        benchmark::DoNotOptimize(names);
    }
    state.SetItemsProcessed(state.iterations() * nNames);
}

// What OK in the Settings dialog writes: the whole list again, over the file read above.
void BM_WriteStereotypes(benchmark::State& state) {
    QTemporaryDir dir;
    const int nNames = static_cast<int>(state.range(0));
    const QString strPath = WriteSettingsFile(dir, nNames);
    CStringList names;
    ReadStereotypes(strPath, names);
    // One more name at the head shifts the others by one place, so the list written differs from
    // the one in the generated file.
    names.AddHead(CString("first"));
    for (auto _ : state) {
        if (!WriteStereotypes(strPath, names)) {
            state.SkipWithError("the settings file could not be written");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * nNames);
}

} // namespace

BENCHMARK(BM_WriteStereotypes)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadStereotypes)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);
