#pragma once

#include "DialogServices.h"

class PhraseBookCatalogue;
class QWidget;

// Shows the phrasebook manager modally over parent. Books are created, renamed and deleted in
// catalogue as the player goes, each change stored at once; the caller treats the catalogue and
// its current book as possibly changed afterwards.
void ShowBooksManager(QWidget* parent, PhraseBookCatalogue& catalogue,
                      const DialogServices& services);
