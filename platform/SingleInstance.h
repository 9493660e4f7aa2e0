#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QWidget;

// One running copy per user. The first copy holds a lock file and listens on a local socket,
// both in the runtime folder and named for "VEXLET" and the user. A later copy finds the lock
// held, sends "Check for Vexlet instance" over the socket and should end silently with status 0.
// Only a first copy of the same user that answers counts: a lock whose owner is gone, or does
// not answer and holds no lock on the file, is stale and taken over. Both ends of the socket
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
    // A real folder (not a link) owned by this user that nobody else may enter.
    static bool IsPrivateFolder(const QString& path);

    // Takes the lock, or tells the running copy. Call once. May wait a few seconds for a copy
    // that does not answer at once.
    Outcome Acquire();

    QString LockFileName() const;
    QString SocketName() const;

signals:
    // A later copy was started.
    void InstanceMessage();

private:
    class Listener;

    void Listen();
    bool SendMessage() const;

    QString runtimeDir_;
    QString name_;
    std::unique_ptr<QLockFile> lock_;
    // After the lock: the socket is closed and its file removed while the lock is still held.
    std::unique_ptr<Listener> listener_;
};

// What the running copy does with InstanceMessage: bring the main window to the front and give
// it the focus, unless a modal dialog of the game is open or the window cannot take the focus.
// Returns whether it did.
bool BringToFront(QWidget* mainWindow);
