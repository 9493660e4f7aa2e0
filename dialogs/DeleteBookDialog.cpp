/*
 * Builds the fixed-size "Delete Phrasebook?" confirmation and turns its outcome into a
 * DeleteBookAnswer. AskDeleteBook creates the dialog, shows it modally, and reads Answer only
 * after exec returns, because Answer depends on the dialog's result. Yes accepts; No, Esc or the
 * close box reject.
 */
#include "DeleteBookDialog.h"

#include "DialogLook.h"
#include "FixedDialogSize.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {
constexpr int HelpTopic = 4;
} // namespace

TDlgDelBook::TDlgDelBook(const QString& name, const QString& fileName, THTMLHelp* help,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    DialogLook::Apply(this);
    setWindowTitle(tr("Delete Phrasebook?"));
    FixedDialogSize::Hold(this, QSize(356, 163));

    Bevel1 = new QFrame(this);
    Bevel1->setFrameShape(QFrame::Box);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(16, 16, 325, 97);

    //: One line in a frame of 325 pixels.
    Label1 = new QLabel(tr("Do you really want to delete this phrasebook?"), this);
    Label1->move(32, 28);
    Label1->adjustSize();

    lblBook = new QLabel(this);
    QFont bold = font();
    bold.setBold(true);
    lblBook->setFont(bold);
    // Plain text, so a name containing markup-like characters is shown exactly as typed.
    lblBook->setTextFormat(Qt::PlainText);
    lblBook->setText(name);
    // The label is sized to the bold name before the centring below reads its width.
    lblBook->adjustSize();
    // Sized to the name, then centred across the dialog at its own height.
    lblBook->move((width() - lblBook->width()) / 2, 56);
    lblBook->setAccessibleName(tr("Phrasebook to delete"));

    chkDelFile =
        //: A check box of 297 pixels; %1 is the phrasebook's file name.
        new QCheckBox(tr("Also delete phrase file \"%1\"").arg(fileName), this);
    chkDelFile->setGeometry(32, 84, 297, 17);
    chkDelFile->setAccessibleName(chkDelFile->text());

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogYesButton),
                              //: Buttons of 89 pixels, with an icon.
                              tr("&Yes"), this);
    BitBtn1->setGeometry(16, 124, 89, 29);
    // Yes is the default button, so Enter confirms even while focus is on the check box.
    BitBtn1->setDefault(true);
    BitBtn1->setAccessibleName(tr("Yes, delete the phrasebook"));
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogNoButton), tr("&No"), this);
    BitBtn2->setGeometry(252, 124, 89, 29);
    BitBtn2->setAccessibleName(tr("No, keep the phrasebook"));
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    Label1->setAccessibleName(Label1->text());
    setTabOrder(chkDelFile, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    // Focus starts on the check box, which comes before Yes and No in the tab order.
    chkDelFile->setFocus();

    DialogLook::InstallHelpKey(this, help, HelpTopic);
}

DeleteBookAnswer TDlgDelBook::Answer() const {
    const bool confirmed = result() == QDialog::Accepted;
    // DeleteFile is forced false unless the player confirmed, so a box left checked in a rejected
    // dialog deletes nothing.
    return {confirmed, confirmed && chkDelFile->isChecked()};
}

DeleteBookAnswer AskDeleteBook(QWidget* parent, const QString& name, const QString& fileName,
                               THTMLHelp* help) {
    TDlgDelBook dialog(name, fileName, help, parent);
    // Window-modal over a parent, application-modal without one.
    dialog.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    DialogLook::CentreOnScreen(&dialog);
    dialog.exec();
    return dialog.Answer();
}
