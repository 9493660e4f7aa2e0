/*
 * Holds a dialog at one size. Off Wayland this is Qt's fixed size. On Wayland the dialog is
 * resized and gets a CentredContent event filter, owned by the dialog. While the window is normal,
 * the filter snaps any other size back to the held one. While it is minimized, maximized or full
 * screen, the filter shifts the direct child controls so they stay centred. Holding the dialog
 * again reuses the filter already attached instead of adding a second.
 */
#include "FixedDialogSize.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <algorithm>

namespace {

class CentredContent final : public QObject {
public:
    CentredContent(QWidget* dialog, const QSize& size) : QObject(dialog), size_(size) {
        dialog->installEventFilter(this);
    }

    void Resize(QWidget* dialog, const QSize& size) {
        size_ = size;
        dialog->resize(size);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            Fit(static_cast<QWidget*>(watched));
        return QObject::eventFilter(watched, event);
    }

private:
    void Fit(QWidget* dialog) {
        const Qt::WindowStates shape =
            Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
        if (!(dialog->windowState() & shape) && dialog->size() != size_) {
            dialog->resize(size_); // a drag on the border: nothing else stops it
            return;
        }
        // Example: held 400x300, maximized to 1000x700, gives offset (300,200), so each control
        // moves by (300,200). Back at 400x300 the offset is (0,0), and the shift of (-300,-200)
        // puts them back. The max(0) stops controls moving left or up in a window smaller than the
        // held size.
        const QPoint offset(std::max(0, (dialog->width() - size_.width()) / 2),
                            std::max(0, (dialog->height() - size_.height()) / 2));
        const QPoint shift = offset - offset_;
        if (shift.isNull())
            return;
        offset_ = offset;
        for (QWidget* child : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow())
                child->move(child->pos() + shift);
    }

    QSize size_;
    // Starts at (0,0), the controls' place in a window of exactly the held size.
    QPoint offset_; // where the controls' own origin stands now
};

} // namespace

namespace FixedDialogSize {

void Hold(QWidget* dialog, const QSize& size) {
    Hold(dialog, size, QGuiApplication::platformName().startsWith(QLatin1String("wayland")));
}

void Hold(QWidget* dialog, const QSize& size, bool wayland) {
    if (!wayland) {
        dialog->setFixedSize(size);
        return;
    }
    // Held again (grown for its texts): the one filter takes the new size.
    for (QObject* child : dialog->children())
        if (auto* held = dynamic_cast<CentredContent*>(child)) {
            // Resize stores the new size before resizing, so the Fit that the resize triggers
            // already compares against it.
            held->Resize(dialog, size);
            return;
        }
    dialog->resize(size);
    new CentredContent(dialog, size);
}

} // namespace FixedDialogSize
