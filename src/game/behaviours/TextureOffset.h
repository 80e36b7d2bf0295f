#pragma once

#include "engine/Core.h"
#include "engine/render/meshes/MeshRenderer.h"

/// Scrolls the texture of one renderer.
class TextureOffset : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    bool _offsetX = false, _offsetY = false;
    float _speedX = 0, _speedY = 0;  ///< Widths of the texture a second.

private:
    void OnFrame() override {
        const engine::Vec2 speed{_offsetX ? _speedX : 0, _offsetY ? _speedY : 0};
        _meshRenderer->OwnMaterial().uvOffset += speed * engine::Time::Delta();
    }
};
