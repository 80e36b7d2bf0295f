/*
 * Steers one virtual camera over the city: each frame applies the pointer's drag, then the wheel
 * or pinch, directly to its position and lens. The framing calls start from points on the ground
 * instead, work out a position or lens to suit, and either set it at once or hand it to a tween.
 * FramePosition and GroundAt carry the geometry, as inverses of each other along the view's
 * forward axis. LensValue and SetLensValue let the rest work without asking which kind of lens is
 * in use.
 */
#include "game/city/CameraControlMovement.h"

#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/camera/VirtualCamera.h"
#include "game/city/GridInputManager.h"
#include "game/city/PreivewSystem.h"
#include "game/city/Square.h"
#include "game/core/flow/CameraManager.h"
#include "game/core/flow/GameManager.h"
#include "game/runner/player/Player.h"

using namespace engine;

namespace {

constexpr float CornerMargin = 4;
/// Ground round a framed point, in world units: half a square and the label over a building.
constexpr float FrameRoom = 3;
constexpr float BarsShare = 0.22f;

}  // namespace

Ref<VirtualCamera> CameraControlMovement::idleVirtualCamera() const {
    return CameraManager::Instance().IdleGameVirtucalCam;
}

Ref<VirtualCamera> CameraControlMovement::heroPlacementVirtualCamera() const {
    return CameraManager::Instance().IdleHeroPlacementCam;
}

// Limits x and z to the two corners widened by the margin and keeps the height: with corners at x
// 0 and 30, a point at 40 comes back at 34. Unless both corners are set, nothing is limited. The
// inner max stops an upper bound falling below its lower one, which std::clamp does not allow.
Vec3 CameraControlMovement::ClampPosition(Vec3 point) const {
    if (!BottomLeft || !TopRight) return point;
    const Vec3 low = BottomLeft->Position() - CornerMargin, high = TopRight->Position() + CornerMargin;
    return {std::clamp(point.x, low.x, std::max(low.x, high.x)), point.y,
            std::clamp(point.z, low.z, std::max(low.z, high.z))};
}

float CameraControlMovement::MinZoom() const {
    return _zoomValues.empty() ? 0 : float(_zoomValues[0].minZoom);
}

float CameraControlMovement::MaxZoom() const {
    return _zoomValues.empty() ? 0 : float(_zoomValues[0].maxZoom);
}

float CameraControlMovement::LensValue() const {
    if (!virtualCamera) return 0;
    return virtualCamera->lens.orthographic ? virtualCamera->lens.orthographicSize : virtualCamera->lens.fieldOfView;
}

void CameraControlMovement::SetLensValue(float value) {
    if (!virtualCamera) return;
    (virtualCamera->lens.orthographic ? virtualCamera->lens.orthographicSize : virtualCamera->lens.fieldOfView) = value;
}

bool CameraControlMovement::IsGliding() const {
    // MoveTo ties its tween to the scene object and ZoomTo to the camera component, so both have
    // to be asked.
    if (virtualCamera && (tween::IsTweening(virtualCamera->Object()) || tween::IsTweening(*virtualCamera))) return true;
    const Ref<Camera> shown = Camera::Main();
    const Ref<CameraBrain> brain = shown ? shown->Object().Get<CameraBrain>() : Ref<CameraBrain>();
    return brain && brain->IsBlending();
}

Vec3 CameraControlMovement::FramePosition(Vec3 point) const {
    if (!virtualCamera) return point;
    const SceneObject& view = virtualCamera->Object();
    const Vec3 forward = view.Forward();
    // A nearly level view would divide by almost 0 and land far away, so the view is put straight
    // over the point.
    if (forward.y > -0.01f) return {point.x, view.Position().y, point.z};
    // Steps back along the line of sight up to the view's height. With the view at height 20,
    // forward (0, -0.8, 0.6) and a point at the origin, the factor is 20 / -0.8 = -25, which gives
    // (0, 20, -15).
    return point + forward * ((view.Position().y - point.y) / forward.y);
}

Vec3 CameraControlMovement::GroundAt(Vec3 viewPosition, float height) const {
    if (!virtualCamera) return {viewPosition.x, height, viewPosition.z};
    const Vec3 forward = virtualCamera->Object().Forward();
    if (forward.y > -0.01f) return {viewPosition.x, height, viewPosition.z};
    return viewPosition + forward * ((height - viewPosition.y) / forward.y);
}

void CameraControlMovement::FrameTile(const Square& tile, float seconds) {
    // From the tile's middle and the view's own angle, not from a spot carried on the tile: the tile of a full city
    // is turned, which would turn that spot away from it too.
    MoveTo(FramePosition(tile.Position()), seconds);
}

void CameraControlMovement::FrameBoth(Vec3 first, Vec3 second, float seconds) {
    if (!virtualCamera || Screen::Height() <= 0) return;
    const SceneObject& view = virtualCamera->Object();
    const Vec3 gap = second - first;
    const float aspect = Screen::Width() / Screen::Height();
    // Room for a building's height and its label round each point, and, up and down, for the bars of coins and
    // buttons, which take about a fifth of the window together.
    const float across = std::abs(glm::dot(gap, view.Right())) / 2 + FrameRoom;
    const float upDown = (std::abs(glm::dot(gap, view.Up())) / 2 + FrameRoom) / (1 - BarsShare);
    // The lens counts as half the visible height, so half of each gap has to fit. A gap of 10 up
    // and down needs (5 + 3) / 0.78, about 10.3; the same gap across needs 8 / 0.5 = 16 in a
    // window half as wide as it is high.
    float lens = std::max({LensValue(), across / aspect, upDown});
    if (MaxZoom() > 0) lens = std::min(lens, MaxZoom());
    const Vec3 to = ClampPosition(FramePosition((first + second) / 2.0f));
    if (seconds > 0) {
        MoveTo(to, seconds);
        ZoomTo(lens, seconds);
        return;
    }
    virtualCamera->Object().SetPosition(to);
    SetLensValue(lens);
}

void CameraControlMovement::BringIntoView(Vec3 first, Vec3 second) {
    if (!virtualCamera || Screen::Height() <= 0) return;
    SceneObject& view = virtualCamera->Object();
    const float aspect = Screen::Width() / Screen::Height();
    const Vec3 right = view.Right(), up = view.Up();
    // Offsets are measured from the view's middle at the point's own height. Travel along forward
    // changes neither the right nor the up share, so an offset is also the distance the view must
    // shift to centre that point.
    const auto across = [&](Vec3 point) { return glm::dot(point - GroundAt(view.Position(), point.y), right); };
    const auto upDown = [&](Vec3 point) { return glm::dot(point - GroundAt(view.Position(), point.y), up); };
    const Vec2 a = Vec2(across(first), across(second)), u = Vec2(upDown(first), upDown(second));
    float lens = std::max({LensValue(), (std::abs(a.x - a.y) / 2 + FrameRoom) / aspect,
                           (std::abs(u.x - u.y) / 2 + FrameRoom) / (1 - BarsShare)});
    if (MaxZoom() > 0) lens = std::min(lens, MaxZoom());
    // The lens has to be settled before the shifts, since the half-widths below are taken from it.
    SetLensValue(lens);
    // The least shift that puts a span within a half-width of the middle; a span wider than that is centred.
    const auto shift = [](float low, float high, float half) {
        // A span from 2 to 12 with a half-width of 8 fits but sticks out by 4, so the view shifts
        // by 4 and then sees it from -2 to 8.
        if (high - low > 2 * half) return (low + high) / 2;
        if (high > half) return high - half;
        if (low < -half) return low + half;
        return 0.0f;
    };
    const float sideways = shift(std::min(a.x, a.y), std::max(a.x, a.y), std::max(0.0f, lens * aspect - FrameRoom));
    const float upwards =
        shift(std::min(u.x, u.y), std::max(u.x, u.y), std::max(0.0f, lens * (1 - BarsShare) - FrameRoom));
    view.SetPosition(ClampPosition(view.Position() + right * sideways + up * upwards));
}

void CameraControlMovement::MoveTo(Vec3 position, float seconds) {
    if (virtualCamera) tween::Move(virtualCamera->Object(), position, seconds);
}

void CameraControlMovement::ZoomTo(float lens, float seconds) {
    if (!virtualCamera) return;
    tween::Property(
        *virtualCamera, [this] { return LensValue(); }, [this](float value) { SetLensValue(value); }, lens, seconds);
}

void CameraControlMovement::OnFrame() {
    HandleMovement();
    HandleZoom();
    const Ref<VirtualCamera> battle = idleVirtualCamera();
    GameManager& game = GameManager::Instance();
    // Done once per target: as soon as the camera follows something, the test on follow leaves it
    // alone.
    if (battle && !battle->follow && game.IsGameInProgress() && game.Player) battle->follow = game.Player->Object();
}

void CameraControlMovement::HandleMovement() {
    const bool placing = PreivewSystem::Instance && PreivewSystem::Instance->previewObject;
    if (GridInputManager::IsPointerOverUI() || placing) {
        isDragging = false;
        return;
    }
    const Vec2 pointer = Input::PointerPosition();
    if (Input::PointerPressed()) lastMousePosition = pointer;
    if (Input::PointerReleased()) isDragging = false;
    // Until the threshold is passed the last position stays at the press, so the first panning
    // step makes up the whole distance.
    if (Input::PointerHeld() && glm::distance(pointer, lastMousePosition) > DragThreshold) isDragging = true;
    if (!isDragging || !virtualCamera) return;

    SceneObject& camera = virtualCamera->Object();
    const Vec2 delta = pointer - lastMousePosition;
    // Flattened to the ground but not normalised again, so the steeper the view, the slower it
    // pans along its forward.
    const Vec3 right = camera.Right() * Vec3(1, 0, 1), forward = camera.Forward() * Vec3(1, 0, 1);
    const Vec3 target = camera.Position() + moveSpeed * (-delta.x * right - delta.y * forward);
    const Vec3 clamped = ClampPosition(target);
    camera.SetPosition({clamped.x, camera.Position().y, clamped.z});
    lastMousePosition = pointer;
}

void CameraControlMovement::HandleZoom() {
    if (!virtualCamera) return;
    const float pinch = Input::Pinch() + Input::Wheel() * PixelsPerNotch;
    // One wheel notch counts as 50 pixels, so at a zoom speed of 0.1 it changes the lens by 5.
    // This runs without input too, which pulls a lens set beyond the limits back on the next
    // frame.
    SetLensValue(std::clamp(LensValue() - pinch * zoomSpeed, MinZoom(), std::max(MinZoom(), MaxZoom())));
}
