#include "PhraseFileError.h"

namespace {
QString Describe(const char* what, const QString& path, const QString& reason) {
    QString message = QStringLiteral("Cannot %1 file \"%2\".").arg(QLatin1String(what), path);
    if (!reason.isEmpty())
        message += QLatin1Char(' ') + reason;
    return message;
}
} // namespace

PhraseFileError::PhraseFileError(const QString& message) : KelException(message.toStdString()) {}

QString PhraseFileError::OpenMessage(const QString& path, const QString& reason) {
    return Describe("open", path, reason);
}

QString PhraseFileError::ReadMessage(const QString& path, const QString& reason) {
    return Describe("read", path, reason);
}

QString PhraseFileError::CreateMessage(const QString& path, const QString& reason) {
    return Describe("create", path, reason);
}

QString PhraseFileError::WriteMessage(const QString& path, const QString& reason) {
    return Describe("write", path, reason);
}
