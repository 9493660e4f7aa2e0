/*
 * Reads and writes the start-up splash choice in the per-user store, and words what the player is
 * told when the store cannot be read or the choice cannot be saved. Reading and writing each open
 * the key with creation allowed and close it before returning. SaveSplashSetting builds on
 * WriteSplashSetting and leaves out its error prompt whenever the store reported a read refusal,
 * because TellUnreadableRegistry already tells the player about that case.
 */
#include "platform/SplashSetting.h"

#include "platform/Prompts.h"
#include "platform/Registry.h"

#include <QCoreApplication>

bool ReadSplashSetting(Registry& registry) {
    // Starts as true, so a key that cannot be opened, or a value ReadBool gives nothing for,
    // leaves the answer at true.
    bool showSplash = true;
    if (!registry.OpenKey(SplashKey, true))
        return showSplash;
    if (const auto stored = registry.ReadBool(SplashValue))
        showSplash = *stored;
    registry.CloseKey();
    return showSplash;
}

bool WriteSplashSetting(Registry& registry, bool showSplash) {
    // When the open fails, the early return skips CloseKey, since no key is open.
    if (!registry.OpenKey(SplashKey, true))
        return false;
    const bool written = registry.WriteBool(SplashValue, showSplash);
    registry.CloseKey();
    return written;
}

QString UnreadableRegistryMessage(const QString& fileName, const QString& reason) {
    //: %1 is the registry file, %2 the reason.
    return QCoreApplication::translate("SplashSetting",
                                       "Vexlet cannot read its registry file \"%1\": %2. It plays "
                                       "on with the default settings and saves nothing into that "
                                       "file.")
        .arg(fileName, reason);
}

QString SplashNotSavedMessage(const QString& fileName, const QString& reason) {
    //: %1 is the registry file, %2 the reason. The quoted choice is the About screen's check box.
    return QCoreApplication::translate("SplashSetting",
                                       "Vexlet could not save the choice \"Show this window each "
                                       "time Vexlet starts\" to \"%1\": %2.")
        .arg(fileName, reason);
}

void TellUnreadableRegistry(const Registry& registry, Prompts& prompts) {
    if (!registry.ReadRefusal().isEmpty())
        prompts.Message(nullptr, Prompts::Kind::Warning,
                        UnreadableRegistryMessage(registry.FileName(), registry.ReadRefusal()));
}

bool SaveSplashSetting(Registry& registry, bool showSplash, Prompts& prompts,
                       const std::function<void(const QString&)>& report) {
    // Taken before the write, so a store already reported as unreadable at start never gets a
    // second prompt.
    const bool toldAtStart = !registry.ReadRefusal().isEmpty();
    if (WriteSplashSetting(registry, showSplash)) {
        if (report)
            report(QStringLiteral("splash setting written"));
        return true;
    }
    QString reason = registry.LastWriteError();
    // Used when the store gave no write error, which covers a key that could not be opened.
    if (reason.isEmpty())
        reason = QCoreApplication::translate("SplashSetting", "its key could not be opened");
    if (report)
        report(QStringLiteral("splash setting not written: ") + reason);
    if (!toldAtStart)
        prompts.Message(nullptr, Prompts::Kind::Error,
                        SplashNotSavedMessage(registry.FileName(), reason));
    return false;
}
