/*
 * Draws the frame's lists into a picture kept between frames, which can then be copied to the
 * window or read back. Each target is drawn by way of a canvas, either multisampled or, for quick
 * edges, a plain one that a shader smooths afterwards. Cameras with targets of their own come
 * first, then the screen, then the painters' overlays. If that binds portraits that were never
 * drawn, they are drawn and the frame is repeated. WarmUp sends small samples down the same paths,
 * so that shaders are compiled before they are needed. One framebuffer serves all the targets in
 * turn, and the picture is left attached to it for copying and reading.
 */
#include "engine/render/gl/FrameDrawer.h"

#include <GLES3/gl3.h>

#include <bit>

#include "engine/render/meshes/Portrait.h"

namespace engine {
namespace {

constexpr int Samples = 4;  ///< What every OpenGL ES 3.0 device must offer.
constexpr Color Surround = Color::Hex(0x10132E);
constexpr int OutlineDirections = 24;  ///< Where assets/shaders/outline.frag looks for the model.

// Each program has a type of its own because Device::Resources keeps one object per type and
// builds it on first use.
struct OutlineProgram : gl::Program {
    OutlineProgram() : Program("outline") {}
};

struct EdgesProgram : gl::Program {
    EdgesProgram() : Program("edges") {}
};

/// As square and as even as a portrait, since the driver compiles anew for a texture whose sides are not powers of 2.
constexpr Int2 SampleSize{16, 16};

/// Shares with the real size whether each side is a power of 2, which is all that the driver compiles for.
Int2 SampleSizeLike(Int2 size) {
    // A screen of 1024 x 600 becomes 16 x 15.
    return {std::has_single_bit(unsigned(size.x)) ? 16 : 15, std::has_single_bit(unsigned(size.y)) ? 16 : 15};
}

/// Has a painter's warm-up drawn where its items, or its overlay, would be.
class WarmingPainter : public Painter {
public:
    explicit WarmingPainter(const Painter& painter) : _painter(painter) {}

    // Plans nothing, because AddSample puts this painter's batch into the list by hand. The
    // wrapper merely refers to the painter, which must outlive it.
    DrawCost PlanFrame(Int2) override { return {}; }
    void PlanView(const View&, std::vector<PaintedItem>&) override {}
    void DrawItems(gl::Device& device, const View&, std::span<const uint32_t>) override {
        _painter.WarmUp(device, true);
    }
    void DrawOverlay(gl::Device& device, Int2) override { _painter.WarmUp(device, false); }

private:
    const Painter& _painter;
};

/// A triangle that has whatever the use's surface reads.
MeshPtr SampleMesh(const ShaderUse& use) {
    Mesh mesh{.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, .indexes = {0, 1, 2}};
    if (use.features & DrawList::Skinned) {
        // One weight for each of the three corners. A rigid use hangs them on a single weight, any
        // other splits them evenly between two.
        mesh.boneWeights.assign(3, {.weights = use.rigid ? Vec4(1, 0, 0, 0) : Vec4(0.5f, 0.5f, 0, 0)});
        mesh.bindPoses = {Mat4(1)};
    }
    if (use.features & DrawList::Shaped) mesh.blendShapes.push_back({.positionOffsets = mesh.positions});
    return Share(std::move(mesh));
}

/// Fills the list with one of the use's surface, lying far from anything seen.
void AddSample(const ShaderUse& use, const MeshPtr& mesh, const Texture* texture, Painter* painter, DrawList& list) {
    // The meaning of `first` and `count` depends on the kind: instances for a surface, indexes for
    // an effect, painted ids for a world interface.
    DrawList::Batch batch{.key = {.features = use.features,
                                  .mirrored = use.mirrored,
                                  .doubleSided = use.doubleSided,
                                  .depthTest = use.depthTest},
                          .count = 1};
    batch.first = uint32_t(list.instances.size());
    list.instances.emplace_back();
    if (use.features & DrawList::Skinned) list.boneRows.assign(3, Vec4(0));
    switch (use.kind) {
        case ShaderUse::Surface:
            batch.key.mesh = mesh.get();
            batch.key.texture = texture;
            batch.mesh = &mesh;
            // See-through surfaces return here, so they never get a shadow batch.
            if (use.features & DrawList::SeeThrough) return list.seeThroughBatches.push_back(batch);
            list.solidBatches.push_back(batch);
            if (!use.shadows) return;
            // A shadow is drawn with as little as gives its shape.
            batch.key.features &= DrawList::Skinned | DrawList::Shaped | DrawList::Cut;
            batch.key.texture = nullptr;
            return list.shadowBatches.push_back(batch);
        // The sky needs no batch, just a list that clears with it.
        case ShaderUse::Sky: list.staging.clear = ClearMode::Sky; return;
        case ShaderUse::Effect:
            batch.key.texture = texture;
            // In an empty list this gives first 0, count 3 and the indexes 0, 1, 2.
            batch.first = uint32_t(list.effectIndexes.size());
            batch.count = 3;
            for (const Vec3& corner : mesh->positions) {
                list.effectIndexes.push_back(uint32_t(list.effectVertices.size()));
                list.effectVertices.push_back({.position = corner, .takesFog = 1});
            }
            return list.seeThroughBatches.push_back(batch);
        case ShaderUse::WorldInterface:
            // WarmUp calls this once per painter on the same list, so a second painter's batch
            // starts at id 1.
            batch.key.painter = painter;
            batch.first = uint32_t(list.paintedIds.size());
            list.paintedIds.push_back(0);
            return list.seeThroughBatches.push_back(batch);
        // The remaining kinds have branches of their own in WarmUp and do not come here.
        default: return;
    }
}

// Attaches to whichever framebuffer is bound for drawing, so the caller binds that first.
// TargetName leaves the target on unit 0, and binding nothing puts plain white there instead.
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

// For warming up, the shadow map shrinks to 16 or 15 pixels a side, whichever matches the real
// size in being a power of 2 or not.
FrameDrawer::FrameDrawer(bool forWarmingUp)
    : _world(_device, forWarmingUp ? SampleSizeLike(Int2(DrawList::ShadowMapSize)).x : DrawList::ShadowMapSize) {
    _device.makesMipmaps = !forWarmingUp;
}

FrameDrawer::Canvas::Canvas(gl::Device& device, Int2 size, bool multisampled) {
    // Works on the bound framebuffer, which is why that is bound before the first call.
    const auto attach = [&](GLuint renderbuffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, multisampled ? Samples : 0, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (multisampled) {
        // The format has to equal that of the target's texture, or the samples could not be
        // resolved into it.
        attach(colorSamples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        // Quick edges need the colour in a texture, since the edges shader reads it back.
        color = Texture::Target(size);
        AttachColor(device, *color);
    }
}

void FrameDrawer::Draw(std::span<const DrawList> lists, std::span<Painter* const> painters, Int2 screenSize,
                       bool quickEdges) {
    // The first call finds no picture and makes one. A change of size or of edges drops all
    // canvases, those of other targets too; DrawInto makes them again when they are wanted.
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
    // Repeated once at most: a portrait that is first bound while portraits or the second pass are
    // drawn stays noted until the next call.
    if (!blanks.empty()) DrawOnce(lists, painters);
}

void FrameDrawer::DrawOnce(std::span<const DrawList> lists, std::span<Painter* const> painters) {
    // Lists with a target must come before those without, since the loop stops at the first that
    // has none. Of T1, T2, A, B, the first two are drawn each into its own target, then A and B
    // together into the picture, which can already show T1 and T2.
    for (; !lists.empty() && lists[0].staging.view.camera->target; lists = lists.subspan(1)) {
        DrawInto(*lists[0].staging.view.camera->target, lists.first(1));
    }
    DrawInto(*_picture, lists);
    for (Painter* painter : painters) {
        // Resets blending, depth and faces for each painter, as the world or the painter before
        // may have left others.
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
    // Emptied before it is called, so it runs once and may set a successor. It waits until there
    // is a world to draw, and comes before the canvas is bound so that it may bind what it likes.
    if (_beforeWorld) std::exchange(_beforeWorld, {})();
    const bool isScreen = &target == _picture.get(), multisampled = !_quickEdges;
    // Targets of equal size share a canvas. Making a new one changes the framebuffer binding, so
    // the canvas is bound after this.
    const Canvas& canvas =
        _canvases.try_emplace({size.x, size.y, multisampled}, _device, size, multisampled).first->second;
    glBindFramebuffer(GL_FRAMEBUFFER, canvas.framebuffer);
    // A target other than the screen starts out fully clear, which lets a portrait's model stand
    // free of any background.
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
        // The size of one pixel in texture coordinates: 1/800 and 1/600 for a target of 800 x 600.
        edges.Set("pixelSize", 1.0f / Vec2(size));
        _device.Bind(canvas.color.get());
        _device.Apply({.blend = false});
        _device.CoverPicture();
        // Takes the canvas's colour off the unit, for the next frame draws into that texture.
        _device.Bind(nullptr);
    } else {
        // Moves the reading side alone, so the target stays bound for drawing. Line by line after
        // the blit both sides are the target's again, as CopyToWindow and ReadPicture need.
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

// Reached for textures that had a ShownPortrait when first bound, so it is read without a check.
// The model is drawn into a passing texture, whose GPU copy the next Sweep frees.
void FrameDrawer::DrawPortrait(const Texture& target) {
    const Portrait& portrait = *target.ShownPortrait();
    DrawList list;
    portrait.Plan(list);
    const TexturePtr model = Texture::Target(target.Size());
    DrawInto(*model, {&list, 1});
    DrawOutlined(target, *model, portrait.options);
}

void FrameDrawer::DrawOutlined(const Texture& target, const Texture& model, const PortraitOptions& options) {
    const Color ink = options.outlineColor;
    const auto& outline = _device.Resources<OutlineProgram>();
    BindTarget(target);
    _device.Bind(&model);
    _device.Apply({.blend = false});
    outline.Use();
    // Turns pixels into texture coordinates: an outline of 4 on 256 pixels is 0.015625.
    outline.Set("width", options.outline / Vec2(target.Size()));
    outline.Set("directions", OutlineDirections);
    // Multiplies the opaque ink by its alpha, which premultiplies it: red at alpha 0.5 becomes
    // (0.5, 0, 0, 0.5). Without an outline all four are 0.
    outline.Set("color", ink.WithAlpha(1).ToVec4() * (options.outline > 0 ? ink.a : 0));
    _device.CoverPicture();

    // Drawing filled the largest level alone. The target is bound again so that the smaller ones
    // are made from it, in place of the clear ones it was sent with.
    _device.Bind(&target);
    if (_device.makesMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void FrameDrawer::WarmUp(const ShaderUse& use, std::span<const Painter* const> painters, Int2 screenSize,
                         bool quickEdges) {
    if (_quickEdges != quickEdges) _canvases.clear();
    _quickEdges = quickEdges;
    std::vector<WarmingPainter> warming;
    // The vector must be full before AddSample takes addresses of its elements, because growing
    // would move them.
    for (const Painter* painter : painters) warming.emplace_back(*painter);
    DrawList list;
    list.staging.view.pixelSize = SampleSize;
    const TexturePtr target = Texture::Target(SampleSize);
    if (use.kind == ShaderUse::Picture) {
        // Replaces the real picture, so that DrawInto takes its path for the screen. Draw makes a
        // new one if the size differs.
        _picture = Texture::Target(SampleSizeLike(screenSize));
        list.staging.view.pixelSize = _picture->Size();
        DrawInto(*_picture, {&list, 1});
    } else if (use.kind == ShaderUse::Overlay) {
        BindTarget(*target);
        for (WarmingPainter& painter : warming) {
            _device.Apply({});
            painter.DrawOverlay(_device, screenSize);
        }
    } else if (use.kind == ShaderUse::Outline) {
        DrawOutlined(*Texture::Target(SampleSize), *target, {.outline = 1});
    } else {
        const MeshPtr mesh = SampleMesh(use);
        const TexturePtr texture = std::make_shared<Texture>(SampleSizeLike(use.textureSize), use.texture);
        // Other kinds need one sample in all, but a world interface needs one for each painter.
        if (use.kind != ShaderUse::WorldInterface) AddSample(use, mesh, texture.get(), nullptr, list);
        for (WarmingPainter& painter : warming) {
            if (use.kind == ShaderUse::WorldInterface) AddSample(use, mesh, texture.get(), &painter, list);
        }
        DrawInto(*target, {&list, 1});
    }
    // Waits until the driver has done the work, so that its cost falls here and not in a later
    // frame.
    glFinish();
}

void FrameDrawer::CopyToWindow(Int2 corner) const {
    // Changes the drawing side alone; the picture is still bound for reading from the last Draw,
    // which must have come before.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A corner other than 0 means that the picture leaves a margin: 720 rows centred in 800 start
    // at 40, and the rest is painted first.
    if (corner != Int2(0)) ClearTo(Surround);
    Blit(_picture->Size(), corner);
}

Texture FrameDrawer::ReadPicture() const {
    Texture copy(_picture->Size(), {.mipmaps = false});
    const std::span<uint8_t> bytes = copy.EditBytes();
    // Reads the framebuffer that Draw left bound, bottom row first. Four bytes a pixel suit GL's
    // default row alignment at any width.
    glReadPixels(0, 0, copy.Size().x, copy.Size().y, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    for (size_t alpha = 3; alpha < bytes.size(); alpha += 4) bytes[alpha] = 255;  // A screen is never see-through.
    return copy;
}

}  // namespace engine
