#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/surfaces/Sprite.h"

namespace engine {

/// Draws a sprite in its object's x-y plane, the right way round when seen along +z. It shows from both sides.
class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    Color color;
    Vec2 size{1, 1};  ///< Metres.
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerMetre = 100;  ///< Gives a sliced sprite's borders their width.
    bool faceCamera = false;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    const Material& DefaultMaterial() const override { return PlainTransparent(); }
};

}  // namespace engine
