#include "platform/TimeoutSound.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

TimeoutSound::TimeoutSound(const QString& wavFolder, QObject* parent)
    : QObject(parent), fileName_(wavFolder + QStringLiteral("ding2.wav")) {
    // Load ahead so the bell rings on time; loading runs in the background.
    Prepare();
}

TimeoutSound::~TimeoutSound() = default;

void TimeoutSound::Prepare() {
    if (effect_ != nullptr || !QFileInfo(fileName_).isFile())
        return;
    effect_ = new QSoundEffect(this);
    connect(effect_, &QSoundEffect::statusChanged, this, [this] {
        if (playWhenReady_ && effect_->status() == QSoundEffect::Ready) {
            playWhenReady_ = false;
            effect_->play();
        }
    });
    effect_->setSource(QUrl::fromLocalFile(fileName_));
}

void TimeoutSound::Play() {
    if (!QFileInfo(fileName_).isFile())
        return;
    Prepare();
    if (effect_->status() == QSoundEffect::Ready) {
        effect_->stop();
        effect_->play();
    } else {
        // Still loading (or failed): ring once it is ready, never wait for it here.
        playWhenReady_ = true;
    }
}
