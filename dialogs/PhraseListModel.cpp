#include "PhraseListModel.h"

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
        char32_t code = phrase[i].unicode();
        if (QChar::isHighSurrogate(code) && i + 1 < phrase.size() &&
            phrase[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(phrase[i].unicode(), phrase[i + 1].unicode());
            ++i;
        }
        code = QChar::toCaseFolded(code);
        if (QChar::requiresSurrogates(code)) {
            key.push_back(QChar::highSurrogate(code));
            key.push_back(QChar::lowSurrogate(code));
        } else {
            key.push_back(static_cast<char16_t>(code));
        }
    }
    return key;
}

} // namespace

bool PhraseListModel::Before(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

QString PhraseListModel::Shown(const QString& phrase) {
    if (phrase.size() <= LongestShown)
        return phrase;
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
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return Shown(phrases_.at(index.row()));
    return {};
}

void PhraseListModel::SetPhrases(QStringList phrases) {
    beginResetModel();
    std::vector<std::pair<std::u16string, qsizetype>> keyed;
    keyed.reserve(static_cast<size_t>(phrases.size()));
    for (qsizetype i = 0; i < phrases.size(); ++i)
        keyed.emplace_back(FoldedKey(phrases[i]), i);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    phrases_.clear();
    phrases_.reserve(phrases.size());
    for (const auto& entry : keyed)
        phrases_.append(std::move(phrases[entry.second]));
    endResetModel();
}

int PhraseListModel::Add(const QString& phrase) {
    const auto place = std::upper_bound(phrases_.begin(), phrases_.end(), phrase, &Before);
    const int row = static_cast<int>(place - phrases_.begin());
    beginInsertRows(QModelIndex(), row, row);
    phrases_.insert(row, phrase);
    endInsertRows();
    return row;
}

void PhraseListModel::RemoveRows(const QList<int>& ascendingRows) {
    if (ascendingRows.isEmpty())
        return;
    // Runs of neighbouring rows, each removed in one step from the last run back.
    QList<std::pair<int, int>> runs; // first, last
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
            if (next < ascendingRows.size() && ascendingRows[next] == i)
                ++next;
            else
                kept.append(phrases_[i]);
        }
        phrases_ = std::move(kept);
        endResetModel();
        return;
    }
    for (auto run = runs.crbegin(); run != runs.crend(); ++run) {
        beginRemoveRows(QModelIndex(), run->first, run->second);
        phrases_.remove(run->first, run->second - run->first + 1);
        endRemoveRows();
    }
}
