/*
 * Shows Qt's file dialogs for importing and exporting phrases. Both dialogs share one preparation
 * step, which makes them window-modal with the text filter first. A cancelled dialog turns into an
 * empty result.
 */
#include "PhraseFileDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>

namespace {

// The context matches the one given to QT_TRANSLATE_NOOP, so the marked texts are found again when
// they are translated.
QString Tr(const char* text) {
    return QCoreApplication::translate("TFormPhrases", text);
}

void Prepare(QFileDialog& dialog) {
    dialog.setNameFilters({Tr(QT_TRANSLATE_NOOP("TFormPhrases", "Text files (*.txt)")),
                           Tr(QT_TRANSLATE_NOOP("TFormPhrases", "All files (*)"))});
    dialog.setWindowModality(Qt::WindowModal);
}

} // namespace

QStringList QtPhraseFileDialogs::OpenFiles(QWidget* parent) {
    QFileDialog dialog(parent, Tr(QT_TRANSLATE_NOOP("TFormPhrases", "Import Phrases")),
                       QDir::homePath());
    Prepare(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Several existing files may be chosen at once; a cancelled dialog yields an empty list.
    dialog.setFileMode(QFileDialog::ExistingFiles);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

QString QtPhraseFileDialogs::SaveFile(QWidget* parent, const QString& suggestedName) {
    QFileDialog dialog(parent, Tr(QT_TRANSLATE_NOOP("TFormPhrases", "Export Phrases")),
                       QDir::home().filePath(suggestedName));
    Prepare(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A typed name without a suffix is given .txt.
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    const QStringList chosen =
        dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
    return chosen.isEmpty() ? QString() : chosen.first();
}
