// The floor of the start-up benchmark: the least a Qt Widgets program can do to put a picture on
// the screen. A fixed window of the game's size that paints one indexed image.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace {

QImage IndexedPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_Indexed8);
    QList<QRgb> colours;
    for (int i = 0; i < 256; ++i)
        colours.append(qRgb(i, 255 - i, (i * 7) & 255));
    picture.setColorTable(colours);
    for (int y = 0; y < height; ++y) {
        uchar* line = picture.scanLine(y);
        for (int x = 0; x < width; ++x)
            line[x] = static_cast<uchar>((x + y) & 255);
    }
    return picture;
}

class FloorWindow final : public QWidget {
public:
    FloorWindow() : picture_(IndexedPicture(572, 410)) { setFixedSize(picture_.size()); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, picture_);
    }

private:
    QImage picture_;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    FloorWindow window;
    window.setWindowTitle(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Floor"));
    window.show();
    return app.exec();
}
