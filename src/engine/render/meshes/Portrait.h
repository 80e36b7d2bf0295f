#pragma once

#include <functional>

#include "engine/render/surfaces/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class DrawList;

struct PortraitOptions {
    Int2 size{256, 256};
    Vec3 rotation{-15, 150, 0};  ///< Turns the model about y, then rolls and tilts it. Unturned, it is seen along +z.
    float zoom = 1;              ///< At 1 the model just fits.
    Vec2 shift;                  ///< Moves the model, in fractions of the picture.
    float outline = 0;           ///< Pixels.
    Color outlineColor = Color::Hex(0x1B1F4B);
};

/// A model and how to picture it.
struct Portrait {
    std::function<Ref<SceneObject>()> model;
    PortraitOptions options;

    void Plan(DrawList& list) const;
};

/// A picture of the meshes that a recipe builds, on a clear ground, for use as an icon. It costs nothing until it is
/// first shown, and is drawn once; the model's components never run. It may be kept in a function static.
Sprite PortraitOf(std::function<void(SceneObject& root)> recipe, const PortraitOptions& options = {});
/// The same for a template, or for a live object as it stands when the picture is first shown.
Sprite PortraitOf(Ref<SceneObject> model, const PortraitOptions& options = {});

}  // namespace engine
