#include "platform/PromptBoxSize.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>

namespace {

bool Enlarged(const QWidget* box) {
    return box->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

void DropCap(QWidget* box) {
    if (box->maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
        box->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

} // namespace

namespace PromptBoxSize {

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace PromptBoxSize

PromptMessageBox::PromptMessageBox(Icon icon, const QString& title, const QString& text,
                                   StandardButtons buttons, QWidget* parent, bool wayland)
    : QMessageBox(icon, title, text, buttons, parent), wayland_(wayland) {}

bool PromptMessageBox::event(QEvent* event) {
    // The box fits itself to its text on every layout request, which would shrink a maximized
    // window below the size the compositor gave it.
    if (wayland_ && event->type() == QEvent::LayoutRequest && Enlarged(this))
        return QDialog::event(event);
    const bool handled = QMessageBox::event(event);
    if (wayland_ && (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest))
        DropCap(this); // the box has just fixed its size: keep that as its smallest only
    return handled;
}

PromptInputDialog::PromptInputDialog(QWidget* parent, bool wayland)
    : QInputDialog(parent), wayland_(wayland) {}

bool PromptInputDialog::event(QEvent* event) {
    // Its layout is made late and caps the height at what its controls need.
    if (wayland_ && (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest) &&
        layout() != nullptr && layout()->sizeConstraint() != QLayout::SetMinimumSize)
        layout()->setSizeConstraint(QLayout::SetMinimumSize);
    const bool handled = QInputDialog::event(event);
    if (wayland_ && event->type() == QEvent::Show)
        DropCap(this);
    return handled;
}
