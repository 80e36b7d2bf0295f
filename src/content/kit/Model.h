#pragma once

#include <span>

#include "content/kit/Shape.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"

// From shapes to things in a scene. Renderers that share a baked mesh are drawn together, and the copies of a template
// share its meshes; bake once yourself only when one recipe places the same shape many times.

namespace kit {

// The standard materials. They are shared by everything: write through `Renderer::OwnMaterial`, never to these.
engine::MaterialPtr Toy();     ///< Satin plastic, and the default.
engine::MaterialPtr Glossy();  ///< Metal, lacquer, crystals.
engine::MaterialPtr Vivid();   ///< Lacquer with little rim light, so that small things keep their colours.
engine::MaterialPtr Matte();   ///< Ground and scenery, with no highlight or rim.
engine::MaterialPtr Unlit();   ///< Exactly its own colours.
engine::MaterialPtr Sheer();   ///< Unlit, and as see-through as its colours' alpha says.
engine::MaterialPtr Shine();   ///< Brightens what is behind it.
/// A new material of tinted glass.
engine::MaterialPtr Glass(engine::Color tint);

/// White, fading out from the middle.
engine::TexturePtr SoftDot();

/// The shape as a mesh that can still be given uvs, sub-meshes or blend shapes.
engine::Mesh ToMesh(const Shape& shape);
engine::MeshPtr Bake(const Shape& shape);

struct MeshOptions {
    std::string name = "Model";
    engine::Vec3 position;
    engine::Vec3 angles;
    float scale = 1;
    engine::MaterialPtr material;  ///< `Toy` when none.
    bool castShadows = true;
};

/// Adds a child that shows the shape.
engine::MeshRenderer& Mesh(engine::SceneObject& parent, const Shape& shape, const MeshOptions& options = {});
engine::MeshRenderer& Mesh(engine::SceneObject& parent, engine::MeshPtr mesh, const MeshOptions& options = {});

/// Adds a child that shows a shape whose parts follow `bones` (see `Shape::Bone`), which now stand at rest.
/// Each of `morphs` becomes a blend shape; it is the same shape moved, scaled or warped. There may be no bones.
engine::SkinnedMeshRenderer& Skinned(engine::SceneObject& parent, const Shape& shape,
                                     std::span<const engine::Ref<engine::SceneObject>> bones,
                                     const std::vector<Shape>& morphs = {}, const MeshOptions& options = {});
/// Gives it a plainer shape, on the same bones, for when it is far from the eye.
void SetDistantShape(engine::SkinnedMeshRenderer& renderer, const Shape& shape, float fromMetres);
/// The same for a shape to cast its shadow with.
void SetShadowShape(engine::SkinnedMeshRenderer& renderer, const Shape& shape);

struct GlowOptions {
    engine::Vec3 position;
    engine::Color color;
    float size = 1;
};

/// A soft halo that faces the camera.
engine::SceneObject& Glow(engine::SceneObject& parent, const GlowOptions& options = {});
/// A soft dark patch lying just above `position`, for what is too see-through or too many to cast a real shadow.
engine::SceneObject& BlobShadow(engine::SceneObject& parent, float radius, engine::Vec3 position = {});

}  // namespace kit
