#pragma once

// Reads a Qt Linguist translation source (.ts) and finds what would break the game in that
// language: texts left untranslated, placeholders lost or added, access letters that are not
// letters or that two controls of one dialog share.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tscheck {

struct Message {
    QString context;
    QString source;
    QStringList translations; // one, or one per plural form
    QString type;             // "", "unfinished", "vanished", "obsolete"
    int line = 0;
};

// The messages of the file; error is set when it is not well-formed.
QList<Message> Read(const QByteArray& ts, QString* error = nullptr);

// The access letter of a text ('&' before it; "&&" is a plain ampersand), or a null QChar.
QChar AccessKey(const QString& text);
// How many access-letter marks the text holds.
int AccessMarks(const QString& text);
// The placeholders %1..%9 and %n the text holds, sorted, each once.
QStringList Placeholders(const QString& text);

// Every problem of the messages, one line each ("context: source: what is wrong").
QStringList Problems(const QList<Message>& messages);

// The translations of one context, source to translation (first form), of finished messages.
QList<QPair<QString, QString>> Translations(const QList<Message>& messages, const QString& context);

} // namespace tscheck
