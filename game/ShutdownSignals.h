#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into a clean end of the message loop, so the window is
// destroyed normally and the settings and records are written. The handler only writes one
// byte to a pipe; the loop reads it and quits.
class ShutdownSignals final : public QObject {
    Q_OBJECT
public:
    explicit ShutdownSignals(QObject* parent = nullptr);
    ~ShutdownSignals() override;
    ShutdownSignals(const ShutdownSignals&) = delete;
    ShutdownSignals& operator=(const ShutdownSignals&) = delete;

    bool Installed() const { return notifier_ != nullptr; }

signals:
    void Requested();

private:
    QSocketNotifier* notifier_ = nullptr;
};

// The X11 platform ends the process with exit() when the X server goes away, past the message
// loop and the window's destruction. While a SaveOnExit lives, such an exit runs its save on the
// way out; a normal end destroys it first, so the save runs at most once and only then.
class SaveOnExit {
public:
    explicit SaveOnExit(std::function<void()> save);
    ~SaveOnExit();
    SaveOnExit(const SaveOnExit&) = delete;
    SaveOnExit& operator=(const SaveOnExit&) = delete;
};
