#pragma once

#include <QObject>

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
