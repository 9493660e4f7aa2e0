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

QString PhraseFileError::TooLargeMessage(const QString& path, qint64 bytes, qint64 limit) {
    const auto megabytes = [](qint64 size) {
        return QString::number(static_cast<double>(size) / (1024 * 1024), 'f', 1);
    };
    return QStringLiteral("Cannot save file \"%1\": the phrases would take %2 MB, more than the "
                          "%3 MB a phrase file may hold, so nothing was saved. Delete some "
                          "phrases and save again.")
        .arg(path, megabytes(bytes), QString::number(limit / (1024 * 1024)));
}
