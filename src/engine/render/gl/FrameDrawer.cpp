#include "engine/render/gl/FrameDrawer.h"

#include <GLES3/gl3.h>

#include "engine/render/meshes/Portrait.h"

namespace engine {
namespace {

constexpr int Samples = 4;  ///< What every OpenGL ES 3.0 device must offer.
constexpr Color Surround = Color::Hex(0x10132E);
constexpr int OutlineDirections = 24;  ///< Where assets/shaders/outline.frag looks for the model.

struct OutlineProgram : gl::Program {
    OutlineProgram() : Program("outline") {}
};

struct EdgesProgram : gl::Program {
    EdgesProgram() : Program("edges") {}
};

void AttachColor(gl::Device& device, const Texture& target) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, device.TargetName(target), 0);
    device.Bind(nullptr);  // A texture must not be read while it is drawn into.
}

void ClearTo(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Blit(Int2 size, Int2 to) {
    glBlitFramebuffer(0, 0, size.x, size.y, to.x, to.y, to.x + size.x, to.y + size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

FrameDrawer::Canvas::Canvas(gl::Device& device, Int2 size, bool multisampled) {
    const auto attach = [&](GLuint renderbuffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, multisampled ? Samples : 0, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (multisampled) {
        attach(colorSamples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        color = Texture::Target(size);
        AttachColor(device, *color);
    }
}

void FrameDrawer::Draw(std::span<const DrawList> lists, std::span<Painter* const> painters, Int2 screenSize,
                       bool quickEdges) {
    if (!_picture || _picture->Size() != screenSize || _quickEdges != quickEdges) {
        _picture = Texture::Target(screenSize);
        _quickEdges = quickEdges;
        _canvases.clear();
    }
    _device.Sweep();
    _world.Sweep();
    DrawOnce(lists, painters);

    // Only drawing tells which portraits are wanted. That is rare enough to simply draw the frame again.
    const std::vector<TexturePtr> blanks = _device.TakeBlankPortraits();
    for (const TexturePtr& blank : blanks) Contain(nullptr, [&] { DrawPortrait(*blank); });
    if (!blanks.empty()) DrawOnce(lists, painters);
}

void FrameDrawer::DrawOnce(std::span<const DrawList> lists, std::span<Painter* const> painters) {
    for (; !lists.empty() && lists[0].staging.view.camera->target; lists = lists.subspan(1)) {
        DrawInto(*lists[0].staging.view.camera->target, lists.first(1));
    }
    DrawInto(*_picture, lists);
    for (Painter* painter : painters) {
        _device.Apply({});
        painter->DrawOverlay(_device, _picture->Size());
    }
}

/// Leaves the target bound for drawing and reading.
void FrameDrawer::DrawInto(const Texture& target, std::span<const DrawList> lists) {
    const Int2 size = target.Size();
    if (lists.empty()) {
        BindTarget(target);
        return ClearTo(Surround);
    }
    const bool isScreen = &target == _picture.get(), multisampled = !_quickEdges;
    const Canvas& canvas =
        _canvases.try_emplace({size.x, size.y, multisampled}, _device, size, multisampled).first->second;
    glBindFramebuffer(GL_FRAMEBUFFER, canvas.framebuffer);
    ClearTo(isScreen ? Surround : Color{0, 0, 0, 0});
    for (const DrawList& list : lists) _world.Draw(list, canvas.framebuffer);
    BindTarget(target);
    Resolve(canvas, size);
}

/// Copies the canvas into the bound target, with smooth edges.
void FrameDrawer::Resolve(const Canvas& canvas, Int2 size) {
    if (canvas.color) {
        const auto& edges = _device.Resources<EdgesProgram>();
        edges.Use();
        edges.Set("pixelSize", 1.0f / Vec2(size));
        _device.Bind(canvas.color.get());
        _device.Apply({.blend = false});
        _device.CoverPicture();
        _device.Bind(nullptr);
    } else {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, canvas.framebuffer);
        Blit(size, {0, 0});
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _targetFramebuffer);
    }
}

void FrameDrawer::BindTarget(const Texture& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, _targetFramebuffer);
    AttachColor(_device, target);
    glViewport(0, 0, target.Size().x, target.Size().y);
}

void FrameDrawer::DrawPortrait(const Texture& target) {
    const Portrait& portrait = *target.ShownPortrait();
    DrawList list;
    portrait.Plan(list);
    const TexturePtr model = Texture::Target(target.Size());
    DrawInto(*model, {&list, 1});

    const Color ink = portrait.options.outlineColor;
    const auto& outline = _device.Resources<OutlineProgram>();
    BindTarget(target);
    _device.Bind(model.get());
    _device.Apply({.blend = false});
    outline.Use();
    outline.Set("width", portrait.options.outline / Vec2(target.Size()));
    outline.Set("directions", OutlineDirections);
    outline.Set("color", ink.WithAlpha(1).ToVec4() * (portrait.options.outline > 0 ? ink.a : 0));
    _device.CoverPicture();

    _device.Bind(&target);
    glGenerateMipmap(GL_TEXTURE_2D);
}

void FrameDrawer::CopyToWindow(Int2 corner) const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (corner != Int2(0)) ClearTo(Surround);
    Blit(_picture->Size(), corner);
}

Texture FrameDrawer::ReadPicture() const {
    Texture copy(_picture->Size(), {.mipmaps = false});
    const std::span<uint8_t> bytes = copy.EditBytes();
    glReadPixels(0, 0, copy.Size().x, copy.Size().y, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    for (size_t alpha = 3; alpha < bytes.size(); alpha += 4) bytes[alpha] = 255;  // A screen is never see-through.
    return copy;
}

}  // namespace engine
