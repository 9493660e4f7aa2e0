/*
 * Runs the phrasebook manager window. The constructor builds the controls, then FormShow fills the
 * list from the catalogue and selects its current book. Each button handler asks the player
 * through the Prompts service or the delete asker, and changes the catalogue first. Only when that
 * succeeds does it mirror the change in the list, so list rows and catalogue positions stay in
 * step. A PhraseFileError is shown as an error message and leaves the list as it was.
 * UpdateButtons re-reads the catalogue's rules whenever the current row moves.
 */
#include "BooksManagerForm.h"

#include "BookNames.h"
#include "BooksManagerLayout.h"
#include "DialogLook.h"
#include "PhraseBookCatalogue.h"
#include "PhraseFileError.h"
#include "platform/Prompts.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

#include <utility>

namespace {
constexpr int HelpTopic = 4;
constexpr int RowHeight = 15;
} // namespace

TFormBooks::TFormBooks(PhraseBookCatalogue& catalogue, const DialogServices& services,
                       QWidget* parent, DeleteAsker askDelete)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      catalogue_(catalogue), services_(services), askDelete_(std::move(askDelete)) {
    // Without an injected asker, deletion is confirmed with the real dialog, which is given the
    // help pointer so F1 works there too.
    if (!askDelete_) {
        THTMLHelp* help = services_.Help;
        askDelete_ = [help](QWidget* owner, const QString& name, const QString& fileName) {
            return AskDeleteBook(owner, name, fileName, help);
        };
    }
    DialogLook::Apply(this);
    setWindowTitle(tr("Phrasebooks"));

    fraName = new QGroupBox(this);
    fraName->setAccessibleName(tr("Phrasebooks"));
    cmdAdd = new QPushButton(tr("&Create..."), fraName);
    cmdAdd->setAccessibleName(tr("Create a phrasebook"));
    lstBooks = new QListWidget(fraName);
    lstBooks->setAccessibleName(tr("Phrasebooks"));
    lstBooks->setSelectionMode(QAbstractItemView::SingleSelection);
    lstBooks->setUniformItemSizes(true);
    DialogLook::SetRowHeight(lstBooks, RowHeight);
    cmdRename = new QPushButton(tr("&Rename..."), fraName);
    cmdRename->setAccessibleName(tr("Rename the selected phrasebook"));
    cmdDelete = new QPushButton(tr("&Delete"), fraName);
    cmdDelete->setAccessibleName(tr("Delete the selected phrasebook"));
    cmdClose = new QPushButton(tr("Close"), this);
    cmdClose->setAccessibleName(tr("Close"));
    cmdClose->setDefault(true);

    setTabOrder(lstBooks, cmdRename);
    setTabOrder(cmdRename, cmdDelete);
    setTabOrder(cmdDelete, cmdAdd);
    setTabOrder(cmdAdd, cmdClose);

    connect(cmdAdd, &QPushButton::clicked, this, &TFormBooks::cmdAddClick);
    connect(cmdRename, &QPushButton::clicked, this, &TFormBooks::cmdRenameClick);
    connect(cmdDelete, &QPushButton::clicked, this, &TFormBooks::cmdDeleteClick);
    connect(cmdClose, &QPushButton::clicked, this, &TFormBooks::cmdCloseClick);
    connect(lstBooks, &QListWidget::currentRowChanged, this, &TFormBooks::UpdateButtons);

    // The window's minimum is its design size.
    setMinimumSize(BooksManagerLayout::DesignClient);
    // Controls are placed now from the design size rather than waiting for a resize event;
    // resizeEvent repeats this on later changes.
    resize(BooksManagerLayout::DesignClient);
    PlaceControls();
    DialogLook::InstallHelpKey(this, services_.Help, HelpTopic);
    // The list is filled once, here, before the dialog is ever shown.
    FormShow();
}

void TFormBooks::FormShow() {
    lstBooks->clear();
    for (const BookEntry& entry : catalogue_.BookCatalogue())
        lstBooks->addItem(entry.Name());
    // The connection calls UpdateButtons only when the row actually changes, so the explicit call
    // below covers a row that stays the same.
    lstBooks->setCurrentRow(catalogue_.CurrentBook());
    UpdateButtons();
    lstBooks->setFocus();
}

// Delete needs a second book. The built-in book has no stored entry of its own, so it is
// neither renamed nor deleted: both buttons wait for another book to be selected.
void TFormBooks::UpdateButtons() {
    const int row = lstBooks->currentRow();
    cmdRename->setEnabled(catalogue_.CanRenameBook(row));
    cmdDelete->setEnabled(catalogue_.BookCount() > 1 && catalogue_.CanDeleteBook(row));
}

// The clash check compares against the names as the list shows them, which are the shown names,
// not the stored bytes.
QStringList TFormBooks::ListedNames() const {
    QStringList names;
    for (int i = 0; i < lstBooks->count(); ++i)
        names.append(lstBooks->item(i)->text());
    return names;
}

void TFormBooks::cmdAddClick() {
    const QString caption = tr("Create Phrasebook");
    QString prompt = BookNames::CreatePrompt();
    QString value;
    // Loops until the player cancels, leaves the name blank, or enters a name that matches no
    // listed name. After a clash the box reopens holding the trimmed, rejected name, with the
    // clash prompt. Cancel and an all-blank entry both end with an empty value.
    for (;;) {
        QString typed = value;
        const bool accepted =
            services_.Dialogs.LimitedInput(this, caption, prompt, typed, BookNames::MaxTyped);
        value = accepted ? BookNames::TrimBlanks(typed) : QString();
        if (value.isEmpty() || BookNames::FindClash(ListedNames(), value) < 0)
            break;
        prompt = BookNames::ClashPrompt(value);
    }
    if (value.isEmpty())
        return;
    try {
        catalogue_.AddBook(value);
    } catch (const PhraseFileError& error) {
        services_.Dialogs.Message(this, Prompts::Kind::Error, QString::fromStdString(error.what()));
        return;
    }
    lstBooks->addItem(value);
    // The new row is selected, so Rename and Delete act on it straight away.
    lstBooks->setCurrentRow(lstBooks->count() - 1);
    UpdateButtons();
}

void TFormBooks::cmdRenameClick() {
    const int row = lstBooks->currentRow();
    // The row must also be selected, not merely current, because a current row can be left without
    // a selection.
    if (row < 0 || !lstBooks->item(row)->isSelected() || !catalogue_.CanRenameBook(row))
        return;
    const QString old = lstBooks->item(row)->text();
    QString answer = old;
    // Cancelling counts as answering the old name, which the check below turns into no change.
    if (!services_.Dialogs.LimitedInput(this, tr("Rename Phrasebook"), BookNames::RenamePrompt(old),
                                        answer, BookNames::MaxTyped))
        answer = old;
    const QString renamed = BookNames::TrimBlanks(answer);
    // An empty result, or the old name with only blanks added, ends here without touching the
    // catalogue.
    if (renamed.isEmpty() || renamed == old)
        return;
    try {
        catalogue_.RenameBook(row, renamed);
    } catch (const PhraseFileError& error) {
        services_.Dialogs.Message(this, Prompts::Kind::Error, QString::fromStdString(error.what()));
        return;
    }
    lstBooks->item(row)->setText(renamed);
}

void TFormBooks::cmdDeleteClick() {
    const int row = lstBooks->currentRow();
    if (row < 0 || !lstBooks->item(row)->isSelected() || !catalogue_.CanDeleteBook(row) ||
        catalogue_.BookCount() <= 1)
        return;
    const BookEntry entry = catalogue_.Entry(row);
    const DeleteBookAnswer answer =
        askDelete_(this, entry.Name(), entry.File() + QStringLiteral(".dat"));
    if (!answer.Confirmed)
        return;
    try {
        // answer.DeleteFile can be true only when the player also confirmed; TDlgDelBook::Answer
        // forces it off otherwise.
        catalogue_.DeleteBook(row, answer.DeleteFile);
    } catch (const PhraseFileError& error) {
        services_.Dialogs.Message(this, Prompts::Kind::Error, QString::fromStdString(error.what()));
        return;
    }
    delete lstBooks->takeItem(row);
    // After takeItem the count is already one less, which is what SelectionAfterRemoval expects.
    lstBooks->setCurrentRow(BookNames::SelectionAfterRemoval(row, lstBooks->count()));
    UpdateButtons();
}

void TFormBooks::cmdCloseClick() {
    accept();
}

void TFormBooks::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    PlaceControls();
}

void TFormBooks::PlaceControls() {
    const BooksManagerLayout layout = BooksManagerLayout::At(size());
    fraName->setGeometry(layout.fraName);
    cmdAdd->setGeometry(layout.cmdAdd);
    lstBooks->setGeometry(layout.lstBooks);
    cmdRename->setGeometry(layout.cmdRename);
    cmdDelete->setGeometry(layout.cmdDelete);
    cmdClose->setGeometry(layout.cmdClose);
}

// The manager has no cancel button: Esc leaves it open. Close and the close box end it.
void TFormBooks::keyPressEvent(QKeyEvent* event) {
    // Only a plain Esc is swallowed. Other keys, including Enter for the default Close button, go
    // on to QDialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
