#pragma once

#include <functional>
#include <map>
#include <tuple>

#include "engine/render/Graphics.h"
#include "engine/render/gl/WorldDrawer.h"
#include "engine/render/meshes/Portrait.h"

namespace engine {

/// Puts one frame together on the GPU: the cameras' targets, their pictures with smoothed edges, then the overlays.
/// The frame is made off the screen, so it is the same with a window and without.
class FrameDrawer {
public:
    /// With `forWarmingUp`, it holds only what `WarmUp` needs.
    explicit FrameDrawer(bool forWarmingUp = false);

    void Draw(std::span<const DrawList> lists, std::span<Painter* const> painters, Int2 screenSize, bool quickEdges);
    /// Fills the window, with the last frame's bottom left at `corner`.
    void CopyToWindow(Int2 corner) const;
    Texture ReadPicture() const;
    /// Has the call made once, before the first camera's picture or portrait is drawn.
    void BeforeWorld(std::function<void()> call) { _beforeWorld = std::move(call); }
    /// Draws one such use, small and out of sight, as a frame would. For a worker, with a drawer of its own.
    void WarmUp(const ShaderUse& use, std::span<const Painter* const> painters, Int2 screenSize, bool quickEdges);

private:
    /// Colour and depth for cameras to draw on.
    struct Canvas {
        Canvas(gl::Device& device, Int2 size, bool multisampled);

        gl::Object framebuffer{gl::Object::Kind::Framebuffer};
        gl::Object depth{gl::Object::Kind::Renderbuffer};
        gl::Object colorSamples{gl::Object::Kind::Renderbuffer};
        TexturePtr color;  ///< Stands in for the samples where there is only one to a pixel.
    };

    void DrawOnce(std::span<const DrawList> lists, std::span<Painter* const> painters);
    void DrawInto(const Texture& target, std::span<const DrawList> lists);
    void DrawPortrait(const Texture& target);
    /// Draws the model's picture into the target, with the outline around it.
    void DrawOutlined(const Texture& target, const Texture& model, const PortraitOptions& options);
    void Resolve(const Canvas& canvas, Int2 size);
    void BindTarget(const Texture& target);

    gl::Device _device;
    WorldDrawer _world;
    gl::Object _targetFramebuffer{gl::Object::Kind::Framebuffer};
    std::map<std::tuple<int, int, bool>, Canvas> _canvases;
    TexturePtr _picture;
    bool _quickEdges = false;
    std::function<void()> _beforeWorld;
};

}  // namespace engine
