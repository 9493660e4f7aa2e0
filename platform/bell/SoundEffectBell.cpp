// The bell module: plays the time-out bell through Qt Multimedia. Built as a module of its own
// so that the game loads the audio stack after its window is up, not before.
#include "platform/BellPlayer.h"

#include <QSoundEffect>
#include <QUrl>

namespace {

class SoundEffectBell final : public BellPlayer {
public:
    SoundEffectBell(const QString& fileName, QObject* parent)
        : BellPlayer(parent), effect_(new QSoundEffect(this)) {
        connect(effect_, &QSoundEffect::statusChanged, this, [this] {
            if (playWhenReady_ && effect_->status() == QSoundEffect::Ready) {
                playWhenReady_ = false;
                effect_->play();
            }
        });
        // Loading runs in the background.
        effect_->setSource(QUrl::fromLocalFile(fileName));
    }

    void Play() override {
        if (effect_->status() == QSoundEffect::Ready) {
            effect_->stop();
            effect_->play();
        } else {
            // Still loading (or failed): ring once it is ready, never wait for it here.
            playWhenReady_ = true;
        }
    }

    bool Ready() const override { return effect_->status() == QSoundEffect::Ready; }

private:
    QSoundEffect* effect_;
    bool playWhenReady_ = false;
};

} // namespace

extern "C" Q_DECL_EXPORT BellPlayer* VexletCreateBellPlayer(const QString& fileName,
                                                            QObject* parent) {
    return new SoundEffectBell(fileName, parent);
}
