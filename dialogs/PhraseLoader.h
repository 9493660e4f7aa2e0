#pragma once

#include <QString>
#include <QStringList>

class Prompts;
class QWidget;

// Loads the phrases of one book from the data folder into the game's phrase list.
class PhraseLoader {
public:
    // datFolder ends with "/".
    PhraseLoader(QString datFolder, Prompts& prompts);

    // DatFolder + fileName + ".dat"; fileName is a book's BookFile.
    QString PhraseFilePath(const QString& fileName) const;

    // Replaces phraseList with the book's phrases and returns whether there is at least one.
    // A file that cannot be read leaves the list empty after a warning naming it.
    bool LoadPhrases(const QString& fileName, QStringList& phraseList,
                     QWidget* parent = nullptr) const;

private:
    QString datFolder_;
    Prompts& prompts_;
};
