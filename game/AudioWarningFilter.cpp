/*
 * Puts a message handler in front of the one installed before. Warnings that begin with either
 * audio notice are dropped, and every other message is passed to the previous handler. Separately,
 * filter rules switch off the warnings of all multimedia logging categories.
 */
#include "AudioWarningFilter.h"

#include <QLoggingCategory>
#include <QtGlobal>

#include <array>

namespace {

QtMessageHandler previousHandler = nullptr;

bool IsMissingAudioNotice(QtMsgType type, const QString& message) {
    static constexpr std::array<const char*, 2> Notices = {
        "No audio device detected", "PulseAudioService: pa_context_connect() failed"};
    if (type != QtWarningMsg)
        return false;
    // The notices are matched as prefixes, so a notice followed by further detail is still
    // dropped.
    for (const char* notice : Notices)
        if (message.startsWith(QLatin1String(notice)))
            return true;
    return false;
}

void FilterAudioWarnings(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (IsMissingAudioNotice(type, message))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

void InstallAudioWarningFilter() {
    // The categorised chatter of the multimedia module is for its developers.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.multimedia*.warning=false"));
    // The old handler is stored so that FilterAudioWarnings can pass on everything it does not
    // drop.
    previousHandler = qInstallMessageHandler(FilterAudioWarnings);
}
