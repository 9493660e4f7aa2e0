#pragma once

#include <QByteArray>
#include <QString>

// One phrasebook of the catalogue. Both texts are Windows-1252 bytes, converted from Unicode
// first and then cut to their capacity, as the catalogue has always stored them.
struct BookEntry {
    static constexpr qsizetype NameCapacity = 32;
    static constexpr qsizetype FileCapacity = 8;

    QByteArray BookName; // the name shown to the player
    QByteArray BookFile; // base name of the phrase file: no folder, no ".dat"
    // The name as shown and stored again: BookName read back, except for a name with characters
    // Windows-1252 has no byte for, which keeps its own first 32 characters instead of '?'.
    QString ShownName;

    static BookEntry Make(const QString& name, const QString& file);
    static QByteArray ToBookName(const QString& name);
    static QString ToShownName(const QString& name);
    // Sets BookName and ShownName from a name as typed or stored.
    void SetName(const QString& name);
    static QByteArray ToBookFile(const QString& file);

    QString Name() const;
    QString File() const;

    bool operator==(const BookEntry&) const = default;
};
