#pragma once

#include <QString>

class Registry;

// Where the choice "show the About screen at start-up" lives in the per-user store.
inline const QString SplashKey = QStringLiteral("Software\\KEL! Software\\Vexlet");
inline const QString SplashValue = QStringLiteral("SplashScreen");

// True unless the stored DWORD says 0. The key is created when missing; a missing, unreadable
// or wrongly typed value reads as true.
bool ReadSplashSetting(Registry& registry);
// Writes the DWORD 1 or 0; a failure is ignored (the next start reads what is stored).
void WriteSplashSetting(Registry& registry, bool showSplash);
