#include "platform/SplashSetting.h"

#include "platform/Registry.h"

bool ReadSplashSetting(Registry& registry) {
    bool showSplash = true;
    if (!registry.OpenKey(SplashKey, true))
        return showSplash;
    if (const auto stored = registry.ReadBool(SplashValue))
        showSplash = *stored;
    registry.CloseKey();
    return showSplash;
}

void WriteSplashSetting(Registry& registry, bool showSplash) {
    if (!registry.OpenKey(SplashKey, true))
        return;
    registry.WriteBool(SplashValue, showSplash);
    registry.CloseKey();
}
