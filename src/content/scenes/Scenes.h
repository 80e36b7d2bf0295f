#pragma once

#include <span>

#include "engine/scene/Scenes.h"

namespace scenes {

/// A scene that shows off part of the game, started with `--scene NAME` on a scratch save.
struct Showcase {
    const char* name;
    const char* description;
    void (*build)(engine::Scene&);
};

std::span<const Showcase> Showcases();

/// Registers the game's scenes by their numbers, and sets what holds for all of them, such as the layer matrix.
/// Scene 0 is the one to open.
void Register();

}  // namespace scenes
