#include "PhraseImport.h"

#include "BookNames.h"

#include <QCoreApplication>

namespace {

QString Tr(const char* text, int count) {
    return QCoreApplication::translate("TFormPhrases", text, nullptr, count);
}

} // namespace

namespace PhraseImport {

void Take(const QStringList& lines, QSet<QString>& known, const PhraseCheck& check,
          Outcome& outcome) {
    for (const QString& line : lines) {
        if (BookNames::TrimBlanks(line).isEmpty())
            continue;
        if (known.contains(line)) {
            ++outcome.alreadyInBook;
            continue;
        }
        if (check && check(line).NoLetters) {
            ++outcome.noLetters;
            continue;
        }
        known.insert(line);
        outcome.added.append(line);
    }
}

QString Report(const Outcome& outcome) {
    const int added = static_cast<int>(outcome.added.size());
    // English has one form for 1 and another for every other count; each is its own text so
    // that a translation can give all the forms its language needs.
    QString text = added == 1 ? Tr(QT_TRANSLATE_N_NOOP("TFormPhrases", "%n phrase added"), added)
                              : Tr(QT_TRANSLATE_N_NOOP("TFormPhrases", "%n phrases added"), added);
    if (outcome.alreadyInBook > 0)
        text += Tr(QT_TRANSLATE_N_NOOP("TFormPhrases", ", %n already in the book"),
                   outcome.alreadyInBook);
    if (outcome.noLetters > 0)
        text +=
            Tr(QT_TRANSLATE_N_NOOP("TFormPhrases", ", %n skipped: no letters"), outcome.noLetters);
    return text;
}

} // namespace PhraseImport
