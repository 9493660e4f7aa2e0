/*
 * Runs the game's font chooser. ChooserFontSize reads and clamps sizes, and ChoosableFamilies
 * fills the family list. TDlgFont keeps the name field and family list, the size field and size
 * list, and the bold box in step, and redraws the sample on each change. A name counts only if it
 * matches a listed family case-insensitively, which also decides whether OK is enabled. ChooseFont
 * runs the dialog, and any value the player left as first shown goes back to the value it came in
 * with.
 */
#include "FontChooser.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

int ChooserFontSize(const QString& typed, int previous) {
    bool ok = false;
    // Examples: " 30 " gives 30, clamped to 18; "2" gives 8. An empty field, letters, or a number
    // too large for long long fail to parse and return previous.
    const long long size = typed.trimmed().toLongLong(&ok);
    if (!ok)
        return previous;
    return static_cast<int>(std::clamp<long long>(size, FontLimits::MinSize, FontLimits::MaxSize));
}

namespace {

// The family name without the foundry the font database adds when two foundries make it:
// "Name [Foundry]".
QString PlainFamily(const QString& family) {
    if (!family.endsWith(QLatin1Char(']')))
        return family;
    // "C059 [urw]" cuts at 4 to give "C059"; open > 0 keeps a name that itself begins with " ["
    // whole.
    const qsizetype open = family.lastIndexOf(QStringLiteral(" ["));
    return open > 0 ? family.left(open) : family;
}

} // namespace

QStringList ChoosableFamilies() {
    QStringList families;
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(family) || !QFontDatabase::isScalable(family))
            continue;
        const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
        if (systems.contains(QFontDatabase::Symbol) || !systems.contains(QFontDatabase::Latin))
            continue;
        // The board asks for a family by its plain name; the foundry is the system's to pick.
        const QString plain = PlainFamily(family);
        // Different foundries' copies reduce to one plain name, listed where the first one
        // appeared.
        if (!families.contains(plain))
            families.append(plain);
    }
    return families;
}

namespace {

QLabel* BuddyLabel(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

} // namespace

TDlgFont::TDlgFont(const FontChoice& start, QWidget* parent)
    : QDialog(parent), startSize_(ChooserFontSize(QString::number(start.Size), 14)) {
    setWindowTitle(tr("Font"));
    if (parent)
        setWindowIcon(parent->windowIcon());

    txtName = new QLineEdit;
    txtName->setAccessibleName(tr("Font name"));
    lstNames = new QListWidget;
    lstNames->setAccessibleName(tr("Fonts"));
    lstNames->addItems(ChoosableFamilies());

    txtSize = new QLineEdit;
    txtSize->setAccessibleName(tr("Font size"));
    // Digits only; the limits are applied to whatever number is typed.
    txtSize->setValidator(new QIntValidator(0, 999, txtSize));
    lstSizes = new QListWidget;
    lstSizes->setAccessibleName(tr("Sizes"));
    for (int size = FontLimits::MinSize; size <= FontLimits::MaxSize; ++size)
        lstSizes->addItem(QString::number(size));

    chkBold = new QCheckBox(tr("&Bold"));
    chkBold->setAccessibleName(tr("Bold"));
    chkBold->setChecked(start.Bold);

    //: Letters shown in the chosen font.
    lblSample = new QLabel(tr("AaBbYyZz"));
    lblSample->setAlignment(Qt::AlignCenter);
    lblSample->setMinimumSize(220, 60);
    lblSample->setAccessibleName(tr("Sample"));
    auto* sampleBox = new QGroupBox(tr("Sample"));
    auto* sampleLayout = new QVBoxLayout(sampleBox);
    sampleLayout->addWidget(lblSample);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    cmdOK = buttons->button(QDialogButtonBox::Ok);
    cmdCancel = buttons->button(QDialogButtonBox::Cancel);
    cmdOK->setAccessibleName(tr("OK"));
    cmdCancel->setAccessibleName(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(BuddyLabel(tr("&Font:"), txtName), 0, 0);
    grid->addWidget(BuddyLabel(tr("&Size:"), txtSize), 0, 1);
    grid->addWidget(txtName, 1, 0);
    grid->addWidget(txtSize, 1, 1);
    grid->addWidget(lstNames, 2, 0);
    grid->addWidget(lstSizes, 2, 1);
    grid->addWidget(chkBold, 3, 0);
    grid->addWidget(sampleBox, 4, 0, 1, 2);
    grid->addWidget(buttons, 5, 0, 1, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 1);

    connect(txtName, &QLineEdit::textEdited, this, &TDlgFont::txtNameEdited);
    // A click on the list copies the family into the field. While the field has focus, what the
    // player is typing is left alone.
    connect(lstNames, &QListWidget::currentTextChanged, this, [this](const QString& text) {
        if (!text.isEmpty() && txtName->text() != text && !txtName->hasFocus())
            txtName->setText(text);
        ShowSample();
    });
    connect(txtSize, &QLineEdit::textChanged, this, [this](const QString& text) {
        const QList<QListWidgetItem*> found = lstSizes->findItems(text.trimmed(), Qt::MatchExactly);
        // A size outside the list, such as 20, leaves the list row as it is; the sample still uses
        // the clamped size.
        if (!found.isEmpty() && lstSizes->currentItem() != found.first())
            lstSizes->setCurrentItem(found.first());
        ShowSample();
    });
    connect(lstSizes, &QListWidget::currentTextChanged, this, [this](const QString& text) {
        // Setting the text fires the handler above, which finds this row already current and
        // stops, so the two never loop.
        if (!text.isEmpty() && txtSize->text() != text)
            txtSize->setText(text);
    });
    connect(chkBold, &QCheckBox::toggled, this, [this] { ShowSample(); });

    // A name that is not installed starts on the family that really stands in for it.
    QString name = start.Name;
    // MatchFixedString compares case-insensitively, so "arial" finds "Arial".
    QList<QListWidgetItem*> found = lstNames->findItems(name, Qt::MatchFixedString);
    if (found.isEmpty()) {
        // QFontInfo reports the family the system really resolves for the missing name; that
        // family is then looked up in the list.
        name = QFontInfo(QFont(start.Name)).family();
        found = lstNames->findItems(name, Qt::MatchFixedString);
    }
    if (!found.isEmpty()) {
        lstNames->setCurrentItem(found.first());
        txtName->setText(found.first()->text());
    } else {
        // Neither name is listed: the text stays, ListedName is empty, and OK starts disabled.
        txtName->setText(start.Name);
    }
    txtSize->setText(QString::number(startSize_));
    // setText fires no textEdited, so the sample is drawn here. shown_ is taken only once every
    // control is filled, so it holds the substitute name and the clamped size.
    ShowSample();
    shown_ = Choice();
}

void TDlgFont::txtNameEdited(const QString& text) {
    // Typing walks the list to the first family that starts with the text.
    const QList<QListWidgetItem*> found = lstNames->findItems(text, Qt::MatchStartsWith);
    if (!found.isEmpty()) {
        const QSignalBlocker quiet(lstNames);
        lstNames->setCurrentItem(found.first());
        lstNames->scrollToItem(found.first());
    }
    ShowSample();
}

QString TDlgFont::ListedName() const {
    const QList<QListWidgetItem*> found =
        lstNames->findItems(txtName->text().trimmed(), Qt::MatchFixedString);
    // Returns the list's own spelling, so a confirmed name always matches a listed family exactly.
    return found.isEmpty() ? QString() : found.first()->text();
}

FontChoice TDlgFont::Choice() const {
    FontChoice choice;
    choice.Name = ListedName();
    // An empty or unreadable size field falls back to the clamped start size.
    choice.Size = ChooserFontSize(txtSize->text(), startSize_);
    choice.Bold = chkBold->isChecked();
    return choice;
}

void TDlgFont::ShowSample() {
    const FontChoice choice = Choice();
    // Only a font that exists can be confirmed.
    if (cmdOK)
        cmdOK->setEnabled(!choice.Name.isEmpty());
    if (choice.Name.isEmpty()) {
        lblSample->setText(tr("No such font: choose one from the list."));
        lblSample->setFont(font());
        return;
    }
    QFont sample(choice.Name);
    sample.setPointSize(choice.Size);
    sample.setBold(choice.Bold);
    lblSample->setFont(sample);
    lblSample->setText(tr("AaBbYyZz"));
}

bool ChooseFont(QWidget* parent, FontChoice& choice) {
    TDlgFont dialog(choice, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Example: start name "Foo" is not installed and shows as its substitute "Bar". Confirming
    // "Bar" unchanged hands back "Foo".
    FontChoice chosen = dialog.Choice();
    if (chosen.Name.isEmpty())
        return false;
    // A stand-in the player did not pick, or a size held to the limits, is no choice of theirs.
    if (chosen.Name == dialog.Shown().Name)
        chosen.Name = choice.Name;
    // Sizes work the same way: a start of 30 shows as 18, and an 18 left alone returns 30.
    if (chosen.Size == dialog.Shown().Size)
        chosen.Size = choice.Size;
    choice = chosen;
    return true;
}
