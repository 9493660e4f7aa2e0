#include "StartUp.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Library pictures scale by whole factors only, so they stay crisp on dense screens.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    return RunVexlet(app);
}
