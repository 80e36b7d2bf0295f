/*
 * Converts between pixels and world points through a `View` built afresh on each call, so a moved
 * camera or resized target counts at once. Enabling puts a camera in the list that `Main`
 * searches.
 */
#include "engine/render/camera/Camera.h"

#include "engine/core/App.h"
#include "engine/render/Graphics.h"

namespace engine {

Ref<Camera> Camera::Main() {
    Camera* first = nullptr;
    for (Camera* camera : Use<Graphics>().Cameras()) {
        if (camera->HasTag(MainTag)) return camera;
        // At equal depths the one enabled first stays, as it also draws first.
        if (!camera->target && (!first || camera->depth < first->depth)) first = camera;
    }
    return first;
}

void Camera::OnEnable() {
    Use<Graphics>()._cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Use<Graphics>()._cameras, this);
}

View Camera::CurrentView() const {
    View view(Position(), Object().Rotation(), lens, PixelSize());
    view.layerMask = layerMask;
    view.camera = this;
    return view;
}

Int2 Camera::PixelSize() const {
    // At least 1 each way, since screen points are divided by it.
    return glm::max(target ? target->Size() : Int2(Screen::Size()), 1);
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    // Depth is kept: at 800 by 600, (0.5, 0.5, 7) becomes (400, 300, 7).
    return WorldToViewportPoint(point) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    return ViewportToWorldPoint(point / Vec3(PixelSize(), 1));
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const View view = CurrentView();
    const Vec2 place = point / Vec2(view.pixelSize);
    const Vec3 near = view.FromViewport({place, lens.nearClip});
    return {near, Normalized(view.FromViewport({place, lens.farClip}) - near)};
}

}  // namespace engine
