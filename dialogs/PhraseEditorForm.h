#pragma once

#include "DialogServices.h"
#include "PhraseEditorRules.h"

#include <QDialog>
#include <QListView>

#include <functional>

class PhraseListModel;
class QGroupBox;
class QLineEdit;
class QPushButton;

// The editor's list view; it tells which rows it shows.
class PhraseListView final : public QListView {
public:
    using QListView::QListView;

    // Lays out rows still waiting for it, so positions are current.
    void LayoutNow() { executeDelayedItemsLayout(); }
    int TopRow() const;
    bool ShowsRow(int row) const;
    void ScrollToTop(int row);
};

// The phrase editor: every line of one book in a sorted list, changed only in memory until
// "Save changes" writes the file whole.
class TFormPhrases final : public QDialog {
    Q_OBJECT

public:
    // Grows the controls whose texts (in the player's language) do not fit them, and the window
    // with them; the constructor calls it once the texts are set.
    Q_INVOKABLE void FitTexts();
    static constexpr int RowHeight = 15;

    // Changes one phrase; EditPhrase unless a test answers instead.
    using PhraseModifier = std::function<bool(QWidget* parent, QString& phrase)>;

    TFormPhrases(QString datFolder, QString bookFileName, const DialogServices& services,
                 QWidget* parent = nullptr, PhraseModifier modify = {});

    const QString& BookFileName() const { return bookFileName_; }
    const QStringList& Phrases() const;

    // Loads the book's lines; throws PhraseFileError when the file cannot be read.
    void FormShow();
    void UpdateButtons();
    void cmdAddClick();
    void cmdModifyClick();
    void cmdDeleteClick();
    // Writes the file and closes with OK; a file that cannot be written is reported and the
    // editor stays open with its list, so no edit is lost.
    void cmdOkayClick();

    QGroupBox* Frame;
    QPushButton* cmdAdd;
    QLineEdit* txtPhrase;
    PhraseListView* lbxPhrases;
    QPushButton* cmdModify;
    QPushButton* cmdDelete;
    QPushButton* cmdOkay;
    QPushButton* cmdCancel;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormResize();
    void txtPhraseKeyDown();
    QList<int> SelectedRows() const;
    void SelectAndShow(int row);

    QString datFolder_;
    QString bookFileName_;
    DialogServices services_;
    PhraseModifier modify_;
    PhraseListModel* model_;
    PhraseEditorLayout layout_ = PhraseEditorLayout::Design();
};
