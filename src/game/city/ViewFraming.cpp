/*
 * Each frame, tilts the view by moving its look-at point, so that the subject appears at the
 * height given by `HeldAt`. The eye stays put, and the look-at point keeps its distance from it.
 */
#include "game/city/ViewFraming.h"

#include "engine/render/camera/Camera.h"
#include "engine/render/camera/VirtualCamera.h"
#include "engine/ui/UiRect.h"

using namespace engine;

float ViewFraming::HeldAt() const {
    const Ref<Camera> camera = Camera::Main();
    if (!above || !above->Object().IsActive() || !camera) return fromBottom;
    const float top = above->LocalToScreen({0, above->LocalRect().max.y}).y;
    // A panel top at 400 of 1000 pixels, with 0.03 over it, gives 0.43.
    return top / float(std::max(camera->PixelSize().y, 1)) + overPanel;
}

void ViewFraming::OnFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!view || !view->lookAt || !subject || !camera) return;
    const Vec3 eye = view->Object().Position();
    const Vec3 to = subject->Position() - eye;
    const float across = Length(Vec3(to.x, 0, to.z));
    // Straight above or below the subject there is no heading to divide out.
    if (across < 0.01f) return;
    // How far below the view's axis the subject must lie for its height, on a picture shaped as the window is.
    const float halfHeight = View(eye, Quat(), view->lens, camera->PixelSize()).halfSize.y;
    // A share of 0.5 gives no angle; 0.15 with a half height of 0.5 gives atan(0.35), about 19
    // degrees.
    const float below = std::atan((1 - 2 * HeldAt()) * halfHeight);
    const float pitch = std::atan2(-to.y, across) - below;  // Downwards from level.
    const Vec3 ahead = Vec3(to.x, 0, to.z) / across;
    const float reach = Length(view->lookAt->Position() - eye);
    view->lookAt->SetPosition(eye + (ahead * std::cos(pitch) - Vec3(0, std::sin(pitch), 0)) * reach);
}
