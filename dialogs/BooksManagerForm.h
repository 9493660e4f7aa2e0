#pragma once

#include "BooksManagerLayout.h"
#include "DeleteBookDialog.h"
#include "DialogServices.h"

#include <QDialog>

#include <functional>

class PhraseBookCatalogue;
class QGroupBox;
class QListWidget;
class QPushButton;

// The phrasebook manager: creates, renames and deletes books of the catalogue, each change
// stored at once. It keeps no state of its own beyond its controls.
class TFormBooks final : public QDialog {
    Q_OBJECT

public:
    // Grows the controls whose texts (in the player's language) do not fit them, and the window
    // with them; the constructor calls it once the texts are set.
    Q_INVOKABLE void FitTexts();
    // Asks for the confirmation of a deletion; AskDeleteBook unless a test answers instead.
    using DeleteAsker = std::function<DeleteBookAnswer(QWidget* parent, const QString& name,
                                                       const QString& fileName)>;

    TFormBooks(PhraseBookCatalogue& catalogue, const DialogServices& services,
               QWidget* parent = nullptr, DeleteAsker askDelete = {});

    void FormShow();
    void cmdAddClick();
    void cmdRenameClick();
    void cmdDeleteClick();
    void cmdCloseClick();

    QGroupBox* fraName;
    QPushButton* cmdAdd;
    QListWidget* lstBooks;
    QPushButton* cmdRename;
    QPushButton* cmdDelete;
    QPushButton* cmdClose;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PlaceControls();
    void UpdateButtons();
    QStringList ListedNames() const;

    BooksManagerLayout::Widths widths_; // the design's, widened for longer captions
    PhraseBookCatalogue& catalogue_;
    DialogServices services_;
    DeleteAsker askDelete_;
};
