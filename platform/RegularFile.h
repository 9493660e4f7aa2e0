#pragma once

#include <QByteArray>
#include <QString>

// Reads a whole file that the player or another program may have replaced with something that
// is not a file: a FIFO or a device would block or never end, so only a regular file is read,
// opened without waiting, and only up to limit bytes.
struct RegularFileRead {
    // Missing: there is no such file (nor folder above it); every other failure means that
    // something stands there that could not be read.
    enum class Failure { None, Missing, Open, NotRegular, TooLarge, Read };
    Failure failure = Failure::None;
    QString reason; // for the player, empty when nothing failed
    QByteArray bytes;

    bool Ok() const { return failure == Failure::None; }
};

RegularFileRead ReadRegularFile(const QString& path, qint64 limit);

// Far beyond any settings file the game writes (20,000 phrasebooks come to about 1.5 MB).
inline constexpr qint64 LargestSettingsFile = 64 * 1024 * 1024;

// The system's text for an error number.
QString SystemReason(int error);
// A reason as a clause that can follow a colon: "It is a folder." becomes "it is a folder".
QString ReasonClause(const QString& reason);
