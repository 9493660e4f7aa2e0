#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Paths of the shipped files as the build lays them out, and of their sources.
inline QString ProgramFile(const QString& name) {
    return qEnvironmentVariable("VEXLET_PROGRAM_DIR") + QLatin1Char('/') + name;
}

inline QString SourceFile(const QString& name) {
    return qEnvironmentVariable("VEXLET_SOURCE_DIR") + QLatin1Char('/') + name;
}

// The whole file, or an empty buffer when it cannot be read (tests then fail on the size).
inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
