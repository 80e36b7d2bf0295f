/*
 * Keeps each enabled canvas listed with the interface and turns screen size into the root object's
 * size, position, rotation and scale. Fitting measures the rectangle in units through the scale
 * factor, then sets it in pixels for an overlay or in world units before a camera. The pointer
 * helpers choose the same way: an overlay needs no camera, anything else goes through its viewer.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/App.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/system/Interface.h"

namespace engine {

void Canvas::OnEnable() {
    Use<Interface>().canvases.push_back(this);
    Fit();
}

void Canvas::OnDisable() {
    Use<Interface>().canvases.Remove(this);
}

float Canvas::ScaleFactor() const {
    if (referenceSize.x <= 0 || referenceSize.y <= 0) return 1;
    // On a 1080 by 2400 screen the default reference gives ratios 2 and 2.5: the smaller, 2,
    // without `match`, 2.5 with a match of 1.
    const Vec2 ratio = glm::max(Screen::Size(), 1.0f) / referenceSize;
    return match ? std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match) : std::min(ratio.x, ratio.y);
}

void Canvas::Fit() {
    // An inner canvas is placed by the tree it stands in, so only the outermost one is fitted.
    if (mode == CanvasMode::World || Of(Object()).Pointer() != this) return;

    SceneObject& object = Object();
    UiRect& rect = object.GetOrAdd<UiRect>();
    rect.size = Screen::Size() / ScaleFactor();

    Vec3 position(Screen::Size() / 2.0f, 0), scale(ScaleFactor());
    Quat rotation;
    if (!IsOverlay()) {
        const View view = camera->CurrentView();
        // Exactly on the near plane it would flicker in and out.
        const float distance = std::max(planeDistance, view.lens.nearClip * 1.01f);
        position = view.position + view.forward * distance;
        rotation = camera->Object().Rotation();
        // World height of the view at that distance, shared among the rectangle's units.
        scale = Vec3(2 * view.HalfSizeAt(distance).y / rect.size.y);
    }
    // Only the local scale is written, so the parent's is divided out, unless a zero on some axis
    // forbids it.
    if (const Ref<SceneObject> parent = object.Parent()) {
        const Vec3 inherited = parent->Scale();
        if (inherited.x * inherited.y * inherited.z != 0) scale /= inherited;
    }
    // Writing the same placement again would have the whole tree's matrices worked out anew.
    if (object.Position() != position) object.SetPosition(position);
    if (object.Rotation() != rotation) object.SetRotation(rotation);
    if (object.LocalScale() != scale) object.SetLocalScale(scale);
}

Ref<Canvas> Canvas::Of(const SceneObject& object) {
    const Ref<Canvas> outer = object.Parent() ? Of(*object.Parent()) : nullptr;
    return outer ? outer : object.Get<Canvas>();
}

Ref<Camera> Canvas::Viewer() const {
    if (IsOverlay()) return {};
    return camera ? camera : Camera::Main();
}

std::optional<Ray> Canvas::RayThrough(Vec2 screenPoint) const {
    if (IsOverlay()) return Ray{{screenPoint, 0}};
    const Ref<Camera> viewer = Viewer();
    return viewer ? std::optional(viewer->ScreenPointToRay(screenPoint)) : std::nullopt;
}

Vec2 Canvas::ToScreen(Vec3 worldPoint) const {
    const Ref<Camera> viewer = Viewer();
    return viewer ? viewer->WorldToScreenPoint(worldPoint) : worldPoint;
}

}  // namespace engine
