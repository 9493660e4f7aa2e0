#pragma once

#include "DialogServices.h"
#include "FontChooser.h"
#include "OptionsValues.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>

class PhraseBookCatalogue;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TFontPreviewBox;

// What the Options dialog works with besides the values it edits.
struct OptionsServices {
    PhraseBookCatalogue& Catalogue;
    QString DatFolder; // ends with "/"
    DialogServices Dialogs;
};

// The Options dialog: level, time limit and board font are edited on copies and handed back as
// change flags; the phrasebook choice goes to the catalogue's current book at once.
class TDlgOptions : public QDialog {
    Q_OBJECT
public:
    // Grows the controls whose texts (in the player's language) do not fit them, and the window
    // with them; the constructor calls it once the texts are set.
    Q_INVOKABLE void FitTexts();
    TDlgOptions(bool inRound, const OptionsValues& values, const OptionsServices& services,
                QWidget* parent = nullptr);

    // The flags for what the player changed, copying the changes into values.
    int Result(OptionsValues& values) const;

    const OptionsValues& Edited() const { return edit_; }
    bool BooksChanged() const { return booksChanged_; }

    // What the buttons open; tests answer them without showing a window.
    std::function<bool(QWidget*, FontChoice&)> ChooseFont = ::ChooseFont;
    std::function<void(QWidget*, PhraseBookCatalogue&, const DialogServices&)> ManageBooks;
    std::function<bool(QWidget*, const QString&, const QString&, const DialogServices&)> EditBook;

    QGroupBox* gbxLevel = nullptr;
    std::array<QRadioButton*, 4> rbLevel{};
    QGroupBox* gbxTime = nullptr;
    std::array<QRadioButton*, 5> rbTime{};
    QGroupBox* gbxFont = nullptr;
    QPushButton* cmdFont = nullptr;
    TFontPreviewBox* pbxMain = nullptr;
    QLabel* lblCurrentFont = nullptr;
    QGroupBox* gbxPhrasebook = nullptr;
    QLabel* lblSelectBook = nullptr;
    QComboBox* lstBooks = nullptr;
    QPushButton* cmdEditBook = nullptr;
    QPushButton* cmdBookOps = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblOptInfo = nullptr;
    QPushButton* cmdClose = nullptr;

    void rbLevelClick(int tag);
    void rbTimeClick(int tag);
    void cmdFontClick();
    void lstBooksChange(int index);
    void cmdBookOpsClick();
    void cmdEditBookClick();
    void cmdCloseClick();
    void FormKeyDown();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void ShowFontInfo();
    void ShowBookList();

    const OptionsServices& services_;
    OptionsValues edit_;
    bool booksChanged_ = false;
};

// Shows the Options dialog over parent with the game's values; stores the player's choices into
// values and returns the change flags (OptionsFlag), 0 when nothing changed.
int ShowOptions(QWidget* parent, bool inRound, OptionsValues& values,
                const OptionsServices& services);
