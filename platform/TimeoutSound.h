#pragma once

#include <QObject>
#include <QString>

class QSoundEffect;

// A sound the game starts and forgets.
class SoundCue {
public:
    virtual ~SoundCue() = default;
    virtual void Play() = 0;
};

// The bell at time-out: WavFolder + "ding2.wav", played without waiting. A missing file plays
// nothing (and no other sound). Nothing here waits on the player's status: without an audio
// device it may claim to play forever, and a broken file may never finish loading.
class TimeoutSound final : public QObject, public SoundCue {
    Q_OBJECT
public:
    // wavFolder ends with "/".
    explicit TimeoutSound(const QString& wavFolder, QObject* parent = nullptr);
    ~TimeoutSound() override;

    void Play() override;
    const QString& FileName() const { return fileName_; }

private:
    void Prepare();

    QString fileName_;
    QSoundEffect* effect_ = nullptr;
    bool playWhenReady_ = false;
};
