#pragma once

#include "AccessibleSceneSource.h"

#include <QAccessibleWidget>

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
};

// A picture the window paints that carries information: a plaque or a clock.
class AccessibleSceneItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleSceneItem(QWidget* window, std::shared_ptr<AccessibleSceneSource* const> source,
                        int index)
        : window_(window), source_(std::move(source)), index_(index) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    AccessibleSceneSource::Item Described() const;

    QPointer<QWidget> window_;
    std::shared_ptr<AccessibleSceneSource* const> source_;
    int index_;
};

// The line that tells the player what just happened; its name is the latest news.
class AccessibleNews : public QAccessibleInterface {
public:
    AccessibleNews(QWidget* window, std::shared_ptr<AccessibleSceneSource* const> source)
        : window_(window), source_(std::move(source)) {}

    bool isValid() const override { return window_ && *source_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override;

private:
    QPointer<QWidget> window_;
    std::shared_ptr<AccessibleSceneSource* const> source_;
};
