#pragma once

#include <map>

#include "engine/render/gl/WorldDrawer.h"

namespace engine {

/// Puts one frame together on the GPU: the cameras' targets, their pictures with smoothed edges, then the overlays.
/// The frame is made off the screen, so it is the same with a window and without.
class FrameDrawer {
public:
    void Draw(std::span<const DrawList> lists, std::span<Painter* const> painters, Int2 screenSize);
    /// Fills the window, with the last frame's bottom left at `corner`.
    void CopyToWindow(Int2 corner) const;
    Texture ReadPicture() const;

private:
    /// Colour and depth with several samples to a pixel.
    struct SmoothCanvas {
        explicit SmoothCanvas(Int2 size);

        gl::Object framebuffer{gl::Object::Kind::Framebuffer};
        gl::Object color{gl::Object::Kind::Renderbuffer};
        gl::Object depth{gl::Object::Kind::Renderbuffer};
    };

    void DrawOnce(std::span<const DrawList> lists, std::span<Painter* const> painters);
    void DrawInto(const Texture& target, std::span<const DrawList> lists);
    void DrawPortrait(const Texture& target);
    void BindTarget(const Texture& target);

    gl::Device _device;
    WorldDrawer _world{_device};
    gl::Object _targetFramebuffer{gl::Object::Kind::Framebuffer};
    std::map<std::pair<int, int>, SmoothCanvas> _canvases;  ///< By size.
    TexturePtr _picture;
};

}  // namespace engine
