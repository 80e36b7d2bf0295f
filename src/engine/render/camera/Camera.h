#pragma once

#include "engine/render/camera/View.h"
#include "engine/render/surfaces/Texture.h"
#include "engine/scene/Component.h"

namespace engine {

/// What a camera does with the picture before it draws.
enum class ClearMode {
    Sky,        ///< A gradient from the fog's colour at the horizon to `background` overhead.
    Color,      ///< Plain `background`. Give it alpha 0 for a cut-out in a target.
    DepthOnly,  ///< Draws over what the cameras before it have left.
};

/// Draws what lies along its object's +z. Screen points are pixels from the bottom left; their z is metres ahead.
class Camera : public Component {
public:
    static constexpr std::string_view MainTag = "MainCamera";

    Lens lens;
    int depth = 0;  ///< Cameras draw from the lowest to the highest.
    LayerMask layerMask = AllLayers;
    ClearMode clear = ClearMode::Sky;
    Color background = Color::Hex(0x3FA9FF);
    float skyHeight = 16;  ///< Degrees above the horizon at which the sky has all of `background`.
    bool fog = true;
    bool shadows = true;
    /// A `Texture::Target` to draw into instead of the screen; an image can show it as a live preview.
    TexturePtr target;

    /// The enabled camera whose object is tagged `MainTag`; failing that, the first to draw on the screen.
    static Ref<Camera> Main();

    View CurrentView() const;
    Int2 PixelSize() const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 WorldToViewportPoint(Vec3 point) const { return CurrentView().ToViewport(point); }
    Vec3 ViewportToWorldPoint(Vec3 point) const { return CurrentView().FromViewport(point); }
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
