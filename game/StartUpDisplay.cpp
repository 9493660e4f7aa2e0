/*
 * Turns the toolkit's abort on a missing display into a plain message and exit status 1.
 * DisplayGiven lets the start refuse at once when no display is named at all. For the case where
 * one is named but cannot be opened, a NoDisplayGuard installs a message handler that watches for
 * the fatal platform-plugin message. The guard keeps the handler it replaced in a variable of this
 * file and puts it back when it is destroyed.
 */
#include "StartUpDisplay.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QtMessageHandler previousHandler = nullptr;

void OnToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Messages of the plugin loader's category are swallowed whether fatal or not. A fatal message
    // naming the platform plugin ends the process here, before it could abort it.
    const bool platformPlugin =
        context.category && std::strcmp(context.category, "qt.qpa.plugin") == 0;
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
        std::fputs(NoDisplayMessage().toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1); // nothing has been started that needs ending
    }
    // The loader's own account of the failure ("Reinstalling the application may fix this
    // problem") would send the player the wrong way.
    if (platformPlugin)
        return;
    // Every other message goes to the handler that was installed before, or, with none, is written
    // formatted to standard error.
    if (previousHandler)
        previousHandler(type, context, text);
    else
        std::fprintf(stderr, "%s\n",
                     qFormatLogMessage(type, context, text).toLocal8Bit().constData());
}

bool Set(const char* name) {
    return !qEnvironmentVariableIsEmpty(name);
}

} // namespace

QString NoDisplayMessage() {
    return QCoreApplication::translate(
        "StartUp", "vexlet: no display was found. Vexlet needs a graphical desktop: start "
                   "it from one, or set DISPLAY or WAYLAND_DISPLAY.\n");
}

bool DisplayGiven(const QList<QByteArray>& rawArguments) {
    // Any of these variables being non-empty counts as a display given, even one that then fails
    // to open; that failure is left to the guard.
    if (Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("QT_QPA_PLATFORM"))
        return true;
    for (const QByteArray& word : rawArguments)
        if (word == "-platform" || word == "--platform" || word.startsWith("-platform=") ||
            word.startsWith("--platform="))
            return true;
    return false;
}

NoDisplayGuard::NoDisplayGuard() {
    previousHandler = qInstallMessageHandler(OnToolkitMessage);
}

NoDisplayGuard::~NoDisplayGuard() {
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}
