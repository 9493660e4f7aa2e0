#pragma once

#include "platform/SingleInstanceLock.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QWidget;

// The environment variable through which a launcher hands a new copy its activation token.
inline constexpr const char* ActivationTokenVariable = "XDG_ACTIVATION_TOKEN";

// One running copy per user. The first copy holds a lock file and listens on a local socket,
// both in the runtime folder and named for "VEXLET" and the user. A later copy finds the lock
// held, sends "Check for Vexlet instance" over the socket (and, on a line of its own, the token
// its launcher gave it) and should end silently with status 0. Only a first copy of the same
// user that answers counts: a lock nobody holds any more is taken over. Both ends of the socket
// check that the other is this user.
class SingleInstance final : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        First,     // this copy runs the game; InstanceMessage arrives when another copy starts
        Second,    // another copy runs and has been told (or could not be reached); end quietly
        Unguarded, // the lock could not be made at all (unusable folder); run without the guard
        Blocked    // a live process holds the lock and does not answer: say so and end
    };

    static constexpr const char* MessageText = "Check for Vexlet instance";

    // runtimeDir empty: DefaultRuntimeDir(). name is the base of the lock and socket names.
    explicit SingleInstance(QString runtimeDir = {}, QString name = QStringLiteral("VEXLET"),
                            QObject* parent = nullptr);
    ~SingleInstance() override;

    // $XDG_RUNTIME_DIR when it is a private folder of this user, else a private folder of this
    // user in the temp folder ("vexlet-<uid>", mode 0700); empty when neither can be had.
    static QString DefaultRuntimeDir();
    // What the player should know about the runtime folder: empty when $XDG_RUNTIME_DIR is
    // used, else which folder was refused and what that means. Ends with a line end.
    static QString RuntimeDirNotice();
    // A real folder (not a link) owned by this user that nobody else may enter.
    static bool IsPrivateFolder(const QString& path);

    // Takes the lock, or tells the running copy, passing activationToken on. Call once. May
    // wait a few seconds for a copy that does not answer at once.
    Outcome Acquire(const QByteArray& activationToken = {});

    // Sends the instance message to the copy listening at socketName; true once it has it.
    static bool Tell(const QString& socketName, const QByteArray& activationToken);
    static bool TellAt(const QByteArray& socketPath, const QByteArray& activationToken);
    // What Tell sends: the message line, then "activation-token <token>" when there is a token.
    static QByteArray MessageFor(const QByteArray& activationToken);

    // Whether this copy hears later copies (it is the first and its socket is open).
    bool Listening() const { return listener_ != nullptr; }

    QString LockFileName() const;
    QString SocketName() const;

signals:
    // A later copy was started; activationToken is the one it passed on, or empty.
    void InstanceMessage(const QByteArray& activationToken);

private:
    class Listener;

    void Listen();

    QString runtimeDir_;
    QString name_;
    std::unique_ptr<LockFile> lock_;
    // After the lock: the socket is closed and its file removed while the lock is still held.
    std::unique_ptr<Listener> listener_;
};

// What the running copy does with InstanceMessage: bring the main window to the front and give
// it the focus, unless a modal dialog of the game is open or the window cannot take the focus.
// A usable activationToken is handed to the window system for that activation. Returns whether
// it did.
bool BringToFront(QWidget* mainWindow, const QByteArray& activationToken = {});
