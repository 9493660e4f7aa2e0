/*
 * Shared helpers that give the dialogs one look and behaviour: a 12-pixel Arial font with black
 * enabled text, F1 bound to a help topic, a plain-Esc filter, fixed list row heights and centring
 * on the screen's available area. CentreOnScreen defers the centring to the first Show event
 * through a one-shot filter that removes and deletes itself.
 */
#include "DialogLook.h"

#include "presentation/KelHTMLHelp.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPalette>
#include <QScreen>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QWidget>

namespace {

class FixedRowDelegate final : public QStyledItemDelegate {
public:
    FixedRowDelegate(int rowHeight, QObject* parent)
        : QStyledItemDelegate(parent), rowHeight_(rowHeight) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Only the height is replaced and the width stays the style's, so every row is rowHeight
        // tall whatever its text.
        size.setHeight(rowHeight_);
        return size;
    }

private:
    int rowHeight_;
};

void Centre(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The window's rect centre is moved onto the available area's centre. For example, a 234 by
    // 287 window on a 1920 by 1040 area at the origin moves to (959 - 116, 519 - 143), which is
    // (843, 376).
    window->move(area.center() - window->rect().center());
}

// Centres its window once it is shown: placed before its window exists, a window comes out lower
// by the height of the window manager's title bar.
class CentreWhenShown final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            Centre(static_cast<QWidget*>(watched));
            // deleteLater rather than delete, because the filter is still running inside its own
            // eventFilter call.
            deleteLater();
        }
        // Returning false lets the Show event still reach the window.
        return false;
    }
};

} // namespace

namespace DialogLook {

void Apply(QWidget* window) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    window->setFont(font);
    // Black where enabled; disabled controls keep the style's grey.
    QPalette palette = window->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, Qt::black);
    window->setPalette(palette);
}

void InstallHelpKey(QWidget* window, THTMLHelp* help, int topic) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    key->setContext(Qt::WindowShortcut);
    // The shortcut fires anywhere in the window; with no help object, F1 does nothing.
    QObject::connect(key, &QShortcut::activated, window, [help, topic] {
        if (help)
            help->ShowContext(topic);
    });
}

// F1 shows help and returns true without accepting the event, and a plain Esc is accepted and
// swallowed. Any other key returns false, for the caller to pass on.
bool HelpOrIgnoredEscape(QKeyEvent* event, const std::function<void()>& showHelp) {
    if (event->key() == Qt::Key_F1) {
        showHelp();
        return true;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return true;
    }
    return false;
}

void SetRowHeight(QAbstractItemView* list, int rowHeight) {
    // The list is the delegate's parent, so the delegate is freed along with the list.
    list->setItemDelegate(new FixedRowDelegate(rowHeight, list));
}

void CentreOnScreen(QWidget* window) {
    if (window->isVisible())
        Centre(window);
    else
        window->installEventFilter(new CentreWhenShown(window));
}

} // namespace DialogLook
