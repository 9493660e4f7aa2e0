/*
 * Loads the bell module only on demand and plays the time-out sound through the player that module
 * creates. WarmUp loads the library on a worker thread and queues MakePlayer back onto this
 * object's thread. MakePlayer joins the worker, resolves the factory exactly once and rings if a
 * Play came in meanwhile. The file also points the audio library away from an unsafe runtime
 * folder.
 */
#include "platform/TimeoutSound.h"

#include "platform/BellPlayer.h"

#include "platform/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TimeoutSound::TimeoutSound(const QString& wavFolder, const QString& programFolder, QObject* parent)
    : QObject(parent), fileName_(wavFolder + QStringLiteral("ding2.wav")),
      module_(programFolder.isEmpty() ? QString() : programFolder + BellModuleFile) {}

TimeoutSound::~TimeoutSound() {
    // The worker captures this, so it must finish before the object goes.
    if (loader_.joinable())
        loader_.join();
}

void TimeoutSound::WarmUp() {
    // A missing sound file returns before anything starts, so the audio stack is never loaded for
    // silence.
    if (tried_ || loader_.joinable() || !QFileInfo(fileName_).isFile())
        return;
    // Loading the audio stack takes a while; the window stays responsive meanwhile.
    loader_ = std::thread([this] {
        module_.load();
        QMetaObject::invokeMethod(
            this, [this] { MakePlayer(); }, Qt::QueuedConnection);
    });
}

void TimeoutSound::MakePlayer() {
    // Joining first makes sure the worker's load has finished before module_ is touched again.
    if (loader_.joinable())
        loader_.join();
    if (tried_)
        return;
    // Set before resolving, so a missing module or symbol is tried once and later calls stay
    // silent.
    tried_ = true;
    const auto create =
        reinterpret_cast<CreateBellPlayerFunction>(module_.resolve(CreateBellPlayerSymbol));
    if (create == nullptr)
        return;
    player_ = create(fileName_, this);
    emit PlayerMade();
    if (playWhenMade_) {
        playWhenMade_ = false;
        player_->Play();
    }
}

bool TimeoutSound::Ready() const {
    return player_ != nullptr && player_->Ready();
}

void TimeoutSound::Play() {
    if (!QFileInfo(fileName_).isFile())
        return;
    if (player_ == nullptr && loader_.joinable()) {
        // The module is still on its way in: ring as soon as the player is made.
        playWhenMade_ = true;
        return;
    }
    MakePlayer();
    if (player_ != nullptr)
        player_->Play();
}

bool KeepAudioOutOfUnsafeRuntimeDir(const QString& safeFolder) {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // A folder the player chose for the audio library is the player's business.
    if (runtime.isEmpty() || qEnvironmentVariableIsSet("PULSE_RUNTIME_PATH"))
        return true;
    // The runtime folder is accepted only when it is absolute and a private folder of this user.
    if (QDir::isAbsolutePath(runtime) && SingleInstance::IsPrivateFolder(runtime))
        return true;
    if (safeFolder.isEmpty())
        return false;
    qputenv("PULSE_RUNTIME_PATH", QFile::encodeName(safeFolder + QStringLiteral("/pulse")));
    return true;
}
