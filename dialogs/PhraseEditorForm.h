#pragma once

#include "DialogServices.h"
#include "PhraseEditorRules.h"
#include "PhraseFileDialogs.h"

#include <QDialog>
#include <QListView>

#include <functional>

class PhraseListModel;
class QAction;
class QGroupBox;
class QLineEdit;
class QPushButton;

// The editor's list view; it tells which rows it shows, and takes text files dropped on it.
class PhraseListView final : public QListView {
public:
    using QListView::QListView;

    // Called with the local files dropped on the list.
    std::function<void(const QStringList& paths)> FilesDropped;

    // Lays out rows still waiting for it, so positions are current.
    void LayoutNow() { executeDelayedItemsLayout(); }
    int TopRow() const;
    bool ShowsRow(int row) const;
    void ScrollToTop(int row);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// The phrase editor: every line of one book in a sorted list, changed only in memory until
// "Save changes" writes the file whole.
class TFormPhrases final : public QDialog {
    Q_OBJECT

public:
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

    // Adds the phrases of text files as Add would and says what was done; a file that is not a
    // readable text is reported and adds nothing. Nothing reaches the book before "Save changes".
    void ImportFiles(const QStringList& paths);
    // Asks for text files and imports them.
    void ImportClick();
    // Asks for a file and writes every phrase into it, one a line.
    void ExportClick();

    QGroupBox* Frame;
    QPushButton* cmdAdd;
    QLineEdit* txtPhrase;
    PhraseListView* lbxPhrases;
    QPushButton* cmdModify;
    QPushButton* cmdDelete;
    QPushButton* cmdOkay;
    QPushButton* cmdCancel;
    // The list's context menu.
    QAction* actImport;
    QAction* actExport;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormResize();
    void txtPhraseKeyDown();
    QList<int> SelectedRows() const;
    void SelectAndShow(int row);
    void CreateTransferActions();
    PhraseFileDialogs& Files();

    QString datFolder_;
    QString bookFileName_;
    DialogServices services_;
    PhraseModifier modify_;
    QtPhraseFileDialogs qtFiles_;
    PhraseListModel* model_;
    PhraseEditorLayout layout_ = PhraseEditorLayout::Design();
};
