#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file with bytes through a temporary file in the same folder and a rename, so a
// crash leaves the old file or the new one, never a torn one. Returns an empty string on
// success, otherwise the reason as a clause for the player ("the file is read-only").
//
// The rename replaces whatever stands at fileName: a symbolic link there is replaced by the new
// file, the file it points to is never written. A file that exists keeps its permissions; a new
// one is the player's alone (0600). A file the player made read-only is not replaced.
QString WriteFileAtomically(const QString& fileName, const QByteArray& bytes);

// One sentence for the player: the file and why it could not be saved.
QString CannotSaveMessage(const QString& fileName, const QString& reason);
