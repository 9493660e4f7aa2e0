#include "KelHTMLHelp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

QString TrimBlanksAndControls(const QString& s) {
    qsizetype first = 0;
    qsizetype last = s.size();
    while (first < last && s.at(first).unicode() <= 32)
        ++first;
    while (last > first && s.at(last - 1).unicode() <= 32)
        --last;
    return s.mid(first, last - first);
}

// The help window tells its launcher when the player closes it.
class HelpBrowser final : public QTextBrowser {
public:
    explicit HelpBrowser(std::function<void()> onClosed) : onClosed_(std::move(onClosed)) {
        // A caret the arrow keys move, so a screen reader reads the text line by line.
        setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
        auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        esc->setContext(Qt::WindowShortcut);
        connect(esc, &QShortcut::activated, this, &QWidget::close);
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        QTextBrowser::closeEvent(event);
        if (event->isAccepted() && onClosed_)
            onClosed_();
    }

private:
    std::function<void()> onClosed_;
};

// The caret starts at the topic, so the arrow keys and a screen reader go on from there; found
// as the browser finds the anchor it scrolls to.
void PlaceCaretAt(QTextBrowser& browser, const QString& anchor) {
    auto isAnchor = [&](const QTextCharFormat& format) {
        return format.isAnchor() && format.anchorNames().contains(anchor);
    };
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
        int position = isAnchor(block.charFormat()) ? block.position() : -1;
        for (auto it = block.begin(); position < 0 && !it.atEnd(); ++it)
            if (isAnchor(it.fragment().charFormat()))
                position = it.fragment().position();
        if (position >= 0) {
            QTextCursor cursor(browser.document());
            cursor.setPosition(position);
            browser.setTextCursor(cursor);
            return;
        }
    }
}

QMargins FrameOf(const QWidget* window) {
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

THTMLHelp::~THTMLHelp() {
    if (!helpFile_.isEmpty())
        HelpCommand(HH_CLOSE_ALL, 0);
    delete window_.data();
}

void THTMLHelp::SetHelpFile(const QString& fileName) {
    helpFile_ = TrimBlanksAndControls(fileName);
}

bool THTMLHelp::HelpCommand(std::uint16_t command, std::int32_t data) {
    if (helpFile_.isEmpty())
        return false;
    switch (command) {
    case HH_HELP_CONTEXT:
        return OpenTopic(data);
    case HH_CLOSE_ALL:
        CloseAll();
        return false;
    default:
        return false;
    }
}

QRect THTMLHelp::FitToScreen(QRect wanted, const QRect& available, const QMargins& frame) {
    const QRect room = available.marginsRemoved(frame);
    if (room.isEmpty())
        return wanted;
    wanted.setSize(wanted.size().boundedTo(room.size()));
    wanted.moveLeft(std::clamp(wanted.left(), room.left(), room.right() + 1 - wanted.width()));
    wanted.moveTop(std::clamp(wanted.top(), room.top(), room.bottom() + 1 - wanted.height()));
    return wanted;
}

bool THTMLHelp::OpenTopic(std::int32_t context) {
    QWidget* asking = QApplication::activeWindow();
    if (!window_) {
        window_ = new HelpBrowser([this] { GiveKeyboardBack(); });
        window_->setWindowTitle(QCoreApplication::translate("THTMLHelp", "Vexlet Help"));
        window_->setOpenExternalLinks(true);
        window_->resize(PreferredSize);
    }
    if (asking && asking != window_) {
        askedFrom_ = asking;
        askedFocus_ = asking->focusWidget();
    }
    const QFileInfo file(helpFile_);
    if (file.isFile() && file.isReadable()) {
        QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
        url.setFragment(QStringLiteral("topic%1").arg(context));
        window_->setSource(url);
        PlaceCaretAt(*window_, url.fragment());
        // setSource scrolls only when the document changes; a second topic of the same file
        // must still land on its anchor.
        window_->scrollToAnchor(url.fragment());
    } else {
        window_->setSource(QUrl());
        window_->setPlainText(
            QCoreApplication::translate("THTMLHelp", "The help file \"%1\" could not be opened.")
                .arg(helpFile_));
    }
    if (!window_->isVisible()) {
        // The whole window, frame included, on the work area of the screen the player is
        // looking at; the first time beside the window that asked, so it stays in sight.
        const QWidget* near = askedFrom_ ? askedFrom_.data() : nullptr;
        const QScreen* screen =
            near && near->screen() ? near->screen() : QGuiApplication::primaryScreen();
        const bool shownBefore = window_->testAttribute(Qt::WA_WState_Created);
        const QMargins frame = shownBefore ? FrameOf(window_) : near ? FrameOf(near) : QMargins();
        QRect wanted = window_->geometry();
        if (!shownBefore) {
            wanted.setSize(PreferredSize);
            if (near) {
                const QRect beside = near->frameGeometry();
                wanted.moveTopLeft({beside.right() + 1 + frame.left(), beside.top() + frame.top()});
                if (screen && wanted.right() + frame.right() > screen->availableGeometry().right())
                    wanted.moveRight(beside.left() - 1 - frame.right());
            } else if (screen) {
                wanted.moveCenter(screen->availableGeometry().center());
            }
        }
        if (screen)
            wanted = FitToScreen(wanted, screen->availableGeometry(), frame);
        window_->setGeometry(wanted);
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
    return true;
}

void THTMLHelp::GiveKeyboardBack() {
    QPointer<QWidget> window = std::exchange(askedFrom_, nullptr);
    QPointer<QWidget> focus = std::exchange(askedFocus_, nullptr);
    if (!window)
        return;
    // Once the help window is gone: the window manager hands the focus on when it unmaps the
    // window, and may hand it to a window a dialog blocks.
    QTimer::singleShot(0, window, [window, focus] {
        if (!window || !window->isVisible())
            return;
        window->raise();
        window->activateWindow();
        if (focus && focus->window() == window)
            focus->setFocus(Qt::ActiveWindowFocusReason);
    });
}

void THTMLHelp::CloseAll() {
    askedFrom_ = nullptr;
    askedFocus_ = nullptr;
    if (window_)
        window_->close();
}
