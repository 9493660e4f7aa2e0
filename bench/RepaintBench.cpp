// One full repaint of the maximized main window on a 3840 x 2160 screen, at scale factor 1 or the
// one given with --scale=F (offscreen screen, the shipped art). A frame at 120 Hz leaves 8 ms.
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
    // The shipped libraries, the one painted for a dense screen with them, and the marker.
    for (const char* name : {"vexlet.rv8", "vexlet@2x.rv8", "vexlet@3x.rv8", "cursor.png",
                             "cursor@2x.png", "cursor@3x.png"}) {
        const QString target = folders.paths.ProgramFolder + QString::fromLatin1(name);
        QFile::remove(target);
        if (!QFile::copy(QStringLiteral(VEXLET_PROGRAM_DIR "/") + QString::fromLatin1(name),
                         target)) {
            state.SkipWithError("the shipped pictures are missing; build the game first");
            return;
        }
    }
    folders.SetPhrases("A stitch in time saves nine\r\n");
    folders.SetIni("[Vexlet]\r\nMaximized=T\r\nTime Limit=4\r\n");
    TFormVexlet window(seams.For(folders));
    window.show();
    QCoreApplication::processEvents();
    window.StartButtonClick();
    QCoreApplication::processEvents();
    const QSize pixels = window.size() * window.devicePixelRatioF();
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
    state.counters["scale"] = window.devicePixelRatioF();
    state.counters["library"] = window.PictureScale();
    state.counters["paints"] = paints.PerIteration();
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // --scale=F: any factor from 1 to 3, fractional ones included.
    QByteArray scale = "1";
    if (argc > 1 && QByteArray(argv[1]).startsWith("--scale="))
        scale = QByteArray(argv[1]).mid(8);
    // An offscreen screen of 3840 x 2160 device pixels at the asked scale factor. The factor is
    // Qt's own: the offscreen screen's "dpr" would report the ratio but paint a 1x backing store.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(
        "{\"windowFrameMargins\": false, \"screens\": [{\"name\": \"uhd\", \"x\": 0, \"y\": 0, "
        "\"width\": 3840, \"height\": 2160, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, "
        "\"dpr\": 1}]}");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    qputenv("QT_SCALE_FACTOR", scale);
    return QtBenchMain(argc, argv);
}
