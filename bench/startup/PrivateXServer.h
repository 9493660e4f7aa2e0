#pragma once

#include <string>

#include <sys/types.h>

// An Xvfb of our own on one display number, with no window manager, for as long as this lives.
class PrivateXServer {
public:
    // Starts "Xvfb :display" and returns once the server accepts clients (it signals its parent
    // with SIGUSR1 when it inherits that signal ignored). Throws std::runtime_error on failure.
    PrivateXServer(int display, const std::string& screen);
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    std::string Name() const { return ":" + std::to_string(display_); }

private:
    int display_;
    pid_t pid_ = -1;
};
