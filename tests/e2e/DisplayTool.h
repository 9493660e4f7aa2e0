#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

// Runs a helper program (xdotool, xrdb, import) on a test's own X display with input on its
// standard input, waiting up to waitMs for it: its output, or nothing when it did not end in
// time with status 0.
inline std::optional<QByteArray> RunOnDisplay(const QString& display, const QString& program,
                                              const QStringList& arguments, const QByteArray& input,
                                              int waitMs) {
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    tool.setProcessEnvironment(env);
    tool.start(program, arguments);
    tool.write(input);
    tool.closeWriteChannel();
    if (!tool.waitForFinished(waitMs) || tool.exitCode() != 0)
        return std::nullopt;
    return tool.readAllStandardOutput();
}
