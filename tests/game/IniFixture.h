#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Writes text as the settings file "vexlet.ini" in dir and returns its name.
inline QString WriteIni(const QTemporaryDir& dir, const QByteArray& text) {
    const QString name = dir.filePath(QStringLiteral("vexlet.ini"));
    QFile file(name);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return name;
}
