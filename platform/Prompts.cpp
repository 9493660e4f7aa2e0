#include "platform/Prompts.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace {

const QString Title = QStringLiteral("Vexlet");

QMessageBox::Icon IconOf(Prompts::Kind kind) {
    switch (kind) {
    case Prompts::Kind::Error:
        return QMessageBox::Critical;
    case Prompts::Kind::Warning:
        return QMessageBox::Warning;
    case Prompts::Kind::Information:
        return QMessageBox::Information;
    case Prompts::Kind::Confirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void DialogPrompts::Message(QWidget* parent, Kind kind, const QString& text) {
    QMessageBox box(IconOf(kind), Title, text, QMessageBox::Ok, parent);
    box.exec();
}

Prompts::Answer DialogPrompts::Question(QWidget* parent, Kind kind, const QString& text) {
    QMessageBox box(IconOf(kind), Title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No); // Esc and the close box answer No
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

bool DialogPrompts::Input(QWidget* parent, const QString& caption, const QString& prompt,
                          QString& value) {
    bool accepted = false;
    const QString text =
        QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, value, &accepted);
    if (accepted)
        value = text;
    return accepted;
}

bool DialogPrompts::LimitedInput(QWidget* parent, const QString& caption, const QString& prompt,
                                 QString& value, int maxLength) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(value);
    // The box has no length setting of its own; its line edit does.
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->setMaxLength(maxLength);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = dialog.textValue();
    return true;
}
