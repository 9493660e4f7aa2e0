#pragma once

#include "AccessibleLeaf.h"
#include "AccessibleSceneSource.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <memory>
#include <vector>

class AccessibleBoard;
class AccessibleSceneItem;

// The game window as a screen reader sees it: the painted items, the board and the news line
// first, then the controls the window names; its decoration stays out of the tree.
class AccessibleGameWindow : public QAccessibleWidget {
public:
    AccessibleGameWindow(QWidget* window, AccessibleSceneSource& source);
    ~AccessibleGameWindow() override;

    AccessibleBoard* Board() const;
    QAccessibleInterface* Item(int index) const;
    QAccessibleInterface* News() const;
    // Where the keys go: the object that holds the focus while the window does.
    QAccessibleInterface* Cursor() const;
    // Hands the focus to the cursor's twin: what a screen reader speaks reliably on Qt 6.4 is
    // a focus that arrives, so each piece of news arrives on the other twin.
    QAccessibleInterface* SwapCursor();

    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    QList<QAccessibleInterface*> Children() const;

    std::shared_ptr<AccessibleSceneSource* const> source_;
    mutable std::vector<QAccessible::Id> items_;
    mutable QAccessible::Id board_ = 0;
    mutable QAccessible::Id news_ = 0;
    mutable QAccessible::Id cursors_[2] = {0, 0};
    int activeCursor_ = 0;
};

// Something the game window paints rather than a widget of its own; the window's interface is
// its parent.
class AccessibleWindowPart : public AccessibleLeaf {
public:
    AccessibleWindowPart(QWidget* window, std::shared_ptr<AccessibleSceneSource* const> source)
        : window_(window), source_(std::move(source)) {}

    QWindow* window() const override;
    QAccessibleInterface* parent() const override;

protected:
    QPointer<QWidget> window_;
    std::shared_ptr<AccessibleSceneSource* const> source_;
};

// A picture the window paints that carries information: a plaque or a clock.
class AccessibleSceneItem : public AccessibleWindowPart, public QAccessibleActionInterface {
public:
    AccessibleSceneItem(QWidget* window, std::shared_ptr<AccessibleSceneSource* const> source,
                        int index)
        : AccessibleWindowPart(window, std::move(source)), index_(index) {}

    bool isValid() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    AccessibleSceneSource::Item Described() const;

    int index_;
};

// The line that tells the player what just happened; its name is the latest news.
class AccessibleNews : public AccessibleWindowPart {
public:
    using AccessibleWindowPart::AccessibleWindowPart;

    bool isValid() const override { return window_ && *source_; }
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override;
};

// The player's place on the board, where the keys act; its name is the latest news, else the
// place. Qt's Linux bridge sends name and description changes in a form screen readers cannot
// speak, so news comes as a focus arriving on one of two twins, taking turns.
class AccessibleCursor : public AccessibleWindowPart {
public:
    AccessibleCursor(QWidget* window, std::shared_ptr<AccessibleSceneSource* const> source,
                     const int* active, int twin)
        : AccessibleWindowPart(window, std::move(source)), active_(active), twin_(twin) {}

    bool isValid() const override { return window_ && *source_; }
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    // A role whose name is read without a role word after it.
    QAccessible::Role role() const override { return QAccessible::Client; }
    QAccessible::State state() const override;

private:
    const int* active_; // the window interface's, which outlives it
    int twin_;
};
