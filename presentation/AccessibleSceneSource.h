#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <memory>

class QWidget;

// What a window that paints its game on a background tells assistive technology about the
// things it paints: pictures that carry information (plaques, clocks), the letter board and a
// line of news. The window implements it; the accessible interfaces ask it each time, so they
// always report what is on the screen now. Rows and columns count from 1.
class AccessibleSceneSource {
public:
    struct Item {
        QString Name;
        QRect Rect;               // window coordinates
        bool Visible = true;      // hidden items stay in the tree, marked invisible
        bool Activatable = false; // a click on it does something: exposed as a button
    };

    AccessibleSceneSource() : self_(std::make_shared<AccessibleSceneSource*>(this)) {}
    AccessibleSceneSource(const AccessibleSceneSource&) = delete;
    AccessibleSceneSource& operator=(const AccessibleSceneSource&) = delete;

    // The painted items, in reading order.
    virtual int SceneItemCount() const = 0;
    virtual Item SceneItem(int index) const = 0;
    // Does what a click on the item does.
    virtual void ActivateSceneItem(int index) = 0;

    // The child widgets a screen reader should meet, in reading order; the others are
    // decoration (backgrounds, bevels, the column marker).
    virtual QList<QWidget*> AccessibleControls() const = 0;

    virtual int BoardRows() const = 0;
    virtual int BoardColumns() const = 0;
    virtual QChar BoardLetter(int row, int column) const = 0;
    virtual int BoardAnswerRow() const = 0;
    // The column the player's letters go to, or 0 while no round runs.
    virtual int BoardCurrentColumn() const = 0;
    virtual QRect BoardCellRect(int row, int column) const = 0; // window coordinates

    // The last thing the player was told (a letter placed, a phrase solved, time up).
    virtual QString NewsText() const = 0;
    // What the keyboard focus stands on, said when the window takes the focus: the place on
    // the board during a round, the answer row otherwise.
    virtual QString CursorText() const = 0;

    // Interfaces keep this and find it empty once the source is gone, so a screen reader asking
    // during the window's teardown reaches nothing half destroyed.
    std::shared_ptr<AccessibleSceneSource* const> Link() const { return self_; }

protected:
    ~AccessibleSceneSource() { *self_ = nullptr; }

private:
    std::shared_ptr<AccessibleSceneSource*> self_;
};
