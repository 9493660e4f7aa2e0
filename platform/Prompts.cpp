#include "platform/Prompts.h"
#include "platform/PromptBoxSize.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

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

constexpr int BoxMargin = 12;

// Wide enough that the window's title bar shows the whole caption beside its icon and buttons;
// a short prompt would otherwise make the box narrower than its own caption.
int CaptionWidth(const QWidget& box, const QString& caption) {
    QFont bold = box.font();
    bold.setBold(true);
    constexpr int IconAndButtons = 120;
    return QFontMetrics(bold).horizontalAdvance(caption) + IconAndButtons;
}

// maxLength 0: no limit.
bool AskText(QWidget* parent, const QString& caption, const QString& prompt, QString& value,
             int maxLength) {
    PromptInputDialog dialog(parent);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(value);
    // The box has no length setting of its own; its line edit does. The box's layout sets its
    // size, so the caption's width goes to the line edit too, less the box's margins.
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        if (maxLength > 0)
            edit->setMaxLength(maxLength);
        edit->setMinimumWidth(CaptionWidth(dialog, caption) - 2 * BoxMargin);
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = dialog.textValue();
    return true;
}

} // namespace

void DialogPrompts::Message(QWidget* parent, Kind kind, const QString& text) {
    PromptMessageBox box(IconOf(kind), Title, text, QMessageBox::Ok, parent);
    box.exec();
}

Prompts::Answer DialogPrompts::Question(QWidget* parent, Kind kind, const QString& text) {
    PromptMessageBox box(IconOf(kind), Title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No); // Esc and the close box answer No
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

bool DialogPrompts::Input(QWidget* parent, const QString& caption, const QString& prompt,
                          QString& value) {
    return AskText(parent, caption, prompt, value, 0);
}

bool DialogPrompts::LimitedInput(QWidget* parent, const QString& caption, const QString& prompt,
                                 QString& value, int maxLength) {
    return AskText(parent, caption, prompt, value, std::max(1, maxLength));
}
