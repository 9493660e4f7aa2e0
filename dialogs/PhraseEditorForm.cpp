#include "PhraseEditorForm.h"

#include "BookNames.h"
#include "DialogLook.h"
#include "ModifyPhrase.h"
#include "PhraseFile.h"
#include "PhraseFileError.h"
#include "PhraseListModel.h"
#include "platform/Prompts.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

namespace {

constexpr int HelpTopic = 5;
// The window is never narrower than 400 or lower than 300 pixels, frame included; these are
// the client sizes inside a frame of 8 pixels a side and a 30-pixel caption.
constexpr QSize MinimumClient{400 - 16, 300 - 38};

QPushButton* MakeButton(const QString& caption, const QString& accessibleName, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setAccessibleName(accessibleName);
    // No button is the default: Enter must not save from the list or the text box.
    button->setAutoDefault(false);
    return button;
}

// Every row is as wide as the list and one height: a long phrase ends in an ellipsis instead of
// widening the list, whichever row the list happens to measure. Nothing is measured at all, which
// keeps long books quick.
class PhraseRowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {1, TFormPhrases::RowHeight};
    }
};

} // namespace

int PhraseListView::TopRow() const {
    const QModelIndex top = indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

bool PhraseListView::ShowsRow(int row) const {
    return PhraseEditorRules::IsRowVisible(row, TopRow(), viewport()->height(),
                                           TFormPhrases::RowHeight);
}

void PhraseListView::ScrollToTop(int row) {
    scrollTo(model()->index(row, 0), QAbstractItemView::PositionAtTop);
}

TFormPhrases::TFormPhrases(QString datFolder, QString bookFileName, const DialogServices& services,
                           QWidget* parent, PhraseModifier modify)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint),
      datFolder_(std::move(datFolder)), bookFileName_(std::move(bookFileName)), services_(services),
      modify_(std::move(modify)) {
    if (!modify_) {
        THTMLHelp* help = services_.Help;
        modify_ = [help](QWidget* owner, QString& phrase) {
            return EditPhrase(owner, phrase, help);
        };
    }
    DialogLook::Apply(this);
    setWindowTitle(tr("Phrases"));

    Frame = new QGroupBox(this);
    Frame->setAccessibleName(tr("Phrases of the book"));
    //: & marks the access key, unique in this dialog. The second text of each button is its
    //: name for screen readers.
    cmdAdd = MakeButton(tr("&Add"), tr("Add the typed phrase"), Frame);
    txtPhrase = new QLineEdit(Frame);
    txtPhrase->setAccessibleName(tr("New phrase"));
    txtPhrase->setMaxLength(PhraseEditorRules::LongestModifiable);

    model_ = new PhraseListModel(this);
    lbxPhrases = new PhraseListView(Frame);
    lbxPhrases->setAccessibleName(tr("Phrases"));
    lbxPhrases->setModel(model_);
    lbxPhrases->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lbxPhrases->setUniformItemSizes(true);
    lbxPhrases->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lbxPhrases->setItemDelegate(new PhraseRowDelegate(lbxPhrases));
    lbxPhrases->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lbxPhrases->setTextElideMode(Qt::ElideRight);
    model_->SetCheck(services_.CheckPhrase);
    CreateTransferActions();

    cmdModify = MakeButton(tr("&Modify..."), tr("Modify the selected phrase"), Frame);
    cmdDelete = MakeButton(tr("&Delete"), tr("Delete the selected phrases"), Frame);
    cmdOkay = MakeButton(tr("&Save changes"), tr("Save changes"), this);
    cmdCancel = MakeButton(tr("&Cancel changes"), tr("Cancel changes"), this);

    setTabOrder(cmdAdd, txtPhrase);
    setTabOrder(txtPhrase, lbxPhrases);
    setTabOrder(lbxPhrases, cmdModify);
    setTabOrder(cmdModify, cmdDelete);
    setTabOrder(cmdDelete, cmdOkay);
    setTabOrder(cmdOkay, cmdCancel);

    connect(cmdAdd, &QPushButton::clicked, this, &TFormPhrases::cmdAddClick);
    connect(cmdModify, &QPushButton::clicked, this, &TFormPhrases::cmdModifyClick);
    connect(cmdDelete, &QPushButton::clicked, this, &TFormPhrases::cmdDeleteClick);
    connect(cmdOkay, &QPushButton::clicked, this, &TFormPhrases::cmdOkayClick);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(txtPhrase, &QLineEdit::textChanged, this, &TFormPhrases::UpdateButtons);
    connect(txtPhrase, &QLineEdit::returnPressed, this, &TFormPhrases::txtPhraseKeyDown);
    connect(lbxPhrases->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TFormPhrases::UpdateButtons);

    setMinimumSize(MinimumClient);
    resize(PhraseEditorLayout::DesignClient); // held at the minimum width
    FormResize();
    DialogLook::InstallHelpKey(this, services_.Help, HelpTopic);
    UpdateButtons();
}

const QStringList& TFormPhrases::Phrases() const {
    return model_->Phrases();
}

void TFormPhrases::FormShow() {
    if (!bookFileName_.isEmpty())
        model_->SetPhrases(PhraseFile::ReadLines(datFolder_ + bookFileName_));
    UpdateButtons();
}

// Selection counts go by the selection's ranges: the model's own row list compares every
// row with every range, far too slow for thousands of rows picked one by one.
void TFormPhrases::UpdateButtons() {
    const QItemSelection selection = lbxPhrases->selectionModel()->selection();
    bool one = !selection.isEmpty();
    for (const QItemSelectionRange& range : selection)
        one = one && range.top() == range.bottom() && range.top() == selection.first().top();
    cmdAdd->setEnabled(!BookNames::TrimBlanks(txtPhrase->text()).isEmpty());
    cmdModify->setEnabled(one);
    cmdDelete->setEnabled(!selection.isEmpty());
}

QList<int> TFormPhrases::SelectedRows() const {
    QList<int> rows;
    for (const QItemSelectionRange& range : lbxPhrases->selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.append(row);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// Visibility is judged before the selection moves: the view would scroll to the new current
// row on its own, to the nearest edge rather than to the top.
void TFormPhrases::SelectAndShow(int row) {
    lbxPhrases->LayoutNow();
    const bool shown = lbxPhrases->ShowsRow(row);
    lbxPhrases->selectionModel()->setCurrentIndex(
        model_->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (!shown)
        lbxPhrases->ScrollToTop(row);
}

void TFormPhrases::txtPhraseKeyDown() {
    if (cmdAdd->isEnabled())
        cmdAddClick();
}

void TFormPhrases::cmdAddClick() {
    QItemSelectionModel* selection = lbxPhrases->selectionModel();
    const QModelIndex caret = selection->currentIndex();
    if (caret.isValid())
        selection->select(caret, QItemSelectionModel::Deselect);
    const int row = model_->Add(txtPhrase->text());
    selection->setCurrentIndex(model_->index(row, 0), QItemSelectionModel::Select);
    lbxPhrases->LayoutNow();
    lbxPhrases->ScrollToTop(row);
    UpdateButtons();
    txtPhrase->clear();
    txtPhrase->setFocus();
}

void TFormPhrases::cmdModifyClick() {
    const QModelIndex caret = lbxPhrases->selectionModel()->currentIndex();
    if (!caret.isValid())
        return;
    QString phrase = model_->Phrases().at(caret.row());
    if (phrase.size() > PhraseEditorRules::LongestModifiable) {
        services_.Dialogs.Message(this, Prompts::Kind::Information,
                                  PhraseEditorRules::TooLongToModify(phrase.size()));
        return;
    }
    if (!modify_(this, phrase))
        return;
    model_->RemoveRows({caret.row()});
    const int row = model_->Add(phrase);
    SelectAndShow(row);
    UpdateButtons();
}

void TFormPhrases::cmdDeleteClick() {
    const QList<int> rows = SelectedRows();
    const int count = static_cast<int>(rows.size());
    if (count == 0)
        return;
    if (services_.Dialogs.Question(this, Prompts::Kind::Confirmation,
                                   PhraseEditorRules::DeleteQuestion(count)) !=
        Prompts::Answer::Yes)
        return;
    model_->RemoveRows(rows);
    const int row = PhraseEditorRules::RowAfterDelete(rows.last(), count, model_->rowCount());
    if (row >= 0) {
        SelectAndShow(row);
    } else {
        lbxPhrases->selectionModel()->clear();
    }
    UpdateButtons();
}

void TFormPhrases::cmdOkayClick() {
    try {
        PhraseFile::WriteLines(datFolder_ + bookFileName_, model_->Phrases());
    } catch (const PhraseFileError& error) {
        services_.Dialogs.Message(this, Prompts::Kind::Error, QString::fromStdString(error.what()));
        return;
    }
    accept();
}

void TFormPhrases::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    FormResize();
}

void TFormPhrases::FormResize() {
    layout_ = layout_.FormResize(size());
    Frame->setGeometry(layout_.Frame);
    cmdAdd->setGeometry(layout_.cmdAdd);
    txtPhrase->setGeometry(layout_.txtPhrase);
    lbxPhrases->setGeometry(layout_.lbxPhrases);
    cmdModify->setGeometry(layout_.cmdModify);
    cmdDelete->setGeometry(layout_.cmdDelete);
    cmdOkay->setGeometry(layout_.cmdOkay);
    cmdCancel->setGeometry(layout_.cmdCancel);
}

// Enter presses the button that has the focus and nothing else (the text box adds on its own);
// Esc cancels as QDialog does.
void TFormPhrases::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled())
            button->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
