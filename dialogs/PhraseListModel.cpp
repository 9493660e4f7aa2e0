#include "PhraseListModel.h"

#include <algorithm>
#include <utility>

bool PhraseListModel::Before(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

int PhraseListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(phrases_.size());
}

QVariant PhraseListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= phrases_.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return phrases_.at(index.row());
    return {};
}

void PhraseListModel::SetPhrases(QStringList phrases) {
    beginResetModel();
    phrases_ = std::move(phrases);
    std::stable_sort(phrases_.begin(), phrases_.end(), &PhraseListModel::Before);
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
