/*
 * Feeds DesktopLanguages a fake environment through a reader function and checks which shipped
 * language ChooseLanguage picks from the result. The rows pin down the precedence. A LANGUAGE list
 * is tried first, entry by entry, skipping languages the game does not ship. Otherwise the first
 * set one of LC_ALL, LC_MESSAGES and LANG decides, cut down to its language code. A C or POSIX
 * locale makes LANGUAGE count for nothing, and anything unusable ends in English.
 */
#include "platform/DesktopLanguage.h"

#include <QHash>
#include <QtTest>

class DesktopLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void languageFollowsTheDesktop_data();
    void languageFollowsTheDesktop();
};

void DesktopLanguageTest::languageFollowsTheDesktop_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("chosen");

    // An empty string stands for an unset variable, since the reader hands back an empty array
    // either way; with all four empty the choice is English.
    QTest::newRow("nothing set") << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "en";
    QTest::newRow("LANG German") << ""
                                 << ""
                                 << ""
                                 << "de_DE.UTF-8"
                                 << "de";
    // Territory, codeset and modifier are all stripped: fr_CA.UTF-8 gives fr here, and es_ES@euro
    // gives es in the next row.
    QTest::newRow("LANG French, Canada") << ""
                                         << ""
                                         << ""
                                         << "fr_CA.UTF-8"
                                         << "fr";
    QTest::newRow("LANG Spanish with modifier") << ""
                                                << ""
                                                << ""
                                                << "es_ES@euro"
                                                << "es";
    QTest::newRow("LANG bare language") << ""
                                        << ""
                                        << ""
                                        << "de"
                                        << "de";
    QTest::newRow("LANG English") << ""
                                  << ""
                                  << ""
                                  << "en_GB.UTF-8"
                                  << "en";
    // pt is not among GameLanguages, so a Brazilian locale falls through to English rather than to
    // some near match.
    QTest::newRow("unshipped falls back") << ""
                                          << ""
                                          << ""
                                          << "pt_BR.UTF-8"
                                          << "en";
    QTest::newRow("LC_MESSAGES over LANG") << ""
                                           << ""
                                           << "fr_FR.UTF-8"
                                           << "de_DE.UTF-8"
                                           << "fr";
    QTest::newRow("LC_ALL over both") << ""
                                      << "es_MX.UTF-8"
                                      << "fr_FR.UTF-8"
                                      << "de_DE.UTF-8"
                                      << "es";
    // LANGUAGE wins even over LANG. In the next row pt and it are passed over, which shows neither
    // is shipped, and es is the first shipped entry.
    QTest::newRow("LANGUAGE first") << "fr:de"
                                    << ""
                                    << ""
                                    << "de_DE.UTF-8"
                                    << "fr";
    QTest::newRow("LANGUAGE skips unshipped") << "pt:it:es"
                                              << ""
                                              << ""
                                              << "de_DE.UTF-8"
                                              << "es";
    QTest::newRow("LANGUAGE English first") << "en:de"
                                            << ""
                                            << ""
                                            << "de_DE.UTF-8"
                                            << "en";
    // When no LANGUAGE entry is shipped, the locale variables still get their turn, here LANG's
    // de.
    QTest::newRow("LANGUAGE none shipped, locale") << "pt"
                                                   << ""
                                                   << ""
                                                   << "de_DE.UTF-8"
                                                   << "de";
    // The C and POSIX rows put that value in LC_ALL, LANG and LC_MESSAGES in turn, and in each
    // case the LANGUAGE setting is ignored and English is chosen.
    QTest::newRow("C locale ignores LANGUAGE") << "de"
                                               << "C"
                                               << ""
                                               << ""
                                               << "en";
    QTest::newRow("C.UTF-8 ignores LANGUAGE") << "de"
                                              << ""
                                              << ""
                                              << "C.UTF-8"
                                              << "en";
    QTest::newRow("POSIX") << "fr"
                           << ""
                           << "POSIX"
                           << ""
                           << "en";
    // Empty colon-separated entries and a path-like LANG value must not produce a language.
    QTest::newRow("garbage") << "::"
                             << ""
                             << ""
                             << "../../x"
                             << "en";
}

void DesktopLanguageTest::languageFollowsTheDesktop() {
    QFETCH(QString, language);
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(QString, chosen);

    // Every variable has an entry and the reader looks only at this table, so the real process
    // environment cannot affect the result.
    const QHash<QByteArray, QByteArray> environment{{"LANGUAGE", language.toLatin1()},
                                                    {"LC_ALL", lcAll.toLatin1()},
                                                    {"LC_MESSAGES", lcMessages.toLatin1()},
                                                    {"LANG", lang.toLatin1()}};
    // The lambda captures the table by reference; that is valid because DesktopLanguages is called
    // before this function returns.
    const auto read = [&](const char* name) { return environment.value(name); };
    QCOMPARE(ChooseLanguage(DesktopLanguages(read), GameLanguages()), chosen);
}

// No application object is created, since the functions under test take the environment only
// through the reader.
QTEST_APPLESS_MAIN(DesktopLanguageTest)
#include "DesktopLanguageTest.moc"
