#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file with bytes through a temporary file in the same folder and a rename, so a
// crash leaves the old file or the new one, never a torn one. Returns an empty string on
// success, otherwise the reason.
QString WriteFileAtomically(const QString& fileName, const QByteArray& bytes);
