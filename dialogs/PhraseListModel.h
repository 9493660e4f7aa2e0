#pragma once

#include "PhraseCheck.h"

#include <QAbstractListModel>
#include <QList>
#include <QStringList>

// The phrase editor's list: every line of a book, kept in alphabetical order with letter case
// ignored. A new phrase goes straight to its place (after any equal ones), so the list is sorted
// once when filled and never again; that keeps adding and deleting instant in large books.
class PhraseListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    // The longest phrase the list shows whole: far beyond any the board can hold. A longer one
    // is shown cut, with an ellipsis, so that drawing and measuring rows stays quick whatever
    // a file holds; the phrase itself stays whole.
    static constexpr qsizetype LongestShown = 1000;

    // The order of the list: a before b, letter case ignored.
    static bool Before(const QString& a, const QString& b);
    // The phrase as the list shows it.
    static QString Shown(const QString& phrase);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void SetPhrases(QStringList phrases);
    const QStringList& Phrases() const { return phrases_; }

    // Inserts phrase at its sorted place and returns its row.
    int Add(const QString& phrase);
    // Inserts every phrase at its sorted place, each after the equal ones already there, as Add
    // one by one would, in one pass over the list. Returns the new rows, ascending.
    QList<int> AddMany(const QStringList& phrases);

    // Phrases the game passes over are shown grey with a mark, and say why on hover and to a
    // screen reader; without a check every phrase looks alike.
    void SetCheck(PhraseCheck check);
    // Why the game passes over the phrase; empty when it plays it.
    QString PassedOverReason(const QString& phrase) const;
    // Put before a phrase the game passes over.
    static const QString PassedOverMark;
    // Removes the given rows (ascending, no repeats).
    void RemoveRows(const QList<int>& ascendingRows);

private:
    QStringList phrases_;
    PhraseCheck check_;
};
