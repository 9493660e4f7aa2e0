/*
 * Builds the player-facing messages for phrase file errors from translated sentences, and wraps a
 * finished message as a KelException. Each sentence takes the path and, when one is given, the
 * reason after it.
 */
#include "PhraseFileError.h"

#include <QCoreApplication>

namespace {
// sentence: a translated "Cannot ... file "%1"." for the path.
QString Describe(const QString& sentence, const QString& path, const QString& reason) {
    QString message = sentence.arg(path);
    // An empty reason adds nothing, so the message ends at the sentence's own full stop.
    if (!reason.isEmpty())
        message += QLatin1Char(' ') + reason;
    return message;
}
} // namespace

// toStdString converts the message to UTF-8 for the std::runtime_error base.
PhraseFileError::PhraseFileError(const QString& message) : KelException(message.toStdString()) {}

QString PhraseFileError::OpenMessage(const QString& path, const QString& reason) {
    //: Followed by the reason, when known. %1 is a phrase file.
    return Describe(QCoreApplication::translate("PhraseFileError", "Cannot open file \"%1\"."),
                    path, reason);
}

QString PhraseFileError::ReadMessage(const QString& path, const QString& reason) {
    return Describe(QCoreApplication::translate("PhraseFileError", "Cannot read file \"%1\"."),
                    path, reason);
}

QString PhraseFileError::CreateMessage(const QString& path, const QString& reason) {
    return Describe(QCoreApplication::translate("PhraseFileError", "Cannot create file \"%1\"."),
                    path, reason);
}

QString PhraseFileError::WriteMessage(const QString& path, const QString& reason) {
    return Describe(QCoreApplication::translate("PhraseFileError", "Cannot write file \"%1\"."),
                    path, reason);
}

QString PhraseFileError::TooLargeMessage(const QString& path, qint64 bytes, qint64 limit) {
    // The size is shown to one decimal, while the limit is whole megabytes by integer division:
    // 17301504 bytes against the 16777216 limit read "16.5 MB" and "16 MB".
    const auto megabytes = [](qint64 size) {
        return QString::number(static_cast<double>(size) / (1024 * 1024), 'f', 1);
    };
    //: %1 is the phrase file, %2 and %3 sizes in megabytes.
    return QCoreApplication::translate(
               "PhraseFileError",
               "Cannot save file \"%1\": the phrases would take %2 MB, more than the "
               "%3 MB a phrase file may hold, so nothing was saved. Delete some "
               "phrases and save again.")
        .arg(path, megabytes(bytes), QString::number(limit / (1024 * 1024)));
}
