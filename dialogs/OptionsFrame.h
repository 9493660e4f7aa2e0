#pragma once

#include <QGroupBox>

// A group frame whose caption sits in its top line, so the controls inside stand where the
// dialog's coordinates put them, right under that line.
class TOptionsFrame : public QGroupBox {
    Q_OBJECT
public:
    TOptionsFrame(const QString& title, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
