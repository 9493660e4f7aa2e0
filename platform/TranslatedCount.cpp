/*
 * Returns englishOne only when n is 1 and no translation changed `many`; for example, "%n letters"
 * came back as "1 letters".
 */
#include "platform/TranslatedCount.h"

#include <QCoreApplication>

QString TranslatedCount(const char* context, const char* many, const char* englishOne, int n) {
    const QString translated = QCoreApplication::translate(context, many, nullptr, n);
    if (n == 1 &&
        translated == QString::fromUtf8(many).replace(QLatin1String("%n"), QLatin1String("1")))
        return QString::fromUtf8(englishOne);
    return translated;
}
