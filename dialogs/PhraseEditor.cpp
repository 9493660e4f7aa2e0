#include "PhraseEditor.h"

bool EditPhrases(QWidget*, const QString&, const QString&, const DialogServices&) {
    return false;
}
