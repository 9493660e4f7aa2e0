/*
 * Blocks until closed. The manager is window-modal over a parent, application-modal without one,
 * and centred once shown.
 */
#include "BooksManager.h"

#include "BooksManagerForm.h"
#include "DialogLook.h"

void ShowBooksManager(QWidget* parent, PhraseBookCatalogue& catalogue,
                      const DialogServices& services) {
    TFormBooks form(catalogue, services, parent);
    form.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    DialogLook::CentreOnScreen(&form);
    form.exec();
}
