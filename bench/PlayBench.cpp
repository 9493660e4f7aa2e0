// One move (a letter key handled and the cells it changed painted) and one round-clock tick
// (the time recomputed and its display painted), on the real window on the offscreen screen.
#include "FormVexlet.h"
#include "GameWindowFixture.h"
#include "PaintCounter.h"
#include "QtBenchMain.h"
#include "RV8Tile.h"

#include <QApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A shown window, in a round of 8 minutes, on a phrasebook of the given phrase.
struct Bench : gamefixture::GameFolders, gamefixture::GameSeams {
    PaintCounter paints;
    std::unique_ptr<TFormVexlet> window;

    explicit Bench(const QByteArray& phrase) : GameFolders(true), GameSeams(1000, 5) {
        SetPhrases(phrase + "\r\n");
        SetIni("[Vexlet]\r\nTime Limit=4\r\n");
        window = std::make_unique<TFormVexlet>(For(*this));
        window->show();
        QCoreApplication::processEvents();
        window->BG->installEventFilter(&paints);
        window->StartButtonClick();
        Flush();
    }
    // Paints what the last event left pending.
    static void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }
    void Press(int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &press);
        Flush();
    }
};

// A phrase of one letter column: every move stays on it. Typing its two decoys in turn swaps
// one and then the other into the answer row, never solving the phrase.
void OneMove(benchmark::State& state) {
    Bench bench("-x-");
    bench.Press(Qt::Key_Right); // from the dash onto the letter column
    const Puzzle& p = bench.window->Game();
    QList<int> decoys;
    for (int r = 1; r <= p.RowCount(); ++r)
        if (p.Row(r).at(1) != 'x')
            decoys.append(Qt::Key_A + (Puzzle::FoldUpper(p.Row(r).at(1)) - 'A'));
    int next = 0;
    for (auto _ : state) {
        bench.Press(decoys[next]);
        next ^= 1;
    }
    if (p.IsSolved() || p.Row(p.AnswerRow()).at(1) == 'x')
        state.SkipWithError("the phrase was solved");
    state.counters["paints"] = bench.paints.PerIteration();
}
BENCHMARK(OneMove)->Unit(benchmark::kMicrosecond);

// Ticks alternate between one and two seconds into the round, so every tick changes a digit.
void OneClockTick(benchmark::State& state) {
    Bench bench("Look before you leap");
    std::uint32_t second = 1;
    for (auto _ : state) {
        bench.clock.Set(1000 + second * 1000);
        bench.window->tmrGameTimer();
        Bench::Flush();
        second = 3 - second;
    }
    if (!bench.window->RoundInProgress())
        state.SkipWithError("the round ended");
    state.counters["paints"] = bench.paints.PerIteration();
}
BENCHMARK(OneClockTick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return QtBenchMain(argc, argv);
}
