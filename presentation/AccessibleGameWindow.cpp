/*
 * Builds the accessible tree of the game window: an interface per painted scene item, the board,
 * two cursor twins, the news line, then the widgets the source lists as controls. Each part is
 * created on first request, registered with QAccessible and remembered by id in mutable members,
 * and the destructor deletes them. All parts share the window's link to the scene source and read
 * it on demand, so they turn invalid when the window goes or the link holds a null pointer.
 * activeCursor_ selects which twin counts as focused, and SwapCursor flips it.
 */
#include "AccessibleGameWindow.h"

#include "AccessibleBoard.h"

#include <QWindow>

namespace {

// Platform window of the top-level widget that holds window, or null.
QWindow* HandleOf(const QWidget* window) {
    return window ? window->window()->windowHandle() : nullptr;
}

// Id 0 marks an interface not yet registered and maps to null.
QAccessibleInterface* InterfaceOf(QAccessible::Id id) {
    return id ? QAccessible::accessibleInterface(id) : nullptr;
}

} // namespace

AccessibleGameWindow::AccessibleGameWindow(QWidget* window, AccessibleSceneSource& source)
    : QAccessibleWidget(window, QAccessible::Window), source_(source.Link()) {}

// Deletes each interface this window registered; ids still 0 were never created and are skipped.
AccessibleGameWindow::~AccessibleGameWindow() {
    for (const QAccessible::Id id : items_)
        QAccessible::deleteAccessibleInterface(id);
    if (board_)
        QAccessible::deleteAccessibleInterface(board_);
    if (news_)
        QAccessible::deleteAccessibleInterface(news_);
    for (const QAccessible::Id id : cursors_)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
}

// Creates and registers the board once a source exists; later calls find the same interface
// through its id.
AccessibleBoard* AccessibleGameWindow::Board() const {
    if (!*source_)
        return nullptr;
    if (!board_)
        board_ = QAccessible::registerAccessibleInterface(new AccessibleBoard(widget(), source_));
    return static_cast<AccessibleBoard*>(InterfaceOf(board_));
}

QAccessibleInterface* AccessibleGameWindow::Item(int index) const {
    AccessibleSceneSource* source = *source_;
    if (!source || index < 0 || index >= source->SceneItemCount())
        return nullptr;
    // Fills items_ up to index, so asking first for item 3 also creates items 0 to 2, each keeping
    // its own index.
    while (static_cast<int>(items_.size()) <= index)
        items_.push_back(QAccessible::registerAccessibleInterface(
            new AccessibleSceneItem(widget(), source_, static_cast<int>(items_.size()))));
    return InterfaceOf(items_[static_cast<std::size_t>(index)]);
}

QAccessibleInterface* AccessibleGameWindow::News() const {
    if (!*source_)
        return nullptr;
    if (!news_)
        news_ = QAccessible::registerAccessibleInterface(new AccessibleNews(widget(), source_));
    return InterfaceOf(news_);
}

// Registers the active twin on demand; it receives a pointer to activeCursor_, so its focused
// state follows later swaps.
QAccessibleInterface* AccessibleGameWindow::Cursor() const {
    if (!*source_)
        return nullptr;
    QAccessible::Id& id = cursors_[activeCursor_];
    if (!id)
        id = QAccessible::registerAccessibleInterface(
            new AccessibleCursor(widget(), source_, &activeCursor_, activeCursor_));
    return InterfaceOf(id);
}

QAccessibleInterface* AccessibleGameWindow::SwapCursor() {
    // Toggles between 0 and 1.
    activeCursor_ = 1 - activeCursor_;
    return Cursor();
}

// Order is items, board, both cursors, news, then controls; child, indexOfChild and childAt all
// depend on it.
QList<QAccessibleInterface*> AccessibleGameWindow::Children() const {
    QList<QAccessibleInterface*> children;
    AccessibleSceneSource* source = *source_;
    if (!source)
        return children;
    for (int i = 0; i < source->SceneItemCount(); ++i)
        children.append(Item(i));
    children.append(Board());
    // Both twins are created and listed even before SwapCursor has ever made the second one
    // active.
    for (int twin = 0; twin < 2; ++twin) {
        QAccessible::Id& id = cursors_[twin];
        if (!id)
            id = QAccessible::registerAccessibleInterface(
                new AccessibleCursor(widget(), source_, &activeCursor_, twin));
        children.append(InterfaceOf(id));
    }
    children.append(News());
    for (QWidget* control : source->AccessibleControls())
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control))
            children.append(iface);
    return children;
}

// Rebuilds the whole list on every call.
QAccessibleInterface* AccessibleGameWindow::child(int index) const {
    const QList<QAccessibleInterface*> children = Children();
    return index >= 0 && index < children.size() ? children.at(index) : nullptr;
}

int AccessibleGameWindow::childCount() const {
    AccessibleSceneSource* source = *source_;
    // The 4 counts the board, the two cursors and the news line; Children leaves out controls Qt
    // gives no interface for, so the counts agree only while each control has one.
    return source ? source->SceneItemCount() + 4 + source->AccessibleControls().size() : 0;
}

int AccessibleGameWindow::indexOfChild(const QAccessibleInterface* child) const {
    return child ? Children().indexOf(const_cast<QAccessibleInterface*>(child)) : -1;
}

QAccessibleInterface* AccessibleGameWindow::childAt(int x, int y) const {
    // Controls lie over the painted scene: ask them first.
    const QList<QAccessibleInterface*> children = Children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        QAccessibleInterface* child = *it;
        // Invalid and invisible children are skipped, so a hidden item never catches the point.
        if (child && child->isValid() && !child->state().invisible && child->rect().contains(x, y))
            return child;
    }
    return nullptr;
}

QAccessibleInterface* AccessibleGameWindow::focusChild() const {
    // Keys go to the window itself, and from it to the player's place on the board.
    if (widget()->hasFocus())
        if (QAccessibleInterface* cursor = Cursor())
            return cursor;
    // Reached when the window lacks focus or no source exists.
    return QAccessibleWidget::focusChild();
}

QWindow* AccessibleWindowPart::window() const {
    return HandleOf(window_);
}

QAccessibleInterface* AccessibleWindowPart::parent() const {
    return window_ ? QAccessible::queryAccessibleInterface(window_.data()) : nullptr;
}

// Gives a default-constructed Item when the window, source or index is gone, so the accessors
// below need no checks of their own.
AccessibleSceneSource::Item AccessibleSceneItem::Described() const {
    AccessibleSceneSource* source = *source_;
    if (!window_ || !source || index_ >= source->SceneItemCount())
        return {};
    return source->SceneItem(index_);
}

bool AccessibleSceneItem::isValid() const {
    return window_ && *source_ && index_ < (*source_)->SceneItemCount();
}

QString AccessibleSceneItem::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? Described().Name : QString();
}

QRect AccessibleSceneItem::rect() const {
    const QRect r = Described().Rect;
    return window_ ? QRect(window_->mapToGlobal(r.topLeft()), r.size()) : QRect();
}

// An activatable item is presented as a button, anything else as plain text.
QAccessible::Role AccessibleSceneItem::role() const {
    return Described().Activatable ? QAccessible::Button : QAccessible::StaticText;
}

QAccessible::State AccessibleSceneItem::state() const {
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    s.readOnly = true;
    s.invisible = !Described().Visible || !window_->isVisible();
    return s;
}

// Only activatable items offer the action interface.
void* AccessibleSceneItem::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::ActionInterface && Described().Activatable
               ? static_cast<QAccessibleActionInterface*>(this)
               : nullptr;
}

QStringList AccessibleSceneItem::actionNames() const {
    return Described().Activatable ? QStringList{pressAction()} : QStringList{};
}

void AccessibleSceneItem::doAction(const QString& actionName) {
    // Activatable is checked again when acting, since the item may have changed since its action
    // names were read.
    if (actionName == pressAction() && Described().Activatable)
        (*source_)->ActivateSceneItem(index_);
}

QString AccessibleNews::text(QAccessible::Text t) const {
    return t == QAccessible::Name && isValid() ? (*source_)->NewsText() : QString();
}

QRect AccessibleNews::rect() const {
    return {}; // nothing of it is drawn
}

// Unlike the other parts, it still reports readOnly and invisible while invalid.
QAccessible::State AccessibleNews::state() const {
    QAccessible::State s;
    s.invalid = !isValid();
    s.readOnly = true;
    s.invisible = !window_ || !window_->isVisible();
    return s;
}

QString AccessibleCursor::text(QAccessible::Text t) const {
    if (!isValid())
        return {};
    switch (t) {
    case QAccessible::Name: {
        const QString news = (*source_)->NewsText();
        // Pending news wins; with none, the cursor reads its place from the source.
        return news.isEmpty() ? (*source_)->CursorText() : news;
    }
    default:
        return {};
    }
}

QRect AccessibleCursor::rect() const {
    AccessibleSceneSource* source = isValid() ? *source_ : nullptr;
    // A current column below 1 means no cell takes letters, so the cursor has no rectangle.
    if (!source || source->BoardCurrentColumn() < 1)
        return {};
    const QRect cell =
        source->BoardCellRect(source->BoardAnswerRow(), source->BoardCurrentColumn());
    return QRect(window_->mapToGlobal(cell.topLeft()), cell.size());
}

QAccessible::State AccessibleCursor::state() const {
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    s.focusable = true;
    s.readOnly = true;
    s.invisible = !window_->isVisible();
    // Only the active twin is focused, and only while the window holds the keyboard focus.
    s.focused = window_->hasFocus() && *active_ == twin_;
    return s;
}
