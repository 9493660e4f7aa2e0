/*
 * Builds the help page path, checking that the file exists only for a language other than English.
 */
#include "HelpPageChoice.h"

#include <QFileInfo>

QString HelpPageFor(const QString& folder, const QString& language) {
    if (language != u"en" && !language.isEmpty()) {
        const QString translated = folder + QStringLiteral("Vexlet.%1.html").arg(language);
        if (QFileInfo(translated).isFile())
            return translated;
    }
    return folder + QStringLiteral("Vexlet.html");
}
