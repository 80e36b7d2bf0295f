#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Camera;

enum class CanvasMode {
    Screen,  ///< Over everything. World positions on it are screen pixels.
    Camera,  ///< Fills a camera's picture at a distance, so that things in the world can stand before it.
    World,   ///< Where its object is, as large as its `UiRect`.
};

/// The root of a tree of interface objects, which are drawn parents first and in sibling order. A canvas inside
/// another only adds its sort order to that of its branch. Disabling a canvas hides its tree.
class Canvas : public Component {
public:
    CanvasMode mode = CanvasMode::Screen;
    /// For `Camera` mode, which acts as `Screen` without one; in the world, taps come through it or the main camera.
    Ref<Camera> camera;
    float planeDistance = 1;
    int sortOrder = 0;  ///< Higher is drawn later and tapped first.

    /// The screen that the layout was designed for. Zero makes a unit one pixel.
    Vec2 referenceSize{540, 960};
    /// 0 keeps the reference's width and 1 its height. With none, all of the reference always fits.
    std::optional<float> match;

    /// Pixels to a unit.
    float ScaleFactor() const;
    /// Sizes and places the object to cover the screen. Done every frame; a recipe calls it before adding children.
    void Fit();

    /// The outermost canvas that an object is on, if any.
    static Ref<Canvas> Of(const SceneObject& object);
    bool IsOverlay() const { return mode == CanvasMode::Screen || (mode == CanvasMode::Camera && !camera); }
    /// The camera that it is seen through; none for an overlay.
    Ref<Camera> Viewer() const;
    /// The line of sight through a screen point; none for a canvas in the world that no camera looks at.
    std::optional<Ray> RayThrough(Vec2 screenPoint) const;
    Vec2 ToScreen(Vec3 worldPoint) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Places and sizes everything on every canvas now, as the end of the frame would.
void LayOutInterface();

}  // namespace engine
