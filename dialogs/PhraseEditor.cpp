/*
 * Opens the phrase editor for one book: the file is read before the window appears, so a read
 * failure is reported and nothing opens; otherwise the dialog runs modally and reports whether it
 * was saved.
 */
#include "PhraseEditor.h"

#include "DialogLook.h"
#include "PhraseEditorForm.h"
#include "PhraseFileError.h"
#include "platform/Prompts.h"

bool EditPhrases(QWidget* parent, const QString& datFolder, const QString& fileName,
                 const DialogServices& services) {
    TFormPhrases form(datFolder, fileName, services, parent);
    try {
        form.FormShow();
    } catch (const PhraseFileError& error) {
        services.Dialogs.Message(parent, Prompts::Kind::Error,
                                 QString::fromStdString(error.what()));
        return false;
    }
    form.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    DialogLook::CentreOnScreen(&form);
    return form.exec() == QDialog::Accepted;
}
