// Where everything of the main window stands, and the window's own size and place.
#include "FormVexlet.h"

#include "CapsLockState.h"
#include "Clock.h"
#include "KelButton.h"
#include "RV8Lib.h"
#include "RV8Tile.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int RestoreWaitMs = 300;

void PlaceClock(TLEDClock* clock, const QPoint& at, bool visible) {
    if (!clock)
        return;
    clock->X = at.x();
    clock->Y = at.y();
    clock->Visible = visible;
}

} // namespace

namespace {

// The width and height of "W" in the board font at a size and weight.
MeasureLetterW MeasureIn(const QString& family) {
    return [family](int pointSize, bool bold) {
        QFont font(family);
        font.setPointSize(pointSize);
        font.setBold(bold);
        const QFontMetrics metrics(font);
        return QSize(metrics.horizontalAdvance(QLatin1Char('W')), metrics.height());
    };
}

} // namespace

void TFormVexlet::UpdatePhraseBound() {
    LayoutInput in;
    in.MeasureW = MeasureIn(fontName_);
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        in.PrimaryScreenWidth = primary->geometry().width();
    puzzle_.SetLongestPhrase(BoardLayout::ReadableColumns(in));
}

void TFormVexlet::LayoutWindow(bool placeAnew) {
    LayoutInput in;
    in.PlaceAnew = placeAnew;
    in.PhraseLength = puzzle_.ColumnCount();
    in.RowCount = puzzle_.RowCount();
    in.TimeLimitSet = timeLimit_ > 0;
    in.Maximized = isMaximized();
    in.FontSize = fontSize_;
    in.FontBold = fontBold_;
    in.MeasureW = MeasureIn(fontName_);
    in.Images.Title = ImageRect(TitleImage, {}).size();
    in.Images.PlayerPlaque = ImageRect(PlayerPlaque, {}).size();
    in.Images.Cursor = imgCursor->size();
    if (TimeClock)
        in.Images.Clock = QSize(TimeClock->Width, TimeClock->Height);
    if (ScoreClock)
        in.Images.ScoreClockWidth = ScoreClock->Width;
    // The Start button's picture sets the row height; the six differ only when one is missing.
    in.Images.Button = cmdStartRound->size();

    QScreen* primary = QGuiApplication::primaryScreen();
    QScreen* nearest = QGuiApplication::screenAt(frameGeometry().topLeft());
    if (!nearest)
        nearest = screen() ? screen() : primary;
    if (primary)
        in.PrimaryScreenWidth = primary->geometry().width();
    if (nearest)
        in.Monitor = nearest->geometry();
    in.WindowBounds = frameGeometry();
    in.ClientSize = size();

    const WindowPlacement placement = layout_.LayoutWindow(in);

    QFont board = font();
    board.setFamily(fontName_);
    board.setPointSize(layout_.FontSize);
    board.setBold(layout_.FontBold);
    setFont(board);

    const bool timed = layout_.TimedClocksVisible;
    PlaceClock(HintsClock.get(), layout_.HintsClockPos, true);
    if (timed) {
        PlaceClock(TimeClock.get(), layout_.TimeClockPos, true);
        PlaceClock(ScoreClock.get(), layout_.ScoreClockPos, true);
        PlaceClock(BestClock.get(), layout_.BestClockPos, true);
    } else {
        for (TLEDClock* clock : {TimeClock.get(), ScoreClock.get(), BestClock.get()})
            if (clock)
                clock->Visible = false;
    }
    cmdStartRound->move(layout_.ButtonAt(LayoutButton::StartRound));
    cmdSkipPhrase->move(layout_.ButtonAt(LayoutButton::SkipPhrase));
    cmdOptions->move(layout_.ButtonAt(LayoutButton::Options));
    cmdExitRound->move(layout_.ButtonAt(LayoutButton::ExitRound));
    cmdUseHint->move(layout_.ButtonAt(LayoutButton::UseHint));
    cmdHelp->move(layout_.ButtonAt(LayoutButton::Help));
    DropLabelImages();

    if (in.Maximized) {
        Frame->setGeometry(layout_.FrameBounds);
        lblVersion->move(layout_.VersionLabelPos);
    }
    Frame->setVisible(in.Maximized && layout_.FrameVisible);

    if (placement.SetBounds) {
        const QSize frameExtra = frameGeometry().size() - size();
        FixClientSize(placement.Bounds.size() - frameExtra);
        sizeHold_.Place(placement.Bounds.topLeft());
    } else if (!in.Maximized && !sizeHold_.Holding()) {
        FixClientSize(size()); // back from maximized at the size it already has
    }
    laidOutClientSize_ = size();
    BG->update();
}

void TFormVexlet::PlaceCursor() {
    imgCursor->move(layout_.CursorPos(puzzle_.CurrentColumn()));
}

void TFormVexlet::UpdateVersionLabel() {
    const bool capsLock = capsLock_ && capsLock_->On();
    const bool wanted = BoardLayout::VersionLabelVisible(isMaximized(), capsLock);
    // Asked of the label itself: it counts as not visible while the window is hidden.
    if (wanted == lblVersion->isHidden()) {
        if (wanted)
            lblVersion->adjustSize();
        lblVersion->setVisible(wanted);
    }
}

void TFormVexlet::FixClientSize(const QSize& client) {
    sizeHold_.Hold(client); // a fixed border while normal
}

void TFormVexlet::ApplyMaximizedConstraints() {
    sizeHold_.Release(); // a maximized window takes whatever the screen gives it
}

void TFormVexlet::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    if (isMaximized())
        ApplyMaximizedConstraints();
    // The window manager may report the new state after the new size: lay out on either.
    FormResize();
}

void TFormVexlet::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
    PlaceOnceFramed();
}

void TFormVexlet::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    PlaceOnceFramed();
}

void TFormVexlet::PlaceOnceFramed() {
    // The first layout ran before the window manager framed the window, so it centred the bare
    // client area and the border now pushes the window off centre. Once the border is known,
    // the window is placed once more by the same rules.
    if (placedWithFrame_ || !created_ || !isVisible() || isMaximized() || isMinimized())
        return;
    if (frameGeometry().size() == size())
        return; // no border yet (or none at all)
    placedWithFrame_ = true;
    LayoutWindow(true);
    PlaceCursor();
}

void TFormVexlet::FormResize() {
    if (!created_)
        return;
    const Qt::WindowStates shape = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
    const Qt::WindowStates state = windowState() & shape;
    if (state != rememberedState_) {
        const bool restored = (rememberedState_ & Qt::WindowMaximized) && !(state & shape);
        rememberedState_ = state;
        if (restored && size() == laidOutClientSize_) {
            // The window manager tells of the restore before it gives the normal size back; a
            // layout now would take the maximized size for the normal one and move the window.
            AwaitRestoredSize();
        } else {
            restorePending_ = false;
            LayoutWindow();
        }
    } else if (size() != laidOutClientSize_ && (restorePending_ || isMaximized())) {
        // The size that goes with a new state came after it (or the screen changed).
        restorePending_ = false;
        LayoutWindow();
    } else if (!restorePending_) {
        sizeHold_.KeepHeld();
    }
    if (!isMinimized())
        PlaceCursor();
    UpdateVersionLabel();
}

void TFormVexlet::AwaitRestoredSize() {
    restorePending_ = true;
    // Should the size never change, lay out with what there is.
    QTimer::singleShot(RestoreWaitMs, this, [this] {
        if (!restorePending_)
            return;
        restorePending_ = false;
        LayoutWindow();
        PlaceCursor();
    });
}
