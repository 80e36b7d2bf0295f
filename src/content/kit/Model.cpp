/*
 * Turns shapes into meshes and hangs the renderers that draw them on new children of a scene
 * object. A shape passes through ToMesh, which lays its vertices out as parallel arrays; for a
 * skinned renderer BoundTo then adds weights and bind poses, read from bones that must already be
 * set. The shared materials and the dot texture are made on first use and handed out by pointer.
 */
#include "content/kit/Model.h"

#include "content/kit/Palette.h"
#include "engine/render/surfaces/SpriteRenderer.h"

using namespace engine;

namespace kit {
namespace {

template <class RendererType>
RendererType& AddRenderer(SceneObject& parent, const MeshOptions& options) {
    SceneObject& object = parent.AddChild(options.name, options.position);
    object.SetLocalAngles(options.angles).SetLocalScale(options.scale).SetLayer(parent.Layer());
    auto& renderer = object.Add<RendererType>();
    renderer.materials = {options.material ? options.material : Toy()};
    renderer.castShadows = options.castShadows;
    return renderer;
}

// Vertices are paired by index, so a morph must keep the count and order of the base shape. Move
// and Scale do; Faceted and PaintFaces renumber the vertices and must be applied to both shapes or
// to neither. A morph with fewer vertices throws from `at`, and extra ones are ignored.
BlendShape Difference(const Shape& from, const Shape& to) {
    BlendShape difference;
    for (size_t i = 0; i < from.vertices.size(); ++i) {
        difference.positionOffsets.push_back(to.vertices.at(i).position - from.vertices[i].position);
        difference.normalOffsets.push_back(to.vertices.at(i).normal - from.vertices[i].normal);
    }
    return difference;
}

/// The shape as a mesh that follows the renderer's bones, if it has any.
engine::Mesh BoundTo(const SkinnedMeshRenderer& renderer, const Shape& shape) {
    engine::Mesh mesh = ToMesh(shape);
    if (renderer.bones.empty()) return mesh;
    // Each vertex follows a single bone, and the index is narrowed to a byte, so it must lie
    // between 0 and 255.
    for (const Shape::Vertex& vertex : shape.vertices) mesh.boneWeights.push_back({{uint8_t(vertex.bone)}});
    mesh.bindPoses = SkinnedMeshRenderer::BindPoses(renderer.Object(), renderer.bones);
    return mesh;
}

}  // namespace

MaterialPtr Toy() {
    static const MaterialPtr material = Share(Material{.gloss = 0.35f});
    return material;
}

MaterialPtr Glossy() {
    static const MaterialPtr material = Share(Material{.gloss = 0.8f});
    return material;
}

MaterialPtr Vivid() {
    static const MaterialPtr material = Share(Material{.gloss = 0.45f, .rim = 0.25f});
    return material;
}

MaterialPtr Matte() {
    static const MaterialPtr material = Share(Material{.gloss = 0, .rim = 0});
    return material;
}

MaterialPtr Unlit() {
    static const MaterialPtr material = Share(Material{.shading = Shading::Unlit});
    return material;
}

MaterialPtr Sheer() {
    static const MaterialPtr material = Share(Material{.shading = Shading::Transparent});
    return material;
}

MaterialPtr Shine() {
    static const MaterialPtr material = Share(Material{.shading = Shading::Additive});
    return material;
}

MaterialPtr Glass(Color tint) {
    // Made afresh on each call, as the tint differs; keep the pointer to share one.
    return Share(Material{.shading = Shading::Glass, .color = tint, .gloss = 0.9f});
}

TexturePtr SoftDot() {
    // Alpha is 1 in the middle, 0.5 halfway out, as at uv (0.75, 0.5), and 0 at the middle of each
    // edge.
    static const TexturePtr texture =
        Texture::Paint({64, 64}, [](Vec2 uv) { return Color{.a = SmoothStep(1 - 2 * glm::length(uv - 0.5f))}; });
    return texture;
}

engine::Mesh ToMesh(const Shape& shape) {
    engine::Mesh mesh;
    for (const Shape::Vertex& vertex : shape.vertices) {
        mesh.positions.push_back(vertex.position);
        mesh.normals.push_back(vertex.normal);
        mesh.colors.push_back(vertex.color);
        mesh.glow.push_back(vertex.glow);
    }
    mesh.indexes = shape.indices;
    return mesh;
}

MeshPtr Bake(const Shape& shape) {
    return Share(ToMesh(shape));
}

MeshRenderer& Mesh(SceneObject& parent, const Shape& shape, const MeshOptions& options) {
    return Mesh(parent, Bake(shape), options);
}

MeshRenderer& Mesh(SceneObject& parent, MeshPtr mesh, const MeshOptions& options) {
    auto& renderer = AddRenderer<MeshRenderer>(parent, options);
    renderer.mesh = std::move(mesh);
    return renderer;
}

SkinnedMeshRenderer& Skinned(SceneObject& parent, const Shape& shape, std::span<const Ref<SceneObject>> bones,
                             const std::vector<Shape>& morphs, const MeshOptions& options) {
    auto& renderer = AddRenderer<SkinnedMeshRenderer>(parent, options);
    renderer.bones.assign(bones.begin(), bones.end());
    // Comes after the bones are assigned, because BoundTo reads them and would otherwise return a
    // mesh without weights.
    engine::Mesh mesh = BoundTo(renderer, shape);
    for (const Shape& morph : morphs) mesh.blendShapes.push_back(Difference(shape, morph));
    renderer.mesh = Share(std::move(mesh));
    return renderer;
}

void SetDistantShape(SkinnedMeshRenderer& renderer, const Shape& shape, float fromMetres) {
    // Has weights of its own for the same bones, but is given no blend shapes.
    renderer.distantMesh = Share(BoundTo(renderer, shape));
    renderer.distantFrom = fromMetres;
}

void SetShadowShape(SkinnedMeshRenderer& renderer, const Shape& shape) {
    renderer.shadowMesh = Share(BoundTo(renderer, shape));
}

SceneObject& Glow(SceneObject& parent, const GlowOptions& options) {
    auto& halo =
        AddRenderer<SpriteRenderer>(parent, {.name = "Glow", .position = options.position, .material = Sheer()});
    halo.sprite = {SoftDot()};
    halo.color = options.color;
    halo.size = Vec2(options.size);
    halo.faceCamera = true;
    return halo.Object();
}

SceneObject& BlobShadow(SceneObject& parent, float radius, Vec3 position) {
    // One disc of radius 1 serves each call, and the object's scale sizes it. The profile runs
    // inward so that the disc faces up. The 0.9 falls between its rings: those at 0 and 0.55 get
    // alpha 0.28 and the rim gets 0, so the fade spans 0.55 to 1.
    static const MeshPtr blob = Bake(Lathe({{1, 0}, {0.55f, 0}, {0, 0}}, 12).PaintBy([](Vec3 p) {
        return palette::Ink.WithAlpha(Length(p) < 0.9f ? 0.28f : 0);
    }));
    // The small lift keeps the patch from flickering against ground in the same plane.
    const Vec3 clearOfGround = position + Vec3(0, 0.015f, 0);
    auto& shadow =
        Mesh(parent, blob, {.name = "Shadow", .position = clearOfGround, .scale = radius, .material = Sheer()});
    shadow.sortingOrder = -1;
    return shadow.Object();
}

}  // namespace kit
