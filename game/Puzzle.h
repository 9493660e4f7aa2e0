#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class RandomSource;

// The puzzle grid and the rules that build and change it. Text is 8-bit Windows-1252 and
// positions (rows and columns) count from 1. The window owns one Puzzle and, after each call
// that changes what is shown, repaints, lays out and shows the hint count itself.
class Puzzle {
public:
    static constexpr int MaxRows = 7;
    static constexpr char Settled = '*';
    static constexpr char Open = '.';
    static constexpr char NoLetter = ' ';

    // Shown in the answer row while no round has begun.
    static const QByteArray StartPrompt;
    // Shown by the window when Start is pressed on a phrasebook whose phrases hold no letter.
    static const QString NoPlayablePhraseMessage;

    explicit Puzzle(RandomSource& random);

    // A letter is ASCII A-Z or a-z; everything else stands unchanged in every row.
    static bool IsLetter(char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }
    static char FoldUpper(char ch) { return (ch >= 'a' && ch <= 'z') ? char(ch - 32) : ch; }
    static bool HasLetter(const QString& phrase);

    // The current phrasebook's phrases; NextPhrase shuffles them in place at the start of a pass.
    QStringList& PhraseList() { return phraseList_; }
    const QStringList& PhraseList() const { return phraseList_; }
    // True when at least one phrase has a letter and fits, i.e. a round has something to play.
    bool HasPlayablePhrase() const;
    // Phrases longer than this many characters are passed over as phrases without letters are:
    // their cells would be too narrow to read. 0: no bound.
    void SetLongestPhrase(int characters) { longestPhrase_ = characters; }
    int LongestPhrase() const { return longestPhrase_; }
    // Whether the phrase is short enough to be read on this screen.
    bool FitsScreen(const QString& phrase) const;
    bool IsPlayable(const QString& phrase) const;
    // Said when Start finds nothing playable: no letters, or only phrases too long to show.
    QString NoPlayablePhraseText() const;

    int Level() const { return level_; }
    int RowCount() const { return rowCount_; }
    int AnswerRow() const { return answerRow_; }
    int HintAllowance() const { return hintAllowance_; }
    int PhraseIndex() const { return phraseIndex_; }
    int PhraseValue() const { return phraseValue_; }
    int HintsLeft() const { return hintsLeft_; }
    int CurrentColumn() const { return currentColumn_; }
    const QByteArray& Phrase() const { return phrase_; }
    const QByteArray& ColumnMarks() const { return columnMarks_; }
    // Rows()[r] for r in 1..RowCount(); entry 0 and rows past RowCount() are unused.
    const std::array<QByteArray, MaxRows + 1>& Rows() const { return rows_; }
    const QByteArray& Row(int row) const;
    int ColumnCount() const { return int(phrase_.size()); }
    static const QString NoFittingPhraseMessage;
    // Solved when the answer row equals the phrase byte for byte (the start prompt always is).
    bool IsSolved() const { return rows_[answerRow_] == phrase_; }
    bool IsLetterColumn(int column) const;

    // Applies a level (outside 0..3 counts as 0), resets the hints and shows the start prompt;
    // the next NextPhrase starts a freshly shuffled pass.
    void SetLevel(int level);
    // Builds the next phrase's puzzle (or the start prompt when PhraseIndex() is -1), with the
    // full hint allowance and value, current column 1. Phrases without a letter are passed
    // over. Returns false, showing the start prompt, when no phrase has a letter.
    bool NextPhrase();
    // Fisher-Yates shuffle of PhraseList().
    void ShufflePhrases();
    // Builds the rows from Phrase() and ColumnMarks(), scrambles them when shuffle is true and
    // then settles every column marked '*'.
    void GeneratePuzzle(bool shuffle);
    // Brings the phrase's character of column into the answer row; returns the row it came from
    // (0 when no row holds it).
    int MoveCorrectLetter(int column);
    void SwapLetters(int rowA, int rowB, int column);

    // Sets a known grid: rows must number RowCount() and each be as long as phrase. Marks,
    // value, hints and current column are set as for a new phrase. Returns false (and changes
    // nothing) when the shape does not fit.
    bool LoadGrid(const QByteArray& phrase, const QList<QByteArray>& rows);

    // What a move or hint did, so the window repaints exactly the changed cells.
    struct ChooseOutcome {
        bool Acted = false;        // false: the move or hint did not apply, nothing changed
        int RepaintRow = 0;        // repaint (RepaintRow, column) when it is 1..RowCount()
        bool HintSpent = false;    // HintsLeft() went down: show it
        bool Solved = false;       // this move completed the phrase
        QList<int> SettledColumns; // when solved: answer-row cells to repaint (now yellow)
        int Points = 0;            // when solved: points the phrase earned
    };
    // One move (swap row's candidate into the answer row) or, with useHint, one hint on the
    // column. On solving, every column is settled and PhraseValue() drops to 0.
    ChooseOutcome ChooseLetter(int column, int row, bool useHint);

    void SetHintsLeft(int hints) { hintsLeft_ = hints < 0 ? 0 : hints; }

    void SetCurrentColumn(int column) { currentColumn_ = column; }
    // Current column to the next letter column, wrapping; false (unchanged) when there is none.
    bool AdvanceColumn();
    // Current column to the previous letter column, wrapping; false when there is none.
    bool RetreatColumn();
    // First row whose candidate in column is letter (either case); 0 when none.
    int RowWithLetter(int column, char letter) const;

private:
    void SetPhrase(const QByteArray& phrase, bool prompt);
    void DrawDecoys();
    void ScrambleColumns();
    bool InGrid(int row, int column) const;

    RandomSource& random_;
    QStringList phraseList_;
    int level_ = 0;
    int rowCount_ = 3;
    int answerRow_ = 2;
    int hintAllowance_ = 9;
    int phraseIndex_ = -1;
    int phraseValue_ = 0;
    int hintsLeft_ = 0;
    int currentColumn_ = 1;
    QByteArray phrase_;
    QByteArray columnMarks_;
    std::array<QByteArray, MaxRows + 1> rows_;
    int longestPhrase_ = 0;
};
