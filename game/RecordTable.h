#pragma once

#include <QString>

#include <array>
#include <optional>

class IniFile;
class Prompts;
class QWidget;

// The best score and its holder's initials for every level (0..3) and time limit (1..4), and
// the current player's initials. Untimed play (time limit 0) has no record.
class RecordTable {
public:
    static constexpr int EntryCount = 16;
    using Scores = std::array<int, EntryCount>;

    static const QString Section;          // "Vexlet"
    static const QString ScoresKey;        // "Scores"
    static const QString CurrentPlayerKey; // "CurrentPlayer"
    static const QString UnknownHolder;    // "???": nothing stored
    static const QString ClearedHolder;    // "---": cleared by the player

    RecordTable();

    static bool HasRecord(int level, int timeLimit);
    // Entry index (level x 4) + (timeLimit - 1); the order of the stored "Scores" list.
    static int Index(int level, int timeLimit) { return level * 4 + (timeLimit - 1); }
    // "Champion" followed by the level digit and the time-limit digit.
    static QString ChampionKey(int level, int timeLimit);

    // Outside the table: score 0, holder "???"; Set ignores it.
    int Score(int level, int timeLimit) const;
    QString Holder(int level, int timeLimit) const;
    void Set(int level, int timeLimit, int score, const QString& holder);
    const QString& PlayerInitials() const { return playerInitials_; }
    void SetPlayerInitials(const QString& initials) { playerInitials_ = initials; }

    void LoadRecords(const IniFile& settings);
    // Writes every key; the caller brackets it in one update when it wants one atomic write.
    void SaveRecords(IniFile& settings) const;

    // The sixteen stored scores: unreadable or missing items are 0, extras are ignored.
    static Scores ParseScores(const QString& stored);
    // Decimal scores joined by "," (15 commas, no blanks).
    static QString FormatScores(const Scores& scores);
    // The first three characters, padded with '?' when shorter.
    static QString HolderFromStored(const QString& stored);

    enum CheckResult { Unchanged = 0, ScoreRaised = 1, HolderChanged = 2 };
    // Raises the record of (level, timeLimit) when score beats it (a tie does not), giving it
    // to the current player. ScoreRaised: show the record; HolderChanged: redraw the plaques.
    int CheckRecord(int level, int timeLimit, int score);
    // The score the best display shows, none for untimed play.
    std::optional<int> ShownRecord(int level, int timeLimit) const;

    // The input box's texts and the rule that turns an entry into initials: "???" for an
    // empty entry, else its first three characters padded with blanks.
    static const QString InitialsCaption;
    static const QString InitialsPrompt;
    static QString InitialsFromEntry(const QString& entry);
    // Asks for the player's initials; true when they were taken (redraw the plaques).
    bool AskPlayerInitials(Prompts& prompts, QWidget* parent);

    static QString ClearRecordQuestion(int score, const QString& holder);
    // Offers to clear the record of (level, timeLimit); true when it was cleared (show the
    // record and redraw the plaques). Untimed play has nothing to offer.
    bool OfferClearRecord(Prompts& prompts, QWidget* parent, int level, int timeLimit);

private:
    Scores scores_{};
    std::array<QString, EntryCount> holders_;
    QString playerInitials_;
};
