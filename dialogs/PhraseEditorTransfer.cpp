// The phrase editor's import and export of plain text lists, and files dropped on its list.
#include "PhraseEditorForm.h"

#include "PhraseFile.h"
#include "PhraseFileError.h"
#include "PhraseImport.h"
#include "PhraseListModel.h"
#include "PhraseTextFile.h"
#include "platform/Prompts.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QItemSelection>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace {

// Only URLs that name local files count; null data or remote URLs give an empty list.
QStringList LocalFiles(const QMimeData* data) {
    QStringList paths;
    if (data && data->hasUrls())
        for (const QUrl& url : data->urls())
            if (url.isLocalFile())
                paths.append(url.toLocalFile());
    return paths;
}

// Neighbouring rows as one range each: thousands of single rows would slow every look at the
// selection.
QItemSelection RowRanges(const QAbstractItemModel& model, const QList<int>& ascendingRows) {
    QItemSelection selection;
    // Each pass extends last over a run of consecutive rows, so rows 2, 3, 4, 9 become the ranges
    // 2–4 and 9–9; the rows must be ascending.
    for (qsizetype i = 0; i < ascendingRows.size();) {
        qsizetype last = i;
        while (last + 1 < ascendingRows.size() &&
               ascendingRows[last + 1] == ascendingRows[last] + 1)
            ++last;
        selection.select(model.index(ascendingRows[i], 0), model.index(ascendingRows[last], 0));
        i = last + 1;
    }
    return selection;
}

} // namespace

void PhraseListView::dragEnterEvent(QDragEnterEvent* event) {
    // A drag that carries no local file is refused, so it shows the no-drop cursor; the same test
    // runs on every move.
    if (!LocalFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void PhraseListView::dragMoveEvent(QDragMoveEvent* event) {
    if (!LocalFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void PhraseListView::dropEvent(QDropEvent* event) {
    const QStringList paths = LocalFiles(event->mimeData());
    // With no handler set, the drop is refused rather than accepted and ignored.
    if (paths.isEmpty() || !FilesDropped) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // After the drop has ended: the import may show a message, which must not run inside the
    // drag of another program.
    QTimer::singleShot(0, this, [this, paths] {
        // The handler is checked again when the timer fires; with this view as the timer's
        // context, the call never runs after the view is gone.
        if (FilesDropped)
            FilesDropped(paths);
    });
}

void TFormPhrases::CreateTransferActions() {
    actImport = new QAction(tr("Import phrases from file…"), lbxPhrases);
    actExport = new QAction(tr("Export phrases to file…"), lbxPhrases);
    lbxPhrases->addAction(actImport);
    lbxPhrases->addAction(actExport);
    // The two actions, owned by the list, become its right-click menu; DropOnly lets files land on
    // the list without letting its rows be dragged out.
    lbxPhrases->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(actImport, &QAction::triggered, this, &TFormPhrases::ImportClick);
    connect(actExport, &QAction::triggered, this, &TFormPhrases::ExportClick);
    lbxPhrases->setAcceptDrops(true);
    lbxPhrases->setDragDropMode(QAbstractItemView::DropOnly);
    lbxPhrases->FilesDropped = [this](const QStringList& paths) { ImportFiles(paths); };
}

PhraseFileDialogs& TFormPhrases::Files() {
    // Uses the file dialogs the services supply when there are any, else the built-in Qt ones.
    return services_.Files ? *services_.Files : qtFiles_;
}

void TFormPhrases::ImportClick() {
    const QStringList paths = Files().OpenFiles(this);
    if (!paths.isEmpty())
        ImportFiles(paths);
}

void TFormPhrases::ImportFiles(const QStringList& paths) {
    // known starts as the list's phrases and, like outcome, is carried through every file, so one
    // report covers them all.
    QSet<QString> known(model_->Phrases().cbegin(), model_->Phrases().cend());
    PhraseImport::Outcome outcome;
    bool anyRead = false;
    for (const QString& path : paths) {
        QStringList lines;
        try {
            lines = PhraseTextFile::Read(path);
        } catch (const PhraseFileError& error) {
            services_.Dialogs.Message(this, Prompts::Kind::Error,
                                      QString::fromStdString(error.what()));
            continue;
        }
        anyRead = true;
        PhraseImport::Take(lines, known, services_.CheckPhrase, outcome);
    }
    // Each unreadable file was already reported; when none could be read, no summary follows.
    if (!anyRead)
        return;
    const QList<int> rows = model_->AddMany(outcome.added);
    if (!rows.isEmpty()) {
        // The new phrases are selected, the first at the top, as Add shows its one.
        QItemSelectionModel* selection = lbxPhrases->selectionModel();
        // The current index moves first with NoUpdate, so it changes no selection; ClearAndSelect
        // then replaces the old selection with the new rows' ranges in one call.
        selection->setCurrentIndex(model_->index(rows.first(), 0), QItemSelectionModel::NoUpdate);
        selection->select(RowRanges(*model_, rows), QItemSelectionModel::ClearAndSelect);
        // Pending layout runs first, so the new rows have positions to scroll to.
        lbxPhrases->LayoutNow();
        lbxPhrases->ScrollToTop(rows.first());
    }
    UpdateButtons();
    services_.Dialogs.Message(this, Prompts::Kind::Information, PhraseImport::Report(outcome));
}

void TFormPhrases::ExportClick() {
    // For a book named book.dat the suggested file is book.txt; a book with no file name suggests
    // phrases.txt.
    const QString base = QFileInfo(bookFileName_).completeBaseName();
    const QString path =
        Files().SaveFile(this, (base.isEmpty() ? QStringLiteral("phrases") : base) + ".txt");
    if (path.isEmpty())
        return;
    try {
        // The phrases the book holds: each once, without the empty lines, in the list's order.
        PhraseTextFile::Write(path, PhraseFile::PhrasesFromLines(model_->Phrases()));
    } catch (const PhraseFileError& error) {
        // The list is left as it was, and the editor stays open.
        services_.Dialogs.Message(this, Prompts::Kind::Error, QString::fromStdString(error.what()));
    }
}
