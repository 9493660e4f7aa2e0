// A stand-in copy of the game for the single-instance tests: takes the guard in the folder given
// as the first argument, prints its outcome, and when it is the first copy stays up for the
// number of milliseconds given as the second argument, then prints how many later copies knocked.
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    SingleInstance guard(args[1]);
    const auto outcome = guard.Acquire();
    if (outcome == SingleInstance::Outcome::Second) {
        std::printf("second\n");
        return 0;
    }
    if (outcome == SingleInstance::Outcome::Blocked) {
        std::printf("blocked\n");
        return 1;
    }
    if (outcome == SingleInstance::Outcome::Unguarded) {
        std::printf("unguarded\n");
        return 1;
    }
    std::printf("first\n");
    std::fflush(stdout);
    int knocks = 0;
    QObject::connect(&guard, &SingleInstance::InstanceMessage, [&knocks] { ++knocks; });
    QTimer::singleShot(args[2].toInt(), &app, &QCoreApplication::quit);
    app.exec();
    std::printf("knocks %d\n", knocks);
    return 0;
}
