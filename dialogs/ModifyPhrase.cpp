/*
 * Builds a fixed-size dialog with one line edit and OK and Cancel buttons at set pixel positions.
 * OK stays enabled only while the trimmed text is not empty. EditPhrase runs the dialog modally
 * and, after OK, lets PhraseEditorRules::ReplacesPhrase decide whether phrase takes the trimmed
 * text.
 */
#include "ModifyPhrase.h"

#include "BookNames.h"
#include "DialogLook.h"
#include "FixedDialogSize.h"
#include "PhraseEditorRules.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {
constexpr int HelpTopic = 5;
} // namespace

TDlgEdPhrase::TDlgEdPhrase(const QString& phrase, THTMLHelp* help, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    DialogLook::Apply(this);
    setWindowTitle(tr("Modify Phrase"));
    FixedDialogSize::Hold(this, QSize(425, 91));

    cmdOK = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), this);
    cmdOK->setGeometry(12, 48, 89, 33);
    cmdOK->setDefault(true);
    cmdOK->setAccessibleName(tr("OK, keep the changed phrase"));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    cmdCancel =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Cancel"), this);
    cmdCancel->setGeometry(320, 48, 89, 33);
    cmdCancel->setAccessibleName(tr("Cancel, keep the phrase as it was"));
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    txtPhrase = new QLineEdit(this);
    txtPhrase->setGeometry(12, 12, 397, 23);
    txtPhrase->setAccessibleName(tr("Phrase"));
    connect(txtPhrase, &QLineEdit::textChanged, this, &TDlgEdPhrase::txtPhraseChange);

    setTabOrder(cmdOK, cmdCancel);
    setTabOrder(cmdCancel, txtPhrase);

    txtPhrase->setText(phrase);
    // textChanged fires only on a real change, so without this call an empty phrase would leave OK
    // enabled with nothing to keep.
    txtPhraseChange(); // also when setText changed nothing
    cmdOK->setFocus();
    DialogLook::InstallHelpKey(this, help, HelpTopic);
}

void TDlgEdPhrase::txtPhraseChange() {
    // A text of nothing but what TrimBlanks strips, or no text at all, disables OK.
    cmdOK->setEnabled(!BookNames::TrimBlanks(txtPhrase->text()).isEmpty());
}

bool EditPhrase(QWidget* parent, QString& phrase, THTMLHelp* help) {
    TDlgEdPhrase dialog(phrase, help, parent);
    // Without a parent, the dialog blocks the whole application instead of one window.
    dialog.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    DialogLook::CentreOnScreen(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    QString trimmed;
    // Cancel, closing the window, or a text that ReplacesPhrase rejects all leave phrase
    // untouched.
    if (!PhraseEditorRules::ReplacesPhrase(phrase, dialog.txtPhrase->text(), trimmed))
        return false;
    phrase = trimmed;
    return true;
}
