#pragma once

#include <functional>
#include <optional>
#include <string>

struct SDL_Window;

namespace engine {

/// The X library ends the program from inside whichever call first finds that the display's server has gone, while
/// the other threads run on: the game crashed, or hung with its folder locked. This turns the loss into a note that
/// the window reads, so that the game quits as it would when closed.
namespace LostDisplay {

/// Before the video starts. Until `Watch` is given the window, a loss ends the program at once with one line: GL
/// cannot be trusted to come back from making a context on a dead connection, and nothing has been loaded to save.
void Arm();
/// Makes the window and its context. GL's driver, in there, follows the empty replies of a connection that has just
/// gone and faults before Xlib hears of the loss. So the connection is looked at before and after, and a fault in
/// between ends the program with the same one line when the display has gone; any other fault crashes as before.
void Making(const std::function<void()>& make);
/// Once the window is open, from when on a loss is noted and the calls on that connection fail.
void Watch(SDL_Window* window);
/// What went away, once something has. Asked before a call that reaches the display, it keeps the call from a
/// connection that has already gone.
std::optional<std::string> What();

}  // namespace LostDisplay
}  // namespace engine
