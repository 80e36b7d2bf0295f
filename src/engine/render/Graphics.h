#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/System.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Painter.h"
#include "engine/render/surfaces/Material.h"

namespace engine {

class Camera;
class DrawList;
class FrameDrawer;
class ShaderWarmer;
class Light;
class Renderer;
struct Staging;

/// How much of the drawing each frame does.
enum class DrawMode {
    Off,       ///< None. Screenshots still work.
    PlanOnly,  ///< Everything but the GL calls, so it can be counted and timed with no GL context.
    Full,
};

/// One kind of thing that a frame draws, for the driver to compile its programs ahead of need
/// (see `Graphics::WarmUp`). A surface is drawn as its batch's key and its picture say.
struct ShaderUse {
    enum Kind : uint8_t {
        Surface,
        Sky,
        Overlay,         ///< The interface over the picture.
        Picture,         ///< A camera's picture of the screen's size, smoothed.
        WorldInterface,  ///< Interface in a camera's view.
        Outline,         ///< A portrait's.
        Effect,          ///< Particles, trails and lines, by their texture and depth test.
    };

    Kind kind = Surface;
    uint32_t features = 0;  ///< `DrawList::Feature`s.
    bool shadows = false;   ///< In a picture with shadows, where it casts one too unless it is see-through.
    bool rigid = false;     ///< Skinned, but each vertex follows one bone.
    bool mirrored = false, doubleSided = false, depthTest = true;
    TextureOptions texture;    ///< When it is textured.
    Int2 textureSize{16, 16};  ///< Of which only whether each side is a power of 2 counts.

    bool operator==(const ShaderUse&) const = default;
};

/// What the last frame that was planned costs, shadows and interface included.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    double glMilliseconds = 0;  ///< Of the main thread's own processor time.
};

/// Turns the enabled cameras and renderers into a picture. GL is not started until something is really drawn.
class Graphics : public System {
public:
    Graphics();
    ~Graphics() override;

    DrawMode mode = DrawMode::Off;
    Atmosphere atmosphere;
    /// Smooths edges with a filter instead of four samples to a pixel: a little softer, and much faster where there
    /// is no GPU. A window that cannot keep up switches it on.
    bool quickEdges = false;

    /// Values that hold for every material. Only "_CurveStrength" shows; other names are merely kept.
    void SetGlobalFloat(std::string_view name, float value);
    float GetGlobalFloat(std::string_view name) const;

    const FrameStats& Stats() const { return _stats; }
    /// What the last frame that was planned draws: one list for each camera, in the order in which they are drawn.
    std::span<const DrawList> Lists() const;
    /// Draws the world as it stands now, at the screen's size. Throws a `StartupError` when there is no GL context.
    Texture Screenshot();

    /// Has the driver compile what these draw, on other threads, while frames go on, where the window's driver draws in
    /// software and so compiles slowly; elsewhere, with no window or with the driver's cache off, it does nothing.
    /// Drawing waits for the first `awaited` of them, which should be what the first frames show, so that it finds them
    /// compiled. The first `needed` are what the game should wait for before it goes on; the rest are warmed meanwhile.
    void WarmUp(std::span<const ShaderUse> uses, size_t awaited, size_t needed);
    /// Until the uses that `WarmUp` was told are needed are compiled.
    bool IsWarmingUp() const;

    /// The painter must be removed before it goes.
    void AddPainter(Painter& painter) { _painters.push_back(&painter); }
    void RemovePainter(Painter& painter);

    /// The enabled ones, in the order they were enabled.
    std::span<Camera* const> Cameras() const { return _cameras; }
    /// Makes room in the pictures of every camera, those to come too, for joining that many draws of that many
    /// vertices in all (see `DrawList::JoinDrawsPast`). For while a level is built.
    void ReserveJoins(size_t draws, size_t vertices);

    /// A seed for an effect's own random numbers, which are no part of the game's.
    uint32_t NextEffectSeed() { return ++_effectsSeeded; }

private:
    friend class Camera;
    friend class Light;
    friend class Renderer;

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    void Run(Stage stage) override;
    void Plan();
    void Draw();
    void StartDrawing();
    void WatchPace(double drawingMilliseconds);
    Staging StagingOf(const Camera& camera) const;

    std::vector<Renderer*> _renderers;
    std::vector<Camera*> _cameras;
    std::vector<Light*> _lights;
    std::vector<Painter*> _painters;
    std::vector<Camera*> _drawOrder;
    std::vector<DrawList> _lists;  ///< One for each camera in `_drawOrder`, and maybe spare ones.
    std::unique_ptr<FrameDrawer> _drawer;
    std::unique_ptr<ShaderWarmer> _warmer;
    Material _globalValues;
    FrameStats _stats;
    uint32_t _effectsSeeded = 0;
    size_t _joinedDraws = 0, _joinedVertices = 0;  ///< The room that each list keeps for joining.
    int _slowFrames = 0;
};

}  // namespace engine
