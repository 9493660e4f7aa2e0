/*
 * Turns a book's file name into a path in the data folder and reads its phrases, warning through
 * Prompts when the file cannot be read.
 */
#include "PhraseLoader.h"

#include "PhraseFile.h"
#include "PhraseFileError.h"
#include "platform/Prompts.h"

#include <QCoreApplication>

#include <utility>

PhraseLoader::PhraseLoader(QString datFolder, Prompts& prompts)
    : datFolder_(std::move(datFolder)), prompts_(prompts) {}

QString PhraseLoader::PhraseFilePath(const QString& fileName) const {
    return datFolder_ + fileName + QStringLiteral(".dat");
}

bool PhraseLoader::LoadPhrases(const QString& fileName, QStringList& phraseList,
                               QWidget* parent) const {
    phraseList.clear();
    const QString path = PhraseFilePath(fileName);
    try {
        phraseList = PhraseFile::PhrasesFromLines(PhraseFile::ReadLines(path));
    } catch (const PhraseFileError&) {
        prompts_.Message(parent, Prompts::Kind::Warning,
                         QCoreApplication::translate(
                             "PhraseLoader", "Unable to open file \"%1\": no phrases loaded")
                             .arg(path));
    }
    // A file that reads but holds no phrases also returns false, and shows no warning.
    return !phraseList.isEmpty();
}
