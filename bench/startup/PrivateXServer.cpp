/*
 * Starts a private X server as a child process, waits up to 10 seconds for its readiness signal,
 * and has the destructor terminate and reap it. SIGUSR1 is blocked before the fork, so a signal
 * that arrives before sigtimedwait starts waiting stays pending and is neither lost nor fatal.
 */
#include "PrivateXServer.h"

#include <csignal>
#include <ctime>
#include <stdexcept>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

PrivateXServer::PrivateXServer(int display, const std::string& screen) : display_(display) {
    sigset_t ready;
    sigemptyset(&ready);
    sigaddset(&ready, SIGUSR1);
    sigset_t previous;
    sigprocmask(SIG_BLOCK, &ready, &previous);

    const std::string name = Name();
    pid_ = fork();
    if (pid_ == 0) {
        // The server tells its parent it is ready only when it inherits SIGUSR1 ignored.
        signal(SIGUSR1, SIG_IGN);
        // The child puts back the parent's original mask, so the server starts with normal signal
        // delivery.
        sigprocmask(SIG_SETMASK, &previous, nullptr);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid_ < 0) {
        sigprocmask(SIG_SETMASK, &previous, nullptr);
        throw std::runtime_error("cannot start Xvfb");
    }
    const timespec patience{10, 0};
    siginfo_t info{};
    const int got = sigtimedwait(&ready, &info, &patience);
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    // On a timeout or a different signal, the child is terminated and reaped before the exception
    // leaves the constructor, so no stray server remains.
    if (got != SIGUSR1) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        throw std::runtime_error("Xvfb " + name + " did not start (display in use?)");
    }
}

PrivateXServer::~PrivateXServer() {
    if (pid_ <= 0)
        return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}
