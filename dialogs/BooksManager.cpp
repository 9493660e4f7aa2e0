#include "BooksManager.h"

#include "BooksManagerForm.h"

void ShowBooksManager(QWidget* parent, PhraseBookCatalogue& catalogue,
                      const DialogServices& services) {
    TFormBooks form(catalogue, services, parent);
    form.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    form.exec();
}
