#pragma once

#include <chrono>
#include <optional>
#include <string>

#include <X11/Xlib.h>

// Watches the root window of an X display for a top-level window being mapped, through
// SubstructureNotify events: no polling, the wait ends on the server's own event.
class MapWatcher {
public:
    using Clock = std::chrono::steady_clock;

    explicit MapWatcher(const std::string& displayName); // throws std::runtime_error
    ~MapWatcher();
    MapWatcher(const MapWatcher&) = delete;
    MapWatcher& operator=(const MapWatcher&) = delete;

    // Drops every event received so far.
    void Discard();
    // The moment a window titled title, at least minSize pixels each way, was seen mapped;
    // nothing when deadline passes first.
    std::optional<Clock::time_point> WaitForWindow(const std::string& title, int minSize,
                                                   Clock::time_point deadline);

private:
    std::string TitleOf(Window window) const;
    bool Matches(Window window, const std::string& title, int minSize) const;

    Display* display_ = nullptr;
    Atom netWmName_ = None;
    Atom utf8String_ = None;
};
