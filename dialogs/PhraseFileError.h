#pragma once

#include "KelException.h"

#include <QString>

// A phrase file that cannot be opened, read, created or written; the message names the file
// and says why.
class PhraseFileError : public KelException {
public:
    explicit PhraseFileError(const QString& message);

    static QString OpenMessage(const QString& path, const QString& reason);
    static QString ReadMessage(const QString& path, const QString& reason);
    static QString CreateMessage(const QString& path, const QString& reason);
    static QString WriteMessage(const QString& path, const QString& reason);
    // The phrases would take `bytes`, more than the `limit` a phrase file may hold.
    static QString TooLargeMessage(const QString& path, qint64 bytes, qint64 limit);
};
