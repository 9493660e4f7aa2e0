/*
 * Parses a .ts translation source with a streaming XML reader into a flat list of Message records,
 * and runs the checks the translation tests rely on. Read remembers the current context name and
 * stamps it on each message, along with its source, translation type and line. Problems walks
 * those messages in order, skips vanished and obsolete ones, and compares each translation's
 * placeholders and access letter against its source. Access letters are tracked per context in one
 * table, so a clash is reported on the later message. Translations gives source-to-first-form
 * pairs of one context.
 */
#include "TsCheck.h"

#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace tscheck {

QList<Message> Read(const QByteArray& ts, QString* error) {
    QList<Message> messages;
    QXmlStreamReader xml(ts);
    QString context;
    Message message;
    bool inMessage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("context")) {
                // The name is cleared so a context without its own <name> does not inherit the
                // previous context's name.
                context.clear();
            } else if (name == QLatin1String("name") && !inMessage) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                // Starting a fresh record means no field from the previous message carries over;
                // line is where the <message> tag was read.
                message = Message{context, {}, {}, {}, int(xml.lineNumber())};
                inMessage = true;
            } else if (inMessage && name == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (inMessage && name == QLatin1String("translation")) {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                // Either plain text or plural forms.
                QString text;
                // Reads up to the closing </translation> itself. Plain character data is gathered
                // in text, and each <numerusform> becomes one entry.
                while (!xml.atEnd()) {
                    xml.readNext();
                    if (xml.isCharacters())
                        text += xml.text();
                    else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                        message.translations.append(xml.readElementText());
                    else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                        break;
                }
                // With no plural forms, the gathered text becomes the single translation, even
                // when empty, so that Problems can report it.
                if (message.translations.isEmpty())
                    message.translations.append(text);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // Only a message whose closing tag was reached is kept; a record cut off by an XML
            // error is dropped.
            messages.append(message);
            inMessage = false;
        }
    }
    // The messages completed before an XML error are still returned alongside the error text.
    if (error)
        *error = xml.hasError()
                     ? QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString())
                     : QString();
    return messages;
}

// For example, "Tom && &Jerry" gives 'J'. A lone '&' as the last character gives a null QChar,
// because the loop needs a following character.
QChar AccessKey(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) != QLatin1Char('&'))
            return text.at(i + 1);
        ++i; // "&&"
    }
    return {};
}

// Unlike AccessKey, this counts every mark instead of stopping at the first, and an ampersand
// followed by a space is not a mark. For example, "&Lö&schen" gives 2 and "Tom & Jerry" gives 0.
int AccessMarks(const QString& text) {
    int marks = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&'))
            ++i;
        else if (text.at(i + 1) != QLatin1Char(' '))
            ++marks;
    }
    return marks;
}

QStringList Placeholders(const QString& text) {
    // The L of %L1 is removed below, so %L1 and %1 compare equal. Note that %10 is read as %1.
    static const QRegularExpression placeholder(QStringLiteral("%(?:L?[1-9]|n)"));
    QStringList found;
    for (auto match = placeholder.globalMatch(text); match.hasNext();) {
        QString mark = match.next().captured();
        mark.remove(QLatin1Char('L'));
        if (!found.contains(mark))
            found.append(mark);
    }
    // Sorting makes the result independent of order: "%2 of %1" gives %1, %2.
    std::sort(found.begin(), found.end());
    return found;
}

namespace {

bool Counts(const Message& message) {
    return message.type != QLatin1String("vanished") && message.type != QLatin1String("obsolete");
}

QString Where(const Message& message) {
    return QStringLiteral("%1: \"%2\" (line %3)")
        .arg(message.context, message.source)
        .arg(message.line);
}

} // namespace

QStringList Problems(const QList<Message>& messages) {
    QStringList problems;
    // Per context: the access letter in use, and the source that took it.
    QHash<QString, QHash<QChar, QString>> keys;
    for (const Message& message : messages) {
        if (!Counts(message))
            continue;
        if (message.type == QLatin1String("unfinished"))
            problems.append(Where(message) + QStringLiteral(": unfinished"));
        const QStringList wanted = Placeholders(message.source);
        // Markup spells "&amp;" and the like: no access letters there.
        const bool markup = message.source.contains(QLatin1Char('<'));
        // A null sourceKey skips every access-letter check for this message's translations.
        const QChar sourceKey = markup ? QChar() : AccessKey(message.source);
        for (const QString& translation : message.translations) {
            if (translation.isEmpty()) {
                problems.append(Where(message) + QStringLiteral(": empty translation"));
                continue;
            }
            QStringList got = Placeholders(translation);
            // A plural form may say "one" in words instead of %n.
            if (message.translations.size() > 1 && !got.contains(QStringLiteral("%n")))
                got = (got << QStringLiteral("%n")), std::sort(got.begin(), got.end());
            // The placeholders are compared as sorted sets: reordering them is allowed, but losing
            // or adding one is not.
            if (got != wanted)
                problems.append(Where(message) + QStringLiteral(": placeholders %1, translation %2")
                                                     .arg(wanted.join(QLatin1Char(' ')),
                                                          got.join(QLatin1Char(' '))));
            if (sourceKey.isNull())
                continue;
            // Zero marks and several marks both fail, and checking stops there for that form.
            if (AccessMarks(translation) != 1) {
                problems.append(Where(message) +
                                QStringLiteral(": translation needs exactly one access letter"));
                continue;
            }
            const QChar key = AccessKey(translation);
            // A letter key in the source allows any letter in the translation. Any other key, such
            // as a digit, must stay exactly as it is, so &2 must remain &2.
            if (sourceKey.isLetter() ? !key.isLetter() : key != sourceKey) {
                problems.append(Where(message) +
                                QStringLiteral(": access key \"%1\" is not a letter").arg(key));
                continue;
            }
            // The table is kept per context, so the same letter in two dialogs is no clash.
            // Letters are compared after toLower, so L and l collide.
            QHash<QChar, QString>& used = keys[message.context];
            const QChar folded = key.toLower();
            // A repeat under the same source is not a clash, so the forms of one message may share
            // their letter. The first source to claim a letter keeps it.
            if (used.contains(folded) && used.value(folded) != message.source)
                problems.append(Where(message) +
                                QStringLiteral(": access key \"%1\" also on \"%2\"")
                                    .arg(key)
                                    .arg(used.value(folded)));
            else
                used.insert(folded, message.source);
        }
    }
    return problems;
}

// Leaves out messages of other contexts, vanished and obsolete messages, and messages with no
// translation element. Unfinished ones are included.
QList<QPair<QString, QString>> Translations(const QList<Message>& messages,
                                            const QString& context) {
    QList<QPair<QString, QString>> found;
    for (const Message& message : messages)
        if (message.context == context && Counts(message) && !message.translations.isEmpty())
            found.append({message.source, message.translations.first()});
    return found;
}

} // namespace tscheck
