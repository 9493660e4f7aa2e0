/*
 * Keeps the record score and holder's initials for each level 0..3 and time limit 1..4, plus the
 * current player's initials, and moves them to and from one IniFile section: scores as one
 * comma-separated value, each holder under its own Champion key. CheckRecord gives a higher score
 * to the current player; the prompts ask for initials and offer to clear a record. Calls outside
 * the levels and limits are ignored or answer a default.
 */
#include "RecordTable.h"

#include "WholeNumber.h"

#include "platform/IniFile.h"
#include "platform/Prompts.h"

#include <QCoreApplication>

const QString RecordTable::Section = QStringLiteral("Vexlet");
const QString RecordTable::ScoresKey = QStringLiteral("Scores");
const QString RecordTable::CurrentPlayerKey = QStringLiteral("CurrentPlayer");
const QString RecordTable::UnknownHolder = QStringLiteral("???");
const QString RecordTable::ClearedHolder = QStringLiteral("---");
const QString RecordTable::InitialsCaption =
    QString::fromUtf8(QT_TRANSLATE_NOOP("RecordTable", "Enter Player Name"));
const QString RecordTable::InitialsPrompt = QString::fromUtf8(
    QT_TRANSLATE_NOOP("RecordTable", "Enter your initials (up to three letters)"));

RecordTable::RecordTable() : playerInitials_(UnknownHolder) {
    holders_.fill(UnknownHolder);
}

bool RecordTable::HasRecord(int level, int timeLimit) {
    return level >= 0 && level <= 3 && timeLimit >= 1 && timeLimit <= 4;
}

// Level 2 with time limit 3 gives "Champion23".
QString RecordTable::ChampionKey(int level, int timeLimit) {
    return QStringLiteral("Champion%1%2").arg(level).arg(timeLimit);
}

int RecordTable::Score(int level, int timeLimit) const {
    return HasRecord(level, timeLimit) ? scores_[Index(level, timeLimit)] : 0;
}

QString RecordTable::Holder(int level, int timeLimit) const {
    return HasRecord(level, timeLimit) ? holders_[Index(level, timeLimit)] : UnknownHolder;
}

void RecordTable::Set(int level, int timeLimit, int score, const QString& holder) {
    if (!HasRecord(level, timeLimit))
        return;
    scores_[Index(level, timeLimit)] = score;
    holders_[Index(level, timeLimit)] = holder;
}

// Each item runs to the next comma with leading blanks dropped; one that does not parse gives 0.
// Example: "120, 45" gives 120 and 45, and the entries after them are parsed from empty items.
RecordTable::Scores RecordTable::ParseScores(const QString& stored) {
    // Sixteen extra commas make every missing item an empty one.
    QString rest = stored + QStringLiteral(",,,,,,,,,,,,,,,,");
    Scores scores{};
    for (int& score : scores) {
        const qsizetype comma = rest.indexOf(u',');
        const QString item = TrimLeadingBlanks(rest.left(comma));
        rest = rest.mid(comma + 1);
        score = ParseWholeNumber(item).value_or(0);
    }
    return scores;
}

// Values are joined with commas and the last trailing comma is chopped off.
QString RecordTable::FormatScores(const Scores& scores) {
    QString text;
    for (int score : scores)
        text += QString::number(score) + u',';
    text.chop(1);
    return text;
}

QString RecordTable::HolderFromStored(const QString& stored) {
    return (stored + UnknownHolder).left(3);
}

void RecordTable::LoadRecords(const IniFile& settings) {
    scores_ = ParseScores(settings.ReadString(Section, ScoresKey, QString()));
    for (int level = 0; level <= 3; ++level)
        for (int timeLimit = 1; timeLimit <= 4; ++timeLimit)
            holders_[Index(level, timeLimit)] = HolderFromStored(
                settings.ReadString(Section, ChampionKey(level, timeLimit), QString()));
    // The player's initials are read as stored, without the padding or cut that holders get.
    playerInitials_ = settings.ReadString(Section, CurrentPlayerKey, UnknownHolder);
}

void RecordTable::SaveRecords(IniFile& settings) const {
    for (int level = 0; level <= 3; ++level)
        for (int timeLimit = 1; timeLimit <= 4; ++timeLimit)
            settings.WriteString(Section, ChampionKey(level, timeLimit),
                                 holders_[Index(level, timeLimit)]);
    settings.WriteString(Section, ScoresKey, FormatScores(scores_));
    settings.WriteString(Section, CurrentPlayerKey, playerInitials_);
}

// A tie keeps the old record. Returns bit flags: the holder changes only when the current player's
// initials differ, so "ABC" beating its own 300 with 350 gives ScoreRaised alone.
int RecordTable::CheckRecord(int level, int timeLimit, int score) {
    if (!HasRecord(level, timeLimit))
        return Unchanged;
    const int index = Index(level, timeLimit);
    if (scores_[index] >= score)
        return Unchanged;
    scores_[index] = score;
    if (holders_[index] == playerInitials_)
        return ScoreRaised;
    holders_[index] = playerInitials_;
    return ScoreRaised | HolderChanged;
}

// Unlike Score, which gives 0, a combination without a record gives no value at all.
std::optional<int> RecordTable::ShownRecord(int level, int timeLimit) const {
    if (!HasRecord(level, timeLimit))
        return std::nullopt;
    return scores_[Index(level, timeLimit)];
}

QString RecordTable::InitialsFromEntry(const QString& entry) {
    const QString text = entry.isEmpty() ? UnknownHolder : entry;
    return (text + QStringLiteral("   ")).left(3);
}

// The input starts with the current initials; when Input returns false they stay unchanged.
bool RecordTable::AskPlayerInitials(Prompts& prompts, QWidget* parent) {
    QString entry = playerInitials_;
    if (!prompts.Input(
            parent,
            QCoreApplication::translate("RecordTable", InitialsCaption.toUtf8().constData()),
            QCoreApplication::translate("RecordTable", InitialsPrompt.toUtf8().constData()), entry))
        return false;
    playerInitials_ = InitialsFromEntry(entry);
    return true;
}

QString RecordTable::ClearRecordQuestion(int score, const QString& holder) {
    //: %1 is the record score, %2 its holder's initials.
    return QCoreApplication::translate(
               "RecordTable", "The record score at the current time limit and difficulty "
                              "level is %1, held by %2. Do you wish to clear this record? ")
        .arg(QString::number(score), holder);
}

// Only a Yes answer clears: the score becomes 0 and the holder "---".
bool RecordTable::OfferClearRecord(Prompts& prompts, QWidget* parent, int level, int timeLimit) {
    if (!HasRecord(level, timeLimit))
        return false;
    const QString question = ClearRecordQuestion(Score(level, timeLimit), Holder(level, timeLimit));
    if (prompts.Question(parent, Prompts::Kind::Confirmation, question) != Prompts::Answer::Yes)
        return false;
    Set(level, timeLimit, 0, ClearedHolder);
    return true;
}
