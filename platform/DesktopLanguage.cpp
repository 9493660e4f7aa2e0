/*
 * Reads the locale variables in the order gettext consults them and reduces each entry to a bare
 * language code. It then picks the first code the game ships, with English as the fallback. The
 * environment arrives as a function, so the choice can be made from any set of variables, not only
 * the real one.
 */
#include "platform/DesktopLanguage.h"

#include <cstdlib>

namespace {

// "de_DE.UTF-8@euro" -> "de_DE"; empty for anything that is not a language code.
QString LanguageCode(const QByteArray& entry) {
    QByteArray code = entry;
    // Cuts at the dot first, then at '@': "de_DE.UTF-8@euro" becomes "de_DE" after the dot, and no
    // '@' is left.
    for (char end : {'.', '@'}) {
        const qsizetype at = code.indexOf(end);
        if (at >= 0)
            code.truncate(at);
    }
    code.replace('-', '_');
    const QString text = QString::fromLatin1(code);
    const QString language = text.section(QLatin1Char('_'), 0, 0);
    // Only the part before the first '_' is checked, as two or three ASCII letters; a region after
    // it is kept as written.
    if (language.size() < 2 || language.size() > 3)
        return {};
    for (QChar c : language)
        if (!c.isLetter() || c.unicode() > 0x7f)
            return {};
    return text;
}

bool IsPlainC(const QByteArray& locale) {
    return locale.isEmpty() || locale == "C" || locale == "POSIX" || locale.startsWith("C.");
}

} // namespace

QStringList DesktopLanguages(const EnvironmentReader& environment) {
    QByteArray locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment(name);
        if (!locale.isEmpty())
            break;
    }
    if (IsPlainC(locale))
        return {};

    QStringList asked;
    // LANGUAGE entries come first in their given order, and the locale's own code comes last.
    // Empty or malformed entries are dropped by LanguageCode.
    for (const QByteArray& entry : environment("LANGUAGE").split(':')) {
        const QString code = LanguageCode(entry);
        if (!code.isEmpty())
            asked.append(code);
    }
    const QString code = LanguageCode(locale);
    if (!code.isEmpty())
        asked.append(code);
    return asked;
}

QString ChooseLanguage(const QStringList& asked, const QStringList& available) {
    for (const QString& code : asked) {
        // The full code is tried before its language, and the language is lowered: asked "de_AT"
        // against {"en", "de"} gives "de".
        const QString language = code.section(QLatin1Char('_'), 0, 0).toLower();
        if (available.contains(code))
            return code;
        if (available.contains(language))
            return language;
    }
    return QStringLiteral("en");
}

QStringList GameLanguages() {
    return {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
}

QString DesktopLanguage() {
    return ChooseLanguage(
        DesktopLanguages([](const char* name) { return QByteArray(std::getenv(name)); }),
        GameLanguages());
}
