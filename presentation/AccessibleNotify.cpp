#include "AccessibleNotify.h"

#include "AccessibleBoard.h"
#include "AccessibleGameWindow.h"
#include "AccessibleKelButton.h"
#include "KelButton.h"

#include <QAccessible>
#include <QWidget>

namespace {

QAccessibleInterface* GameInterfaces(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("TKelButton"))
        return new AccessibleKelButton(static_cast<TKelButton*>(widget));
    if (auto* source = dynamic_cast<AccessibleSceneSource*>(widget))
        return new AccessibleGameWindow(widget, *source);
    return nullptr;
}

const AccessibleNotify::Listener* listener = nullptr;

// A window not shown yet has no one to tell, and asking Qt would start its screen-reader bridge
// before the window needs it.
bool SomeoneListens(const QWidget& window) {
    return listener || (window.isVisible() && QAccessible::isActive());
}

void Deliver(QAccessibleEvent& event) {
    if (listener)
        (*listener)(event);
    else
        QAccessible::updateAccessibility(&event);
}

// The window's interface, only while someone listens (asking for it would build it).
AccessibleGameWindow* Listening(QWidget* window) {
    if (!window || !SomeoneListens(*window))
        return nullptr;
    return dynamic_cast<AccessibleGameWindow*>(QAccessible::queryAccessibleInterface(window));
}

void Send(QAccessibleInterface* iface, QAccessible::Event type) {
    if (!iface)
        return;
    QAccessibleEvent event(iface, type);
    Deliver(event);
}

} // namespace

namespace AccessibleNotify {

ScopedListener::ScopedListener(Listener listen) : listen_(std::move(listen)), previous_(listener) {
    listener = &listen_;
}

ScopedListener::~ScopedListener() {
    listener = previous_;
}

void InstallInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(GameInterfaces);
        return true;
    }();
    (void)installed;
}

void SceneItemChanged(QWidget* window, int index) {
    if (AccessibleGameWindow* iface = Listening(window))
        Send(iface->Item(index), QAccessible::NameChanged);
}

void SceneItemShown(QWidget* window, int index, bool shown) {
    AccessibleGameWindow* iface = Listening(window);
    QAccessibleInterface* item = iface ? iface->Item(index) : nullptr;
    if (!item)
        return;
    Send(item, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::State changed;
    changed.invisible = true;
    QAccessibleStateChangeEvent event(item, changed);
    Deliver(event);
}

void BoardReset(QWidget* window) {
    AccessibleGameWindow* iface = Listening(window);
    if (!iface || !iface->Board())
        return;
    QAccessibleTableModelChangeEvent event(iface->Board(),
                                           QAccessibleTableModelChangeEvent::ModelReset);
    Deliver(event);
    iface->Board()->ForgetCells(); // also when Qt does not pass the reset on to the table
}

void CellChanged(QWidget* window, int row, int column) {
    if (AccessibleGameWindow* iface = Listening(window); iface && iface->Board())
        Send(iface->Board()->Cell(row, column), QAccessible::NameChanged);
}

void Focused(QWidget* window) {
    AccessibleGameWindow* iface = Listening(window);
    if (iface && window->hasFocus())
        Send(iface->Cursor(), QAccessible::Focus);
}

void News(QWidget* window, const QString& text) {
    AccessibleGameWindow* iface = Listening(window);
    if (!iface)
        return;
    Send(iface->News(), QAccessible::NameChanged);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(window, text);
    Deliver(announcement);
#else
    (void)text;
    // Qt's Linux bridge drops alerts and sends name changes in a form screen readers do not
    // speak; a focus that arrives is spoken at once, cutting the last speech short.
    if (window->hasFocus())
        Send(iface->SwapCursor(), QAccessible::Focus);
    else
        Send(iface->News(), QAccessible::Alert);
#endif
}

} // namespace AccessibleNotify
