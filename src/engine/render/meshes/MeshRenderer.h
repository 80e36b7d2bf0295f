#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/meshes/Mesh.h"

namespace engine {

/// Draws a mesh where its object stands. Renderers that share a mesh share a draw call.
class MeshRenderer : public Renderer {
public:
    MeshPtr mesh;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;
};

}  // namespace engine
