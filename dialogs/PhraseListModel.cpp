/*
 * Keeps the phrase list sorted by Before and serves it to views, marking phrases that the optional
 * check says the game passes over. Bulk fills and merges sort once by precomputed case-folded
 * keys; a single addition binary-searches its place. Every change goes through the model's
 * begin/end notifications: a full reset for bulk work, row inserts or removals otherwise, so
 * attached views stay in step with phrases_.
 */
#include "PhraseListModel.h"

#include <QColor>
#include <QCoreApplication>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// A phrase as Before compares it: case folded, compared by UTF-16 units. Sorting by these
// keys gives the order of Before without folding each phrase again at every comparison.
std::u16string FoldedKey(const QString& phrase) {
    std::u16string key;
    key.reserve(static_cast<size_t>(phrase.size()));
    for (qsizetype i = 0; i < phrase.size(); ++i) {
        // Surrogate pairs are joined first because case folding works on whole code points; a lone
        // surrogate is folded as it stands.
        char32_t code = phrase[i].unicode();
        if (QChar::isHighSurrogate(code) && i + 1 < phrase.size() &&
            phrase[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(phrase[i].unicode(), phrase[i + 1].unicode());
            ++i;
        }
        code = QChar::toCaseFolded(code);
        // A folded code point above U+FFFF is split back into a pair, so the key stays comparable
        // unit by unit.
        if (QChar::requiresSurrogates(code)) {
            key.push_back(QChar::highSurrogate(code));
            key.push_back(QChar::lowSurrogate(code));
        } else {
            key.push_back(static_cast<char16_t>(code));
        }
    }
    return key;
}

// The places of phrases in the order of Before, equal phrases in the order given.
std::vector<qsizetype> SortedOrder(const QStringList& phrases) {
    std::vector<std::pair<std::u16string, qsizetype>> keyed;
    keyed.reserve(static_cast<size_t>(phrases.size()));
    for (qsizetype i = 0; i < phrases.size(); ++i)
        keyed.emplace_back(FoldedKey(phrases[i]), i);
    // stable_sort keeps phrases with equal keys, such as "Cat" and "cat", in their given order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<qsizetype> order;
    order.reserve(keyed.size());
    for (const auto& entry : keyed)
        order.push_back(entry.second);
    return order;
}

} // namespace

bool PhraseListModel::Before(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

QString PhraseListModel::Shown(const QString& phrase) {
    if (phrase.size() <= LongestShown)
        return phrase;
    // With LongestShown at 1000, if unit 999 (the last one kept) is a high surrogate, only 999
    // units are kept so that its low partner is not split off; the ellipsis follows either way.
    qsizetype cut = LongestShown;
    if (phrase[cut - 1].isHighSurrogate())
        --cut; // never half a character
    return phrase.left(cut) + QChar(0x2026);
}

int PhraseListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(phrases_.size());
}

QVariant PhraseListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= phrases_.size())
        return {};
    const QString& phrase = phrases_.at(index.row());
    // The screen reader's text is the phrase alone, without the mark; the reason reaches it
    // through AccessibleDescriptionRole.
    if (role == Qt::AccessibleTextRole)
        return Shown(phrase);
    if (role != Qt::DisplayRole && role != Qt::ForegroundRole && role != Qt::ToolTipRole &&
        role != Qt::AccessibleDescriptionRole)
        return {};
    // The check runs only for the roles that use its answer.
    const QString reason = PassedOverReason(phrase);
    switch (role) {
    case Qt::DisplayRole:
        return reason.isEmpty() ? Shown(phrase) : PassedOverMark + Shown(phrase);
    case Qt::ForegroundRole:
        // Grey, yet dark enough on the list's white to read with ease.
        return reason.isEmpty() ? QVariant() : QVariant(QColor(110, 110, 110));
    // ToolTipRole and AccessibleDescriptionRole both give the reason.
    default:
        return reason.isEmpty() ? QVariant() : QVariant(reason);
    }
}

const QString PhraseListModel::PassedOverMark = QStringLiteral("\u2298 ");

void PhraseListModel::SetCheck(PhraseCheck check) {
    beginResetModel();
    check_ = std::move(check);
    endResetModel();
}

QString PhraseListModel::PassedOverReason(const QString& phrase) const {
    if (!check_)
        return {};
    const PassedOver why = check_(phrase);
    const char* text = nullptr;
    if (why.NoLetters && why.TooLong)
        text = QT_TRANSLATE_NOOP(
            "TFormPhrases",
            "The game passes over this phrase: it has no letters, and it is too long to read "
            "on this screen.");
    else if (why.NoLetters)
        text = QT_TRANSLATE_NOOP("TFormPhrases",
                                 "The game passes over this phrase: it has no letters.");
    else if (why.TooLong)
        text = QT_TRANSLATE_NOOP(
            "TFormPhrases",
            "The game passes over this phrase: it is too long to read on this screen.");
    // The texts are only marked for extraction above; they are translated here, at the time of the
    // call.
    return text ? QCoreApplication::translate("TFormPhrases", text) : QString();
}

void PhraseListModel::SetPhrases(QStringList phrases) {
    beginResetModel();
    const std::vector<qsizetype> order = SortedOrder(phrases);
    phrases_.clear();
    phrases_.reserve(phrases.size());
    // Strings are moved out of the by-value argument in sorted order rather than copied.
    for (qsizetype i : order)
        phrases_.append(std::move(phrases[i]));
    endResetModel();
}

int PhraseListModel::Add(const QString& phrase) {
    // upper_bound needs phrases_ already sorted by Before and places the phrase after every equal
    // one: adding "apple" to ["Apple", "pear"] gives row 1.
    const auto place = std::upper_bound(phrases_.begin(), phrases_.end(), phrase, &Before);
    const int row = static_cast<int>(place - phrases_.begin());
    beginInsertRows(QModelIndex(), row, row);
    phrases_.insert(row, phrase);
    endInsertRows();
    return row;
}

QList<int> PhraseListModel::AddMany(const QStringList& phrases) {
    if (phrases.isEmpty())
        return {};
    // A single phrase goes through Add, so views get a row insertion rather than a reset.
    if (phrases.size() == 1)
        return {Add(phrases.first())};
    const std::vector<qsizetype> order = SortedOrder(phrases);
    beginResetModel();
    QStringList merged;
    merged.reserve(phrases_.size() + phrases.size());
    QList<int> rows;
    rows.reserve(phrases.size());
    qsizetype old = 0;
    // Walks the new phrases in sorted order and the old list once, like a merge: old ["a", "c"]
    // and new ["c", "b"] give ["a", "b", "c", "c"] with rows [1, 3].
    for (qsizetype i : order) {
        const QString& phrase = phrases[i];
        // Equal phrases already listed stay first, as Add places a new one after them.
        while (old < phrases_.size() && !Before(phrase, phrases_[old]))
            merged.append(std::move(phrases_[old++]));
        // The row is the new phrase's place in the merged list, which only grows, so the rows come
        // out ascending.
        rows.append(static_cast<int>(merged.size()));
        merged.append(phrase);
    }
    while (old < phrases_.size())
        merged.append(std::move(phrases_[old++]));
    phrases_ = std::move(merged);
    endResetModel();
    return rows;
}

void PhraseListModel::RemoveRows(const QList<int>& ascendingRows) {
    if (ascendingRows.isEmpty())
        return;
    // Runs of neighbouring rows, each removed in one step from the last run back.
    QList<std::pair<int, int>> runs; // first, last
    // The runs form only when the rows are ascending: [2, 3, 4, 7] gives the runs (2, 4) and (7,
    // 7).
    for (int row : ascendingRows) {
        if (!runs.isEmpty() && runs.last().second + 1 == row)
            runs.last().second = row;
        else
            runs.append({row, row});
    }
    // A scattered selection would make each run's removal move the rest of a long list; one
    // pass over the list costs less then.
    constexpr qsizetype ManyRuns = 32;
    if (runs.size() > ManyRuns) {
        beginResetModel();
        QStringList kept;
        kept.reserve(phrases_.size() - ascendingRows.size());
        qsizetype next = 0;
        for (qsizetype i = 0; i < phrases_.size(); ++i) {
            // One index walks ascendingRows alongside the list, so this pass relies on the rows
            // being ascending and without repeats.
            if (next < ascendingRows.size() && ascendingRows[next] == i)
                ++next;
            else
                kept.append(phrases_[i]);
        }
        phrases_ = std::move(kept);
        endResetModel();
        return;
    }
    // Removing from the last run backward keeps the row numbers of the runs not yet removed valid.
    for (auto run = runs.crbegin(); run != runs.crend(); ++run) {
        beginRemoveRows(QModelIndex(), run->first, run->second);
        phrases_.remove(run->first, run->second - run->first + 1);
        endRemoveRows();
    }
}
