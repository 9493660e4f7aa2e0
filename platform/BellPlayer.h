#pragma once

#include <QObject>
#include <QString>

// What the bell module hands back: a player of one sound file that never waits. The module that
// makes it is loaded only when the bell is first wanted, so the audio libraries it pulls in are
// not loaded while the game starts.
class BellPlayer : public QObject {
public:
    using QObject::QObject;
    virtual void Play() = 0;
    // True once the sound is ready to start at once.
    virtual bool Ready() const = 0;
};

// The module's one entry point: a player of fileName, owned by parent.
using CreateBellPlayerFunction = BellPlayer* (*)(const QString& fileName, QObject* parent);
inline constexpr const char* CreateBellPlayerSymbol = "VexletCreateBellPlayer";
// The module's file in the program folder.
inline const QString BellModuleFile = QStringLiteral("libvexletbell.so");
