// The start-up warm-up begins its thread before QApplication exists. Qt takes the first thread
// that touches it as the main thread; a warm-up that raced the application for that place would
// now and then leave QApplication on a "foreign" thread (Qt says so, and its event loop cannot be
// trusted). A race shows only now and then, so each of many fresh processes starts the warm-up
// and at once the application, as the game does.
#include "StartUpWarmUp.h"

#include <QApplication>
#include <QByteArray>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int Starts = 60;
QByteArray messages;

void Collect(QtMsgType, const QMessageLogContext&, const QString& text) {
    messages += text.toLocal8Bit() + '\n';
}

// One start, in a child process that has not touched Qt yet: 0 when the application is on the
// main thread and its event loop runs.
[[noreturn]] void StartOnce(int argc, char* argv[]) {
    qInstallMessageHandler(Collect);
    StartUpWarmUp warmUp(QStringLiteral(VEXLET_PROGRAM_FOLDER));
    QApplication app(argc, argv);
    warmUp.ApplicationStarted(); // its work with the session bus and fonts runs beside the loop
    bool loopRan = false;
    QTimer::singleShot(0, &app, [&] {
        loopRan = true;
        QApplication::quit();
    });
    app.exec();
    warmUp.Finish();
    const bool foreign = messages.contains("main() thread");
    if (foreign || !loopRan)
        std::fprintf(stderr, "%s%s", loopRan ? "" : "event loop did not run\n",
                     messages.constData());
    std::fflush(stderr);
    _exit(foreign || !loopRan ? 1 : 0);
}

} // namespace

int main(int argc, char* argv[]) {
    int failed = 0;
    for (int i = 0; i < Starts; ++i) {
        const pid_t child = fork();
        if (child == 0)
            StartOnce(argc, argv);
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0)
            ++failed;
    }
    if (failed > 0) {
        std::fprintf(stderr, "FAIL: %d of %d starts put QApplication off the main thread\n", failed,
                     Starts);
        return 1;
    }
    std::printf("PASS: %d starts, QApplication always on the main thread\n", Starts);
    return 0;
}
