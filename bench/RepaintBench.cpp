// One full repaint of the maximized main window on a 3840 x 2160 screen, at scale factor 1 and 2
// (offscreen screen, the shipped art). A frame at 120 Hz leaves 8 ms.
#include "FormVexlet.h"
#include "GameWindowFixture.h"
#include "PaintCounter.h"
#include "QtBenchMain.h"
#include "RV8Tile.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void FullRepaint(benchmark::State& state) {
    gamefixture::GameFolders folders;
    gamefixture::GameSeams seams(1000, 5);
    const QString library = folders.paths.ProgramFolder + QStringLiteral("vexlet.rv8");
    QFile::remove(library);
    if (!QFile::copy(QStringLiteral(VEXLET_PROGRAM_DIR "/vexlet.rv8"), library)) {
        state.SkipWithError("the shipped image library is missing");
        return;
    }
    folders.SetPhrases("A stitch in time saves nine\r\n");
    folders.SetIni("[Vexlet]\r\nMaximized=T\r\nTime Limit=4\r\n");
    TFormVexlet window(seams.For(folders));
    window.show();
    QCoreApplication::processEvents();
    window.StartButtonClick();
    QCoreApplication::processEvents();
    const QSize pixels = window.size() * window.devicePixelRatio();
    if (!window.isMaximized() || pixels != QSize(3840, 2160)) {
        state.SkipWithError("the window does not fill the 3840 x 2160 screen");
        return;
    }
    PaintCounter paints;
    window.BG->installEventFilter(&paints);
    for (auto _ : state) {
        // The background spans the window; the controls stacked over it are painted with it.
        window.BG->repaint();
    }
    state.counters["scale"] = window.devicePixelRatio();
    state.counters["paints"] = paints.PerIteration();
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const int scale = argc > 1 && QByteArray(argv[1]) == "--scale=2" ? 2 : 1;
    // An offscreen screen of 3840 x 2160 device pixels at the asked scale factor.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(
        QStringLiteral(
            "{\"windowFrameMargins\": false, \"screens\": [{\"name\": \"uhd\", \"x\": 0, \"y\": 0, "
            "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
            "\"logicalBaseDpi\": 96, \"dpr\": %3}]}")
            .arg(3840 / scale)
            .arg(2160 / scale)
            .arg(scale)
            .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    return QtBenchMain(argc, argv);
}
