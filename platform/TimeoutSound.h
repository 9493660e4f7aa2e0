#pragma once

#include <QLibrary>
#include <QObject>
#include <QString>

#include <thread>

class BellPlayer;

// A sound the game starts and forgets.
class SoundCue {
public:
    virtual ~SoundCue() = default;
    virtual void Play() = 0;
};

// The bell at time-out: WavFolder + "ding2.wav", played without waiting. A missing file plays
// nothing (and no other sound). Nothing here waits on the player's status: without an audio
// device it may claim to play forever, and a broken file may never finish loading.
//
// The player lives in the bell module of the program folder, loaded on first use or by WarmUp,
// so that no audio library is loaded while the game starts. A missing or broken module is
// silence, as a missing file is.
class TimeoutSound final : public QObject, public SoundCue {
    Q_OBJECT
public:
    // wavFolder and programFolder end with "/".
    TimeoutSound(const QString& wavFolder, const QString& programFolder, QObject* parent = nullptr);
    ~TimeoutSound() override;

    void Play() override;
    // Loads the module on a worker thread and makes the player when it is in, so that the
    // first Play rings on time. Returns at once; calling it again does nothing.
    void WarmUp();

    const QString& FileName() const { return fileName_; }
    // Whether the player exists (the module is in and the file was handed to it).
    bool HasPlayer() const { return player_ != nullptr; }
    bool Ready() const;

signals:
    void PlayerMade();

private:
    void MakePlayer();

    QString fileName_;
    QLibrary module_;
    std::thread loader_;
    BellPlayer* player_ = nullptr;
    bool tried_ = false;
    bool playWhenMade_ = false;
};

// The audio library keeps its own folder in $XDG_RUNTIME_DIR. When the game refuses that folder
// as unsafe (not a private folder of this user), the audio library must not use it either: it
// is pointed at a "pulse" folder inside safeFolder, the private folder the game uses instead.
// Call before any thread starts. Returns false when there is no safe place at all (safeFolder
// empty); the bell should then stay silent.
bool KeepAudioOutOfUnsafeRuntimeDir(const QString& safeFolder);
