#pragma once

#include "DialogServices.h"

#include <QString>

class QWidget;

// Shows the phrase editor modally over parent for the book file datFolder + fileName (fileName
// is the book's file name with ".dat"). Returns true exactly when the player left with "Save
// changes"; a file that cannot be read is reported and the editor does not open (false).
bool EditPhrases(QWidget* parent, const QString& datFolder, const QString& fileName,
                 const DialogServices& services);
