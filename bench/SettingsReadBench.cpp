// The settings reads of a start: the phrasebook catalogue, the record table and the game's own
// keys, from a settings file holding 1,000 to 20,000 books. The time should grow with the file's
// size, not with its square.
#include "GameSettings.h"
#include "PhraseBookCatalogue.h"
#include "RecordTable.h"
#include "platform/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QByteArray SettingsWithBooks(int books) {
    QByteArray text = "[Vexlet]\r\nLevel=2\r\nTime Limit=3\r\nFont Size=14\r\n"
                      "Scores=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16\r\n\r\n[PhraseBooks]\r\n";
    for (int i = 1; i <= books; ++i)
        text += "Book " + QByteArray::number(i) + "=Phrasebook number " + QByteArray::number(i) +
                ",book" + QByteArray::number(i) + "\r\n";
    return text;
}

void StartUpSettingsReads(benchmark::State& state) {
    const int books = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("vexlet.ini"));
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(SettingsWithBooks(books)) < 0) {
        state.SkipWithError("cannot write the settings file");
        return;
    }
    file.close();
    for (auto _ : state) {
        // As the main window reads it while it is made.
        IniFile settings(fileName);
        const IniReadHold hold(settings);
        PhraseBookCatalogue catalogue(dir.path() + QStringLiteral("/"), settings);
        catalogue.LoadBookCatalogue();
        RecordTable records;
        records.LoadRecords(settings);
        benchmark::DoNotOptimize(GameSettings::Read(settings));
        if (catalogue.BookCount() != books + 1)
            state.SkipWithError("books went missing");
    }
    state.counters["bytes"] = static_cast<double>(QFile(fileName).size());
}
BENCHMARK(StartUpSettingsReads)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
