#pragma once

#include "engine/Core.h"

namespace engine {
class VirtualCamera;
}
class Square;

/// The zoom limits of the city view.
struct CameraZoomValues {
    int minZoom = 0;
    int maxZoom = 0;
};

/// Pans and zooms the view of the city: a drag pans it over the ground within the city's corners, the wheel or a
/// pinch zooms it within fixed limits. It also hands out the city battle's two cameras.
class CameraControlMovement : public engine::Component {
public:
    static inline engine::Ref<CameraControlMovement> Instance;
    /// How far a held pointer moves before it pans, in pixels.
    static constexpr float DragThreshold = 20;
    /// A wheel's notch zooms as much as a pinch of this many pixels.
    static constexpr float PixelsPerNotch = 50;

    engine::Ref<engine::VirtualCamera> virtualCamera;
    engine::Ref<engine::SceneObject> BottomLeft, TopRight;
    float moveSpeed = 0.1f;  ///< World units per pixel of drag.
    float zoomSpeed = 0.1f;  ///< Lens change per pixel of pinch.
    /// The lens at which the labels over the buildings read at their own size, which they keep on the screen at
    /// every zoom. None leaves them to the zoom.
    float ReadableLens = 0;
    float initialPinchDistance = 0;
    float initialZoom = 0;
    bool isDragging = false;
    engine::Vec2 lastMousePosition{};
    engine::List<CameraZoomValues> _zoomValues;

    engine::Ref<engine::VirtualCamera> idleVirtualCamera() const;
    engine::Ref<engine::VirtualCamera> heroPlacementVirtualCamera() const;

    engine::Vec3 ClampPosition(engine::Vec3 point) const;
    float MinZoom() const;
    float MaxZoom() const;
    /// The orthographic size, or the field of view of a perspective lens.
    float LensValue() const;
    void SetLensValue(float value);

    /// Whether the view is on its way somewhere: on a glide that the city sent it on, or blending from one camera to
    /// the next. Taps on the world wait until it rests.
    bool IsGliding() const;

    /// Where the view stands, at its own height and angle, to show a point of the ground in the middle of the window.
    engine::Vec3 FramePosition(engine::Vec3 point) const;
    /// The other way round: the point at a given height that the view would show in the middle from a position.
    engine::Vec3 GroundAt(engine::Vec3 viewPosition, float height) const;
    /// Glides to show the new-area tile in the middle of the window.
    void FrameTile(const Square& tile, float seconds);
    /// Shows two points of the ground, as the main hall and the tile that leads on, between the window's bars: midway
    /// between them, zoomed out as far as they need and the limits allow, never in. No time puts it there at once.
    void FrameBoth(engine::Vec3 first, engine::Vec3 second, float seconds);

    /// Brings two points of the ground between the window's bars at once, as the main hall and the tile that leads on,
    /// moving the view no further than they need from where it stands, and zooming out only when they cannot both fit.
    void BringIntoView(engine::Vec3 first, engine::Vec3 second);

    /// Tweens that other parts of the city send the view on; they are not clamped.
    void MoveTo(engine::Vec3 position, float seconds);
    void ZoomTo(float lens, float seconds);

private:
    void OnCreate() override { Instance = this; }
    void OnFrame() override;
    void HandleMovement();
    void HandleZoom();
};
