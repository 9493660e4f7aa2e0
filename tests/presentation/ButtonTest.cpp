/*
 * Tests TKelButton, a widget that shows one frame of a named picture from a TRV8Library (up,
 * pressed or disabled), sizes itself to a single frame and reports presses through its OnClick and
 * OnDecorate callbacks. Each test builds a small synthetic library with fixture::Library, attaches
 * it per button or as the global library, sets an image name and then drives the widget with
 * synthetic mouse events. The checks read the current frame, the size and grabbed pixels, and
 * compare pixels against fixture::Shown of the palette index that frame should hold. cleanup
 * clears the global library after every test so one test's pointer never reaches the next.
 */
#include "KelButton.h"
#include "LibraryFixture.h"
#include "PictureLibraryChoice.h"

#include <QMouseEvent>
#include <QtTest>

namespace {

// 156 x 84, three frames of 28 rows: index 11 up, 12 pressed, 13 disabled; each frame's
// top-left pixel is transparent so the background pen shows there.
std::unique_ptr<TRV8Library> ButtonLibrary() {
    // Pixel values by row: rows 0..27 give 11, 28..55 give 12 and 56..83 give 13. The exception is
    // column 0 of each frame's first row (y = 0, 28, 56), which gives 0. For example, (5, 30)
    // gives 11 + 30 / 28 = 12.
    return fixture::Library({fixture::Image(
        "strt_btn", 156, 84, [](int x, int y) { return x == 0 && y % 28 == 0 ? 0 : 11 + y / 28; },
        true, 0)});
}

// The same button painted at scale times the size: every frame a fine pattern that no
// enlargement of a smaller frame has (neighbours differ in every library pixel).
std::unique_ptr<TRV8Library> ButtonLibraryAt(int scale) {
    // Frame f (y / (28 * scale)) uses base 20 + 10 * f. A step right adds 1 mod 7 and a step down
    // adds 3 mod 7, so no pixel equals its neighbour. Any nearest-neighbour enlargement would show
    // equal pairs and fail the one-to-one check.
    return fixture::Library(
        {fixture::Image("strt_btn", 156 * scale, 84 * scale, [scale](int x, int y) {
            return 20 + 10 * (y / (28 * scale)) + (x + 3 * y) % 7;
        })});
}

// Grabs the whole widget on every call, so the colour reflects the state after the last event; p
// is in widget coordinates.
QColor ShownAt(TKelButton& button, QPoint p) {
    return QColor(button.grab().toImage().pixel(p));
}

void Mouse(TKelButton& button, QEvent::Type type, QPoint pos,
           Qt::MouseButton which = Qt::LeftButton) {
    // A release reports no held button, and a press or move reports the given button as held. A
    // move with the left button held is therefore a drag.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(which);
    // sendEvent delivers the event synchronously, so the button's state has already changed when
    // the next check runs.
    QMouseEvent event(type, QPointF(pos), button.mapToGlobal(QPointF(pos)),
                      type == QEvent::MouseMove ? Qt::NoButton : which, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&button, &event);
}

} // namespace

class ButtonTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { TKelButton::SetGlobalImageLibrary(nullptr); }
    void FramesAndSize();
    void PressDragAndRelease();
    void IgnoredInput();
    void FrameCountRules();
    void ToggleButton();
    void MissingImageShowsFuchsiaWithName();
    void GlobalLibraryLoadsAtFirstPaint();
    void LargerLibraryFillsTheSameSlot_data();
    void LargerLibraryFillsTheSameSlot();
};

void ButtonTest::FramesAndSize() {
    auto library = ButtonLibrary();
    TKelButton button;
    button.SetLibrary(library.get());
    // The name differs in case from the library's "strt_btn", and the lookup still finds it. The
    // height is one of three frames: 84 / 3 = 28.
    button.SetImageName("STRT_BTN");
    QCOMPARE(button.size(), QSize(156, 28));
    QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);

    // A new button is disabled: frame 2, the rows from 56 on.
    QCOMPARE(button.CurrentFrame(), 2);
    QCOMPARE(ShownAt(button, {10, 10}), fixture::Shown(13));
    QCOMPARE(ShownAt(button, {155, 27}), fixture::Shown(13));
    button.SetEnabled(true);
    QVERIFY(button.isEnabled());
    QCOMPARE(ShownAt(button, {10, 10}), fixture::Shown(11));
    // The transparent top-left pixel takes the background pen, which starts at 0.
    QCOMPARE(ShownAt(button, {0, 0}), fixture::Shown(0)); // transparent: BGPen 0
    button.SetBGPen(200);
    QCOMPARE(ShownAt(button, {0, 0}), fixture::Shown(200));
    Mouse(button, QEvent::MouseButtonPress, {5, 5});
    QCOMPARE(ShownAt(button, {10, 10}), fixture::Shown(12));
    // OnClick is left unset here; only the decorate callback is counted, once per
    // press-and-release inside, with the button itself as the sender.
    int decorated = 0;
    button.OnDecorate = [&](TKelButton* sender) {
        QCOMPARE(sender, &button);
        ++decorated;
    };
    Mouse(button, QEvent::MouseButtonRelease, {5, 5});
    QCOMPARE(decorated, 1);
}

void ButtonTest::PressDragAndRelease() {
    auto library = ButtonLibrary();
    TKelButton button;
    button.SetLibrary(library.get());
    button.SetImageName("strt_btn");
    button.SetEnabled(true);
    int clicks = 0;
    button.OnClick = [&](TKelButton*) { ++clicks; };

    Mouse(button, QEvent::MouseButtonPress, {10, 10});
    QVERIFY(button.Pressed());
    QCOMPARE(button.CurrentFrame(), 1);
    // Dragging outside the widget while held shows the up frame, and releasing there gives no
    // click.
    Mouse(button, QEvent::MouseMove, {200, 10});
    QCOMPARE(button.CurrentFrame(), 0);
    Mouse(button, QEvent::MouseButtonRelease, {200, 10});
    QCOMPARE(clicks, 0);
    QVERIFY(!button.Pressed());

    Mouse(button, QEvent::MouseButtonPress, {10, 10});
    // x = -1 is one pixel left of the widget and x = 155 its last column, so the button leaves and
    // re-enters on the exact edge.
    Mouse(button, QEvent::MouseMove, {-1, 10});
    QCOMPARE(button.CurrentFrame(), 0);
    Mouse(button, QEvent::MouseMove, {155, 27});
    QCOMPARE(button.CurrentFrame(), 1);
    Mouse(button, QEvent::MouseButtonRelease, {155, 27});
    QCOMPARE(clicks, 1);
    QCOMPARE(button.CurrentFrame(), 0);
}

void ButtonTest::IgnoredInput() {
    auto library = ButtonLibrary();
    TKelButton button;
    button.SetLibrary(library.get());
    button.SetImageName("strt_btn");
    int clicks = 0;
    button.OnClick = [&](TKelButton*) { ++clicks; };
    // Disabled: nothing at all.
    Mouse(button, QEvent::MouseButtonPress, {10, 10});
    Mouse(button, QEvent::MouseButtonRelease, {10, 10});
    QCOMPARE(clicks, 0);
    QCOMPARE(button.CurrentFrame(), 2);
    // Right button: nothing.
    button.SetEnabled(true);
    // Only the left button presses.
    Mouse(button, QEvent::MouseButtonPress, {10, 10}, Qt::RightButton);
    QVERIFY(!button.Pressed());
    Mouse(button, QEvent::MouseButtonRelease, {10, 10}, Qt::RightButton);
    QCOMPARE(clicks, 0);
}

void ButtonTest::FrameCountRules() {
    auto library = ButtonLibrary();
    TKelButton button;
    button.SetLibrary(library.get());
    button.SetImageName("strt_btn");
    // The count stays 3 after both 0 and 4, so it only drops below the frames the picture was cut
    // into.
    button.SetFrameCount(0);
    QCOMPARE(int(button.FrameCount()), 3);
    button.SetFrameCount(4);
    QCOMPARE(int(button.FrameCount()), 3);
    button.SetFrameCount(2);
    QCOMPARE(int(button.FrameCount()), 2);
    // With two frames there is no disabled frame, so a disabled button shows frame 0.
    QCOMPARE(button.CurrentFrame(), 0);      // disabled, but no disabled frame
    QCOMPARE(button.size(), QSize(156, 28)); // size follows only a new image name
    // Setting the same name again re-derives the size from the new count: 84 / 2 = 42.
    button.SetImageName(button.ImageName());
    QCOMPARE(button.size(), QSize(156, 42));
    button.SetEnabled(true);
    Mouse(button, QEvent::MouseButtonPress, {10, 10});
    QCOMPARE(button.CurrentFrame(), 1);
    // With one frame even a pressed button shows frame 0.
    button.SetFrameCount(1);
    QCOMPARE(button.CurrentFrame(), 0);
}

void ButtonTest::ToggleButton() {
    auto library = ButtonLibrary();
    TKelButton button;
    button.SetLibrary(library.get());
    button.SetImageName("strt_btn");
    button.SetEnabled(true);
    button.SetToggles(true);
    int clicks = 0;
    button.OnClick = [&](TKelButton*) { ++clicks; };
    // Checking from code shows the pressed frame (index 12) but does not fire OnClick.
    button.SetChecked(true);
    QCOMPARE(clicks, 0);
    QCOMPARE(ShownAt(button, {10, 10}), fixture::Shown(12));
    Mouse(button, QEvent::MouseButtonPress, {10, 10});
    // A toggling button flips its check state and fires OnClick on the press, and the release adds
    // no second click.
    QCOMPARE(clicks, 1); // at once, without waiting for the release
    QVERIFY(!button.Checked());
    QCOMPARE(button.CurrentFrame(), 0);
    Mouse(button, QEvent::MouseButtonRelease, {10, 10});
    QCOMPARE(clicks, 1);
}

void ButtonTest::MissingImageShowsFuchsiaWithName() {
    auto library = ButtonLibrary();
    TKelButton button;
    button.setObjectName(QStringLiteral("cmdMissing"));
    button.SetLibrary(library.get());
    button.SetImageName("nosuch");
    // With no picture found the button keeps the 75 x 25 size it starts with.
    QCOMPARE(button.size(), QSize(75, 25));
    const QImage shot = button.grab().toImage();
    QCOMPARE(QColor(shot.pixel(1, 1)), QColor(255, 0, 255));
    QCOMPARE(QColor(shot.pixel(74, 24)), QColor(255, 0, 255));
    // Counts near-white pixels inside the fuchsia border. More than ten means text is drawn over
    // the fill; which text it is goes unchecked.
    int white = 0;
    for (int y = 2; y < 25; ++y)
        for (int x = 2; x < 75; ++x)
            if (qGray(shot.pixel(x, y)) > 200 && qRed(shot.pixel(x, y)) > 200 &&
                qGreen(shot.pixel(x, y)) > 200)
                ++white;
    QVERIFY(white > 10);
}

void ButtonTest::GlobalLibraryLoadsAtFirstPaint() {
    auto library = ButtonLibrary();
    TKelButton button;
    // With no library, the name alone leaves the starting 75 x 25 size unchanged.
    button.SetImageName("strt_btn"); // no library yet: only the name is kept
    QCOMPARE(button.size(), QSize(75, 25));
    TKelButton::SetGlobalImageLibrary(library.get());
    // Setting the same global library twice must leave one working registration.
    TKelButton::SetGlobalImageLibrary(library.get());
    // The first grab paints and loads the picture: disabled frame 13, a 156 x 28 size, and
    // Library() now returns the global.
    QCOMPARE(ShownAt(button, {10, 10}), fixture::Shown(13));
    QCOMPARE(button.size(), QSize(156, 28));
    QCOMPARE(button.Library(), library.get());
    // The library going away clears every reference to it.
    library.reset();
    QVERIFY(TKelButton::GlobalImageLibrary() == nullptr);
    QVERIFY(button.Library() == nullptr);
}

// ScaleFor picks the library scale for each device pixel ratio; the row name prints the ratio,
// e.g. "1.25".
void ButtonTest::LargerLibraryFillsTheSameSlot_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("scale");
    for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0})
        QTest::addRow("%g", ratio) << ratio << PictureLibraryChoice::ScaleFor(ratio);
}

void ButtonTest::LargerLibraryFillsTheSameSlot() {
    QFETCH(qreal, ratio);
    QFETCH(int, scale);
    auto library = ButtonLibraryAt(scale);
    TKelButton button;
    button.SetLibrary(library.get(), scale);
    button.SetImageName("strt_btn");
    button.SetEnabled(true);
    // The slot, and so the click area, is the 1x picture's.
    QCOMPARE(button.size(), QSize(156, 28));
    // (155, 27) is the last pixel inside the logical 156 x 28 slot, and x = 156 is one past it.
    // The click area therefore stays at 1x size whatever the library's scale.
    Mouse(button, QEvent::MouseButtonPress, {155, 27});
    QVERIFY(button.Pressed() && button.PointerInside());
    Mouse(button, QEvent::MouseMove, {156, 27});
    QVERIFY(!button.PointerInside());
    Mouse(button, QEvent::MouseButtonRelease, {156, 27});

    const QPoint at(3, 2);
    // A 170 x 40 logical canvas at the device ratio leaves a black margin around the button drawn
    // at (3, 2).
    QImage canvas(qCeil(170 * ratio), qCeil(40 * ratio), QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::black);
    button.render(&canvas, at, QRegion(), QWidget::RenderFlags());
    // Resetting the ratio makes pixelColor address device pixels directly.
    canvas.setDevicePixelRatio(1);

    // The picture covers exactly the device pixels its logical box rounds to.
    const auto edge = [ratio](int logical) {
        // Rounds a logical edge to device pixels. At ratio 1.25, x = 3 gives 3.75, rounded to 4,
        // and the right edge 159 gives 198.75, rounded to 199. The filled columns are therefore
        // 4..198.
        return static_cast<int>(std::lround(logical * ratio));
    };
    const QRect filled(QPoint(edge(at.x()), edge(at.y())),
                       QPoint(edge(at.x() + 156) - 1, edge(at.y() + 28) - 1));
    // Every device pixel must be non-black exactly inside the rounded box; this relies on the
    // picture showing no black pixel.
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if ((canvas.pixelColor(x, y) != QColor(Qt::black)) != filled.contains(x, y))
                QFAIL(qPrintable(QStringLiteral("device (%1,%2)").arg(x).arg(y)));

    // At the library's own scale the picture is its pixels, one to one.
    if (ratio != scale)
        return;
    // Only when the ratio equals the scale: each frame-0 library pixel must appear unchanged at
    // the box's origin plus its offset, with value 20 + (x + 3y) % 7.
    for (int y = 0; y < 28 * scale; ++y)
        for (int x = 0; x < 156 * scale; ++x)
            if (canvas.pixelColor(filled.x() + x, filled.y() + y) !=
                fixture::Shown(20 + (x + 3 * y) % 7))
                QFAIL(qPrintable(QStringLiteral("library (%1,%2)").arg(x).arg(y)));
}

QTEST_MAIN(ButtonTest)
#include "ButtonTest.moc"
