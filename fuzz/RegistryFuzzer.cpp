// Feeds arbitrary bytes to the per-user store as its file, reads the splash choice as a start
// does, writes it back as a shut-down does and checks that the written values read back, and
// that a key added at the end leaves every byte before it as it was.
#include "FuzzScratch.h"
#include "platform/Registry.h"
#include "platform/SplashSetting.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = FuzzFolder() + QStringLiteral("registry.ini");
    WriteFuzzFile(path, FuzzBytes(data, size));

    const QByteArray original = FuzzBytes(data, size);
    Registry registry(path);
    const QString added = QStringLiteral("Software\\Fuzz Added");
    if (!registry.KeyExists(added)) {
        FuzzCheck(registry.OpenKey(added, true));
        FuzzCheck(registry.WriteInteger(QStringLiteral("Added"), 7));
        QFile file(path);
        FuzzCheck(file.open(QIODevice::ReadOnly));
        const bool ended = original.isEmpty() || original.endsWith('\n') || original.endsWith('\r');
        FuzzCheck(file.readAll().startsWith(ended ? original : original + '\n'));
        FuzzCheck(registry.ReadInteger(QStringLiteral("Added")) == 7u);
        registry.CloseKey();
    }
    const bool shown = ReadSplashSetting(registry);
    registry.ReadString(QStringLiteral("Other"));
    FuzzCheck(WriteSplashSetting(registry, !shown));

    Registry again(path);
    FuzzCheck(ReadSplashSetting(again) == !shown);
    FuzzCheck(again.OpenKey(SplashKey, false));
    FuzzCheck(again.WriteString(QStringLiteral("Fuzz"), QStringLiteral("a \"quoted\" text")));
    FuzzCheck(again.WriteInteger(QStringLiteral("Size"), quint32(size)));
    FuzzCheck(again.ReadString(QStringLiteral("Fuzz")) == QStringLiteral("a \"quoted\" text"));
    FuzzCheck(again.ReadInteger(QStringLiteral("Size")) == quint32(size));
    FuzzCheck(!again.ReadBool(QStringLiteral("Fuzz")).has_value());
    FuzzCheck(again.DeleteValue(QStringLiteral("Fuzz")));
    FuzzCheck(!again.ValueExists(QStringLiteral("Fuzz")));
    return 0;
}
