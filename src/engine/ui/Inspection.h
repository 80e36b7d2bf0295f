#pragma once

// What a player can see and reach on the screen just now, for the play driver and for tests.

#include "engine/scene/SceneObject.h"

namespace engine {

class Button;

/// Every text in sight, without its tags: first those in the world, then the canvases' from the back to the front.
std::vector<std::string> ShownTexts();

/// Where to tap an object, and whether that would reach it.
struct TapTarget {
    enum class State { Reachable, Missing, Hidden, Covered };

    std::string name;
    State state = State::Missing;
    Vec2 screenPoint;       ///< Its middle, or another point of it when only the middle is covered.
    std::string coveredBy;  ///< The name of what is in the way.
};

/// The controls that a tap would work now.
std::vector<TapTarget> TappableControls();

/// Of all the objects of that name, the one that comes nearest to being reachable. One in the world counts as reachable
/// when a camera sees it and no interface is in the way.
TapTarget FindTapTarget(std::string_view name);

/// Of the buttons of that name that a tap would work now, the one in front, or none.
Ref<Button> FrontButtonNamed(std::string_view name);

}  // namespace engine
