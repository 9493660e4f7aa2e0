#pragma once

// The numbers that a difficulty level and a time limit fix: grid shape, hints and points.
// Level runs 0 (Easy) to 3 (Expert); TimeLimit 0 (none) to 4 (8 minutes).
namespace Scoring {

constexpr int MinLevel = 0;
constexpr int MaxLevel = 3;
constexpr int MinTimeLimit = 0;
constexpr int MaxTimeLimit = 4;
constexpr int SecondsPerTimeLimitStep = 120;

constexpr int RowCount(int level) {
    return level + 3;
}
constexpr int AnswerRow(int level) {
    return RowCount(level) / 2 + 1;
}
constexpr int HintAllowance(int level) {
    return 9 - 2 * level;
}
// What a phrase is worth before any hint is spent on it.
constexpr int StartingPhraseValue(int level) {
    return (level + 2) * 5;
}
constexpr int HintCost(int level) {
    return level + 1;
}
// Points a solved phrase earns after hintsSpent hints.
constexpr int PhraseScore(int level, int hintsSpent) {
    return StartingPhraseValue(level) - HintCost(level) * hintsSpent;
}
// Seconds a timed round lasts; 0 for untimed play.
constexpr int TimeAllowed(int timeLimit) {
    return timeLimit * SecondsPerTimeLimitStep;
}

} // namespace Scoring
