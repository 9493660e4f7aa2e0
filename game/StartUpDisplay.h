#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Said on standard error, with status 1, when the game has no display to open its window on.
QString NoDisplayMessage();

// Whether the game was given a display to try: $DISPLAY, $WAYLAND_DISPLAY, or a platform chosen
// with $QT_QPA_PLATFORM or -platform. Without one the toolkit would abort.
bool DisplayGiven(const QList<QByteArray>& rawArguments);

// While it lives, a display the toolkit cannot open ends the process with NoDisplayMessage and
// status 1 instead of an abort and a core file. Covers the application object's construction.
class NoDisplayGuard {
public:
    NoDisplayGuard();
    ~NoDisplayGuard();
    NoDisplayGuard(const NoDisplayGuard&) = delete;
    NoDisplayGuard& operator=(const NoDisplayGuard&) = delete;
};
