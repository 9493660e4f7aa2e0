#include "BooksManager.h"

void ShowBooksManager(QWidget*, PhraseBookCatalogue&, const DialogServices&) {}
