/*
 * Installs handlers for SIGTERM, SIGINT and SIGHUP that write one byte into a socket pair; a
 * QSocketNotifier on the read end drains it inside the event loop and emits Requested. Separately,
 * it keeps one save callback that an atexit hook runs at most once, and that is cleared when its
 * SaveOnExit is destroyed.
 */
#include "ShutdownSignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace {

int signalPipe[2] = {-1, -1};
constexpr int HandledSignals[] = {SIGTERM, SIGINT, SIGHUP};

void OnSignal(int) {
    const char byte = 1;
    // Nothing else is safe in a signal handler; a full pipe already holds a request.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

// The save an exit() would skip; only the main thread sets, clears and runs it.
std::function<void()> saveAtExit;

void RunSaveAtExit() {
    // Clearing before the call means a second run finds nothing to do.
    const std::function<void()> save = std::exchange(saveAtExit, nullptr);
    if (save)
        save();
}

} // namespace

SaveOnExit::SaveOnExit(std::function<void()> save) {
    // The static registers the hook once per process; if registration failed, no save is ever
    // stored.
    static const bool registered = std::atexit(RunSaveAtExit) == 0;
    if (registered)
        saveAtExit = std::move(save);
}

SaveOnExit::~SaveOnExit() {
    saveAtExit = nullptr;
}

ShutdownSignals::ShutdownSignals(QObject* parent) : QObject(parent) {
    // Only one instance owns the pipe; a second one, or a failed socketpair, leaves notifier_
    // null, so Installed is false.
    if (signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    for (int fd : signalPipe) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char buffer[16];
        // Drains every byte, so a burst of signals gives one Requested.
        while (::read(signalPipe[0], buffer, sizeof buffer) > 0) {
        }
        emit Requested();
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : HandledSignals)
        ::sigaction(sig, &action, nullptr);
}

// Only the instance that installed the handlers restores the defaults, and does so before the pipe
// closes, so no handler writes to a closed descriptor.
ShutdownSignals::~ShutdownSignals() {
    if (!notifier_)
        return;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int sig : HandledSignals)
        ::sigaction(sig, &action, nullptr);
    delete notifier_;
    notifier_ = nullptr;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}
