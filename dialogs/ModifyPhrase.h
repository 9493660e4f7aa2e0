#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class THTMLHelp;

// "Modify Phrase": one phrase in a text box, OK and Cancel.
class TDlgEdPhrase final : public QDialog {
    Q_OBJECT

public:
    // Grows the controls whose texts (in the player's language) do not fit them, and the window
    // with them; the constructor calls it once the texts are set.
    Q_INVOKABLE void FitTexts();
    TDlgEdPhrase(const QString& phrase, THTMLHelp* help, QWidget* parent = nullptr);

    void txtPhraseChange();

    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QLineEdit* txtPhrase;
};

// Shows TDlgEdPhrase for phrase. True, with phrase replaced by the trimmed text, only when the
// player chose OK and the trimmed text differs from phrase.
bool EditPhrase(QWidget* parent, QString& phrase, THTMLHelp* help);
