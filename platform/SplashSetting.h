#pragma once

#include <QString>

#include <functional>

class Prompts;
class Registry;

// Where the choice "show the About screen at start-up" lives in the per-user store.
inline const QString SplashKey = QStringLiteral("Software\\KEL! Software\\Vexlet");
inline const QString SplashValue = QStringLiteral("SplashScreen");

// True unless the stored DWORD says 0. The key is created when missing; a missing, unreadable
// or wrongly typed value reads as true.
bool ReadSplashSetting(Registry& registry);
// Writes the DWORD 1 or 0; false when it could not be written (Registry::LastWriteError).
bool WriteSplashSetting(Registry& registry, bool showSplash);

// What the player is told when the store is there but cannot be read, and when the choice
// could not be saved.
QString UnreadableRegistryMessage(const QString& fileName, const QString& reason);
QString SplashNotSavedMessage(const QString& fileName, const QString& reason);

// Tells the player, once the start has got that far, that the store could not be read and
// that nothing will be saved into it. Nothing when it was read.
void TellUnreadableRegistry(const Registry& registry, Prompts& prompts);
// The shut-down write: tells the player when it fails (unless the start already said that
// nothing is saved into the store) and reports the outcome through report, when given.
bool SaveSplashSetting(Registry& registry, bool showSplash, Prompts& prompts,
                       const std::function<void(const QString&)>& report);
