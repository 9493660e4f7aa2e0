#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// Which of the game's languages the desktop asks for, read from the environment as gettext
// programs read it: the locale is LC_ALL, else LC_MESSAGES, else LANG; LANGUAGE, a list such as
// "de_AT:fr", goes before it unless the locale is C or POSIX, where everything stays English.
using EnvironmentReader = std::function<QByteArray(const char* name)>;

// The languages asked for, best first, each as "xx" or "xx_YY" without codeset or modifier.
QStringList DesktopLanguages(const EnvironmentReader& environment);

// The first of `asked` that `available` has (a region falls back to its language), else "en".
QString ChooseLanguage(const QStringList& asked, const QStringList& available);

// The game's languages: English first, then those it ships translations and phrasebooks for.
QStringList GameLanguages();

// ChooseLanguage(DesktopLanguages(the real environment), GameLanguages()).
QString DesktopLanguage();
