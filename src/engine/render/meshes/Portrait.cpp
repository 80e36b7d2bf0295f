#include "engine/render/meshes/Portrait.h"

#include <fmt/format.h>

#include <atomic>

#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"

namespace engine {
namespace {

constexpr float FieldOfView = 22;
constexpr float Margin = 0.04f;  ///< Of the picture, on each side.
constexpr Vec3 SunAsSeen{0.45f, -0.62f, 0.64f};

/// Those that would be drawn if the model were running. Its root counts as switched on.
std::vector<const Renderer*> RenderersOf(SceneObject& model) {
    std::vector<const Renderer*> renderers;
    for (const Ref<Renderer>& renderer : model.GetAllInChildren<Renderer>()) {
        if (renderer->IsEnabled()) renderers.push_back(renderer.Pointer());
    }
    return renderers;
}

/// The vertices of the meshes, as seen in `space`. Bounding boxes would frame a turned model far too loosely.
std::vector<Vec3> PointsOf(std::span<const Renderer* const> renderers, Quat space) {
    std::vector<Vec3> points;
    const auto add = [&](const Mesh& mesh, const Mat4& matrix) {
        for (Vec3 position : mesh.positions) points.push_back(glm::conjugate(space) * TransformPoint(matrix, position));
    };
    for (const Renderer* renderer : renderers) {
        const SceneObject& object = renderer->Object();
        if (const auto* plain = dynamic_cast<const MeshRenderer*>(renderer); plain && plain->mesh) {
            add(*plain->mesh, object.Matrix());
        } else if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(renderer)) {
            add(skinned->BakePose(), Compose(object.Position(), object.Rotation(), Vec3(1)));
        }
    }
    return points;
}

/// Pushes the four sides of the view in until each touches the model.
View FittedView(std::span<const Vec3> points, Quat rotation, const PortraitOptions& options) {
    const Vec2 size = glm::max(options.size, 1);
    const Vec2 slope = std::tan(Radians(FieldOfView / 2)) * size / size.y;
    const Vec2 usedSlope = slope * (1 - 2 * Margin - 2 * options.outline / size) * options.zoom;
    Vec2 high(-Infinity), low(Infinity);
    float nearest = Infinity, furthest = -Infinity;
    for (Vec3 point : points) {
        high = glm::max(high, Vec2(point) - usedSlope * point.z);
        low = glm::min(low, Vec2(point) + usedSlope * point.z);
        nearest = std::min(nearest, point.z);
        furthest = std::max(furthest, point.z);
    }
    const Vec2 back = (high - low) / (2.0f * usedSlope);
    const float eyeZ = -std::max(back.x, back.y), distance = (nearest + furthest) / 2 - eyeZ;
    const Vec3 eye((high + low) / 2.0f - options.shift * 2.0f * slope * distance, eyeZ);
    const Lens lens{.fieldOfView = FieldOfView, .nearClip = distance / 20, .farClip = distance * 4, .designAspect = 0};
    return {rotation * eye, rotation, lens, options.size};
}

Sprite SpriteOf(Portrait portrait) {
    const Int2 size = portrait.options.size;
    return {Texture::Target(size, std::make_shared<const Portrait>(std::move(portrait)))};
}

}  // namespace

void Portrait::Plan(DrawList& list) const {
    // The camera goes round the model, which may be a template that others are reading.
    const Quat rotation =
        glm::conjugate(Euler(options.rotation.x, 0, options.rotation.z) * Euler(0, options.rotation.y, 0));
    const Ref<SceneObject> root = model();
    const std::vector renderers = root ? RenderersOf(*root) : std::vector<const Renderer*>{};
    std::vector<Vec3> points = PointsOf(renderers, rotation);
    if (points.empty()) points = {Vec3(-0.5f), Vec3(0.5f)};

    list.Begin({.view = FittedView(points, rotation, options),
                .sunDirection = rotation * Normalized(SunAsSeen),
                .sunColor = Light::DefaultColor,
                .clear = ClearMode::Color,
                .background = {0, 0, 0, 0}});
    for (const Renderer* renderer : renderers) list.Add(*renderer);
    list.Finish();
}

Sprite PortraitOf(std::function<void(SceneObject& root)> recipe, const PortraitOptions& options) {
    static std::atomic<int> made;  // Only ever names templates, so it may run on from one runtime to the next.
    return SpriteOf({[name = fmt::format("Portrait {}", ++made), recipe = std::move(recipe)] {
                         return Ref(Template(name, [&](SceneObject& root) { recipe(root); }));
                     },
                     options});
}

Sprite PortraitOf(Ref<SceneObject> model, const PortraitOptions& options) {
    return SpriteOf({[model] { return model; }, options});
}

}  // namespace engine
