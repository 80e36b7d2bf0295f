#include "engine/platform/LostDisplay.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <fmt/format.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

namespace engine {
namespace {

std::mutex noteLock;
std::optional<std::string> note;
Display* watched = nullptr;
XErrorHandler refuse = nullptr;  ///< Xlib's own, which ends the program.

/// Told to return, Xlib lets the call that found the loss fail, and every later one on the connection.
void CarryOn(Display*, void*) {}

bool HasHungUp(Display* display) {
    pollfd socket{.fd = ConnectionNumber(display), .events = POLLRDHUP, .revents = 0};
    return poll(&socket, 1, 0) == 1 && (socket.revents & (POLLHUP | POLLRDHUP | POLLERR | POLLNVAL));
}

/// On the thread whose call found the loss.
void Note(Display* display) {
    if (display != watched) {
        // Only the window's connection is told to carry on, and before it opens there is nothing to save.
        fmt::print(stderr, "{}: Stopped, since the display {} went away.\n", program_invocation_short_name,
                   XDisplayString(display));
        _exit(EXIT_FAILURE);
    }
    const std::string what = fmt::format("the display {} went away", XDisplayString(display));
    const std::scoped_lock lock(noteLock);
    if (!note) note = what;
}

int OnBrokenConnection(Display* display) {
    Note(display);
    return 0;
}

/// GL reports a connection that has gone as a refused request of its own, which Xlib would end the program for.
int OnRefusal(Display* display, XErrorEvent* error) {
    if (!HasHungUp(display)) return refuse ? refuse(display, error) : 0;
    Note(display);
    return 0;
}

}  // namespace

void LostDisplay::Arm() {
    // Once only: SDL hands on what it finds to the handler that it puts in front of ours.
    static const bool armed = [] {
        XSetIOErrorHandler(OnBrokenConnection);
        refuse = XSetErrorHandler(OnRefusal);
        return true;
    }();
    (void)armed;
}

void LostDisplay::Watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    watched = info.info.x11.display;
    XSetIOErrorExitHandler(watched, CarryOn, nullptr);
}

std::optional<std::string> LostDisplay::What() {
    // SDL follows some failed replies without a look, so a loss is best found before Xlib has seen it.
    if (watched && HasHungUp(watched)) Note(watched);
    const std::scoped_lock lock(noteLock);
    return note;
}

}  // namespace engine
