#include "engine/platform/LostDisplay.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <fmt/format.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>

namespace engine {
namespace {

std::mutex noteLock;
std::optional<std::string> note;
Display* watched = nullptr;
XErrorHandler refuse = nullptr;  ///< Xlib's own, which ends the program.

/// Told to return, Xlib lets the call that found the loss fail, and every later one on the connection.
void CarryOn(Display*, void*) {}

/// Only calls that are safe in a signal handler.
bool HasHungUp(int connection, int waitMilliseconds = 0) {
    pollfd socket{.fd = connection, .events = POLLRDHUP, .revents = 0};
    return poll(&socket, 1, waitMilliseconds) == 1 && (socket.revents & (POLLHUP | POLLRDHUP | POLLERR | POLLNVAL));
}

bool HasHungUp(Display* display) {
    return HasHungUp(ConnectionNumber(display));
}

/// Until the window opens there is nothing to save, so a loss ends the program with this.
std::string StoppedLine(const char* display) {
    return fmt::format("{}: Stopped, since the display {} went away.\n", program_invocation_short_name, display);
}

[[noreturn]] void Stop(const char* display) {
    fmt::print(stderr, "{}", StoppedLine(display));
    _exit(EXIT_FAILURE);
}

[[noreturn]] void Stop(Display* display) {
    Stop(XDisplayString(display));
}

/// On the thread whose call found the loss.
void Note(Display* display) {
    if (display != watched) Stop(display);  // Only the window's connection is told to carry on.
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

/// What the fault handler needs, ready beforehand, since it may not allocate or lock.
struct Guard {
    static constexpr int Faults[] = {SIGSEGV, SIGBUS};
    /// A connection of our own to the same server, which hangs up with the window's.
    int connection = -1;
    char line[256] = {};
    size_t lineLength = 0;
    struct sigaction before[std::size(Faults)] = {};
};
Guard guard;

void OnFault(int fault) {
    // The server's sockets all close as it ends, and the driver may have read the window's a moment before ours.
    constexpr int SettleMilliseconds = 100;
    if (HasHungUp(guard.connection, SettleMilliseconds)) {
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, guard.line, guard.lineLength);
        _exit(EXIT_FAILURE);
    }
    // Not ours: with what was there before put back, the same instruction faults again on return.
    for (size_t i = 0; i < std::size(Guard::Faults); ++i)
        if (Guard::Faults[i] == fault) sigaction(fault, &guard.before[i], nullptr);
}

}  // namespace

void LostDisplay::Making(const std::function<void()>& make) {
    if (SDL_GetCurrentVideoDriver() != std::string_view("x11")) return make();
    // Once the window is open its own connection is watched; before, one of our own to the same server stands in.
    Display* probe = watched ? nullptr : XOpenDisplay(nullptr);
    if (!watched && !probe) {
        Stop(XDisplayName(nullptr));  // SDL reached the server a moment ago, and now nobody answers.
    }
    Display* display = watched ? watched : probe;
    if (HasHungUp(display)) Stop(display);

    const std::string line = StoppedLine(XDisplayString(display));
    guard.lineLength = std::min(line.size(), sizeof guard.line);
    std::memcpy(guard.line, line.data(), guard.lineLength);
    guard.connection = ConnectionNumber(display);
    struct sigaction handler = {};
    handler.sa_handler = OnFault;
    sigemptyset(&handler.sa_mask);
    for (size_t i = 0; i < std::size(Guard::Faults); ++i) sigaction(Guard::Faults[i], &handler, &guard.before[i]);

    make();

    for (size_t i = 0; i < std::size(Guard::Faults); ++i) sigaction(Guard::Faults[i], &guard.before[i], nullptr);
    guard.connection = -1;
    if (!probe) return;  // The watched connection's loss is noted as ever, and saved for.
    if (HasHungUp(probe)) Stop(probe);
    XCloseDisplay(probe);
}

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
