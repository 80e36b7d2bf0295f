#pragma once

#include <span>

#include "engine/scene/Scenes.h"

namespace scenes {

/// One page of a showcase. What `build` makes stands on y 0 round the origin, and goes when the page is turned.
struct Page {
    const char* title;  ///< Also the name of its button in the index.
    const char* icon;
    void (*build)(engine::SceneObject& stage);
    engine::Vec3 eye{0, 7.5f, -7};  ///< From here the floor shows from x -2.3 to 2.3 and from z -3 to 5.
    engine::Vec3 target{};
    float fieldOfView = 45;
    bool showsFloor = true;  ///< Off for a page that brings its own landscape. Things still land on y 0.
};

/// Adds a camera, a floor, a title, and the buttons "Previous", "Next" and "Index", which lists every page.
/// The pages must outlive the scene.
void AddPager(engine::Scene& scene, std::span<const Page> pages);

}  // namespace scenes
