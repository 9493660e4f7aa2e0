#pragma once

#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class THTMLHelp;

// The player's answer to "Delete Phrasebook?".
struct DeleteBookAnswer {
    bool Confirmed = false;  // closed with Yes
    bool DeleteFile = false; // "Also delete phrase file" was checked (only with Yes)
};

// Asks whether to delete the book `name` whose phrase file is `fileName` (with ".dat").
class TDlgDelBook final : public QDialog {
    Q_OBJECT

public:
    // Grows the controls whose texts (in the player's language) do not fit them, and the window
    // with them; the constructor calls it once the texts are set.
    Q_INVOKABLE void FitTexts();
    TDlgDelBook(const QString& name, const QString& fileName, THTMLHelp* help,
                QWidget* parent = nullptr);

    DeleteBookAnswer Answer() const;

    QFrame* Bevel1;
    QLabel* Label1;
    QLabel* lblBook;
    QCheckBox* chkDelFile;
    QPushButton* BitBtn1; // Yes
    QPushButton* BitBtn2; // No
};

// Shows TDlgDelBook modally and returns what the player chose.
DeleteBookAnswer AskDeleteBook(QWidget* parent, const QString& name, const QString& fileName,
                               THTMLHelp* help);
