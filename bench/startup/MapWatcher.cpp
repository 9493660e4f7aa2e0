/*
 * Opens a separate connection to an X display, listens on its root window for substructure events,
 * and turns the first matching MapNotify into a timestamp. The constructor selects those events
 * before any program is launched. Discard drops whatever has queued since then. WaitForWindow
 * drains the queue and checks each newly mapped window's size and title, then sleeps on the
 * connection's socket until more data comes or the deadline passes. The display connection and the
 * two interned atoms are shared by every call and released only in the destructor.
 */
#include "MapWatcher.h"

#include <stdexcept>

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <poll.h>

namespace {
// A window may be gone by the time we ask about it; that is no reason to stop.
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}
} // namespace

MapWatcher::MapWatcher(const std::string& displayName) {
    display_ = XOpenDisplay(displayName.c_str());
    if (display_ == nullptr)
        throw std::runtime_error("cannot open display " + displayName);
    // Xlib's error handler is process-wide; with this one, a query on a window that has already
    // been destroyed is dropped instead of ending the process.
    XSetErrorHandler(IgnoreErrors);
    netWmName_ = XInternAtom(display_, "_NET_WM_NAME", False);
    utf8String_ = XInternAtom(display_, "UTF8_STRING", False);
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    // This round trip makes sure the server has applied the event selection before the constructor
    // returns, so a window mapped right afterwards is still reported.
    XSync(display_, False);
}

MapWatcher::~MapWatcher() {
    XCloseDisplay(display_);
}

void MapWatcher::Discard() {
    // Syncing first pulls in every event the server has already sent, so the loop also drops
    // events that were still in flight.
    XSync(display_, False);
    XEvent event;
    while (XPending(display_) > 0)
        XNextEvent(display_, &event);
}

std::string MapWatcher::TitleOf(Window window) const {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string title;
    // The UTF-8 name property is tried first, up to 1024 32-bit units. It is used only when it
    // comes back with exactly that type and an 8-bit format; otherwise the older name property is
    // read below.
    if (XGetWindowProperty(display_, window, netWmName_, 0, 1024, False, utf8String_, &type,
                           &format, &count, &after, &data) == Success &&
        data != nullptr && type == utf8String_ && format == 8)
        title.assign(reinterpret_cast<const char*>(data), count);
    if (data != nullptr)
        XFree(data);
    if (!title.empty())
        return title;
    char* name = nullptr;
    if (XFetchName(display_, window, &name) != 0 && name != nullptr) {
        title = name;
        XFree(name);
    }
    return title;
}

bool MapWatcher::Matches(Window window, const std::string& title, int minSize) const {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display_, window, &attributes) == 0)
        return false;
    return attributes.width >= minSize && attributes.height >= minSize && TitleOf(window) == title;
}

std::optional<MapWatcher::Clock::time_point>
MapWatcher::WaitForWindow(const std::string& title, int minSize, Clock::time_point deadline) {
    pollfd connection{ConnectionNumber(display_), POLLIN, 0};
    for (;;) {
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            // The time is taken as each event is dequeued, before Matches makes its round trips,
            // so the cost of those queries is not part of the measurement.
            const auto seen = Clock::now();
            if (event.type == MapNotify && Matches(event.xmap.window, title, minSize))
                return seen;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return std::nullopt;
        // The remaining time is cut to whole milliseconds, so a wait of under 1 ms shows up as 0
        // on the next pass and ends the loop.
        poll(&connection, 1, static_cast<int>(left.count()));
    }
}
