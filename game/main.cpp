#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Vexlet"));
    window.setWindowTitle(QStringLiteral("Vexlet"));
    window.resize(572, 410);
    window.show();
    return app.exec();
}
