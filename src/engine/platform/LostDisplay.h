#pragma once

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
/// Once the window is open, from when on a loss is noted and the calls on that connection fail.
void Watch(SDL_Window* window);
/// What went away, once something has. Asked before a call that reaches the display, it keeps the call from a
/// connection that has already gone.
std::optional<std::string> What();

}  // namespace LostDisplay
}  // namespace engine
